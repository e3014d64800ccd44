/*
 * Checks the byte formats that the shell writes and reads back: ids, and replays that carry input
 * records and save files. The replay tests share one save path and compare its content before and
 * after a load, since loading a replay puts its files in place of the player's.
 */
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "host/files.h"
#include "shell/action_replay.h"
#include "shell/application/data_folder.h"
#include "shell/common_control.h"
#include "shell_test.h"
#include "storage/stream_util.h"

namespace morvo::test {
namespace {

TEST(Id, KeepsItsNameThroughAStream) {
    ByteArrayOutputStream out;
    CommonControl::EVT_RESUME.Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    Id id;
    id.Deserialize(in);
    EXPECT_EQ(id.ToString(), u"CommonControl.EVT_RESUME(5)");
    EXPECT_TRUE(id.Key.ends_with(u".5"));
}

class ReplayTest : public HostTest {
protected:
    // Builds the smallest replay that carries a file: no frames, and one file with the single byte
    // 2.
    static Bytes ReplayWithFile(const String& name) {
        ByteArrayOutputStream out;
        for (const int value : {1, 0, 1}) StreamUtil::WriteInt(out, value);  // version, frames, files
        StreamUtil::WriteString(out, name);
        StreamUtil::Write(out, Bytes{2}, true);
        return out.ToByteArray();
    }

    host::Files& files_ = host_.GetFiles();
    const String save_ = GetProductFolder() + u"/rs/0001";
};

TEST_F(ReplayTest, PlaysBackWhatItRecorded) {
    Post(desktop::PointerEvent{desktop::PointerEvent::MOVE, 30, 20});
    Post(desktop::RightButtonEvent{true});
    RunFrames();
    ActionReplay::Push(true);
    ActionReplay::Push(false);
    const Bytes recording = ActionReplay::Save();
    // Three header numbers of 4 bytes and two records of 31 make 74 bytes.
    EXPECT_EQ(recording.Size(), 3 * 4 + 2 * 31);

    ActionReplay::Load(recording);
    const ActionReplay::Record first = ActionReplay::Pop().value();
    EXPECT_EQ(first.position_[0], 30);
    EXPECT_TRUE(first.capture_ && first.button_[1] && first.buttonDown_[1]);
    // Both pushes fall in the same frame, yet only the first record holds the press itself.
    EXPECT_FALSE(ActionReplay::Pop().value().buttonDown_[1]);
    EXPECT_FALSE(ActionReplay::Pop());
}

TEST_F(ReplayTest, TheSavesThatAReplayDisplacedComeBackAtTheNextStart) {
    files_.Write(save_, Bytes{1});
    ActionReplay::Load(ReplayWithFile(u"0001"));
    // The second load finds the first replay's file in place of the save. It must not set that
    // aside as the original, or Init would bring back 2 instead of 1.
    ActionReplay::Load(ReplayWithFile(u"0001"));
    EXPECT_EQ(IApplication::LoadBytes(save_), Bytes{2});
    ActionReplay::Init();
    EXPECT_EQ(IApplication::LoadBytes(save_), Bytes{1});
}

TEST_F(ReplayTest, AReplayThatNamesAFileElsewhereChangesNothing) {
    files_.Write(save_, Bytes{1});
    // From the "rs" folder this name leads one level up, to the path checked below.
    EXPECT_THROW(ActionReplay::Load(ReplayWithFile(u"../planted")), IllegalFileException);
    EXPECT_TRUE(files_.IsFile(save_));
    EXPECT_FALSE(files_.IsFile(GetProductFolder() + u"/planted"));
}

}  // namespace
}  // namespace morvo::test
