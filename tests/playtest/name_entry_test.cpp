// A name left empty is refused with a warning that says which name is wanted, in the language of the game.
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "shell/canvas.h"

namespace quendrast::playtest {
namespace {

struct Entry {
    const char* name;
    const char* locale;
    const char* script;  // up to the open text entry
    const char* warning;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

const Entry ENTRIES[] = {
    {"ProgrammeTitle", "en_US", "scene midgame\nopen 33\nwait 30\ntap-text Retitle", "Please enter: Title"},
    {"ProgrammeTitleJapanese", "ja_JP", "scene midgame\nopen 33\nwait 30\ntap-text ﾀｲﾄﾙ変更",
     "ﾀｲﾄﾙ名を入力してください"},
    {"StationName", "en_US", "scene midgame\nopen 43\nwait 20\ntap-text Rename", "Please enter: Station Name"},
    {"StationNameJapanese", "ja_JP", "scene midgame\nopen 43\nwait 20\ntap-text 改名",
     "テレビ局の名前を入力してください"},
};

class NameEntryTest : public PlayedGameTest, public testing::WithParamInterface<Entry> {
protected:
    NameEntryTest() : PlayedGameTest(GetParam().locale) {}
};

TEST_P(NameEntryTest, AnEmptyNameIsRefusedWithTheNameThatIsWanted) {
    // Only a space, which the entry trims away; the warning then runs the next lines until one answers it.
    Play(std::string(GetParam().script) + "\nwait 10\ntype 　\nexpect " + GetParam().warning + "\nanswer 1\nwait 5");
    EXPECT_TRUE(test_.GetPanel()) << "the entry opens again";
    test_.PressKey(host::key::ESCAPE);
    test_.RunFrames(5);
}

// While the station of a new game is being named, the pad shows no soft key, and its Back is back once the panel has
// closed.
TEST_F(PlayedGameTest, TheNewGamesNameEntryLeavesThePadWithoutSoftKeys) {
    Play("until title\nwait 150\nkey return\nwait 30\nkey return\nwait 30");
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_NEWGAME);
    const Canvas& canvas = Canvas::GetInstance();
    const String back = canvas.GetSoftLabelR().value_or(u"");
    ASSERT_FALSE(back.empty());
    test_.PressKey(KeyCodeOf("return"));
    for (int frame = 0; frame < 20; frame++) {
        test_.RunFrames(1);
        ASSERT_TRUE(test_.GetPanel());
        EXPECT_EQ(canvas.GetSoftLabelL().value_or(u""), u"") << frame;
        EXPECT_EQ(canvas.GetSoftLabelR().value_or(u""), u"") << frame;
    }
    test_.PressKey(host::key::ESCAPE);
    test_.RunFrames(10);
    EXPECT_FALSE(test_.GetPanel());
    EXPECT_EQ(canvas.GetSoftLabelR().value_or(u""), back);
}

INSTANTIATE_TEST_SUITE_P(Named, NameEntryTest, testing::ValuesIn(ENTRIES),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace
}  // namespace quendrast::playtest
