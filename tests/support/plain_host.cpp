/*
 * Gives tests a host without a window, sound or network: files in a temporary folder, preferences
 * in memory, a clock moved by sleeping, OpenSSL digests and a machine with fixed properties.
 * PlainHost installs itself as the process's host when built and withdraws as it is destroyed, so
 * one at a time should live. Services it does not offer throw as soon as they are asked for.
 * PlainHostTest adds the checks at the end of a test: no fault left untaken and no watched static
 * left changed.
 */
#include "support/plain_host.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <variant>

#include "core/base.h"
#include "host/clock.h"
#include "host/digest.h"
#include "host/files.h"
#include "host/preferences.h"
#include "host/system.h"
#include "support/fresh_state.h"
#include "support/start_time.h"

namespace morvo::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;
// Widened before the shift, as 4 << 30 is 4294967296, too large for a 32-bit int.
constexpr std::int64_t MACHINE_MEMORY = std::int64_t{4} << 30;  // bytes, half of them free

// Time passes only as the program sleeps, whichever thread it is.
class SleepingClock : public host::Clock {
public:
    // Both readings come from the same count: after Sleep(250) this one is START_TIME + 250 and
    // GetNanos gives 250000000.
    std::int64_t GetUtcMillis() const override { return START_TIME + slept_; }
    std::int64_t GetNanos() const override { return slept_ * NANOS_PER_MILLI; }
    // Lets the threads that it waits for run meanwhile.
    void Sleep(int millis) override {
        // A negative time counts as none, so the clock cannot run backwards. Sleeps of several
        // threads add up: two of 10 ms each move it by 20.
        slept_ += std::max(millis, 0);
        std::this_thread::yield();
    }

private:
    std::atomic<std::int64_t> slept_ = 0;
};

class CryptoDigest : public host::Digest {
public:
    std::vector<std::uint8_t> Compute(Kind kind, std::span<const std::uint8_t> data) const override {
        const EVP_MD* method = kind == Kind::Md5 ? EVP_md5() : kind == Kind::Sha1 ? EVP_sha1() : EVP_sha256();
        // EVP_Digest writes the whole digest without asking for the room, so the buffer takes the
        // method's size first: 16 bytes for MD5, 20 for SHA-1, 32 for SHA-256.
        std::vector<std::uint8_t> digest(EVP_MD_get_size(method));
        if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, method, nullptr)) {
            throw std::runtime_error("the digest failed");
        }
        return digest;
    }

    std::vector<std::uint8_t> GetRandomBytes(int count) const override {
        // A negative count gives an empty result.
        std::vector<std::uint8_t> bytes(std::max(count, 0));
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
        return bytes;
    }
};

// The host's interface speaks UTF-16, while file names here are bytes; names taken from the disk
// go back through FromUtf8.
fs::path ToPath(std::u16string_view path) { return fs::path(ToUtf8(path)); }

// Runs a file-system operation, and gives its failure as the host's kind of error.
template <typename Operation>
auto Guarded(Operation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        // Carries the first path of the failed operation, which for a rename is the source.
        throw host::FileError(error.what(), host::FileFault::Other, FromUtf8(error.path1().string()));
    }
}

// Names come back relative to the folder, so a recursive listing gives "sub/a.txt". A folder that
// does not exist gives an empty list.
template <typename Iterator>
std::vector<std::u16string> List(const fs::path& folder, fs::file_type type) {
    std::vector<std::u16string> names;
    Guarded([&] {
        if (!fs::is_directory(folder)) return;
        for (const fs::directory_entry& entry : Iterator(folder)) {
            // status() follows links, so a link to a regular file is listed as a file.
            if (entry.status().type() == type)
                names.push_back(FromUtf8(entry.path().lexically_relative(folder).string()));
        }
    });
    // Directory iteration has no fixed order; sorting gives tests the same list on each run.
    std::ranges::sort(names);
    return names;
}

// Asset names are relative to the pack folder, whereas the other methods take whole paths, such as
// those built on GetDataPath.
class FolderFiles : public host::Files {
public:
    FolderFiles(const fs::path& dataFolder, fs::path packFolder)
        : dataFolder_(FromUtf8(dataFolder.string())), packFolder_(std::move(packFolder)) {}

    std::u16string GetDataPath() const override { return dataFolder_; }
    std::u16string GetCachePath() const override { return dataFolder_ + u"/cache"; }

    std::optional<Data> ReadAsset(Path name) const override {
        const auto path = FindAsset(name);
        return path ? Read(*path) : std::nullopt;
    }

    bool HasAsset(Path name) const override {
        const auto path = FindAsset(name);
        return path && IsFile(*path);
    }

