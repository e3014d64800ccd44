// ApplicationManager: calls into a module that is not running, in its own folder and with its own key.

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/log.h"
#include "core/reflection/registry.h"
#include "shell/application_manager.h"
#include "shell/iapplication.h"
#include "storage/codecs.h"
#include "storage/record_store.h"
#include "storage/stream_util.h"
#include "text/scan.h"

namespace morvo {
namespace {

struct ModuleKey {
    String module;
    Bytes key;
};

// Names are unique but keys may repeat: SearchKeyAssembly then answers with the module that
// registered the key first.
std::vector<ModuleKey> encryptionKeyTable;  // in the order of registration
// One slot, not a stack: EndAssemblyCall must close one EnterFolder before the next, or the outer
// folder is lost.
String rootFolderBackup;
// Made by the first GetRootPlugin that succeeds; a failed one leaves null, so the next call tries
// again.
Ref<IRootPlugin> rootPlugin;

// How a plugin lookup names itself in the log: the operation, the interface, and what it says of a class that cannot
// be made, with <0> for the module's name.
struct PluginLookup {
    StringView caller;
    StringView interfaceName;
    StringView notMade;
};

// The first class of the module that implements the plugin's interface, made by its constructor without arguments.
template <class Plugin>
Ref<Plugin> CreatePlugin(const String& name, const PluginLookup& lookup) {
    const String prefix = Concat(u"[ApplicationManager.", lookup.caller, u"] ");
    const auto module = reflection::Module::Find(name);
    if (!module) {
        Log::Error(Concat(prefix, u"アセンブリ ", name, u" の読み込みに失敗しました。"));
        return nullptr;
    }
    // Only the first match is tried; if its constructor fails, later classes with the interface
    // are not.
    const auto type =
        std::ranges::find_if(module->types, [](const reflection::Type& t) { return t.Implements(typeid(Plugin)); });
    if (type == module->types.end()) {
        Log::Info(Concat(prefix, name, u" に ", lookup.interfaceName, u" を実装したクラスが見つかりません。"));
        return nullptr;
    }
    Ref<Plugin> plugin;
    try {
        plugin = type->template Create<Plugin>();
    } catch (const std::exception&) {
        plugin = nullptr;
    }
    if (!plugin) Log::Error(prefix + scan::ReplaceAll(lookup.notMade, u"<0>", name));
    return plugin;
}

// Saves the folder and the key in force, then moves to `folder`. Setup runs after the change, here
// and in EndAssemblyCall, so that it finds the new folder. The key itself is not changed here.
void EnterFolder(const String& folder) {
    rootFolderBackup = std::exchange(Config::ROOT_FOLDER, folder);
    RecordStore::Setup();
    Encrypter::BackupKey();
}

// Runs `call` on the UI thread, inside a module's context. Nothing happens for a module without a plugin.
void InModule(const String& name, const std::function<void(IContainerPlugin&)>& call) {
    // The callers read what `call` left in their locals, so this must not return before the task
    // has run.
    IApplication::RunOnUiThread([&] {
        const Ref<IContainerPlugin> plugin = ApplicationManager::BeginContainerPlugin(name);
        // With null, BeginContainerPlugin has changed nothing, so the guard below must come after
        // this test.
        if (!plugin) return;
        // Also runs when `call` throws, as ReadWithAnyKey does when no key fits.
        const ScopeExit leave(ApplicationManager::EndAssemblyCall);
        call(*plugin);
    });
}

RecordStore OpenSaves(const String& name) {
    return RecordStore::OpenRecordStore(RecordStore::SAVE_STORE, name, ApplicationManager::GetEncryptionKey(name));
}

// Only IllegalFileException is taken for a wrong key; any other exception goes on to the caller.
std::optional<Bytes> TryRead(const RecordStore& store, int record) try {
    return store.ReadRecord(record);
} catch (const IllegalFileException&) {
    return std::nullopt;
}

// A record may have been written while another module's key was in force. The key that reads it stays in force.
Bytes ReadWithAnyKey(const RecordStore& store, int record, const String& name) {
    if (auto data = TryRead(store, record)) return *data;
    for (const auto& [module, key] : encryptionKeyTable) {
        // With keys A, B and C in the table and two records written under C, record 0 fails on a
        // different key in force, then on A and B, before C reads it; record 1 then reads at the
        // first try.
        Encrypter::SetEncryptionKey(key);
        if (auto data = TryRead(store, record)) {
            Log::Info(Concat(u"[ApplicationManager.ReadSystemRecord] ", name, u"「", module,
                             u"」の暗号化キーが適用されていました。"));
            return *data;
        }
    }
    throw IllegalFileException();
}

// The first key registered for a name stays. Blanks matter only in the test for an empty name, so
// "a" and " a" are two modules.
bool CanRegister(const String& name) {
    return !scan::Trim(name).empty() && !ApplicationManager::GetEncryptionKey(name);
}

}  // namespace

void ApplicationManager::RegisterEncryptionKey(const String& name) {
    const Ref<IContainerPlugin> plugin = CanRegister(name) ? GetContainerPlugin(name) : nullptr;
    if (!plugin) return;
    // Brackets the plugin's own code, so that whatever GetEncryptionKey does to the key in force
    // is undone.
    Encrypter::BackupKey();
    const ScopeExit restore(Encrypter::RestoreKey);
    RegisterEncryptionKey(name, plugin->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& name, const Bytes& key) {
    if (CanRegister(name)) encryptionKeyTable.push_back({name, key});
}

std::optional<Bytes> ApplicationManager::GetEncryptionKey(const String& name) {
    const auto found = std::ranges::find(encryptionKeyTable, name, &ModuleKey::module);
    return found == encryptionKeyTable.end() ? std::nullopt : std::optional(found->key);
}

std::optional<String> ApplicationManager::SearchKeyAssembly(const Bytes& key) {
    const auto found = std::ranges::find(encryptionKeyTable, key, &ModuleKey::key);
    return found == encryptionKeyTable.end() ? std::nullopt : std::optional(found->module);
}

Ref<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& name) {
    return CreatePlugin<IContainerPlugin>(name, {u"GetContainerPlugin", u"IContainerPlugin",
                                                 u"<0> のコンテナプラグインメソッドの呼び出しに失敗しました。\r\n<0> "
                                                 u"のコンテナプラグインクラスの生成に失敗しました。"});
}

Ref<IRootPlugin> ApplicationManager::GetRootPlugin() {
    if (!rootPlugin)
        rootPlugin =
            CreatePlugin<IRootPlugin>(ROOT_MODULE, {u"GetRootPlugin", u"IRootPlugin",
                                                    u"<0> のルートプラグインメソッドの呼び出しに失敗しました。\r\n<0> "
                                                    u"のルートプラグインクラスの生成に失敗しました。"});
    return rootPlugin;
}

// A caller that gets a plugin owes one EndAssemblyCall; one that gets null must not make it, since
// it would bring back the folder of an earlier call.
Ref<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& name) {
    const Ref<IContainerPlugin> plugin = GetContainerPlugin(name);
    if (!plugin) return nullptr;
    // A module "shop" gets the folder "shop/"; a blank name and the root module get the empty one.
    EnterFolder(scan::Trim(name).empty() || name == ROOT_MODULE ? u"" : name + u"/");
    // A registered key goes before the plugin's own. The plugin is asked after EnterFolder, so it
    // runs in its own folder with the former key already saved.
    const std::optional<Bytes> registered = GetEncryptionKey(name);
    Encrypter::SetEncryptionKey(registered ? *registered : plugin->GetEncryptionKey());
    return plugin;
}

