// Choosing the folder for the saves. On iOS it has moved between releases, and old saves are brought along.

#include "shell/application/data_folder.h"

#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "host/files.h"
#include "host/host.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

constexpr const char16_t* MARKER_FILE = u"ppName.inf";
// What the host itself keeps beside the saves.
constexpr StringView HOST_FOLDER = u"engine";

host::Files& Files() { return host::Get().GetFiles(); }

String InDataPath(StringView name) { return Concat(Files().GetDataPath(), u"/", name); }

void Trace(StringView what, StringView subject) { Log::Info(Concat(what, u"[", subject, u"]")); }

// The marker holds the name that the save folder had, since the product's name changes with the device's language.
String ReadMarker(String folder) {
    try {
        const auto marker = Files().Read(InDataPath(MARKER_FILE));
        if (!marker) {
            Trace(u"persistent    None", MARKER_FILE);
            return folder;
        }
        // The folder is deleted once it has been migrated, so the marker must not lead anywhere else.
        const String name = FromUtf8Bytes(*marker);
        if (!IsPlainFileName(name)) throw IllegalFileException(MARKER_FILE);
        folder = InDataPath(name);
        Trace(u"persistent    Load", folder);
    } catch (const std::exception& e) {
        Log::Info(u"保存セーブデータパスの適用に失敗しました。" + FullTextOf(e));
    }
    return folder;
}

// Looks for the saves of a release that had no marker.
String GuessSaveFolder(const String& fallback) {
    const std::vector<String> names = Files().ListFolders(Files().GetDataPath());
    String effective;
    for (std::size_t i = 0; i < names.size(); i++) {
        Log::Info(Concat(u"    dirs[", i, u"]", InDataPath(names[i])));
        if (names[i] == HOST_FOLDER) continue;
        effective = InDataPath(names[i]);
        Trace(u"    effectivePath    Set", effective);
    }
    const bool isOldSave = !Config::OLD_SAVENAME.empty() && effective.ends_with(Config::OLD_SAVENAME);
    if (!effective.empty() && (names.size() == 2 || (names.size() == 1 && isOldSave))) {
        Trace(u"persistent = effectivePath", effective);
        return effective;
    }
    if (names.size() != 1) return fallback;
    const String numbered = InDataPath(Concat(u"gm", Config::PID));
    Trace(u"persistent = gmPath", numbered);
    return numbered;
}

String ResolveSaveFolder() {
    String folder = ReadMarker(GetProductFolder());
    try {
        const bool exists = Files().IsFolder(folder);
        Trace(exists ? u"persistent    Already" : u"persistent    Not Found", folder);
        if (!exists) folder = GuessSaveFolder(folder);
        const String name = folder.substr(folder.rfind(u'/') + 1);
        Files().Write(InDataPath(MARKER_FILE), ToUtf8Bytes(name));
        Trace(u"persistent    Write", name);
    } catch (const std::exception& e) {
        Log::Info(u"新しいセーブデータパスの適用に失敗しました。" + FullTextOf(e));
    }
    return folder;
}

bool HoldsSaves(const String& folder) { return Files().IsFolder(folder) && !Files().ListFolders(folder).empty(); }

// Answers the folder that holds the saves afterwards.
String Migrate(const String& source, const String& target) {
    if (!HoldsSaves(source) || HoldsSaves(target)) return target;
    try {
        IApplication::CopyDirectory(source, target);
    } catch (const std::exception& e) {
        Log::Info(u"移行に失敗しました。" + FullTextOf(e));
        Files().RemoveFolder(target);
        return source;
    }
    Files().RemoveFolder(source);
    return target;
}

// Only the save folder is synchronised with the cloud.
String ChooseIosFolder() {
    const String saves = Config::LANGUAGE == -1 ? ResolveSaveFolder() : GetProductFolder();
    const String support = StringUtil::Replace(Files().GetCachePath(), u"Caches", u"Application Support");
    const String folder = Config::ICLOUD ? Migrate(support, saves) : Migrate(saves, support);
    Log::Info(u"[DataPath] " + folder);
    return folder;
}

}  // namespace

String GetProductFolder() { return InDataPath(Config::APPLI_NAME); }

bool IsPlainFileName(StringView name) {
    const bool hasSeparator = std::ranges::any_of(name, [](char16_t c) { return c == u'/' || c == u'\\' || c < u' '; });
    return !hasSeparator && !name.empty() && name != u"." && name != u"..";
}

String IApplication::ChooseDataPath() {
    if (Config::ENGINE_EDITOR) return GetProductFolder();
    if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) return ChooseIosFolder();
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) Log::Info(u"DataPath[Windows] " + Files().GetDataPath());
    return Files().GetDataPath();
}

void IApplication::CopyDirectory(const String& src, const String& dst) {
    if (!Files().IsFolder(src)) return;
    Files().CreateFolder(dst);
    for (const String& name : Files().ListFiles(src, false))
        Files().Write(dst + u"/" + name, LoadBytes(src + u"/" + name));
    for (const String& name : Files().ListFolders(src)) CopyDirectory(src + u"/" + name, dst + u"/" + name);
}

}  // namespace morvo
