/*
 * Gives access to whole files by name on three kinds of medium: the packaged assets, a list held
 * in memory, and a folder on disk. Open picks the medium from its number, and a Storage is then a
 * thin handle that converts the extension of a name and passes the call on. The static calls open
 * a medium for a single operation through OpenKnown, where an unknown medium becomes an
 * IOException. The folder medium checks that a name stays inside its folder before it asks the
 * host, and turns the host's errors into this program's own.
 */
#include "storage/storage.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/app_service.h"
#include "core/config.h"
#include "host/files.h"
#include "host/host.h"
#include "storage/asset_reader.h"
#include "storage/file_names.h"

namespace morvo {

// What a kind of medium does with a name.
class Storage::Medium {
public:
    virtual ~Medium() = default;
    virtual std::optional<Bytes> Read(const String& name) = 0;
    virtual bool Exists(const String& name) = 0;
    virtual bool IsTaken(const String& name) { return Exists(name); }
    // A medium that does not override the changing calls ignores them without an error, and lists
    // no files; the packaged assets rely on this.
    virtual void Write(const String& /*name*/, const Bytes& /*data*/) {}
    virtual void Delete(const String& /*name*/) {}
    virtual void Rename(const String& /*name*/, const String& /*newName*/) {}
    virtual Array<String> GetFiles() { return {}; }
    // Reads the whole file to measure it, so an empty file gives 0 and an absent one -1.
    // FolderMedium overrides this to ask the host for the length alone.
    virtual int GetSize(const String& name) {
        const auto data = Read(name);
        return data ? data->Size() : -1;
    }
};

namespace {

class PackagedMedium : public Storage::Medium {
public:
    std::optional<Bytes> Read(const String& name) override { return AssetReader::GetData(name); }
    bool Exists(const String& name) override { return AssetReader::Exist(name); }
};

// Keeps files in a plain list and finds them by a linear search for the exact name. Each name
// occurs at most once, because Write reuses an entry and Rename refuses a taken name.
class HeapMedium : public Storage::Medium {
public:
    std::optional<Bytes> Read(const String& name) override {
        // Find gives the end iterator for an absent name, and that must not be dereferenced, so
        // each use of its result follows a check.
        if (!Exists(name)) return std::nullopt;
        return Find(name)->data;
    }
    bool Exists(const String& name) override { return Find(name) != files_.end(); }
    void Write(const String& name, const Bytes& data) override {
        // The entry is searched for again after it is added, since push_back may move the elements
        // and invalidate earlier iterators. A file that is written again keeps its place in the
        // list.
        if (!Exists(name)) files_.push_back({name, {}});
        Find(name)->data = data;
    }
    void Delete(const String& name) override {
        if (Exists(name)) files_.erase(Find(name));
    }
    void Rename(const String& name, const String& newName) override {
        // The new name is tested first, so giving a file the name it already has throws as well.
        // An absent file with a free new name changes nothing.
        if (Exists(newName)) throw IOException(Concat(u"the name is taken: ", newName));
        if (Exists(name)) Find(name)->name = newName;
    }
    Array<String> GetFiles() override {
        Array<String> names;
        for (const File& file : files_) names.Add(file.name);
        return names;
    }

private:
    struct File {
        String name;
        Bytes data;
    };

    std::vector<File>::iterator Find(const String& name) { return std::ranges::find(files_, name, &File::name); }

    std::vector<File> files_;  // in the order of their creation
};

// A name that leads outside the folder reads as absent, and cannot be written or deleted.
class FolderMedium : public Storage::Medium {
public:
    // The closing slash lets PathOf join folder and name by plain concatenation.
    explicit FolderMedium(StringView folder) : folder_(WithClosingSlash(folder)) {}

    std::optional<Bytes> Read(const String& name) override {
        // Tested before PathOf is reached, because PathOf throws for a name outside the folder
        // while a read must answer with nothing.
        if (!IsConfinedName(name) || IsFolderName(name)) return std::nullopt;
        return WithFiles([&](host::Files& files) { return files.Read(PathOf(name)); });
    }

    bool Exists(const String& name) override {
        if (!IsConfinedName(name)) return false;
        return WithFiles([&](host::Files& files) {
            return IsFolderName(name) ? files.IsFolder(PathOf(name)) : files.IsFile(PathOf(name));
        });
    }

    bool IsTaken(const String& name) override {
        if (!IsConfinedName(name)) return false;
        return WithFiles([&](host::Files& files) { return files.IsTaken(PathOf(name)); });
    }

    // A folder name names no file, so nothing is written for it.
    void Write(const String& name, const Bytes& data) override {
        if (AppService::Get().IsReplayRunning()) return;  // a replay must find the same saves every time
        // Worked out before the test for a folder name, so that a name leading outside throws even
        // when it ends in "/" and nothing would be written.
        const String path = PathOf(name);
        if (!IsFolderName(name)) WithFiles([&](host::Files& files) { files.Write(path, data); });
    }

    void Delete(const String& name) override {
        WithFiles([&](host::Files& files) {
            IsFolderName(name) ? files.RemoveFolder(PathOf(name)) : files.RemoveFile(PathOf(name));
        });
    }

    // The file is not read, so that one of any length is set aside at once. A replay changes nothing, as in Write.
    void Rename(const String& name, const String& newName) override {
        if (AppService::Get().IsReplayRunning() || IsFolderName(name) || IsFolderName(newName)) return;
        const String from = PathOf(name);
        const String to = PathOf(newName);
        WithFiles([&](host::Files& files) { files.Rename(from, to); });
    }

    Array<String> GetFiles() override {
        return WithFiles([&](host::Files& files) { return files.ListFiles(folder_, true); });
    }

