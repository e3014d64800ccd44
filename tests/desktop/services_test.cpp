#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "core/host_settings.h"
#include "desktop/desktop_plugin.h"
#include "desktop/services/file_preferences.h"
#include "desktop/services/folders.h"
#include "desktop/services/linux_system.h"
#include "desktop/services/local_files.h"
#include "desktop/services/refusal.h"
#include "host/database.h"
#include "host/digest.h"
#include "host/image_codec.h"
#include "host/regex.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

namespace fs = std::filesystem;
using Data = std::vector<std::uint8_t>;
using testing::ElementsAre;

class ServicesTest : public HostTest {
protected:
    host::Files& files_ = host_.GetFiles();
    const String data_ = files_.GetDataPath();
};

TEST_F(ServicesTest, FilesAreReplacedWholeAndKeptPrivate) {
    EXPECT_EQ(files_.Read(data_ + u"/rs/0001"), std::nullopt);
    files_.Write(data_ + u"/rs/0001", Data{1, 2, 3});
    files_.Write(data_ + u"/rs/0001", Data{4});
    files_.Write(data_ + u"/rs/番組/empty", Data{});
    EXPECT_EQ(files_.Read(data_ + u"/rs/0001"), Data{4});
    EXPECT_EQ(files_.GetSize(data_ + u"/rs/番組/empty"), 0);
    EXPECT_EQ(fs::status(data_ + u"/rs/0001").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A write that fails leaves nothing behind.
    EXPECT_THROW(files_.Write(data_ + u"/rs/番組", Data{5}), host::FileError);
    EXPECT_THAT(files_.ListFiles(data_ + u"/rs/", true), ElementsAre(u"0001", u"番組/empty"));
    EXPECT_THAT(files_.ListFolders(data_ + u"/rs"), ElementsAre(u"番組"));
    files_.RemoveFolder(data_ + u"/rs");
    EXPECT_THAT(files_.ListFiles(data_ + u"/rs", true), ElementsAre());
}

// A killed game leaves the temporary of the file that it was writing beside it. The first write into a folder of the
// data folder removes the leftovers of every file that stands there, as the start writes the system record and so
// clears those of every record; a later write of a file that was not there removes its own. A user's file that only
// looks like a temporary, or lies where the game writes nothing, is kept, and a start removes nothing.
TEST(LocalFilesTest, AWriteRemovesTheTemporariesThatEarlierWritesOfTheFilesOfItsFolderLeft) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    fs::create_directories(data / "rs");
    fs::create_directories(data / "photos");
    std::ofstream(data / "rs/0003") << "a record that is not written";
    const std::pair<const char*, bool> cases[] = {
        {"rs/0001_tmpAb3dE9", false},      // a leftover of rs/0001, which is written below
        {"rs/0001_tmp000000", false},      // another
        {"rs/0003_tmpXyZ789", false},      // of a record that stands beside it and is not written
        {"preferences_tmpQQQQQQ", false},  // of preferences, with no dot in its name
        {"notes_txt_tmpZz9Zz9", false},    // of notes.txt
        {"rs/0002_tmpAb3dE9", true},       // of a record that neither stands nor is written
        {"photos/holiday_tmp123456", true}, {"report_tmpabc123", true},    {"rs/0001_tmpAb3dE", true},  // five letters
        {"rs/0001_tmpAb3dE9x", true},       {"rs/0001_tmpAb-dE9", true},   {"rs/x0001_tmpAb3dE9", true},
        {"preferences_tmp", true},          {"notes.txt_tmpZz9Zz9", true},
    };
    for (const auto& [name, kept] : cases) std::ofstream(data / name) << "x";
    fs::create_directory(data / "rs/0001_tmpFolder");  // a folder is never the game's temporary

    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    for (const auto& [name, kept] : cases) ASSERT_TRUE(fs::exists(data / name)) << "a start removed " << name;
    for (const char* written : {"rs/0001", "preferences", "notes.txt"}) {
        files.Write(FromUtf8((data / written).string()), Data{1});
    }
    for (const auto& [name, kept] : cases) EXPECT_EQ(fs::exists(data / name), kept) << name;
    EXPECT_TRUE(fs::is_directory(data / "rs/0001_tmpFolder"));
}

// A record that the player has made a symbolic link stays one: the save goes to the file that the link names, through
// a chain of links too, and one that names no file yet makes it. Of the folder that a link leads to, only the written
// file's own leftovers are removed.
TEST(LocalFilesTest, AWriteThroughASymbolicLinkReplacesTheFileThatItNames) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", elsewhere = folder.GetPath() / "elsewhere";
    fs::create_directories(data / "rs");
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "slot1") << "old";
    std::ofstream(elsewhere / "slot1_tmpAb3dE9") << "a leftover of slot1";
    std::ofstream(elsewhere / "notes") << "the user's";
    std::ofstream(elsewhere / "notes_tmpAb3dE9") << "the user's too";
    fs::create_symlink("../../elsewhere/slot1", data / "rs/0001");
    fs::create_symlink("0001", data / "rs/0002");
    fs::create_symlink(elsewhere / "slot3", data / "rs/0003");
    desktop::LocalFiles files(data, folder.GetPath() / "pack");

    files.Write(FromUtf8((data / "rs/0001").string()), Data{1});
    EXPECT_EQ(fs::read_symlink(data / "rs/0001"), "../../elsewhere/slot1");
    EXPECT_EQ(files.Read(FromUtf8((elsewhere / "slot1").string())), Data{1});
    files.Write(FromUtf8((data / "rs/0002").string()), Data{2});
    EXPECT_TRUE(fs::is_symlink(data / "rs/0002"));
    EXPECT_EQ(files.Read(FromUtf8((elsewhere / "slot1").string())), Data{2});
    files.Write(FromUtf8((data / "rs/0003").string()), Data{3});
    EXPECT_TRUE(fs::is_symlink(data / "rs/0003"));
    EXPECT_EQ(files.Read(FromUtf8((data / "rs/0003").string())), Data{3});

    EXPECT_FALSE(fs::exists(elsewhere / "slot1_tmpAb3dE9"));
    EXPECT_TRUE(fs::exists(elsewhere / "notes_tmpAb3dE9"));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 4);  // slot1, slot3, notes and its look-alike
}

// The fault that stops each operation on what is no readable file, for the player to be told.
host::FileFault FaultOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const host::FileError& error) {
        return error.GetFault();
    }
    ADD_FAILURE() << "no fault";
    return host::FileFault::Other;
}

// A link round to itself is no file, and stops neither the listing of the records beside it nor their writes. It is
// the user's: a write through it, or through a link that leads into it, fails and leaves both as they stand, and only
// a removal takes it away. A link into a folder that is missing outside the data folder, as on a disk that is not
// mounted, makes no folder there: the write says why it failed.
TEST(LocalFilesTest, ALinkThatLeadsNowhereStopsNoListingAndMakesNoFolderOutside) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", rs = data / "rs", unmounted = folder.GetPath() / "unmounted";
    fs::create_directories(rs);
    std::ofstream(rs / "0000") << "kept";
    fs::create_symlink("0001", rs / "0001");
    fs::create_symlink("0001", rs / "0003");
    fs::create_symlink(unmounted / "rs/0002", rs / "0002");
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    const auto path = [&](const char* name) { return FromUtf8((rs / name).string()); };

    EXPECT_THAT(files.ListFiles(FromUtf8(rs.string()), true), ElementsAre(u"0000"));
    EXPECT_EQ(FaultOf([&] { files.Read(path("0001")); }), host::FileFault::LinkLoop);
    for (const char* name : {"0001", "0003"}) {
        EXPECT_EQ(FaultOf([&] { files.Write(path(name), Data{1}); }), host::FileFault::LinkLoop) << name;
        EXPECT_EQ(fs::read_symlink(rs / name), "0001") << name;
    }
    EXPECT_EQ(FaultOf([&] { files.Write(path("0002"), Data{2}); }), host::FileFault::NoFolder);
    EXPECT_FALSE(fs::exists(unmounted));
    EXPECT_TRUE(fs::is_symlink(rs / "0002"));
    files.Write(path("0000"), Data{0});
    EXPECT_EQ(std::distance(fs::directory_iterator(rs), {}), 4);  // no temporary left beside the links

    files.RemoveFile(path("0001"));
    EXPECT_FALSE(fs::is_symlink(rs / "0001"));
    files.Write(path("0003"), Data{3});
    EXPECT_EQ(files.Read(path("0001")), Data{3});
    EXPECT_TRUE(fs::is_symlink(rs / "0003"));
}

