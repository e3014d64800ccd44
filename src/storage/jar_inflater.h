#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/base.h"
#include "core/io/input_stream.h"

namespace morvo {

struct JarFormatException : IOException {
    using IOException::IOException;
};

// A file compiled into a code module, under its dotted resource name.
struct EmbeddedResource {
    String name;
    Bytes data;
};

// Reads a resource archive of named entries (see JarWriter), or a packaged folder whose loose files take precedence
// over the folder's archive. Names are matched in any case, and through the density and language variants.
class JarInflater {
public:
    static constexpr int FLAG_DEFLATE = 1;

    struct FileInfo {
        String Name;
        int Offset = 0;
        int Size = 0;
        int Flag = 0;
    };

    explicit JarInflater(const Bytes& data);
    explicit JarInflater(InputStream& stream);
    explicit JarInflater(const String& directory);
    // The archive of that name among a module's resources, else the packaged asset of that name.
    JarInflater(const Array<EmbeddedResource>& module, const String& name);

    // Null when absent.
    Ref<InputStream> GetInputStream(const String& name) const;
    std::optional<Bytes> GetData(const String& name) const;
    // On a folder, only loose files count.
    bool Exist(const String& name) const;
    // -1 when absent.
    std::int64_t GetSize(const String& name) const;
    // The entry names in lower case and archive order; none on a folder.
    Array<String> GetFiles() const;
    const std::optional<String>& GetDirectory() const { return directory_; }
    String ConvertExtension(const String& file) const;
    void Close();

    // Whether entries pass through the language pack as they are read.
    bool GetUseLanguagePack() const { return useLanguagePack_; }
    void SetUseLanguagePack(bool use) { useLanguagePack_ = use; }

    // A packaged asset, also tried with ".bytes" appended. Null when absent.
    static Ref<InputStream> GetResourceAsStream(const String& file);
    static bool CheckResourceAsStream(const String& file);

private:
    void ReadArchive(const Bytes& data);
    void ReadArchive(InputStream& stream);
    const FileInfo* Search(const String& name) const;
    std::optional<Bytes> ReadLoose(const String& name) const;
    std::optional<Bytes> ReadOverride(const FileInfo& entry) const;
    std::optional<Bytes> Read(const String& name) const;

    Array<FileInfo> entries_;
    std::unordered_map<String, int> files_;  // lower-case name to index in entries_
    Bytes data_;
    std::optional<String> directory_;
    std::optional<String> customFolder_;
    bool useLanguagePack_ = true;
};

}  // namespace morvo
