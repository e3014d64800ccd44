#include "desktop/services/local_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "core/base.h"
#include "desktop/services/file_descriptor.h"
#include "desktop/services/native_path.h"

namespace morvo::desktop {
namespace {

namespace fs = std::filesystem;

fs::path Native(StringView path) {
    if (path.find(u'\0') != StringView::npos) throw host::FileError("a path holds a null character");
    return NativePath(path);
}

host::FileFault FaultOf(const std::error_code& error) {
    using enum host::FileFault;
    if (error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category())) {
        return Full;
    }
    if (error == std::errc::file_too_large) return SizeLimit;
    if (error == std::errc::read_only_file_system) return ReadOnly;
    if (error == std::errc::not_a_directory || error == std::errc::file_exists) return FileInTheWay;
    if (error == std::errc::is_a_directory) return FolderInTheWay;
    if (error == std::errc::too_many_symbolic_link_levels) return LinkLoop;
    return Other;
}

bool IsRefusal(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// What a node that is neither a folder nor nothing is, where a folder is needed.
std::pair<host::FileFault, const char*> KindInTheWayOfAFolder(mode_t mode) {
    using enum host::FileFault;
    if (S_ISFIFO(mode)) return {PipeInTheWay, "a pipe"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {DeviceInTheWay, "a device"};
    if (S_ISSOCK(mode)) return {SocketInTheWay, "a socket"};
    return {FileInTheWay, "a file"};
}

// Where a part of `path` that must be a folder is something else, that part and what it is: the first part, links
// followed, that stands and is no folder. None where a part is missing or cannot be looked at.
std::optional<std::pair<fs::path, mode_t>> FindFolderInTheWay(const fs::path& path) {
    fs::path part;
    for (const fs::path& name : path) {
        part /= name;
        struct stat found = {};
        if (stat(part.c_str(), &found) != 0) return std::nullopt;
        if (!S_ISDIR(found.st_mode)) return std::pair{part, found.st_mode};
    }
    return std::nullopt;
}

[[noreturn]] void Fail(const fs::path& path, std::error_code error = {errno, std::generic_category()}) {
    const std::string message = path.string() + ": " + error.message();
    if (IsRefusal(error)) throw host::AccessDenied(message, PathText(path));
    // The system says only that some part of the path is no folder: the player is told which, and what stands there.
    if (error == std::errc::not_a_directory) {
        if (const auto inTheWay = FindFolderInTheWay(path)) {
            const auto [fault, what] = KindInTheWayOfAFolder(inTheWay->second);
            throw host::FileError(inTheWay->first.string() + ": is " + what + ", where a folder is needed", fault,
                                  PathText(inTheWay->first));
        }
    }
    throw host::FileError(message, FaultOf(error), PathText(path));
}

// A refusal here is one to read, not to change.
[[noreturn]] void FailToRead(const fs::path& path) {
    const std::error_code error(errno, std::generic_category());
    if (IsRefusal(error)) {
        throw host::AccessDenied(path.string() + ": " + error.message(), PathText(path), host::FileFault::Unreadable);
    }
    Fail(path, error);
}

// Runs a standard file-system operation, and gives its failure as the host's kind of error.
template <typename Operation>
auto Guarded(Operation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        Fail(error.path1(), error.code());
    }
}

// What stands at the end of the links of `path` where that is neither a file nor nothing: a folder, or a device, a
// pipe or a socket. The game reads and replaces only files, and leaves the others as they are: a pipe would hold a read
// until something wrote to it, and a device's node, replaced, is gone for whoever made it.
std::optional<host::FileFault> FindNodeInTheWay(const fs::path& path) {
    struct stat found = {};
    // Nothing, or a link that leads nowhere or round to itself: the operation itself says which.
    if (stat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return std::nullopt;
    return S_ISDIR(found.st_mode) ? host::FileFault::FolderInTheWay : host::FileFault::NotAFile;
}

void RequireNoNodeInTheWay(const fs::path& path) {
    const auto fault = FindNodeInTheWay(path);
    if (!fault) return;
    const char* what = *fault == host::FileFault::FolderInTheWay ? "is a folder, not a file"
                                                                 : "is a device, a pipe or a socket, not a file";
    throw host::FileError(path.string() + ": " + what, *fault, PathText(path));
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t written = write(file.Get(), data.data(), data.size());
        if (written < 0 && errno != EINTR) Fail(path);
        if (written > 0) data = data.subspan(written);
    }
    if (fsync(file.Get()) != 0) Fail(path);
}

// The name of a temporary of `path` but for the six letters that mkostemp puts after it. It has no extension to cut,
// so that one left behind by a crash never reads as a record number.
std::string TemporaryMark(const fs::path& path) {
    std::string name = path.filename();
    std::ranges::replace(name, '.', '_');
    return name + "_tmp";
}

std::string TemporaryPattern(const fs::path& path) { return path.parent_path() / (TemporaryMark(path) + "XXXXXX"); }

constexpr std::size_t RANDOM_LETTERS = 6;  // that mkostemp puts after the mark

// Whether `name` is what mkostemp made of the pattern that ends in `mark`: the mark, then six letters or digits.
bool IsTemporaryName(std::string_view name, std::string_view mark) {
    return name.size() == mark.size() + RANDOM_LETTERS && name.starts_with(mark) &&
           std::all_of(name.end() - RANDOM_LETTERS, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

// A game killed in the middle of a write leaves its temporary file beside the file that it was to replace, which is
// whole. Only the temporaries of the files named are removed, so that a file of the user's own that merely looks like
// one is kept; and only their folder is read.
void RemoveLeftoverTemporaries(const fs::path& folder, const std::vector<std::string>& files) {
    std::set<std::string, std::less<>> marks;
    for (const std::string& file : files) marks.insert(TemporaryMark(file));
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.size() <= RANDOM_LETTERS) continue;
        const auto mark = marks.find(std::string_view(name).substr(0, name.size() - RANDOM_LETTERS));
        if (mark != marks.end() && IsTemporaryName(name, *mark) && entry->is_regular_file(error)) {
            leftovers.push_back(*entry);
        }
    }
    // A folder that cannot be changed keeps them; the write that follows says why.
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

// The files that stand in `folder`, leftover temporaries among them, whose own leftovers are then looked for too.
std::vector<std::string> ListFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
    }
    return names;
}

// A symbolic link is written through, to the file that it names at the end of its chain, so that it stays a link.
// A chain that leads round to itself, or through more links than the system follows, ends at no file: the link is the
// user's and is left as it stands, and the write fails.
fs::path FollowLinks(const fs::path& path) {
    constexpr int MOST_LINKS = 40;  // as the system follows
    fs::path followed = path;
    std::error_code error;
    for (int links = 0; links < MOST_LINKS && fs::is_symlink(followed, error); links++) {
        const fs::path target = fs::read_symlink(followed, error);
        if (error) return followed;
        followed = target.is_absolute() ? target : followed.parent_path() / target;
    }
    if (fs::is_symlink(followed, error)) Fail(path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    return followed;
}

// The folder of a file that a link leads to outside the data folder must be there already: the game makes none of the
// user's folders, and one that is missing may be a disk that is not mounted, whose files a new folder would hide.
void RequireFolderOutside(const fs::path& folder, const fs::path& target) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return;
    throw host::FileError(target.string() + ": a symbolic link leads here, into a folder that does not exist",
                          host::FileFault::NoFolder, PathText(target));
}

// Holds the folder that stands at the path now, where there is one.
void TakeFolderHandle(std::optional<FileDescriptor>& handle, const fs::path& folder) {
    if (const int number = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); number >= 0) handle.emplace(number);
}