// Where the record folder must be, a file, a pipe, a socket or a device (one of the test's own, with the numbers of
// the null device, where it may make one) is named as what it is, at its own place, not at the record's; and it is
// left as it stands.
TEST(LocalFilesTest, WhatStandsWhereAFolderIsNeededIsNamedAsWhatItIs) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", rs = data / "rs";
    fs::create_directories(data);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    struct Case {
        const char* kind;
        std::function<bool()> make;  // false where this machine lets the test make none
        host::FileFault fault;
    };
    const Case cases[] = {
        {"file", [&] { return std::ofstream(rs).good(); }, host::FileFault::FileInTheWay},
        {"pipe", [&] { return mkfifo(rs.c_str(), 0600) == 0; }, host::FileFault::PipeInTheWay},
        {"device", [&] { return mknod(rs.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         host::FileFault::DeviceInTheWay},
        {"socket",
         [&] {
             const int number = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address = {.sun_family = AF_UNIX};
             if (rs.string().size() >= sizeof(address.sun_path)) return false;
             std::ranges::copy(rs.string(), address.sun_path);
             const bool bound = bind(number, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
             close(number);
             return bound;
         },
         host::FileFault::SocketInTheWay},
    };
    for (const Case& test : cases) {
        fs::remove(rs);
        if (!test.make()) continue;
        const auto type = fs::symlink_status(rs).type();
        for (const char* record : {"0000", "slot/0001"}) {
            try {
                files.Write(FromUtf8((rs / record).string()), Data{1});
                ADD_FAILURE() << test.kind << ": written";
            } catch (const host::FileError& error) {
                EXPECT_EQ(error.GetFault(), test.fault) << test.kind << " " << record;
                EXPECT_EQ(error.GetPath(), FromUtf8(rs.string())) << test.kind << " " << record;
            }
        }
        EXPECT_EQ(files.Read(FromUtf8((rs / "0000").string())), std::nullopt) << test.kind;
        EXPECT_EQ(fs::symlink_status(rs).type(), type) << test.kind;
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << test.kind;
    }
}

// A file is set aside by its name alone, whatever its length; a name that is taken is not replaced.
TEST(LocalFilesTest, ARenameMovesTheFileItselfAndReplacesNothing) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    fs::create_directories(data);
    std::ofstream(data / "taken") << "the user's";
    std::ofstream(data / "long");
    fs::resize_file(data / "long", std::uintmax_t{5} << 30);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    const auto path = [&](const char* name) { return FromUtf8((data / name).string()); };
    const auto inode = [](const fs::path& file) {
        struct stat status = {};
        return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto before = inode(data / "long");

    EXPECT_EQ(FaultOf([&] { files.Rename(path("long"), path("taken")); }), host::FileFault::FileInTheWay);
    files.Rename(path("long"), path("long_damaged"));
    EXPECT_EQ(inode(data / "long_damaged"), before);
    EXPECT_FALSE(fs::exists(data / "long"));
    EXPECT_EQ(files.Read(path("taken")), (Data{'t', 'h', 'e', ' ', 'u', 's', 'e', 'r', '\'', 's'}));
}

// A file that the user may not read is called unreadable, not read-only; the superuser reads anything, so a user
// without an account tries it.
TEST(LocalFilesTest, AFileThatMayNotBeReadIsToldOfAsUnreadable) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", file = data / "0001";
    fs::create_directories(data);
    std::ofstream(file) << "a save";
    fs::permissions(file, fs::perms::none);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    EXPECT_EXIT(
        {
            if (getuid() == 0 &&
                (chmod(folder.GetPath().c_str(), 0755) != 0 || chmod(data.c_str(), 0755) != 0 || setuid(54'321) != 0)) {
                _exit(2);
            }
            try {
                files.Read(FromUtf8(file.string()));
            } catch (const host::AccessDenied& error) {
                _exit(error.GetFault() == host::FileFault::Unreadable ? 1 : 3);
            }
            _exit(0);
        },
        testing::ExitedWithCode(1), "");
}

// Without a home folder from the root in HOME, the game takes the one of the user's account, never the current folder;
// with neither it stops.
TEST(FoldersTest, WithoutHomeTheAccountsHomeIsTakenAndWithNeitherTheGameStops) {
    struct SavedVariable {
        explicit SavedVariable(const char* name) : name(name) {
            if (const char* value = std::getenv(name)) saved = value;
            unsetenv(name);
        }
        ~SavedVariable() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }
        const char* name;
        std::optional<std::string> saved;
    };
    const SavedVariable home("HOME"), data("XDG_DATA_HOME"), config("XDG_CONFIG_HOME");
    const fs::path account = getpwuid(getuid())->pw_dir;
    for (const char* given : {static_cast<const char*>(nullptr), "", ".", "relative/home"}) {
        given ? setenv("HOME", given, 1) : unsetenv("HOME");
        EXPECT_EQ(desktop::GetDefaultDataFolder(), account / ".local/share/quendrast") << (given ? given : "unset");
        EXPECT_EQ(desktop::GetDefaultSettingsFile(), account / ".config/quendrast/settings.toml");
    }
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(desktop::GetDefaultDataFolder(), "/home/player/.local/share/quendrast");

    // A user whom the system's accounts do not list is told what HOME holds, and what stands in for the folders.
    if (getuid() != 0) GTEST_SKIP() << "only the superuser can take on a user without an account";
    const std::pair<const char*, std::string> cases[] = {
        {nullptr,
         "^The game has nowhere to keep its saves and settings: HOME is not set, and your account has no home "
         "folder. Give their places with --data-dir and --settings.$"},
        {"", "^The game has nowhere to keep its saves and settings: HOME is not set, and your account has no home"},
        {"relative/home",
         "^The game has nowhere to keep its saves and settings: HOME is relative/home, which is not a folder "
         "from the root, and your account has no home folder"},
    };
    for (const auto& [given, message] : cases) {
        given ? setenv("HOME", given, 1) : unsetenv("HOME");
        // _exit, as a leak check at exit would add its report to the message that is compared.
        EXPECT_EXIT(
            {
                if (setuid(54'321) != 0 || getpwuid(getuid())) _exit(2);
                try {
                    desktop::GetDefaultDataFolder();
                } catch (const std::runtime_error& error) {
                    std::cerr << error.what();
                    _exit(1);
                }
                _exit(0);
            },
            testing::ExitedWithCode(1), message);
    }
}

// A temporary folder is made in TMPDIR where that names a folder, from the root or from the current one, and in the
// system's otherwise, rather than not at all.
TEST(FoldersTest, ATemporaryFolderIsMadeWhateverTmpdirHolds) {
    const desktop::TemporaryFolder root;
    fs::create_directory(root.GetPath() / "relative");
    const fs::path current = fs::current_path();
    fs::current_path(root.GetPath());
    const std::pair<const char*, fs::path> cases[] = {
        {"relative", root.GetPath() / "relative"},
        {"absent", "/tmp"},
        {"/absent/folder", "/tmp"},
        {"", "/tmp"},
    };
    for (const auto& [given, parent] : cases) {
        setenv("TMPDIR", given, 1);
        std::optional<desktop::TemporaryFolder> made;
        EXPECT_NO_THROW(made.emplace()) << given;
        if (!made) continue;
        EXPECT_EQ(made->GetPath().parent_path(), parent) << given;
        EXPECT_TRUE(made->GetPath().is_absolute()) << given;
        EXPECT_TRUE(fs::is_directory(made->GetPath())) << given;
    }
    fs::current_path(current);
}

TEST_F(ServicesTest, AnAssetNameCannotLeaveThePack) {
    WriteAsset(u"Data/a.txt", "A");
    files_.Write(data_ + u"/secret", Data{1});
    EXPECT_EQ(files_.ReadAsset(u"Data/a.txt"), Data{'A'});
    for (const String& name : {String(u"../data/secret"), String(u"Data/../../data/secret"), data_ + u"/secret"}) {
        EXPECT_FALSE(files_.HasAsset(name)) << ToUtf8(name);
    }
}

TEST_F(ServicesTest, ADataFolderServesOneGameAtATime) {
    std::optional<desktop::DataFolderLock> first(data_);
    EXPECT_THROW(desktop::DataFolderLock{data_}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(desktop::DataFolderLock{data_});
}

// What stands where the data folder, or a folder on its way, belongs is named as what it is, where it is, in both
// languages; and it is left as it stands.
TEST(DataFolderTest, WhatStandsWhereTheDataFolderBelongsIsNamedAsWhatItIs) {
    const desktop::TemporaryFolder folder;
    const fs::path node = folder.GetPath() / "data";
    struct Case {
        const char* english;
        const char* japanese;
        std::function<bool()> make;  // false where this machine lets the test make none
    };
    const Case cases[] = {
        {"a file", "ファイル", [&] { return std::ofstream(node).good(); }},
        {"a pipe", "パイプ", [&] { return mkfifo(node.c_str(), 0600) == 0; }},
        {"a device", "デバイス", [&] { return mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"a socket", "ソケット",
         [&] {
             const int number = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address = {.sun_family = AF_UNIX};
             if (node.string().size() >= sizeof(address.sun_path)) return false;
             std::ranges::copy(node.string(), address.sun_path);
             const bool bound = bind(number, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
             close(number);
             return bound;
         }},
    };
    for (const Case& test : cases) {
        fs::remove(node);
        if (!test.make()) continue;
        const auto type = fs::symlink_status(node).type();
        for (const fs::path& data : {node, node / "saves"}) {
            try {
                const desktop::DataFolderLock lock(data);
                ADD_FAILURE() << test.english << ": claimed " << data;
            } catch (const desktop::Refusal& refusal) {
                EXPECT_THAT(refusal.Say(false), testing::HasSubstr(test.english + std::string(" stands "))) << data;
                EXPECT_THAT(refusal.Say(true), testing::HasSubstr(test.japanese)) << data;
                EXPECT_THAT(refusal.Say(false), testing::HasSubstr(node.string())) << data;
            }
        }
        EXPECT_EQ(fs::symlink_status(node).type(), type) << test.english;
    }
}

// The lock goes with a data folder that is moved while the game plays, and another game may then claim the path. The
// first game never writes there, and changes nothing of what it left in its own folder; it goes on once its folder
// is back.
TEST(LocalFilesTest, AGameWritesNothingOnceItsDataFolderHasBeenMoved) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", moved = folder.GetPath() / "moved";
    const String record = FromUtf8((data / "rs/0001").string());
    std::optional<desktop::DataFolderLock> lock(data);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    files.Write(record, Data{1});
    std::ofstream(data / "preferences") << "kept";

    fs::rename(data, moved);
    const std::string MOVED = "the data folder " + data.string() +
                              " was moved or replaced while the game ran, so the game saves nothing more; start it "
                              "again";
    const std::function<void()> changes[] = {
        [&] { files.Write(record, Data{2}); },
        [&] { files.CreateFolder(FromUtf8((data / "cache").string())); },
    };
    for (const auto& change : changes) {
        EXPECT_THAT(change, testing::ThrowsMessage<host::FileError>(testing::StrEq(MOVED)));
        EXPECT_FALSE(fs::exists(data));
    }

    // A second game claims the path, and the first one leaves its files alone.
    const desktop::DataFolderLock second(data);
    desktop::LocalFiles secondFiles(data, folder.GetPath() / "pack");
    secondFiles.Write(record, Data{3});
    std::ofstream(data / "preferences") << "second";
    EXPECT_THROW(files.Write(record, Data{2}), host::FileError);
    EXPECT_THROW(files.RemoveFile(FromUtf8((data / "preferences").string())), host::FileError);
    EXPECT_THROW(files.RemoveFolder(FromUtf8((data / "rs").string())), host::FileError);
    EXPECT_EQ(secondFiles.Read(record), Data{3});
    EXPECT_TRUE(fs::exists(data / "preferences"));
    EXPECT_EQ(files.Read(FromUtf8((moved / "rs/0001").string())), Data{1});
    EXPECT_EQ(std::distance(fs::directory_iterator(moved / "rs"), {}), 1);  // no temporary left behind

    // Outside the data folder it writes as ever; and once its own folder is back, there too.
    files.Write(FromUtf8((folder.GetPath() / "elsewhere").string()), Data{4});
    fs::remove_all(data);
    fs::rename(moved, data);
    files.Write(record, Data{5});
    EXPECT_EQ(files.Read(record), Data{5});
}

// Preferences that are damaged, or far longer than any that the game writes, are set aside as the host is made, each
// under a name of its own, and the store holds what could be read before the damage; the game is told once. One that
// cannot be read stops the game at once with one line that names it rather than a failure at some later use.
TEST(LocalFilesTest, DamagedPreferencesAreSetAsideAndThoseThatCannotBeReadStopTheGameWithOneLine) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", file = data / "preferences";
    fs::create_directories(data);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    const auto contents = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string whole = "1:a\n2:i7\n1:b\n2:i8\n";
    constexpr std::uintmax_t MOST = 64 << 20;

    std::ofstream(file) << whole;
    {
        desktop::FilePreferences preferences{files};
        EXPECT_EQ(preferences.GetInt(u"b"), 8);
        EXPECT_FALSE(preferences.TakeDamageFound());
    }
    std::ofstream(file) << "";
    EXPECT_FALSE(desktop::FilePreferences{files}.TakeDamageFound());

    // Cut short, a field whose length runs past its line, a field without its colon, and one that is all zeros.
    const std::pair<std::string, std::optional<int>> damages[] = {{whole.substr(0, 14), 7},
                                                                  {"1:a\n3:i7\n", std::nullopt},
                                                                  {"1:a\n2:i7\n1b\n2:i8\n", 7},
                                                                  {std::string(MOST, '\0'), std::nullopt}};
    std::vector<std::string> kept;
    for (const auto& [damaged, a] : damages) {
        std::ofstream(file, std::ios::binary) << damaged;
        desktop::FilePreferences preferences{files};
        kept.push_back(kept.empty() ? "preferences_damaged" : "preferences_damaged_" + std::to_string(kept.size() + 1));
        EXPECT_EQ(preferences.GetInt(u"a"), a) << kept.back();
        EXPECT_FALSE(preferences.Has(u"b")) << kept.back();
        EXPECT_TRUE(preferences.TakeDamageFound()) << kept.back();
        EXPECT_FALSE(preferences.TakeDamageFound()) << kept.back();
        EXPECT_FALSE(fs::exists(file)) << kept.back();
        EXPECT_EQ(contents(data / kept.back()), damaged) << kept.back();
        preferences.Save();
        EXPECT_EQ(contents(file), a ? "1:a\n2:i7\n" : "") << kept.back();
    }

    // Sparse, so that it takes no room, and moved as it stands.
    std::ofstream(file) << "1:a\n2:ix\n";
    fs::resize_file(file, std::uintmax_t{5} << 30);
    {
        desktop::FilePreferences preferences{files};
        EXPECT_FALSE(preferences.Has(u"a"));
        EXPECT_TRUE(preferences.TakeDamageFound());
    }
    EXPECT_EQ(fs::file_size(data / "preferences_damaged_5"), std::uintmax_t{5} << 30);
    for (int i = 0; i < 4; i++) EXPECT_EQ(contents(data / kept[i]), damages[i].first) << kept[i];

    // One that the user may not read; the superuser reads anything, so a user without an account tries it.
    std::ofstream(file) << whole;
    fs::permissions(file, fs::perms::none);
    EXPECT_EXIT(
        {
            if (getuid() == 0 && (chmod(folder.GetPath().c_str(), 0755) != 0 || setuid(54'321) != 0)) _exit(2);
            try {
                const desktop::FilePreferences preferences(files);
            } catch (const std::runtime_error& error) {
                std::cerr << error.what();
                _exit(1);
            }
            _exit(0);
        },
        testing::ExitedWithCode(1), "^the preferences cannot be read: " + file.string() + ": Permission denied$");
}

// Why the last save of `preferences` failed, by the fault that the host gave.
std::optional<host::FileFault> SaveFault(desktop::FilePreferences& preferences) {
    const std::exception_ptr failure = preferences.TakeSaveFailure();
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const host::FileError& error) {
        return error.GetFault();
    } catch (const std::exception&) {
        return host::FileFault::Other;
    }
}

// Where the preferences cannot be written (a link round to itself, one into a folder that is missing outside the data
// folder, a pipe of the user's, a folder), what is set lasts the run, the save says why once, and what stood there
// stays as it stood: a link that was renamed would lead elsewhere, and a folder may hold the user's files. Once the
// way is free, the next save keeps it all.
TEST(LocalFilesTest, PreferencesThatCannotBeWrittenLastTheRunAndLeaveWhatStandsThere) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", file = data / "preferences", nodes = folder.GetPath() / "nodes";
    fs::create_directories(data);
    fs::create_directories(nodes);
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    struct Case {
        const char* name;
        std::function<void()> make;
        host::FileFault fault;
    };
    const Case cases[] = {
        {"a link to itself", [&] { fs::create_symlink("preferences", file); }, host::FileFault::LinkLoop},
        {"a link into a missing folder", [&] { fs::create_symlink(nodes / "unmounted/preferences", file); },
         host::FileFault::NoFolder},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((nodes / "pipe").c_str(), 0600), 0);
             fs::create_symlink(nodes / "pipe", file);
         },
         host::FileFault::NotAFile},
        {"a folder",
         [&] {
             fs::create_directories(file);
             std::ofstream(file / "notes") << "the user's";
         },
         host::FileFault::FolderInTheWay},
    };
    for (const Case& test : cases) {
        fs::remove_all(file);
        fs::remove(nodes / "pipe");
        test.make();
        const auto type = fs::symlink_status(file).type();
        const fs::path target = fs::is_symlink(file) ? fs::read_symlink(file) : fs::path();
        {
            desktop::FilePreferences preferences{files};
            EXPECT_FALSE(preferences.TakeDamageFound()) << test.name;
            preferences.Save();  // a first save tells, with nothing set yet
            EXPECT_EQ(SaveFault(preferences), test.fault) << test.name;
            preferences.SetInt(u"a", 7);
            preferences.Save();
            EXPECT_EQ(SaveFault(preferences), test.fault) << test.name;
            EXPECT_EQ(SaveFault(preferences), std::nullopt) << test.name;
            EXPECT_EQ(preferences.GetInt(u"a"), 7) << test.name;
        }
        EXPECT_EQ(fs::symlink_status(file).type(), type) << test.name;
        if (!target.empty()) {
            EXPECT_EQ(fs::read_symlink(file), target) << test.name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << test.name;
        EXPECT_FALSE(fs::exists(nodes / "unmounted")) << test.name;
        if (fs::exists(nodes / "pipe")) {
            EXPECT_TRUE(fs::is_fifo(nodes / "pipe")) << test.name;
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(file), {}), 1);  // the folder holds the user's file alone

    fs::remove_all(file);
    desktop::FilePreferences preferences{files};
    preferences.SetInt(u"a", 8);
    preferences.Save();
    EXPECT_EQ(SaveFault(preferences), std::nullopt);
    EXPECT_EQ(desktop::FilePreferences{files}.GetInt(u"a"), 8);
}

// Only a file is read or replaced. A folder, a device, a pipe or a socket, in a file's place or at the end of a link,
// is no file to read and is left as it is by a write, which makes no temporary beside it; a pipe holds neither. The
// nodes are the test's own: a device node that it makes (with the numbers of the null device, so that nothing could
// come of a write) where it may, a pipe and a socket.
TEST(LocalFilesTest, WhatIsNoFileIsNeitherReadNorReplaced) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data", rs = data / "rs", nodes = folder.GetPath() / "nodes";
    fs::create_directories(rs);
    fs::create_directories(nodes / "folder");
    ASSERT_EQ(mkfifo((nodes / "pipe").c_str(), 0600), 0);
    const int socketNumber = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {.sun_family = AF_UNIX};
    const std::string socketPath = nodes / "socket";
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::ranges::copy(socketPath, address.sun_path);
    ASSERT_EQ(bind(socketNumber, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(socketNumber);
    std::vector<std::pair<std::string, host::FileFault>> kinds = {{"folder", host::FileFault::FolderInTheWay},
                                                                  {"pipe", host::FileFault::NotAFile},
                                                                  {"socket", host::FileFault::NotAFile}};
    if (mknod((nodes / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        kinds.emplace_back("device", host::FileFault::NotAFile);
    }
    desktop::LocalFiles files(data, folder.GetPath() / "pack");
    int record = 0;
    for (const auto& [kind, fault] : kinds) {
        // The node by a link, and a node of the same kind in the record's own place.
        const fs::path linked = rs / ("000" + std::to_string(record++));
        fs::create_symlink(nodes / kind, linked);
        const fs::path own = rs / ("000" + std::to_string(record++));
        if (kind == "folder") fs::create_directory(own);
        if (kind == "pipe") {
            ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
        }
        for (const fs::path& path : {linked, own}) {
            if (!fs::is_symlink(path) && !fs::exists(path)) continue;  // no socket or device of its own
            const String name = FromUtf8(path.string());
            EXPECT_EQ(FaultOf([&] { files.Read(name); }), fault) << path;
            EXPECT_EQ(FaultOf([&] { files.Write(name, Data{1, 2}); }), fault) << path;
            EXPECT_TRUE(files.IsTaken(name)) << path;
            EXPECT_FALSE(files.IsFile(name)) << path;
        }
    }
    EXPECT_TRUE(fs::is_directory(nodes / "folder") && fs::is_empty(nodes / "folder"));
    EXPECT_TRUE(fs::is_fifo(nodes / "pipe"));
    EXPECT_TRUE(fs::is_socket(nodes / "socket"));
    if (fs::exists(nodes / "device")) {
        EXPECT_TRUE(fs::is_character_file(nodes / "device"));
    }
    // Nothing beside them: no temporary, no file in a node's place.
    EXPECT_EQ(std::distance(fs::directory_iterator(nodes), {}), static_cast<std::ptrdiff_t>(kinds.size()));
    EXPECT_EQ(std::distance(fs::directory_iterator(rs), {}), static_cast<std::ptrdiff_t>(kinds.size()) + 2);
    EXPECT_FALSE(files.IsTaken(FromUtf8((rs / "0099").string())));
}

TEST_F(ServicesTest, BothPreferenceStoresOutlastTheirOwners) {
    host::Preferences& preferences = host_.GetPreferences();
    preferences.SetInt(u"a", -7);
    preferences.SetFloat(u"b", 0.1f);
    preferences.SetString(u"c\n", u"1:番\n組");
    host_.GetEngine().Finish();

    const desktop::FilePreferences reopened(files_);
    EXPECT_EQ(reopened.GetInt(u"a"), -7);
    EXPECT_EQ(reopened.GetFloat(u"b"), 0.1f);
    EXPECT_EQ(reopened.GetString(u"c\n"), u"1:番\n組");
    EXPECT_EQ(reopened.GetString(u"a"), std::nullopt);

    desktop::DesktopPlugin(host_).PutPreference(u"record", {0, 10, 255});
    EXPECT_EQ(desktop::DesktopPlugin(host_).GetPreference(u"record"), (Data{0, 10, 255}));

    fs::resize_file(data_ + u"/preferences", 15);
    const desktop::FilePreferences damaged(files_);
    EXPECT_EQ(damaged.GetInt(u"a"), -7);
    EXPECT_FALSE(damaged.Has(u"b"));
}

// The device's own store is left as it stands where it cannot be kept, a folder as a link: it holds nothing, and says
// why it keeps nothing.
TEST_F(ServicesTest, DevicePreferencesThatAreAFolderAreLeftAsTheyStand) {
    const fs::path folder = ToUtf8(data_ + u"/device-preferences");
    fs::create_directories(folder);
    std::ofstream(folder / "notes") << "the user's";
    desktop::DesktopPlugin plugin(host_);
    ASSERT_TRUE(plugin.GetUnkeptPreferences());
    EXPECT_EQ(plugin.GetUnkeptPreferences()->GetFault(), host::FileFault::FolderInTheWay);
    EXPECT_THAT(plugin.GetPreferenceKeys(), ElementsAre());
    EXPECT_THROW(plugin.PutPreference(u"record", {1}), host::FileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_FALSE(fs::exists(folder.string() + "_damaged"));
}

TEST_F(ServicesTest, SettingsAreReadByDottedKeysAndErrorsNameTheirLine) {
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    std::ofstream(file) << "[servers]\ncommon = 'https://example.org'\n[http]\ntimeout_seconds = 80\n";
    const desktop::TomlSettings settings(file);
    EXPECT_EQ(settings.Get("servers.common"), u"https://example.org");
    EXPECT_EQ(settings.Get("http.timeout_seconds"), u"80");
    EXPECT_EQ(settings.Get("servers.news", u"none"), u"none");
    EXPECT_THAT(settings.GetNotes(), ElementsAre());

    std::ofstream(file) << "a = 1\nb = \n";
    EXPECT_THAT([&] { desktop::TomlSettings{file}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("settings.toml:2")));
}

TEST_F(ServicesTest, ARangedSettingOutsideItsRangeIsToldOfWithItsLine) {
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    const std::string where = file.string() + ":2: ";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"5000", {where + "http.timeout_seconds = 5000 is outside 1 to 600; the game uses 600"}},
        {"0", {where + "http.timeout_seconds = 0 is outside 1 to 600; the game uses 1"}},
        {"'soon'", {where + "http.timeout_seconds = soon is not a whole number from 1 to 600; the game uses 60"}},
        {"600", {}},
        // A long value is cut in the line, and what a terminal would obey is written out.
        {"'" + std::string(100'000, '9') + "x'",
         {where + "http.timeout_seconds = " + std::string(60, '9') +
          "… (100001 bytes) is not a whole number from 1 to 600; the game uses 60"}},
        {"'\u202E06'",
         {where + "http.timeout_seconds = \\u202E06 is not a whole number from 1 to 600; the game uses 60"}},
        // Past the range of any whole number the game holds, the nearest end of the setting's range.
        {"2147483648", {where + "http.timeout_seconds = 2147483648 is outside 1 to 600; the game uses 600"}},
        {"-2147483649", {where + "http.timeout_seconds = -2147483649 is outside 1 to 600; the game uses 1"}},
        {"'99999999999999999999'",
         {where + "http.timeout_seconds = 99999999999999999999 is outside 1 to 600; the game uses 600"}},
        {"'-99999999999999999999'",
         {where + "http.timeout_seconds = -99999999999999999999 is outside 1 to 600; the game uses 1"}},
        {"'+5'", {}},
        {"'5-'", {where + "http.timeout_seconds = 5- is not a whole number from 1 to 600; the game uses 60"}},
    };
    for (const auto& [value, notes] : cases) {
        std::ofstream(file) << "[http]\ntimeout_seconds = " << value << "\n";
        const desktop::TomlSettings settings(file);
        EXPECT_EQ(settings.GetNotes(), notes) << value.substr(0, 20);
        // The game uses what the note says.
        if (notes.empty()) continue;
        host_.GetSettings().Set("http.timeout_seconds", settings.Get("http.timeout_seconds"));
        EXPECT_EQ(GetWholeNumber(HTTP_TIMEOUT_SECONDS), std::stoi(notes[0].substr(notes[0].rfind(' '))))
            << value.substr(0, 20);
    }
    host_.GetSettings().Set("http.post_mark", u"2147483648");
    EXPECT_EQ(GetWholeNumber(HTTP_POST_MARK), 2147483647);
    std::ofstream(file) << "[http]\npost_mark = 'soon'\n";
    EXPECT_THAT(desktop::TomlSettings(file).GetNotes(),
                ElementsAre(where + "http.post_mark = soon is not a whole number from -2147483648 to 2147483647; the "
                                    "game uses 1297044054"));
}

// Each file either stops the game with one line that names its file, line and setting, or is taken.
TEST_F(ServicesTest, ASettingOfTheWrongKindStopsTheGameWithItsFileAndLine) {
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    const std::string where = file.string() + ":2: ";
    const std::string WHOLE = " must be a whole number";
    const std::string TEXT = " must be a text, in quotes";
    const std::string NO_ADDRESS =
        " is not a web address: http:// or https://, a host, and no space or control character";
    const std::string SLASH = " ends in /, which the game puts after it itself; write it without";
    const std::string key44(44, 'k');
    const std::pair<std::string, std::string> cases[] = {
        // Where a whole number belongs.
        {"[http]\ntimeout_seconds = {a = 1}", where + "http.timeout_seconds" + WHOLE},
        {"[http]\ntimeout_seconds = [1]", where + "http.timeout_seconds" + WHOLE},
        {"[http]\ntimeout_seconds = 1.5", where + "http.timeout_seconds" + WHOLE},
        {"[http]\ntimeout_seconds = true", where + "http.timeout_seconds" + WHOLE},
        {"[http]\n[http.timeout_seconds]\na = 1", where + "http.timeout_seconds" + WHOLE},
        {"[http]\ntimeout_seconds = 30", ""},
        // Where a text belongs: only a text.
        {"[servers]\ncommon = {address = 'https://example.org'}", where + "servers.common" + TEXT},
        {"[servers]\ncommon = 1979-05-27", where + "servers.common" + TEXT},
        {"[sites]\nroot = 42", where + "sites.root" + TEXT},
        {"[sites]\nroot = true", where + "sites.root" + TEXT},
        {"[analytics]\ngame_property = 7", where + "analytics.game_property" + TEXT},
        {"[servers]\ncommon = 'https://example.org'", ""},
        // An address: http or https, a host, and no space or control character.
        {"[sites]\nroot = \"https://a.example/\\u0007\\u001b[2J\"",
         where + "sites.root = https://a.example/\\x07\\x1B[2J" + NO_ADDRESS},
        {"[sites]\nroot = 'https://a.example/a page'", where + "sites.root = https://a.example/a page" + NO_ADDRESS},
        {"[sites]\nroot = \"https://a.example/\\u0085\"",
         where + "sites.root = https://a.example/\\u0085" + NO_ADDRESS},
        {"[sites]\nroot = 'ftp://a.example'", where + "sites.root = ftp://a.example" + NO_ADDRESS},
        {"[sites]\nroot = 'a.example'", where + "sites.root = a.example" + NO_ADDRESS},
        {"[sites]\nroot = 'https://'", where + "sites.root = https://" + NO_ADDRESS},
        {"[sites]\nroot = 'https:///page'", where + "sites.root = https:///page" + NO_ADDRESS},
        {"[servers]\ncommon = 'javascript:alert(1)'", where + "servers.common = javascript:alert(1)" + NO_ADDRESS},
        {"[analytics]\ncollector = 'stats.example'", where + "analytics.collector = stats.example" + NO_ADDRESS},
        {"[sites]\nroot = 'https://" + std::string(100, 'a') + " b'",
         where + "sites.root = https://" + std::string(52, 'a') + "… (110 bytes)" + NO_ADDRESS},
        // Characters that show as nothing, or that turn the line, would hide where an address leads; they and a
        // backslash are written out so that the line shows why.
        {"[sites]\nroot = \"https://ga\\u202Emes.example\"",
         where + "sites.root = https://ga\\u202Emes.example" + NO_ADDRESS},
        {"[sites]\nroot = \"https://ga\\u200Bmes.example\"",
         where + "sites.root = https://ga\\u200Bmes.example" + NO_ADDRESS},
        {"[sites]\nroot = \"https://\\uFEFFa.example\"", where + "sites.root = https://\\uFEFFa.example" + NO_ADDRESS},
        {"[sites]\nroot = \"https://a.example\\u00A0\"", where + "sites.root = https://a.example\\u00A0" + NO_ADDRESS},
        {"[sites]\nroot = \"https://a\\U000E0041.example\"",
         where + "sites.root = https://a\\U000E0041.example" + NO_ADDRESS},
        {"[sites]\nroot = 'https://a.example/a\\b c'", where + "sites.root = https://a.example/a\\\\b c" + NO_ADDRESS},
        // An address after which the game puts a slash and a path of its own ends in none; a page to which it adds
        // only a name may.
        {"[sites]\nroot = 'https://a.example/'", where + "sites.root = https://a.example/" + SLASH},
        {"[servers]\ncommon = 'https://common.example/games/'",
         where + "servers.common = https://common.example/games/" + SLASH},
        {"[analytics]\ncollector = 'https://stats.example/'",
         where + "analytics.collector = https://stats.example/" + SLASH},
        {"[sites]\nwindows_store = 'https://store.example/windows/'", ""},
        {"[sites]\nroot = 'https://a.example/games'", ""},
        {"[sites]\nroot = 'HTTPS://a.example:8080/games?id=1#top'", ""},
        {"[sites]\nroot = 'http://番組.example/ページ'", ""},
        {"[sites]\nroot = ''", ""},                               // no site
        {"[sites]\nstore_details = 'market://details?id='", ""},  // a store's own scheme, which no browser opens
        // A key that the other side must share, of its fixed length in bytes.
        {"[intent]\nkey = ''", where + "intent.key is 0 bytes long; it must be 44"},
        {"[intent]\nkey = 5", where + "intent.key" + TEXT},
        {"[intent]\nkey = '" + key44 + "x'", where + "intent.key is 45 bytes long; it must be 44"},
        {"[intent]\nkey = '" + key44.substr(1) + "é'", where + "intent.key is 45 bytes long; it must be 44"},
        {"[intent]\nkey = {a = 1}", where + "intent.key" + TEXT},
        {"[intent]\nkey = '" + key44 + "'", ""},
        {"[http]\nquery_key = ''", where + "http.query_key is 0 bytes long; it must be 1 or more"},
        {"[http]\ndebug_key = ''", where + "http.debug_key is 0 bytes long; it must be 1 or more"},
    };
    for (const auto& [text, error] : cases) {
        std::ofstream(file) << text << "\n";
        if (error.empty()) {
            EXPECT_NO_THROW(desktop::TomlSettings{file}) << text;
        } else {
            EXPECT_THAT([&] { desktop::TomlSettings{file}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)))
                << text;
        }
    }

    // A folder in place of the file stops the game as a missing file does.
    EXPECT_THAT([&] { desktop::TomlSettings{data_}; }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                           ToUtf8(data_) + ": is a folder, not a settings file")));
    EXPECT_THAT([&] { desktop::TomlSettings{data_ + u"/absent.toml"}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent.toml")));
    const fs::path oddName = ToUtf8(data_) + "/set\ntings\x1b[2J.toml";
    std::ofstream(oddName) << "a =\n";
    EXPECT_THAT([&] { desktop::TomlSettings{oddName}; }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                                             ToUtf8(data_) + "/set\\ntings\\x1B[2J.toml:1: ")));
}

// A file that the reader could not survive, or that could hide which value counts, stops the game with one line before
// anything of it is taken.
TEST_F(ServicesTest, ASettingsFileThatCouldMisleadOrOverwhelmTheReaderStopsTheGameWithOneLine) {
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    const std::string at = file.string() + ":";
    const std::string DEEP = " a key of more than 8 parts, where a setting has two, as [http] timeout_seconds";
    const auto dotted = [](int parts) {
        std::string key = "a";
        for (int i = 1; i < parts; i++) key += ".a";
        return key;
    };
    const std::string key44(44, 'k');
    const std::pair<std::string, std::string> cases[] = {
        // Keys and section names deep enough to overflow the reader's stack, and the least that is refused.
        {dotted(40'000) + " = 1", at + "1:" + DEEP},
        {"# sections\n[" + dotted(100'000) + "]", at + "2:" + DEEP},
        {"[http]\n" + dotted(9) + " = 1", at + "2:" + DEEP},
        {"x = {y = 1, " + dotted(9) + " = 1}", at + "1:" + DEEP},
        {"[\"a\".'b'.c.d.e.f.g.h.i]", at + "1:" + DEEP},
        // Eight parts pass on to the reader; the dots of values and of quoted keys are not parts.
        {"[http]\ntimeout_seconds." + dotted(7) + " = 1", at + "2: http.timeout_seconds must be a whole number"},
        {"[sites]\ndata_segment = 'a.b.c.d.e.f.g.h.i.j' # k.l.m.n.o.p.q.r.s\n\"a.b.c.d.e.f.g.h.i\" = 2", ""},
        // A text of many lines, with quotes, an escaped quote and lines that look like keys, ends where it ends.
        {"[sites]\ndata_segment = \"\"\"\n\"\"a.a.a.a.a.a.a.a.a\\\"\"\"\n.a.a.a.a.a.a.a.a.a\"\"\"\"\"\naccess_segment "
         "= 'n'",
         ""},
        {"[http]\ntimeout_seconds = [1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5]",
         at + "2: http.timeout_seconds must be a whole number"},
        // One setting given twice, in either order, names the later line whichever the reader meets first.
        {"\"intent.key\" = '" + key44 + "'\n[intent]\nkey = 'short'",
         at + "3: intent.key is given twice; first on line 1"},
        {"intent = {key = 'short'}\n\"intent.key\" = '" + key44 + "'",
         at + "2: intent.key is given twice; first on line 1"},
        {"\"http.timeout_seconds\" = 5000\n[http]\ntimeout_seconds = 30",
         at + "3: http.timeout_seconds is given twice; first on line 1"},
        {"\"intent.key\" = '" + key44 + "'", ""},
        // The reader's own finds of a key given twice name it as the file writes it.
        {"[http]\n\"timeout_seconds\" = 5\n'timeout_seconds' = 6", at + "3: 'timeout_seconds' is given twice"},
        {"[http]\ntimeout_seconds = 5\n  \"timeout_seconds\" = 6  # again",
         at + "3: \"timeout_seconds\" is given twice"},
        {"[http]\n\"tïme = out\" = 5\n\"tïme = out\" = 6", at + "3: \"tïme = out\" is given twice"},
        {"[sites]\nx = {a = 1, 'a' = 2}", at + "2: 'a' is given twice"},
        {"['http']\n[\"http\"] # again", at + "2: [\"http\"] is given twice"},
        {"[http]\n'" + std::string(300, 'k') + "' = 5\n'" + std::string(300, 'k') + "' = 6",
         at + "3: '" + std::string(59, 'k') + "… (302 bytes) is given twice"},
    };
    for (const auto& [text, error] : cases) {
        std::ofstream(file) << text << "\n";
        if (error.empty()) {
            EXPECT_NO_THROW(desktop::TomlSettings{file}) << text.substr(0, 80);
        } else {
            EXPECT_THAT([&] { desktop::TomlSettings{file}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)))
                << text.substr(0, 80);
        }
    }
}

// A key or a section that the game does not read is passed over, and told of with its line and the setting that may
// have been meant; the game starts.
TEST_F(ServicesTest, ASettingThatTheGameDoesNotKnowIsToldOfWithWhatItMayHaveMeant) {
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    const std::string at = file.string() + ":";
    const std::string SETTING = " the game does not know the setting ";
    const std::string SECTION = " the game does not know the section ";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"[HTTP]\ntimeout_seconds = 5", {at + "1:" + SECTION + "[HTTP]; did you mean [http]?"}},
        {"[htp]\ntimeout_seconds = 5", {at + "1:" + SECTION + "[htp]; did you mean [http]?"}},
        {"[colours]\nsky = 'blue'", {at + "1:" + SECTION + "[colours], and passes it over"}},
        {"HTTP.timeout_seconds = 5", {at + "1:" + SECTION + "[HTTP]; did you mean [http]?"}},
        {"[http]\ntimeout_second = 5",
         {at + "2:" + SETTING + "http.timeout_second; did you mean http.timeout_seconds?"}},
        {"[http]\nTimeout_Seconds = 5",
         {at + "2:" + SETTING + "http.Timeout_Seconds; did you mean http.timeout_seconds?"}},
        {"root = 'https://a.example'", {at + "1:" + SETTING + "root; did you mean sites.root?"}},
        {"[sites]\ntimeout_seconds = 5",
         {at + "2:" + SETTING + "sites.timeout_seconds; did you mean http.timeout_seconds?"}},
        {"[sites]\nroot = 'https://a.example'\ncarrier = 'https://c.example'\ncarrier_stage = 'https://s.example'",
         {at + "4:" + SETTING + "sites.carrier_stage; did you mean sites.carrier_staging?"}},
        {"[http]\ncolour = [1.5]", {at + "2:" + SETTING + "http.colour, and passes it over"}},
        // A section's name given a value.
        {"http = 5", {at + "1: http is a section, not a setting, and is passed over; its settings stand under [http]"}},
        {"sites = 'https://a.example'",
         {at + "1: sites is a section, not a setting, and is passed over; its settings stand under [sites]"}},
        // A name's backslash is doubled, so that it does not read as the escape of a character that the name holds.
        {"[http]\n\"a\\\\x1Bb\" = 1\n\"c\\u001Bd\" = 2",
         {at + "2:" + SETTING + "http.a\\\\x1Bb, and passes it over",
          at + "3:" + SETTING + "http.c\\x1Bd, and passes it over"}},
        {"[\"a\\\\u202E\"]\nx = 1", {at + "1:" + SECTION + "[a\\\\u202E], and passes it over"}},
        {"[http]\n[http.proxy]\nhost = 'p'", {at + "2:" + SETTING + "http.proxy, and passes it over"}},
        // In the file's order, with a number out of its range among them, and written out where a terminal would obey.
        {"[http]\nzeta = 1\ntimeout_seconds = 5000\n\"time\\nout\\u001b[31m\\u202E\" = [1]\nalpha = 2",
         {at + "2:" + SETTING + "http.zeta, and passes it over",
          at + "3: http.timeout_seconds = 5000 is outside 1 to 600; the game uses 600",
          at + "4:" + SETTING + "http.time\\nout\\x1B[31m\\u202E, and passes it over",
          at + "5:" + SETTING + "http.alpha, and passes it over"}},
        {"[http]\n'" + std::string(100, 'k') + "' = 1",
         {at + "2:" + SETTING + "http." + std::string(55, 'k') + "… (105 bytes), and passes it over"}},
        {"[http]\ntimeout_seconds = 5\n[sites]\nroot = 'https://a.example'", {}},
    };
    for (const auto& [text, notes] : cases) {
        std::ofstream(file) << text << "\n";
        EXPECT_EQ(desktop::TomlSettings(file).GetNotes(), notes) << text.substr(0, 80);
    }
    std::ofstream(file) << "[http]\ntimeout_second = 5\n";
    EXPECT_EQ(desktop::TomlSettings(file).Get("http.timeout_second"), u"");

    // A file of many is told of in a few lines.
    std::ofstream many(file);
    many << "[http]\n";
    for (int i = 0; i < 25; i++) many << "k" << i << " = 1\n";
    many.close();
    const auto notes = desktop::TomlSettings(file).GetNotes();
    ASSERT_EQ(notes.size(), 21u);
    EXPECT_EQ(notes[19], at + "21:" + SETTING + "http.k19, and passes it over");
    EXPECT_EQ(notes[20], at + "22: and 5 more keys or sections that the game does not know");
}

// The example of a settings file lists every setting that the game reads, each of the kind that it takes: taken as
// written, with its comments' marks removed, it is a settings file that the game reads without a word. Where it
// calls a value the default, or gives a range, those are the game's.
TEST_F(ServicesTest, TheExampleSettingsFileListsEveryKeyThatTheGameReads) {
    std::ifstream example(QUENDRAST_SOURCE_DIR "/docs/settings.example.toml");
    ASSERT_TRUE(example);
    std::string settings;
    std::vector<std::string> keys;
    std::map<std::string, std::string> comments;
    std::string section;
    for (std::string line; std::getline(example, line);) {
        static const std::regex SECTION(R"(^\[([a-z_]+)\]\s*$)"), KEY(R"(^# ([a-z_]+) = [^#]*(# (.*))?)");
        std::smatch match;
        if (std::regex_match(line, match, SECTION)) {
            section = match[1];
            settings += line + "\n";
        } else if (std::regex_match(line, match, KEY)) {
            keys.push_back(section + "." + std::string(match[1]));
            comments[keys.back()] = match[3];
            settings += line.substr(2) + "\n";
        }
    }
    files_.CreateFolder(data_);
    const fs::path file = data_ + u"/settings.toml";
    std::ofstream(file) << settings;
    const desktop::TomlSettings read(file);
    EXPECT_THAT(read.GetNotes(), ElementsAre());

    std::vector<std::string> known;
    for (const HostSetting& setting : HOST_SETTINGS) known.emplace_back(setting.key);
    std::ranges::sort(keys);
    std::ranges::sort(known);
    EXPECT_EQ(keys, known);
    for (const std::string& key : known) EXPECT_NE(read.Get(key), u"") << key;

    // A value is called the default exactly where it is the game's own, and a range is given for each whole number
    // that has one.
    for (const HostSetting& setting : HOST_SETTINGS) {
        const std::string& comment = comments[std::string(setting.key)];
        const bool isFallback = !setting.fallback.empty() && read.Get(setting.key) == setting.fallback;
        EXPECT_EQ(comment.find("default") != std::string::npos, isFallback) << setting.key << ": " << comment;
        const bool isRanged =
            setting.kind == SettingKind::WholeNumber &&
            (setting.lowest != std::numeric_limits<int>::min() || setting.highest != std::numeric_limits<int>::max());
        static const std::regex RANGE(R"((-?[0-9]+) to (-?[0-9]+))");
        std::smatch range;
        ASSERT_EQ(std::regex_search(comment, range, RANGE), isRanged) << setting.key << ": " << comment;
        if (isRanged) {
            EXPECT_EQ(std::stoi(range[1]), setting.lowest) << setting.key;
            EXPECT_EQ(std::stoi(range[2]), setting.highest) << setting.key;
        }
    }
}

// Only a plain file is read: a pipe would wait for a writer that never comes, and a device would read as empty or
// never end.
TEST_F(ServicesTest, OnlyAPlainFileIsTakenForSettings) {
    files_.CreateFolder(data_);
    const std::string folder = ToUtf8(data_);
    const fs::path pipe = folder + "/pipe.toml";
    const fs::path link = folder + "/link.toml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(folder + "/absent.toml", link);
    // Files far longer than any settings, sparse so that they take no room; the longest that is read is taken.
    const fs::path huge = folder + "/huge.toml", longest = folder + "/longest.toml";
    std::ofstream(huge) << "a = 1\n";
    fs::resize_file(huge, std::uintmax_t{1} << 31);
    std::ofstream(longest) << "[http]\ntimeout_seconds = 30\n" << std::string((1 << 20) - 28, '\n');
    ASSERT_EQ(fs::file_size(longest), 1 << 20);
    EXPECT_EQ(desktop::TomlSettings(longest).Get("http.timeout_seconds"), u"30");
    std::ofstream(longest, std::ios::app) << '\n';
    const std::string TOO_LONG = ": is more than 1048576 bytes long, far more than settings are";
    const std::pair<fs::path, std::string> cases[] = {
        {huge, huge.string() + TOO_LONG},
        {longest, longest.string() + TOO_LONG},
        {pipe, pipe.string() + ": is a pipe, not a settings file"},
        {"/dev/zero", "/dev/zero: is a device, not a settings file"},
        {"/dev/urandom", "/dev/urandom: is a device, not a settings file"},
        {link, link.string() + ": is a link to a file that does not exist"},
        {folder + "/absent.toml", folder + "/absent.toml: cannot be read: No such file or directory"},
    };
    for (const auto& [path, error] : cases) {
        EXPECT_THAT([&] { desktop::TomlSettings{path}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)));
    }
}

TEST_F(ServicesTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
    host::Bitmap bitmap(3, 2);
    bitmap.FromTop(2, 0) = {10, 20, 30, 40};
    const host::ImageCodec& codec = host_.GetImageCodec();
    Data png = codec.EncodePng(bitmap);
    EXPECT_EQ(codec.Decode(png).value().pixels, bitmap.pixels);
    EXPECT_FALSE(codec.Decode(std::span(png).first(40)));
    EXPECT_FALSE(codec.Decode(codec.EncodePng({host::ImageCodec::MAX_SIDE + 1, 1})));

    // Two rows of one pixel: red above the transparent colour.
    const Data gif{'G', 'I', 'F', '8', '9', 'a',  1, 0, 2, 0, 0x80, 0, 0, 255, 0, 0, 0, 0,    0,    0x21, 0xF9, 4,
                   1,   0,   0,   1,   0,   0x2C, 0, 0, 0, 0, 1,    0, 2, 0,   0, 2, 2, 0x44, 0x0A, 0,    0x3B};
    const host::Bitmap decoded = codec.Decode(gif).value();
    EXPECT_EQ(decoded.FromTop(0, 0), (host::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(decoded.FromTop(0, 1).a, 0);
}

TEST_F(ServicesTest, PatternsMatchAndReplaceUtf16) {
    const host::RegexEngine& engine = host_.GetRegex();
    const auto match = engine.Compile(u"(x)?([ぁ-ん]+)\\s")->Find(u"あ 番ぐみ　", 1).value();
    EXPECT_EQ(match.begin, 3);
    EXPECT_THAT(match.groups, ElementsAre(u"ぐみ　", u"", u"ぐみ"));

    EXPECT_EQ(engine.Compile(u"<CO=(\\w+)>", true)->Replace(u"<co=1>a<co=2>", u"[$10 $$ $5]"), u"[10 $ $5]a[20 $ $5]");
    EXPECT_EQ(engine.Compile(u"b*")->Replace(u"abc", u"-"), u"-a--c-");
    EXPECT_THROW(engine.Compile(u"("), std::invalid_argument);
}

TEST_F(ServicesTest, DigestsMatchTheirKnownValues) {
    using Kind = host::Digest::Kind;
    const auto head = [&](Kind kind) {
        const Data digest = host_.GetDigest().Compute(kind, Data{'a', 'b', 'c'});
        return std::array<int, 3>{static_cast<int>(digest.size()), digest[0], digest[1]};
    };
    EXPECT_THAT(head(Kind::Md5), ElementsAre(16, 0x90, 0x01));
    EXPECT_THAT(head(Kind::Sha1), ElementsAre(20, 0xA9, 0x99));
    EXPECT_THAT(head(Kind::Sha256), ElementsAre(32, 0xBA, 0x78));
    EXPECT_NE(host_.GetDigest().GetRandomBytes(16), host_.GetDigest().GetRandomBytes(16));
}

TEST_F(ServicesTest, TheDatabaseBindsValuesAndRunsOneStatement) {
    host::Database& database = host_.GetDatabase();
    const String name = u"番'); DROP TABLE t; --";
    database.Execute(u"CREATE TABLE t (a, b, c, d)");
    database.Execute(u"INSERT INTO t VALUES (?, ?, ?, ?)", {7, name, Data{}, {}});
    const host::Database::Row row{{u"a", 7}, {u"b", name}, {u"c", Data{}}, {u"d", {}}};
    EXPECT_EQ(database.Execute(u"SELECT * FROM t WHERE b = ?;", {name}), std::vector(1, row));

    EXPECT_THROW(database.Execute(u"SELECT * FROM t; DROP TABLE t"), host::DatabaseError);
    EXPECT_THROW(database.Execute(u"SELECT * FROM missing"), host::DatabaseError);
}

TEST(LinuxSystemTest, ReadsTheUsersLocaleAndZone) {
    setenv("LC_ALL", "ja_JP.UTF-8", true);
    setenv("TZ", "America/New_York", true);
    const desktop::LinuxSystem system(std::nullopt);
    EXPECT_EQ(system.GetLocale().language + system.GetLocale().country, u"jaJP");
    EXPECT_EQ(system.GetTimeZone().id, u"America/New_York");
    EXPECT_EQ(system.GetTimeZone().rawOffsetMillis, -5 * 3'600'000);
}

// Off screen no browser can take the page, so an embedded view tells of a failure; the other kinds tell nothing.
TEST_F(ServicesTest, EveryKindOfWebViewIsABrowserTabThatAnEmbeddedOneReportsOn) {
    desktop::DesktopPlugin plugin(host_);
    using Kind = host::WebView::Kind;
    for (const Kind kind : {Kind::BrowserTab, Kind::Plugin, Kind::Embedded}) {
        std::vector<std::u16string> failures;
        const auto view = plugin.CreateWebView(kind, {.failed = [&](const auto& url) { failures.push_back(url); }});
        ASSERT_TRUE(view);
        view->LoadUrl(u"https://example.invalid/");
        EXPECT_EQ(failures.size(), kind == Kind::Embedded ? 1U : 0U);
        view->SetVisible(false);
        EXPECT_EQ(view->IsVisible(), kind == Kind::BrowserTab);
        EXPECT_FALSE(view->GoBack());
    }
}

// Where no xdg-open stands on the PATH no browser can take the page, and the game must hear so, not think it shown.
TEST(BrowserTest, AMachineWithoutAnOpenerTakesNoPage) {
    const desktop::TemporaryFolder folder;
    setenv("PATH", folder.GetPath().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    desktop::DesktopHost host({.dataFolder = folder.GetPath() / "data", .display = desktop::Display::Window});
    EXPECT_FALSE(desktop::DesktopPlugin(host).OpenWebPage(u"https://example.invalid/"));
}

// The browser stays when the game goes, and must not keep what the game has open, even what a library opened without
// close-on-exec. Here a stand-in for xdg-open writes down the files that it was given.
TEST(BrowserTest, ABrowserThatTheGameStartsGetsNoneOfItsFiles) {
    const desktop::TemporaryFolder folder;
    const fs::path given = folder.GetPath() / "given";
    fs::create_directory(folder.GetPath() / "bin");
    std::ofstream(folder.GetPath() / "bin/xdg-open")
        << "#!/bin/sh\nls -l /proc/$$/fd > " << given << ".part && mv " << given << ".part " << given << "\n";
    fs::permissions(folder.GetPath() / "bin/xdg-open", fs::perms::owner_all);
    setenv("PATH", (folder.GetPath().string() + "/bin:" + std::getenv("PATH")).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    std::ofstream(folder.GetPath() / "held");
    const desktop::FileDescriptor held(open((folder.GetPath() / "held").c_str(), O_RDONLY));
    desktop::DesktopHost host({.dataFolder = folder.GetPath() / "data", .display = desktop::Display::Window});
    desktop::DesktopPlugin plugin(host);
    ASSERT_TRUE(plugin.OpenWebPage(u"https://example.invalid/"));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(given) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream list;
    list << std::ifstream(given).rdbuf();
    EXPECT_THAT(list.str(), testing::HasSubstr("given.part"));  // its own output
    EXPECT_THAT(list.str(), testing::Not(testing::HasSubstr("/held")));
}

}  // namespace
}  // namespace morvo::test
