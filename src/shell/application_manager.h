#pragma once

#include <functional>
#include <optional>

#include "core/base.h"
#include "shell/modules/module_plugins.h"

namespace morvo {

enum class BootFlags { None = 0, Default = 1, AdMob = 4, BackToRoot = 32 };

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
    return static_cast<BootFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BootFlags source, BootFlags flag) { return (source | flag) == source; }

// Lets one process host several applications: the root one, which starts the process, and sub-applications that
// run in its place. Each is a module of the reflection registry, whose "main.Main" implements IApplication.
class ApplicationManager {
public:
    static constexpr const char16_t* ROOT_MODULE = u"Main";

    static bool IsRootApplication() { return !GetCurrent(); }
    // The booted sub-application's module.
    static const std::optional<String>& GetCurrent() { return currentAssembly_; }
    static String GetCurrentAssemblyName() { return currentAssembly_.value_or(ROOT_MODULE); }

    // An empty name returns to the root application. The change comes before the next frame; the running
    // application's class must be listed too, so that it can be made again.
    static void Boot(const String& name, int arg, BootFlags flags);
    static void Boot(const String& name, BootFlags flags) { Boot(name, 0, flags); }
    static void ReleaseAllResource();
    static int GetBootArg() { return bootArg_; }
    static BootFlags GetBootFlag() { return bootFlag_; }
    static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }

    // A snapshot of a module's static fields, from which it can start again.
    static bool CheckBackupedStaticFields(const String& module);
    static void BackupStaticFields(const String& module);
    static void RestoreStaticFields(const String& module);

    // The keys of the modules' records. The first for a name holds.
    static void RegisterEncryptionKey(const String& name);
    static void RegisterEncryptionKey(const String& name, const Bytes& key);
    static std::optional<Bytes> GetEncryptionKey(const String& name);
    static std::optional<String> SearchKeyAssembly(const Bytes& key);

    // Null for a module that has none.
    static Ref<IContainerPlugin> GetContainerPlugin(const String& name);
    static Ref<IRootPlugin> GetRootPlugin();
    // Between these two, records are the module's own. They do not nest.
    static Ref<IContainerPlugin> BeginContainerPlugin(const String& name);
    static void EndAssemblyCall();

    // Any thread may call these. A module without a plugin gives nothing.
    static std::optional<IContainerPlugin::PlayData> GetGamePlayData(const String& name, const Array<String>& args);
    // All of a module's save records as one block.
    static std::optional<Bytes> ReadSystemRecord(const String& name);
    static void WriteSystemRecord(const String& name, const Bytes& data);
    template <class Function>
    static auto InvokeRootPlugin(Function func) {
        std::invoke_result_t<Function, Ref<IRootPlugin>> result{};
        CallRootPlugin([&](const Ref<IRootPlugin>& plugin) { result = func(plugin); });
        return result;
    }

private:
    static void CallRootPlugin(const std::function<void(const Ref<IRootPlugin>&)>& call);

    static inline std::optional<String> currentAssembly_;
    static inline int bootArg_ = 0;
    static inline BootFlags bootFlag_ = BootFlags::None;
};

}  // namespace morvo
