#pragma once

#include <filesystem>

#include "desktop/services/file_descriptor.h"

namespace morvo::desktop {

// In the user's XDG folders. Throws where the user has no home folder.
std::filesystem::path GetDefaultDataFolder();
std::filesystem::path GetDefaultSettingsFile();

// "../share/quendrast/pack", seen from the running program.
std::filesystem::path GetInstalledPackFolder();

// Throws when there is no pack in this folder.
void RequirePack(const std::filesystem::path& folder);

// The longest path of a data folder, from the root, that leaves the game's files in it within the system's limit of a
// path. Throws where `folder` is longer, as the game would meet the limit in the middle of play.
std::size_t GetLongestDataFolder();
void RequireRoomForTheGamesFiles(const std::filesystem::path& folder);

// Throws when another process has the data folder. A folder that does not exist yet is nobody's, and is not made.
void RequireDataFolderFree(const std::filesystem::path& folder);

// Claims a data folder for this process, creating it if need be. Throws when another process has it.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor folder_;
};

// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace morvo::desktop