void ApplicationManager::EndAssemblyCall() {
    Config::ROOT_FOLDER = rootFolderBackup;
    RecordStore::Setup();
    Encrypter::RestoreKey();
}

std::optional<IContainerPlugin::PlayData> ApplicationManager::GetGamePlayData(const String& name,
                                                                              const Array<String>& args) {
    std::optional<IContainerPlugin::PlayData> data;
    InModule(name, [&](IContainerPlugin& plugin) { data = plugin.GetGamePlayData(args); });
    return data;
}

std::optional<Bytes> ApplicationManager::ReadSystemRecord(const String& name) {
    std::optional<Bytes> image;
    InModule(name, [&](IContainerPlugin&) {
        const RecordStore store = OpenSaves(name);
        ByteArrayOutputStream out;
        const int count = store.GetNumRecords();
        // The image is the count, then the records in order, each written with the flag true.
        // WriteSystemRecord reads the same layout, so the two must change together.
        StreamUtil::WriteInt(out, count);
        for (int record = 0; record < count; record++)
            StreamUtil::Write(out, ReadWithAnyKey(store, record, name), true);
        // Set after the last record, so a failed read leaves no partial image.
        image = out.ToByteArray();
    });
    return image;
}

void ApplicationManager::WriteSystemRecord(const String& name, const Bytes& data) {
    // A damaged image must fail before the first record is replaced.
    ByteArrayInputStream in(data);
    Array<Bytes> records;
    for (int left = StreamUtil::ReadInt(in); left > 0; left--) records.Add(StreamUtil::Read(in, true));
    InModule(name, [&](IContainerPlugin&) {
        RecordStore store = OpenSaves(name);
        // An image of three records rewrites 0, 1 and 2; in a store of five, 3 and 4 are not
        // touched.
        for (int record = 0; record < records.Size(); record++) store.WriteRecord(record, records[record]);
    });
}

void ApplicationManager::CallRootPlugin(const std::function<void(const Ref<IRootPlugin>&)>& call) {
    IApplication::RunOnUiThread([&] {
        EnterFolder(u"");
        const ScopeExit leave(EndAssemblyCall);
        // Unlike InModule, this calls even without a plugin, so `call` must test for null.
        call(GetRootPlugin());
    });
}

}  // namespace morvo
