#pragma once

#include "core/base.h"

namespace morvo {

enum class BootFlags { None = 0, Default = 1, AdMob = 4, BackToRoot = 32 };

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
    return static_cast<BootFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BootFlags source, BootFlags flag) { return (source | flag) == source; }

// Lets one process host several applications: the root one, which starts the process, and sub-applications that
// run in its place. Modules are known by name.
class ApplicationManager {
public:
    static constexpr const char16_t* ROOT_MODULE = u"Main";

    static bool IsRootApplication() { return !GetCurrent(); }
    // The booted sub-application's module.
    static const std::optional<String>& GetCurrent() { return currentAssembly_; }
    static String GetCurrentAssemblyName() { return currentAssembly_.value_or(ROOT_MODULE); }

    // An empty name returns to the root application.
    static void Boot(const String& name, int arg, BootFlags flags);
    static int GetBootArg() { return bootArg_; }
    static BootFlags GetBootFlag() { return bootFlag_; }
    static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }

    // A snapshot of a module's static fields, from which it can start again.
    static bool CheckBackupedStaticFields(const String& module);
    static void BackupStaticFields(const String& module);
    static void RestoreStaticFields(const String& module);

private:
    static inline std::optional<String> currentAssembly_;
    static inline int bootArg_ = 0;
    static inline BootFlags bootFlag_ = BootFlags::None;
};

}  // namespace morvo
