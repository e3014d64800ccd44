#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base.h"
#include "pack/problems.h"

namespace quendrast::pack {

// Files by name: the entries of an archive, or the pack itself.
using FileSet = std::map<std::string, Bytes>;

// Where an archive keeps the English variant of an entry; the Japanese one has the plain name.
inline const std::string ENGLISH_FOLDER = "English.lproj/";

Bytes ToBytes(std::string_view text);
Bytes MakeArchive(const FileSet& entries);

// One run of the compiler: the sources that it reads, the files that it makes and the problems that it finds.
class Project {
public:
    // `root` holds content/ and src/. `cache` keeps what is slow to make between runs.
    Project(std::filesystem::path root, std::filesystem::path cache)
        : root_(std::move(root)), cache_(std::move(cache)) {}

    Problems problems;

    // ---- Reading; paths are relative to the root ----
    const std::filesystem::path& GetRoot() const { return root_; }
    const std::filesystem::path& GetCache() const { return cache_; }
    // Sorted, with sub-folders; nothing for a missing folder.
    std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) const;
    std::string ReadText(const std::string& file) const;
    // The int constants with a prefix that a header of the game defines, such as RESCOM_NEW = 19.
    std::map<std::string, int> ReadConstants(const std::string& header, const std::string& prefix) const;

    // ---- Writing ----
    // A file by its path in the pack.
    void AddFile(const std::string& path, Bytes content) { files_[path] = std::move(content); }
    // A file for the game's asset reader, enciphered if the reader will decipher it: "com.dat", "sound/snd.inf".
    void AddAsset(const std::string& name, Bytes content);
    const FileSet& GetFiles() const { return files_; }
    // Leaves files alone that have not changed.
    void WriteTo(const std::filesystem::path& folder) const;

private:
    std::filesystem::path root_;
    std::filesystem::path cache_;
    FileSet files_;
};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const Bytes& content);

}  // namespace quendrast::pack
