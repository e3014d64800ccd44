#include "storage/jar_inflater.h"

#include "core/config.h"
#include "core/language_service.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "storage/asset_reader.h"
#include "storage/file_names.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

constexpr StringView DAMAGED = u"Jarファイルが破損しています";

// The name under which the pack holds a file, if it does.
std::optional<String> FindPackaged(const String& file) {
    const String converted = Config::ConvertExtension(file);
    for (const String& name : {converted, converted + u".bytes"}) {
        if (AssetReader::Exist(name)) return name;
    }
    return std::nullopt;
}

std::optional<Bytes> ReadPackaged(const String& file) {
    const auto name = FindPackaged(file);
    return name ? AssetReader::GetData(*name) : std::nullopt;
}

Ref<InputStream> StreamOver(std::optional<Bytes> data) {
    return data ? MakeRef<ByteArrayInputStream>(std::move(*data)) : nullptr;
}

bool IsResourceNamed(const EmbeddedResource& resource, const String& name) {
    return resource.name.ends_with(u"." + name) || resource.name.find(u"." + name + u".bytes") != String::npos;
}

}  // namespace

JarInflater::JarInflater(const Bytes& data) { ReadArchive(data); }

JarInflater::JarInflater(InputStream& stream) { ReadArchive(stream); }

JarInflater::JarInflater(const String& directory) : directory_(WithClosingSlash(directory)) {
    const String archive = directory_->substr(0, directory_->size() - 1) + u".dat";
    auto data = ReadPackaged(archive);
    if (!data) data = ReadPackaged(*directory_ + archive);
    if (data) ReadArchive(*data);
}

JarInflater::JarInflater(const Array<EmbeddedResource>& module, const String& name) {
    for (const EmbeddedResource& resource : module) {
        if (!IsResourceNamed(resource, name)) continue;
        ReadArchive(resource.data);
        customFolder_ = u"lib\\" + WithoutExtension(name);
        return;
    }
    const auto data = ReadPackaged(name);
    if (!data) throw Exception(Concat(u"No resource assmbly. \"", name, u"\""));
    ReadArchive(*data);
}

Ref<InputStream> JarInflater::GetInputStream(const String& name) const { return StreamOver(Read(name)); }

std::optional<Bytes> JarInflater::GetData(const String& name) const {
    auto data = Read(name);
    if (!data && Config::PRINT) {
        Log::Info(Concat(u"JarInflater.getData: [", ConvertExtension(name), u"]が見つかりません"));
    }
    return data;
}

bool JarInflater::Exist(const String& name) const {
    return directory_ ? CheckResourceAsStream(*directory_ + ConvertExtension(name)) : Search(name) != nullptr;
}

std::int64_t JarInflater::GetSize(const String& name) const {
    if (const auto loose = ReadLoose(name)) return loose->Size();
    const FileInfo* entry = Search(name);
    if (!entry) return -1;
    const auto replacement = ReadOverride(*entry);
    return replacement ? replacement->Size() : entry->Size;
}

Array<String> JarInflater::GetFiles() const {
    Array<String> names;
    if (directory_) return names;
    for (const FileInfo& entry : entries_) names.Add(StringEx::ToLowerCase(entry.Name));
    return names;
}

String JarInflater::ConvertExtension(const String& file) const {
    const String converted = Config::ConvertExtension(file);
    if (!directory_) return converted;
    const String lower = StringEx::ToLowerCase(converted);
    return lower.ends_with(u".inf") || lower.ends_with(u".ini") ? WithoutExtension(converted) + u".txt" : converted;
}

void JarInflater::Close() {
    entries_ = {};
    files_.clear();
    data_ = {};
    directory_.reset();
}

Ref<InputStream> JarInflater::GetResourceAsStream(const String& file) { return StreamOver(ReadPackaged(file)); }

bool JarInflater::CheckResourceAsStream(const String& file) { return FindPackaged(file).has_value(); }

void JarInflater::ReadArchive(const Bytes& data) {
    ByteArrayInputStream stream(data);
    ReadArchive(stream);
}

void JarInflater::ReadArchive(InputStream& stream) {
    StreamUtil::ReadInt(stream);  // reserved
    const int dataSize = StreamUtil::ReadInt(stream);
    const int count = StreamUtil::ReadInt(stream);
    if (count < 0 || dataSize < 0) throw JarFormatException(DAMAGED);

    Array<FileInfo> directory;
    for (int i = 0; i < count; i++) directory.Add({JString::New(StreamUtil::Read(stream, true))});
    for (FileInfo& entry : directory) entry.Offset = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : directory) entry.Size = StreamUtil::ReadInt(stream);
    for (FileInfo& entry : directory) entry.Flag = StreamUtil::ReadUnsignedByte(stream);
    data_ = StreamUtil::Read(stream, dataSize);

    for (const FileInfo& entry : directory) {
        const auto [slot, isNew] = files_.try_emplace(StringEx::ToLowerCase(entry.Name), entries_.Size());
        if (isNew) entries_.Add({});
        entries_[slot->second] = entry;
    }
}

const JarInflater::FileInfo* JarInflater::Search(const String& name) const {
    for (const String& candidate :
         AssetReader::GetAccessFilesList(StringEx::ToLowerCase(ConvertExtension(StringEx::Trim(name))))) {
        const auto found = files_.find(StringEx::ToLowerCase(candidate));
        if (found != files_.end()) return &entries_[found->second];
    }
    return nullptr;
}

std::optional<Bytes> JarInflater::ReadLoose(const String& name) const {
    return directory_ ? ReadPackaged(*directory_ + ConvertExtension(name)) : std::nullopt;
}

std::optional<Bytes> JarInflater::ReadOverride(const FileInfo& entry) const {
    return customFolder_ ? AssetReader::GetCustomResource(*customFolder_, entry.Name) : std::nullopt;
}

std::optional<Bytes> JarInflater::Read(const String& name) const {
    if (auto loose = ReadLoose(name)) return loose;
    const FileInfo* entry = Search(name);
    if (!entry) return std::nullopt;
    if (auto replacement = ReadOverride(*entry)) return replacement;

    if ((entry->Flag & FLAG_DEFLATE) && entry->Size > 0) {
        throw JarFormatException(u"JarInflater.getInputStream() 圧縮には対応していません");
    }
    if (!data_.HasIndex(entry->Offset)) throw JarFormatException(DAMAGED);
    // The block's own length counts, not the directory's.
    ByteArrayInputStream stream(data_, entry->Offset, data_.Size() - entry->Offset);
    Bytes content = StreamUtil::Read(stream, true);
    return useLanguagePack_ ? LanguageService::Get().ApplyLanguagePack(ConvertExtension(name), std::move(content))
                            : content;
}

}  // namespace morvo
