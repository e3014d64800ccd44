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

// A game that cannot keep its records at all ends with one line that says what is wrong and where, and the run counts
// as failed, as the process's status then says.
TEST_F(BootFailureTest, ARecordFolderThatIsAFileIsNamed) {
    const String folder = host_.GetFiles().GetDataPath() + u"/rs";
    host_.GetFiles().Write(folder, {});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !plugin_->dialogs.empty(); }));
    EXPECT_EQ(plugin_->dialogs[0].message,
              u"The game cannot keep its data: " + folder + u" is a file, where it needs a folder.");
    EXPECT_EQ(Faults::Take().size(), 1U);
    EXPECT_FALSE(RunFrames(10));
    EXPECT_TRUE(host_.GetEngine().HasFailed());
}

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
