#include "storage/asset_reader.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "core/app_service.h"
#include "core/config.h"
#include "core/device_settings.h"
#include "core/io/input_stream.h"
#include "core/io/utf8_bytes.h"
#include "core/language_service.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "host/files.h"
#include "host/host.h"
#include "storage/codecs.h"
#include "storage/file_names.h"

namespace morvo {
namespace {

constexpr FixedArray<StringView, 4> DPI_FOLDERS{u"drawable-ldpi/", u"drawable-mdpi/", u"drawable-hdpi/",
                                                u"drawable-xhdpi/"};

std::atomic<bool> dataFilesEnciphered = false;

// The packaged names without their extensions; empty when the pack has no list.
using FileList = std::unordered_set<String>;

struct FileListCache {
    std::mutex lock;
    Ref<const FileList> list;
};

FileListCache& Cache() {
    static FileListCache cache;
    return cache;
}

int MeasureDensityClass() {
    const int dpi = ToInt(DeviceSettings::Get().GetDisplayDensity() * 160 + 0.5f);
    if (dpi < 140) return AssetReader::DPI_LDPI;
    if (dpi < 180) return AssetReader::DPI_MDPI;
    return dpi < 250 ? AssetReader::DPI_HDPI : AssetReader::DPI_XHDPI;
}

// The device's own density, the finer ones, the coarser ones, and last no folder at all. The density is asked for
// each time, as it belongs to the running application's display.
Array<StringView> DensityFolders() {
    const int own = MeasureDensityClass();
    Array<StringView> folders;
    for (int dpi = own; dpi < DPI_FOLDERS.Size(); dpi++) folders.Add(DPI_FOLDERS[dpi]);
    for (int dpi = own - 1; dpi >= 0; dpi--) folders.Add(DPI_FOLDERS[dpi]);
    folders.Add(u"");
    return folders;
}

String Normalise(const String& file) { return StringEx::Trim(Config::ConvertExtension(file)); }

std::optional<Bytes> ReadExactly(const String& name) {
    try {
        return host::Get().GetFiles().ReadAsset(Concat(AssetReader::ROOT, Config::ROOT_FOLDER, name));
    } catch (const host::FileError&) {
        return std::nullopt;  // the next variant may still serve
    }
}

// A name is also found when the pack stores it without its extension.
std::optional<Bytes> LoadFirst(const Array<String>& candidates) {
    std::optional<Bytes> data;
    AppService::Get().RunOnUiThread([&] {
        for (const String& candidate : candidates) {
            const String name = Normalise(candidate);
            if (!IsConfinedName(name)) continue;
            if ((data = ReadExactly(name)) || (data = ReadExactly(WithoutExtension(name)))) return;
        }
    });
    return data;
}

Ref<const FileList> GetFileList() {
    {
        const std::lock_guard guard(Cache().lock);
        if (Cache().list) return Cache().list;
    }
    // Read without the lock: the UI thread, which does the reading, may be asking too.
    const Bytes text = LoadFirst({String(AssetReader::LIST_FILE)}).value_or(Bytes{});
    const auto list = MakeRef<FileList>();
    for (const String& line : StringUtil::Split(FromUtf8Bytes(text), u"\n", true)) list->insert(WithoutExtension(line));
    const std::lock_guard guard(Cache().lock);
    return Cache().list = list;
}

}  // namespace

std::optional<Bytes> AssetReader::GetData(const String& file) {
    auto data = LoadFirst(GetAccessFilesList(file));
    const bool isDebugSave = Config::DEBUG && file == u"save.bytes";
    if (data && dataFilesEnciphered && IsDataFile(file) && !isDebugSave) Encrypter::Decode(*data);
    return data;
}

Ref<InputStream> AssetReader::GetInputStream(const String& file) {
    auto data = Exist(file) ? GetData(file) : std::nullopt;
    return data ? MakeRef<ByteArrayInputStream>(std::move(*data)) : nullptr;
}

bool AssetReader::Exist(const String& file) {
    const auto list = GetFileList();
    if (list->empty()) return LoadFirst({file}).has_value();
    const String name = Normalise(file);
    return list->contains(name) || list->contains(WithoutExtension(name));
}

std::optional<Bytes> AssetReader::GetCustomResource(const String& customFolder, const String& file) {
    Array<String> candidates = GetAccessFilesList(file);
    for (String& name : candidates) name = StringUtil::Replace(Concat(customFolder, u"/", name), u"\\", u"/");
    return LoadFirst(candidates);
}

Array<String> AssetReader::GetAccessFilesList(const String& file) {
    const String path = Config::ConvertExtension(file);
    const String name = WithoutFolder(path);
    const String folder = path.substr(0, path.size() - name.size());
    // Asked here and not on the UI thread, since each thread chooses whether to use the language's folders.
    const Array<String> languages = LanguageService::Get().GetLanguageFolders();

    Array<String> candidates;
    for (StringView density : DensityFolders()) {
        for (const String& language : languages) candidates.Add(Concat(folder, density, language, u"/", name));
        candidates.Add(Concat(folder, density, name));
    }
    return candidates;
}

void AssetReader::SetSecurity(const Array<std::int64_t>& /*crcTable*/, bool encrypt) { dataFilesEnciphered = encrypt; }

void AssetReader::ResetFileList() {
    const std::lock_guard guard(Cache().lock);
    Cache().list = nullptr;
}

bool AssetReader::IsDataFile(StringView file) {
    return file.find(u'/') == StringView::npos && (file.ends_with(u".dat") || file.ends_with(u".bytes"));
}

String AssetReader::GetDataFileName(StringView resource) {
    return Concat(resource, resource.ends_with(u".dat") ? u"" : u".dat");
}

}  // namespace morvo
