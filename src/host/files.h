#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvo::host {

// What stopped a file operation, where the player can mend it.
enum class FileFault {
    Other,
    Full,            // the disk, or the user's quota
    ReadOnly,        // the file system, or the folder for lack of permission
    FileInTheWay,    // a file stands where a folder is needed
    FolderInTheWay,  // a folder stands where a file is needed
    SizeLimit,       // the file would pass the largest size that the process may write
    Unreadable,      // the file, for lack of permission to read it
    LinkLoop,        // a symbolic link that leads round to itself, or through more links than are followed
    NoFolder,        // the folder that a symbolic link leads into, outside the data folder, does not exist
    NotAFile,        // a device, a pipe or a socket stands where a file is needed
    PipeInTheWay,    // a pipe stands where a folder is needed
    DeviceInTheWay,  // a device stands where a folder is needed
    SocketInTheWay,  // a socket stands where a folder is needed
};

// `path` names the place of the fault, where it is known.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, FileFault fault = FileFault::Other, std::u16string path = {})
        : std::runtime_error(message), fault_(fault), path_(std::move(path)) {}

    FileFault GetFault() const { return fault_; }
    const std::u16string& GetPath() const { return path_; }

private:
    FileFault fault_;
    std::u16string path_;
};

// The file system refused for lack of permission: to change something, or, where the fault says so, to read it.
class AccessDenied : public FileError {
public:
    explicit AccessDenied(const std::string& message, std::u16string path = {}, FileFault fault = FileFault::ReadOnly)
        : FileError(message, fault, std::move(path)) {}
};

// The local file system and the read-only pack. What is absent is no error; other failures throw `FileError`.
// Any thread.
class Files {
public:
    using Path = std::u16string_view;
    using Data = std::vector<std::uint8_t>;

    virtual ~Files() = default;

    // Where saves go, and where things go that may be lost. Absolute, without a closing slash.
    virtual std::u16string GetDataPath() const = 0;
    virtual std::u16string GetCachePath() const = 0;

    // A file of the pack by its exact name, such as "Data/xls.dat". A name cannot leave the pack.
    virtual std::optional<Data> ReadAsset(Path name) const = 0;
    virtual bool HasAsset(Path name) const = 0;

    // Nothing where nothing stands, a link that leads nowhere among it. A folder, a device, a pipe or a socket is no
    // file to read: that throws `FileError`, with the fault `FolderInTheWay` or `NotAFile`.
    virtual std::optional<Data> Read(Path path) const = 0;

    // Creates the folder if need be and replaces the file atomically: a crash leaves the old or the new contents. Only
    // a file is replaced, or a name where nothing stands: a folder, a device, a pipe or a socket, at the name or at the
    // end of its links, is left as it is, and throws `FileError` as in Read.
    virtual void Write(Path path, std::span<const std::uint8_t> data) = 0;

    virtual bool IsFile(Path path) const = 0;
    virtual bool IsFolder(Path path) const = 0;
    // Whether anything at all stands at the path, the links themselves looked at: a link that leads nowhere or round
    // to itself is something.
    virtual bool IsTaken(Path path) const = 0;
    virtual std::optional<std::int64_t> GetSize(Path path) const = 0;

    virtual void CreateFolder(Path path) = 0;
    virtual void RemoveFile(Path path) = 0;
    virtual void RemoveFolder(Path path) = 0;  // with all that it holds
    // Gives a file, a folder or a symbolic link itself another name in the same folder, without reading it. A name
    // that is taken is not replaced: that throws `FileError` with the fault `FileInTheWay`.
    virtual void Rename(Path path, Path newPath) = 0;

    // Sorted names relative to `folder`.
    virtual std::vector<std::u16string> ListFiles(Path folder, bool recursive) const = 0;
    virtual std::vector<std::u16string> ListFolders(Path folder) const = 0;
};

}  // namespace morvo::host