bool IsSameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path normal = path.lexically_normal();
    return std::mismatch(folder.begin(), folder.end(), normal.begin(), normal.end()).first == folder.end();
}

template <typename Iterator>
std::vector<String> List(const fs::path& folder, fs::file_type type) {
    std::vector<String> names;
    Guarded([&] {
        if (!fs::is_directory(folder)) return;
        for (const fs::directory_entry& entry : Iterator(folder)) {
            // A link that leads round to itself is neither, and does not stop the listing of the others.
            std::error_code unknown;
            if (entry.status(unknown).type() != type) continue;
            names.push_back(PathText(entry.path().lexically_relative(folder)));
        }
    });
    std::ranges::sort(names);
    return names;
}

}  // namespace

LocalFiles::LocalFiles(const fs::path& dataFolder, fs::path packFolder)
    : dataFolder_(PathText((fs::absolute(dataFolder) / "").lexically_normal().parent_path())),
      packFolder_(std::move(packFolder)) {
    TakeFolderHandle(dataFolderHandle_, Native(dataFolder_));
}

void LocalFiles::RequireOwnDataFolder(const fs::path& target) {
    const fs::path folder = Native(dataFolder_);
    if (!IsWithin(target, folder)) return;
    const std::scoped_lock lock(dataFolderMutex_);
    // A folder that did not exist yet is the game's from its first sight.
    if (!dataFolderHandle_) return TakeFolderHandle(dataFolderHandle_, folder);
    struct stat claimed = {};
    struct stat found = {};
    if (fstat(dataFolderHandle_->Get(), &claimed) == 0 && stat(folder.c_str(), &found) == 0 &&
        IsSameFile(claimed, found)) {
        return;
    }
    throw host::FileError("the data folder " + folder.string() +
                          " was moved or replaced while the game ran, so the game saves nothing more; start it again");
}