    std::optional<Data> Read(Path path) const override {
        // A missing file and a folder both read as absent; an empty file gives data of length
        // zero.
        if (!IsFile(path)) return std::nullopt;
        std::ifstream file(ToPath(path), std::ios::binary);
        Data data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad()) throw host::FileError(ToUtf8(path) + ": cannot be read", host::FileFault::Other, String(path));
        return data;
    }

    // Through a temporary beside the file, renamed over it once it is whole. The temporary's name has no extension,
    // so that one left by a killed process never reads as a record's.
    void Write(Path path, std::span<const std::uint8_t> data) override {
        const fs::path target = ToPath(path);
        // The folders above the file are made on demand, so a caller need not create them first.
        Guarded([&] { fs::create_directories(target.parent_path()); });
        std::string name = target.filename().string();
        std::ranges::replace(name, '.', '_');
        // "save.dat" is written as "save_dat_tmp0" at first. The counter gives each write its own
        // temporary, even when two threads write the same file.
        const fs::path temporary = target.parent_path() / (name + "_tmp" + std::to_string(temporaries_++));
        {
            // The block closes the file before it is renamed.
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            // Pushes the buffered bytes out now, so that a full disk shows before the rename and
            // the old file stays as it was.
            if (!file.flush())
                throw host::FileError(target.string() + ": cannot be written", host::FileFault::Other, String(path));
        }
        // Both names are in one folder, hence on one file system, where a rename replaces the
        // target in one step.
        Guarded([&] { fs::rename(temporary, target); });
    }

    bool IsFile(Path path) const override {
        return Guarded([&] { return fs::is_regular_file(ToPath(path)); });
    }

    bool IsFolder(Path path) const override {
        return Guarded([&] { return fs::is_directory(ToPath(path)); });
    }

    bool IsTaken(Path path) const override {
        std::error_code unseen;
        // Does not follow links, so a link whose target is gone still counts as taken, although
        // IsFile and IsFolder deny it. An error other than absence counts as taken too.
        return fs::symlink_status(ToPath(path), unseen).type() != fs::file_type::not_found;
    }

    std::optional<std::int64_t> GetSize(Path path) const override {
        if (!IsFile(path)) return std::nullopt;
        return Guarded([&] { return static_cast<std::int64_t>(fs::file_size(ToPath(path))); });
    }

    void CreateFolder(Path path) override {
        Guarded([&] { fs::create_directories(ToPath(path)); });
    }

    void RemoveFile(Path path) override {
        // A missing file is no error, and a folder of that name is left alone.
        if (IsFile(path)) Guarded([&] { fs::remove(ToPath(path)); });
    }

    void RemoveFolder(Path path) override {
        if (IsFolder(path)) Guarded([&] { fs::remove_all(ToPath(path)); });
    }

    void Rename(Path path, Path newPath) override {
        std::error_code unseen;
        // A plain rename would silently replace an existing file. A path renamed to itself is
        // refused as well, since it is taken.
        if (fs::symlink_status(ToPath(newPath), unseen).type() != fs::file_type::not_found) {
            throw host::FileError(ToUtf8(newPath) + ": is taken", host::FileFault::FileInTheWay, String(newPath));
        }
        Guarded([&] { fs::rename(ToPath(path), ToPath(newPath)); });
    }

    std::vector<std::u16string> ListFiles(Path folder, bool recursive) const override {
        return recursive ? List<fs::recursive_directory_iterator>(ToPath(folder), fs::file_type::regular)
                         : List<fs::directory_iterator>(ToPath(folder), fs::file_type::regular);
    }

    std::vector<std::u16string> ListFolders(Path folder) const override {
        return List<fs::directory_iterator>(ToPath(folder), fs::file_type::directory);
    }

private:
    // Nothing outside the pack is an asset.
    std::optional<std::u16string> FindAsset(Path name) const {
        // Dots are resolved in the text alone, before the check: "Data/../table.txt" becomes
        // "table.txt" and is accepted, "Data/../../x" becomes "../x" and is refused.
        const fs::path relative = ToPath(name).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
        return FromUtf8((packFolder_ / relative).string());
    }

    std::u16string dataFolder_;
    fs::path packFolder_;
    std::atomic<int> temporaries_ = 0;
};

// A key holds one value, which reads as absent when asked for as another type.
class MemoryPreferences : public host::Preferences {
public:
    std::optional<int> GetInt(Key key) const override { return Find<int>(key); }
    std::optional<float> GetFloat(Key key) const override { return Find<float>(key); }
    std::optional<std::u16string> GetString(Key key) const override { return Find<std::u16string>(key); }

    void SetInt(Key key, int value) override { Put(key, value); }
    void SetFloat(Key key, float value) override { Put(key, value); }
    void SetString(Key key, std::u16string_view value) override { Put(key, std::u16string(value)); }

    bool Has(Key key) const override {
        const std::scoped_lock lock(lock_);
        return values_.contains(key);
    }

    void Remove(Key key) override {
        const std::scoped_lock lock(lock_);
        // Found first and erased by its position, as std::map's erase takes a key of another type
        // only from C++23 on.
        if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    }