    int GetSize(const String& name) override {
        if (!IsConfinedName(name)) return -1;
        // A file past the largest size that the answer holds answers that size, not what is left of its own.
        const std::int64_t size =
            WithFiles([&](host::Files& files) { return files.GetSize(PathOf(name)).value_or(-1); });
        // A file of 3,000,000,000 bytes answers 2,147,483,647, while the -1 of an absent file
        // passes through the minimum unchanged.
        return static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
    }

private:
    static bool IsFolderName(const String& name) { return name.empty() || name.ends_with(u'/'); }

    // Turns the host's errors into ours, which hold them, with the place and the kind of the fault, as their inner
    // exception.
    template <class Action>
    static std::invoke_result_t<Action, host::Files&> WithFiles(Action action) {
        try {
            // The handlers below call std::current_exception while the host's error is still being
            // handled, which is what lets the new exception carry it.
            return action(host::Get().GetFiles());
        } catch (const host::AccessDenied& refusal) {
            throw NotPermitException(NotPermitException::PermissionType::Storage, MessageOf(refusal),
                                     std::current_exception());
        } catch (const host::FileError& error) {
            throw IOException(MessageOf(error), std::current_exception());
        }
    }

    // Each name goes through here on its way to the host, so this check is what keeps writes,
    // deletions and renames inside the folder.
    String PathOf(const String& name) const {
        if (!IsConfinedName(name)) throw ArgumentException(Concat(u"name outside the storage folder: ", name));
        return folder_ + name;
    }

    String folder_;
};

// Drops the slashes before the check, so "/a/b/" becomes the single folder name "ab". What still
// fails IsConfinedName after that is refused.
String SubFolderOf(String application) {
    std::erase(application, u'/');
    if (!IsConfinedName(application)) throw ArgumentException(Concat(u"not an application name: ", application));
    return application;
}

Storage OpenKnown(int media) {
    auto storage = Storage::Open(media);
    if (!storage) throw IOException(u"media not found");
    return *storage;
}

}  // namespace

void Storage::Setup(int access, int share, const String& root) {
    access_ = access;
    share_ = share;
    root_ = WithClosingSlash(root);
}

// The root becomes absent again, which differs from a root that was set to an empty string.
void Storage::ForgetSetup() {
    access_ = share_ = 0;
    root_.reset();
}

// Only the two media on disk have a folder. The application's data path takes precedence over the
// host's; a data path of "d" gives "d/files" or "d/rs", without a closing slash, which is why Open
// adds one before the sub-folder.
std::optional<String> Storage::GetFolder(int media) {
    if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE) return std::nullopt;
    const auto dataPath = AppService::Get().GetDataPath();
    return WithClosingSlash(dataPath ? *dataPath : host::Get().GetFiles().GetDataPath()) +
           (media == MEDIA_RECORDSTORE ? u"rs" : u"files");
}

std::optional<Storage> Storage::Open(int media, bool /*security*/, const String& assemblyName) {
    if (const auto folder = GetFolder(media)) {
        // The sub-application's name matters to the folder media alone; the packaged and heap
        // media are the same whatever name is passed.
        const String subFolder = SubFolderOf(assemblyName.empty() ? Config::ROOT_FOLDER : assemblyName);
        return Storage(MakeRef<FolderMedium>(Concat(*folder, u"/", subFolder)));
    }
    if (media == MEDIA_RESOURCE) return Storage(MakeRef<PackagedMedium>());
    // An unknown number gives nothing, but a heap medium that is switched off throws, so a caller
    // of Open has to expect both.
    if (media != MEDIA_HEAP) return std::nullopt;
    if (!Config::USE_HEAP_STORAGE) throw IOException(u"media not found");
    // Created at the first use and shared by all handles, so a file written through one Storage is
    // found through another. A new medium for each call would lose the files between the static
    // calls.
    static const auto heap = MakeRef<HeapMedium>();
    return Storage(heap);
}

// These static forms go through the methods below, so the extension of a name is converted once,
// there. The flag without a name is ignored.
std::optional<Bytes> Storage::Read(int media, bool, const String& name) { return OpenKnown(media).Read(name); }
void Storage::Write(int media, bool, const String& name, const Bytes& data) { OpenKnown(media).Write(name, data); }
bool Storage::Exists(int media, const String& name) { return OpenKnown(media).Exists(name); }
bool Storage::Exists(int media, bool, const String& name) { return Exists(media, name); }
bool Storage::IsTaken(int media, const String& name) { return OpenKnown(media).IsTaken(name); }
void Storage::Delete(int media, const String& name) { OpenKnown(media).Delete(name); }
void Storage::Rename(int media, const String& name, const String& newName) { OpenKnown(media).Rename(name, newName); }

// None of these calls may follow Close, which leaves medium_ null. GetFiles returns the names as
// the medium holds them, after conversion, so they can differ from those that were passed to
// Write.
std::optional<Bytes> Storage::Read(const String& name) const { return medium_->Read(Config::ConvertExtension(name)); }
bool Storage::Exists(const String& name) const { return medium_->Exists(Config::ConvertExtension(name)); }
bool Storage::IsTaken(const String& name) const { return medium_->IsTaken(Config::ConvertExtension(name)); }
void Storage::Write(const String& name, const Bytes& data) { medium_->Write(Config::ConvertExtension(name), data); }
void Storage::Delete(const String& name) { medium_->Delete(Config::ConvertExtension(name)); }
void Storage::Rename(const String& name, const String& newName) {
    medium_->Rename(Config::ConvertExtension(name), Config::ConvertExtension(newName));
}
int Storage::GetSize(const String& name) const { return medium_->GetSize(Config::ConvertExtension(name)); }
Array<String> Storage::GetFiles() const { return medium_->GetFiles(); }

}  // namespace morvo
