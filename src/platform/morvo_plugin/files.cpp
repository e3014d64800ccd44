// MorvoPlugin: the device's preferences, captures and plain files.

#include "host/files.h"

#include "core/app_service.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "core/time/jcalendar.h"
#include "graphics/application_service.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"
#include "storage/file_names.h"
#include "text/language.h"

namespace morvo {
namespace {

using host::Plugin;

host::Files& Files() { return host::Get().GetFiles(); }

// Under the running application's data folder, which is the host's own where it keeps none.
String EditorFolder(StringView name) {
    if (!ApplicationService::Get().IsRunning()) ThrowNullReference();
    return Concat(AppService::Get().GetDataPath().value_or(String()), name);
}

String TmpCaptureFolder() { return EditorFolder(u"/tmp/capture"); }

// Nothing for a name that would lead into another folder.
std::optional<String> MakeCaptureName(const String& file) {
    const String date = JCalendar::GetInstance().GetString(u"[YYYY][MM][DD]-[HH][mm][ss]");
    const String name = file.find(u'.') == String::npos ? Concat(date, u".", file) : file;
    if (name.find_first_of(u"/\\") != String::npos || !IsConfinedName(name)) return std::nullopt;
    return StringUtil::Replace(name, u"{date}", date);
}

void SaveInEditor(const String& folder, const String& name, const Bytes& data) {
    const String path = Concat(folder, u"/", name);
    Files().Write(path, data);
    Log::Info(path);
}

}  // namespace

void MorvoPlugin::PutPreference(const String& key, const Bytes& data) {
    TellDevice(&Plugin::PutPreference, Config::ROOT_FOLDER + key, ToHostList(data));
}

std::optional<Bytes> MorvoPlugin::GetPreference(const String& key) {
    return AskDevice(std::optional<Bytes>(), &Plugin::GetPreference, Config::ROOT_FOLDER + key);
}

void MorvoPlugin::RemovePreference(const String& key) {
    TellDevice(&Plugin::RemovePreference, Config::ROOT_FOLDER + key);
}

Array<String> MorvoPlugin::GetPreferenceKeys() {
    const String& prefix = Config::ROOT_FOLDER;
    Array<String> own;
    for (const String& key : AskDevice(Array<String>(), &Plugin::GetPreferenceKeys)) {
        if (prefix.empty() ? key.find(u'/') == String::npos : key.starts_with(prefix)) own.Add(key);
    }
    return own;
}

std::optional<String> MorvoPlugin::SaveToSd(const String& file, const Bytes& data) {
    const auto name = MakeCaptureName(file);
    if (!name) return std::nullopt;
    if (Config::ENGINE_EDITOR) {
        SaveInEditor(EditorFolder(Language::Japanese() ? u"/sd" : u"/sd/" + Language::GetLanguageCode()), *name, data);
    }
    return AskDevice(false, &Plugin::SaveToSharedFolder, *name, ToHostList(data)) ? name : std::nullopt;
}

std::optional<String> MorvoPlugin::SaveToTmpCaptureDirectory(const String& file, const Bytes& data) {
    const auto name = MakeCaptureName(file);
    if (name && Config::ENGINE_EDITOR) SaveInEditor(TmpCaptureFolder(), *name, data);
    return std::nullopt;
}

void MorvoPlugin::DeleteTmpCaptureDirectory() {
    if (Config::ENGINE_EDITOR) Files().RemoveFolder(TmpCaptureFolder());
}

bool MorvoPlugin::FileExists(const String& path) { return Files().IsFile(path); }

std::optional<Bytes> MorvoPlugin::ReadFile(const String& path) { return Files().Read(path); }

bool MorvoPlugin::ExistsSaveDirectory(const String& name) {
    return Files().IsFolder(Concat(Files().GetDataPath(), u"/", name));
}

void MorvoPlugin::CopyDirectory(const String& source, const String& destination) {
    if (!Files().IsFolder(source)) return;
    Files().RemoveFolder(destination);
    Files().CreateFolder(destination);
    for (const String& file : Files().ListFiles(source, false)) {
        Files().Write(Concat(destination, u"/", file), Files().Read(Concat(source, u"/", file)).value());
    }
    for (const String& folder : Files().ListFolders(source)) {
        CopyDirectory(Concat(source, u"/", folder), Concat(destination, u"/", folder));
    }
}

}  // namespace morvo
