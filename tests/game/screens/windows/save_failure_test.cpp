#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>

#include "game/screens/boot/boot_form.h"
#include "game/screens/windows/window_test.h"
#include "game/state/save/save_box.h"
#include "storage/record_store.h"
#include "support/full_disk.h"

namespace quendrast::test {
namespace {

// Room for no save, nor for the system record.
constexpr rlim_t ROOM_BYTES = 16;

String RecordPath(int record) {
    return Concat(Storage::GetFolder(Storage::MEDIA_RECORDSTORE).value(), u"/",
                  RecordStore::GetFileName(RS_SYSTEM, record));
}

using SaveFailureTest = WindowTest;

// A save that fails says what stands in its way, in words that tell the player what to mend.
TEST_F(SaveFailureTest, ASaveThatFailsSaysWhy) {
    const String slot = RecordPath(SaveBox{0, false}.GetRecord());
    struct Case {
        const char* fault;
        std::function<void()> cause, mend;
        StringView told;
    };
    std::optional<morvo::test::FullDisk> full;
    const Case cases[] = {
        // A full disk is the tmpfs of tests/programs/full_disk_and_read_only.
        {"a file size limit", [&] { full.emplace(ROOM_BYTES); }, [&] { full.reset(); },
         u"Could not save: the file size limit was reached."},
        {"a folder in the way",
         [&] {
             host_.GetFiles().RemoveFile(slot);
             host_.GetFiles().CreateFolder(slot);
         },
         [&] { host_.GetFiles().RemoveFolder(slot); }, u"Could not save: a folder of the same name is in the way."},
        {"a link to itself",
         [&] {
             host_.GetFiles().RemoveFile(slot);
             std::filesystem::create_symlink(std::filesystem::path(ToUtf8(slot)).filename(), ToUtf8(slot));
         },
         [&] {
             EXPECT_TRUE(std::filesystem::is_symlink(ToUtf8(slot)));  // left as it stands
             host_.GetFiles().RemoveFile(slot);
         },
         u"Could not save: its symbolic link leads to no file."},
    };
    for (const Case& c : cases) {
        c.cause();
        const auto window = Open(SubForm::TYPE_SAVE);
        RunFrames(2);
        c.mend();
        EXPECT_EQ(window->text_, c.told) << c.fault;
        Game().RemoveAllSubForms();
        RunFrames(1);
    }
    const auto window = Open(SubForm::TYPE_SAVE);
    RunFrames(2);
    EXPECT_TRUE(Shows(u"Game saved."));
}

using BootFailureTest = GameTest;

// What stands where the record folder belongs, a file or a node of the test's own (a device with the null device's
// numbers, where the test may make one), and how the player hears of it.
struct FolderInTheWay {
    const char* kind;
    std::function<bool(const std::string& path)> make;  // false where this machine lets the test make none
    StringView called;
};

void PrintTo(const FolderInTheWay& folder, std::ostream* out) { *out << folder.kind; }

class RecordFolderInTheWayTest : public GameTest, public testing::WithParamInterface<FolderInTheWay> {};

// A game that cannot keep its records at all ends with one line that says what is wrong and where, and the run counts
// as failed, as the process's status then says. What stands in the way is named as what it is, and left as it stands.
TEST_P(RecordFolderInTheWayTest, IsNamedAsWhatItIs) {
    const String folder = host_.GetFiles().GetDataPath() + u"/rs";
    host_.GetFiles().CreateFolder(host_.GetFiles().GetDataPath());
    if (!GetParam().make(ToUtf8(folder))) GTEST_SKIP() << "no " << GetParam().kind << " can be made here";
    const auto type = std::filesystem::symlink_status(ToUtf8(folder)).type();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !plugin_->dialogs.empty(); }));
    EXPECT_EQ(plugin_->dialogs[0].message, Concat(u"The game cannot keep its data: ", folder, u" is ",
                                                  GetParam().called, u", where it needs a folder."));
    EXPECT_EQ(Faults::Take().size(), 1U);
    EXPECT_FALSE(RunFrames(10));
    EXPECT_TRUE(host_.GetEngine().HasFailed());
    EXPECT_EQ(std::filesystem::symlink_status(ToUtf8(folder)).type(), type);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordFolderInTheWayTest,
    testing::Values(
        FolderInTheWay{"file", [](const std::string& path) { return std::ofstream(path).good(); }, u"a file"},
        FolderInTheWay{"pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }, u"a pipe"},
        FolderInTheWay{"device",
                       [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
                       u"a device"}),
    [](const testing::TestParamInfo<FolderInTheWay>& info) { return std::string(info.param.kind); });

TEST_F(BootFailureTest, AFileSizeLimitAtTheFirstStartIsNamed) {
    {
        const morvo::test::FullDisk full(ROOM_BYTES);
        Launch();
        ASSERT_TRUE(RunUntil([&] { return !plugin_->dialogs.empty(); }));
    }
    const String expected = u"The game cannot keep its data in " + RecordPath(RSSYS_SYSSAVE);
    EXPECT_TRUE(plugin_->dialogs[0].message.starts_with(expected)) << ToUtf8(plugin_->dialogs[0].message);
    EXPECT_TRUE(plugin_->dialogs[0].message.ends_with(u": the file size limit was reached."))
        << ToUtf8(plugin_->dialogs[0].message);
    EXPECT_EQ(Faults::Take().size(), 1U);
}

}  // namespace
}  // namespace quendrast::test