    void RemoveAll() override {
        const std::scoped_lock lock(lock_);
        values_.clear();
    }

    // Nothing to write: the values last as long as this object.
    void Save() override {}

private:
    using Value = std::variant<int, float, std::u16string>;

    template <class T>
    std::optional<T> Find(Key key) const {
        const std::scoped_lock lock(lock_);
        const auto found = values_.find(key);
        // After SetInt on a key, GetFloat on it gives nothing, while Has is still true.
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    void Put(Key key, Value value) {
        const std::scoped_lock lock(lock_);
        // Replaces the old value along with its type, so the last setter decides which getter
        // finds the key.
        values_.insert_or_assign(std::u16string(key), std::move(value));
    }

    // Mutable, so that the const getters can lock it.
    mutable std::mutex lock_;
    // std::less<> lets a lookup compare the key as given, without building a string for it.
    std::map<std::u16string, Value, std::less<>> values_;
};

// Answers the same on whatever machine the tests run, so that results do not depend on its
// language, time zone or memory.
class FixedMachine : public host::System {
public:
    host::Locale GetLocale() const override { return {u"en", u"US"}; }
    host::TimeZone GetTimeZone() const override { return {u"UTC", 0}; }
    std::u16string GetModel() const override { return u"Test machine"; }
    std::u16string GetDeviceName() const override { return GetModel(); }
    bool IsNetworkReachable() const override { return true; }
    std::int64_t GetTotalMemory() const override { return MACHINE_MEMORY; }
    std::int64_t GetFreeMemory() const override { return MACHINE_MEMORY / 2; }
};

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "plain-host-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself and creates the folder, so each host gets
    // one of its own.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the plain host");
    return pattern;
}

// Never returns, which lets the getters below promise a reference without having one to give.
[[noreturn]] void Missing(const char* service) {
    throw std::logic_error(std::string("the plain test host has no ") + service);
}

}  // namespace

std::u16string PlainSettings::Get(std::string_view key, std::u16string_view fallback) const {
    const std::scoped_lock lock(lock_);
    const auto found = values_.find(key);
    // A copy, since another thread may set the key once the lock is released. The fallback stands
    // in only for a key that was not set; a stored empty string is returned as it is.
    return found == values_.end() ? std::u16string(fallback) : found->second;
}

void PlainSettings::Set(std::string key, std::u16string value) {
    const std::scoped_lock lock(lock_);
    values_.insert_or_assign(std::move(key), std::move(value));
}

// The files are built from folder_, so the class must declare folder_ before files_. The "data"
// and "pack" folders are not made here but by the first write into them.
PlainHost::PlainHost()
    : folder_(MakeFolder()),
      clock_(std::make_unique<SleepingClock>()),
      digest_(std::make_unique<CryptoDigest>()),
      files_(std::make_unique<FolderFiles>(folder_ / "data", folder_ / "pack")),
      preferences_(std::make_unique<MemoryPreferences>()),
      system_(std::make_unique<FixedMachine>()) {
    // Comes last, so that the services exist before other code can reach them through the
    // installed host.
    host::Install(this);
}

PlainHost::~PlainHost() {
    // Withdrawn before the folder goes, so that nobody finds an installed host without its files.
    host::Install(nullptr);
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the process.
    fs::remove_all(folder_, ignored);
}

host::Audio& PlainHost::GetAudio() { Missing("audio"); }
host::Database& PlainHost::GetDatabase() { Missing("database"); }
host::Engine& PlainHost::GetEngine() { Missing("engine"); }
host::Fonts& PlainHost::GetFonts() { Missing("fonts"); }
host::GraphicsDevice& PlainHost::GetGraphics() { Missing("graphics device"); }
host::ImageCodec& PlainHost::GetImageCodec() { Missing("image codec"); }
host::Input& PlainHost::GetInput() { Missing("input"); }
host::Plugin& PlainHost::GetPlugin() { Missing("device plugin"); }
host::RegexEngine& PlainHost::GetRegex() { Missing("regular expressions"); }
host::Screen& PlainHost::GetScreen() { Missing("screen"); }
host::Web& PlainHost::GetWeb() { Missing("web"); }

void PlainHost::WriteAsset(std::u16string_view name, std::span<const std::uint8_t> data) {
    // Through the host's own Write, which also makes folders within the pack, such as that of
    // "Data/table.txt".
    files_->Write(FromUtf8((folder_ / "pack" / ToPath(name)).string()), data);
}

void PlainHost::WriteAsset(std::u16string_view name, std::string_view text) {
    WriteAsset(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// The releases come before the comparison, as they are what puts the watched statics back.
PlainHostTest::~PlainHostTest() {
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    ReleaseWhatTheHostHolds();
    EXPECT_THAT(FindChangedStatics(), testing::IsEmpty()) << "left by this test for the next";
}

}  // namespace morvo::test
