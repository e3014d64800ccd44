// ApplicationManager: changing the running application.

#include "core/config.h"
#include "core/log.h"
#include "core/reflection/registry.h"
#include "graphics/image.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "host/engine.h"
#include "host/host.h"
#include "shell/application_manager.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_player.h"
#include "storage/asset_reader.h"
#include "text/graphics_font/graphics_font.h"
#include "text/scan.h"

namespace morvo {
namespace {

using reflection::Member;
using reflection::Module;
using reflection::Type;

Ptr<const Type> firstEntry;  // the root application's class, once it has been left
// By module name, each writable static field with its value at the time of the backup.
std::map<String, std::vector<std::pair<Ptr<const Member>, std::any>>> snapshots;

// For the name "Foo" this tries main.Main and then foo.main.Main. A class that does not implement
// IApplication is passed over, and a failure throws before Boot has changed anything.
const Type& FindEntry(const String& name) {
    const Ptr<const Module> module = Module::Find(name);
    if (!module) throw Exception(Concat(u"「", name, u"」のDLLが見つかりません。"));
    for (const String& className : {String(u"main.Main"), scan::ToLower(name) + u".main.Main"}) {
        const Ptr<const Type> type = module->FindType(className);
        if (type && type->Implements(typeid(IApplication))) return *type;
    }
    throw Exception(Concat(u"「", name, u"」の Main クラスが見つかりません。"));
}

// The host object that carries the application; either spelling will do.
void RequireApplicationObject() {
    host::Engine& engine = host::Get().GetEngine();
    if (engine.FindObject(u"main") || engine.FindObject(host::APPLICATION_OBJECT)) return;
    throw Exception(u"「main」または「Main」という名前のオブジェクトが見つかりません。");
}

}  // namespace

void ApplicationManager::Boot(const String& name, int arg, BootFlags flags) {
    IApplication::RunOnUiThread([&] {
        // Whatever can fail comes first, while the running application is still whole.
        RequireApplicationObject();
        // An empty name means the root application. If that was never left, firstEntry is null:
        // the argument and flags are still stored, but nothing is replaced.
        const Ptr<const Type> entry = name.empty() ? firstEntry : &FindEntry(name);
        // Only the first departure records the class, so a later boot from one module into another
        // does not overwrite the root. typeid on the reference gives the running object's actual
        // class.
        if (entry && !firstEntry) {
            const IApplication& running = IApplication::GetInstance();
            firstEntry = &Type::Of(typeid(running));
        }
        bootArg_ = arg;
        bootFlag_ = name.empty() ? flags | BootFlags::BackToRoot : flags;
        if (!entry) return;

        // Captures by value, so the engine can hold it past this call. The order matters: the old
        // application ends while its resources still exist, and the root folder changes before the
        // file list is reset and the new application is built.
        const auto create = [name, entry] {
            IApplication::GetInstance().OnDestroy();
            Offscreen::DisposeAll();
            ReleaseAllResource();
            currentAssembly_ = name.empty() ? std::nullopt : std::optional(name);
            Config::ROOT_FOLDER = name.empty() ? name : name + u"/";
            AssetReader::ResetFileList();
            return entry->Create<IApplication>();
        };
        const auto configure = [name, flags] {
            if (!name.empty()) Config::ADMOB_ENABLE = HasFlag(flags, BootFlags::AdMob);
        };
        host::Get().GetEngine().ReplaceApplication(create, configure);
    });
}

void ApplicationManager::ReleaseAllResource() {
    SoundPlayer::GetInstance().StopAll();
    const auto packs = ResourceManager::GetAll();
    // Going backwards keeps the remaining indexes valid if a Dispose takes its entry out of the
    // list.
    for (int i = packs.Size() - 1; i >= 0; i--) packs[i]->Dispose();
    const auto images = Image::GetAll();
    for (int i = images.Size() - 1; i >= 0; i--) images[i]->Dispose();
    GraphicsFont::ForgetPictures();
}

bool ApplicationManager::CheckBackupedStaticFields(const String& module) { return snapshots.contains(module); }

void ApplicationManager::BackupStaticFields(const String& module) {
    // A repeated backup replaces the earlier one.
    auto& saved = snapshots[module] = {};
    for (const Type& type : Module::Open(module).types) {
        for (const Member& field : type.fields) {
            if (field.isStatic && field.set) saved.emplace_back(&field, field.get(nullptr));
        }
    }
}

void ApplicationManager::RestoreStaticFields(const String& module) {
    if (!CheckBackupedStaticFields(module)) return;
    // The snapshot stays, so the same values can be put back more than once.
    for (const auto& [field, value] : snapshots.at(module)) field->set(nullptr, value);
}

}  // namespace morvo
