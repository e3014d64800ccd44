#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "desktop/services/file_descriptor.h"
#include "host/files.h"

namespace morvo::desktop {

// The files of this machine. What it writes, only the user can read. A write first removes what earlier writes of
// the files of its folder, cut short by a crash, left beside them; it writes through a symbolic link, to the file that
// the link names, and makes no folder outside the data folder that a link leads into. It reads and replaces files
// alone: a folder, a device, a pipe or a socket in a file's place is left as it is. Nothing in the data folder is
// changed once the folder at its path is no longer the one that was there first: the game's lock stays with a folder
// that is moved away, and another game may have claimed what stands at the path since.
class LocalFiles : public host::Files {
public:
    LocalFiles(const std::filesystem::path& dataFolder, std::filesystem::path packFolder);

    std::u16string GetDataPath() const override { return dataFolder_; }
    std::u16string GetCachePath() const override { return dataFolder_ + u"/cache"; }
    std::optional<Data> ReadAsset(Path name) const override;
    bool HasAsset(Path name) const override;
    std::optional<Data> Read(Path path) const override;
    void Write(Path path, std::span<const std::uint8_t> data) override;
    bool IsFile(Path path) const override;
    bool IsFolder(Path path) const override;
    bool IsTaken(Path path) const override;
    std::optional<std::int64_t> GetSize(Path path) const override;
    void CreateFolder(Path path) override;
    void RemoveFile(Path path) override;
    void RemoveFolder(Path path) override;
    void Rename(Path path, Path newPath) override;
    std::vector<std::u16string> ListFiles(Path folder, bool recursive) const override;
    std::vector<std::u16string> ListFolders(Path folder) const override;

private:
    std::optional<std::u16string> FindAsset(Path name) const;
    // Throws unless a change to `target`, a path from the root, leaves the data folder that this game first found.
    void RequireOwnDataFolder(const std::filesystem::path& target);

    std::u16string dataFolder_;
    std::filesystem::path packFolder_;
    std::mutex tidiedMutex_;
    std::set<std::filesystem::path> tidiedFolders_;  // the folders whose files' leftover temporaries are gone
    std::set<std::filesystem::path> tidied_;         // the files whose leftover temporaries are gone
    std::mutex dataFolderMutex_;
    std::optional<FileDescriptor> dataFolderHandle_;  // held open, so that it is known by what it is, not by its name
};

}  // namespace morvo::desktop