std::optional<String> LocalFiles::FindAsset(Path name) const {
    const fs::path relative = Native(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return PathText(packFolder_ / relative);
}

std::optional<LocalFiles::Data> LocalFiles::ReadAsset(Path name) const {
    const auto path = FindAsset(name);
    return path ? Read(*path) : std::nullopt;
}

bool LocalFiles::HasAsset(Path name) const {
    const auto path = FindAsset(name);
    return path && IsFile(*path);
}

std::optional<LocalFiles::Data> LocalFiles::Read(Path path) const {
    const fs::path native = Native(path);
    RequireNoNodeInTheWay(native);
    const auto size = GetSize(path);
    if (!size) return std::nullopt;
    // Without waiting, and looked at once more as opened, in case a pipe has taken the file's place meanwhile.
    const FileDescriptor file(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) FailToRead(native);
    struct stat opened = {};
    if (fstat(file.Get(), &opened) != 0) FailToRead(native);
    if (!S_ISREG(opened.st_mode)) RequireNoNodeInTheWay(native);

    // One byte more than expected, so that the end is seen without growing.
    Data data(*size + 1);
    for (std::size_t filled = 0;;) {
        if (filled == data.size()) data.resize(filled * 2);
        const ssize_t count = read(file.Get(), data.data() + filled, data.size() - filled);
        if (count < 0 && errno != EINTR) FailToRead(native);
        if (count > 0) filled += count;
        if (count != 0) continue;
        data.resize(filled);
        return data;
    }
}

void LocalFiles::Write(Path path, std::span<const std::uint8_t> data) {
    const fs::path named = fs::absolute(Native(path));
    const fs::path target = FollowLinks(named);
    RequireOwnDataFolder(named);
    RequireOwnDataFolder(target);
    RequireNoNodeInTheWay(target);  // before a temporary is made beside it
    const fs::path folder = target.parent_path();
    if (target == named || IsWithin(folder, Native(dataFolder_))) {
        Guarded([&] { fs::create_directories(folder); });
    } else {
        RequireFolderOutside(folder, target);
    }
    {
        // Once a folder and process, before this process has a temporary there of its own: the first write into a
        // folder of the data folder removes the leftovers of every file in it, such as those of every record at the
        // start, and the first write of any other file removes its own. A folder elsewhere, which a link led to, is the
        // user's.
        const std::scoped_lock lock(tidiedMutex_);
        if (IsWithin(folder, Native(dataFolder_)) && tidiedFolders_.insert(folder).second) {
            RemoveLeftoverTemporaries(folder, ListFileNames(folder));
        }
        if (tidied_.insert(target).second) RemoveLeftoverTemporaries(folder, {target.filename().string()});
    }

    std::string temporary = TemporaryPattern(target);
    const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) Fail(target);
    const ScopeExit tidy([&] { unlink(temporary.c_str()); });
    WriteAll(file, target, data);
    RequireOwnDataFolder(named);  // once more, as the write may have taken a while
    RequireOwnDataFolder(target);
    RequireNoNodeInTheWay(target);
    if (rename(temporary.c_str(), target.c_str()) != 0) Fail(target);

    // Makes the new name itself survive a power cut, where the file system can.
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle) fsync(handle.Get());
}

bool LocalFiles::IsFile(Path path) const {
    return Guarded([&] { return fs::is_regular_file(Native(path)); });
}

bool LocalFiles::IsFolder(Path path) const {
    return Guarded([&] { return fs::is_directory(Native(path)); });
}

bool LocalFiles::IsTaken(Path path) const {
    std::error_code unseen;
    return fs::symlink_status(Native(path), unseen).type() != fs::file_type::not_found;
}

std::optional<std::int64_t> LocalFiles::GetSize(Path path) const {
    if (!IsFile(path)) return std::nullopt;
    return Guarded([&] { return fs::file_size(Native(path)); });
}

void LocalFiles::CreateFolder(Path path) {
    RequireOwnDataFolder(fs::absolute(Native(path)));
    Guarded([&] { fs::create_directories(Native(path)); });
}

// A symbolic link is removed itself, whatever it leads to: a file, nothing, or round to itself.
void LocalFiles::RemoveFile(Path path) {
    std::error_code unseen;
    if (!fs::is_symlink(Native(path), unseen) && !IsFile(path)) return;
    RequireOwnDataFolder(fs::absolute(Native(path)));
    Guarded([&] { fs::remove(Native(path)); });
}

void LocalFiles::RemoveFolder(Path path) {
    if (!IsFolder(path)) return;
    RequireOwnDataFolder(fs::absolute(Native(path)));
    Guarded([&] { fs::remove_all(Native(path)); });
}

void LocalFiles::Rename(Path path, Path newPath) {
    const fs::path from = fs::absolute(Native(path));
    const fs::path to = fs::absolute(Native(newPath));
    RequireOwnDataFolder(from);
    RequireOwnDataFolder(to);
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        Fail(to, std::make_error_code(std::errc::file_exists));
    }
    if (rename(from.c_str(), to.c_str()) != 0) Fail(from);
    const FileDescriptor handle(open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle) fsync(handle.Get());
}

std::vector<String> LocalFiles::ListFiles(Path folder, bool recursive) const {
    return recursive ? List<fs::recursive_directory_iterator>(Native(folder), fs::file_type::regular)
                     : List<fs::directory_iterator>(Native(folder), fs::file_type::regular);
}

std::vector<String> LocalFiles::ListFolders(Path folder) const {
    return List<fs::directory_iterator>(Native(folder), fs::file_type::directory);
}

}  // namespace morvo::desktop
