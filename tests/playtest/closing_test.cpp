// The window's close button ends the game at once only where no play is at stake. In the studio it asks first, as
// Escape does, and says what quitting would lose.
#include "game/screens/subwindow/sub_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* QUESTION = "Quit the game?";

class ClosingTest : public PlayedGameTest {
protected:
    // Presses the close button, and answers each question of the device by posting these events.
    void Close(std::vector<desktop::Event> answer = {}) { Ask({desktop::CloseEvent{}}, std::move(answer)); }

    // Posts `asking`, and answers as Close does. The question waits for a frame that shows it coming.
    void Ask(std::vector<desktop::Event> asking, std::vector<desktop::Event> answer) {
        const ScopedValue answering(test_.dialogOperator_, [&](desktop::Panel& panel) {
            if (asked_.empty() || asked_.back() != panel.GetTexts().at(0)) asked_.push_back(panel.GetTexts().at(0));
            if (labelsUnder_.empty()) {
                for (const desktop::DrawnText& label : GetTexts()) labelsUnder_.push_back(ToUtf8(label.text));
            }
            for (desktop::Event& event : std::exchange(answer, {})) Post(std::move(event));
        });
        for (desktop::Event& event : asking) Post(std::move(event));
        RunFrames(2);
    }

    static std::vector<desktop::Event> Press(int code) {
        return {desktop::KeyEvent{code, true}, desktop::KeyEvent{code, false}};
    }

    std::vector<std::string> asked_;
    // What the game had drawn when the first question came, which shows beneath it.
    std::vector<std::string> labelsUnder_;
};

TEST_F(ClosingTest, DuringAShootItAsksAndAHastyReturnPlaysOn) {
    Play("scene busy-shoot\nwait 5");
    Close(Press(host::key::RETURN));
    EXPECT_THAT(asked_, ElementsAre(StartsWith(QUESTION)));
    EXPECT_TRUE(RunFrames(20));
    EXPECT_TRUE(AppData::IsTopForm(Screen()));
}

// Many windows take the back key for their select key; the close button confirms none of them.
TEST_F(ClosingTest, OverAWindowItAsksAndLeavesTheWindowAsItWas) {
    Play("new-game\nwait 40");
    const Ref<FormBase> window = FormManager::GetInstance().GetTopForm();
    ASSERT_TRUE(RefCast<SubForm>(window));
    Close(Press(host::key::RETURN));
    EXPECT_THAT(asked_, ElementsAre(StartsWith(QUESTION)));
    EXPECT_EQ(FormManager::GetInstance().GetTopForm(), window);
}

TEST_F(ClosingTest, ASecondCloseWhileItAsksEndsTheGame) {
    Play("scene busy-shoot\nwait 5");
    Close({desktop::CloseEvent{}});
    EXPECT_THAT(asked_, ElementsAre(StartsWith(QUESTION)));
    EXPECT_FALSE(RunFrames());
}

// The question holds the game still, so a soft key that showed live beneath it would do nothing: the pad's keys are
// drawn off, as an empty one is, and are back once the player plays on.
TEST_F(ClosingTest, BeneathTheQuestionThePadsKeysAreOff) {
    Play("scene midgame\nwait 10");
    ASSERT_TRUE(test_.ShowsText("Save"));
    ASSERT_TRUE(test_.ShowsText("Menu"));
    const std::vector<std::vector<desktop::Event>> askings{{desktop::CloseEvent{}}, Press(host::key::ESCAPE)};
    for (const std::vector<desktop::Event>& asking : askings) {
        labelsUnder_.clear();
        Ask(asking, Press(host::key::RETURN));
        EXPECT_THAT(std::exchange(asked_, {}), ElementsAre(StartsWith(QUESTION)));
        EXPECT_THAT(labelsUnder_, testing::Not(testing::Contains("Save")));
        EXPECT_THAT(labelsUnder_, testing::Not(testing::Contains("Menu")));
        EXPECT_FALSE(labelsUnder_.empty());
        RunFrames(2);
        EXPECT_TRUE(test_.ShowsText("Save"));
    }
}

// The question is asked of the game as it stands: never saved, just saved or loaded, and played on since.
TEST_F(ClosingTest, TheQuestionSaysWhatQuittingWouldLose) {
    Play("new-game\nwait 40");
    AppData& game = AppData::GetInstance();
    const auto answerNo = [&] {
        Close(Press(host::key::RETURN));
        EXPECT_TRUE(RunFrames(5));
        return std::exchange(asked_, {});
    };
    EXPECT_THAT(answerNo(), ElementsAre("Quit the game?\n\nThis game has not been saved yet,\nso all of its play will "
                                        "be lost."));

    game.SaveGame(true);
    EXPECT_THAT(answerNo(), ElementsAre(QUESTION));

    // Through the opening talk, then a while in the office, whose clock runs.
    for (int page = 0; page < 40 && !AppData::IsTopForm(Screen()); page++) {
        PlayedGameTest::Press(host::key::RETURN);
        RunFrames(20);
    }
    ASSERT_TRUE(AppData::IsTopForm(Screen()));
    RunFrames(120);
    // The save's month and year, as English says them: "Sep, Year 1".
    const auto dateOf = [](const SaveBox& save) {
        const std::string months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        return months[save.GetMonth() - 1] + ", Year " + std::to_string(save.GetYear());
    };
    // The only save is the month's automatic one, which the question names as such.
    EXPECT_THAT(answerNo(), ElementsAre("Quit the game?\n\nWhat you played since the\nauto-save of " +
                                        dateOf({0, true}) + " will be lost."));

    game.LoadGame(0, true);
    EXPECT_THAT(answerNo(), ElementsAre(QUESTION));

    // A save of the player's own is theirs.
    game.SaveGame(false);
    RunFrames(120);
    EXPECT_THAT(answerNo(), ElementsAre("Quit the game?\n\nWhat you played since your\nsave of " + dateOf({0, false}) +
                                        " will be lost."));
}

// Nothing is lost before a game has begun: on the boot's logo and on the title the game ends without a question.
class ClosingBeforeAGameTest : public ClosingTest, public testing::WithParamInterface<const char*> {};

TEST_P(ClosingBeforeAGameTest, EndsAtOnce) {
    Play(GetParam());
    Close();
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(host_.GetEngine().IsFinished());
    EXPECT_FALSE(host_.GetEngine().HasFailed());
}

INSTANTIATE_TEST_SUITE_P(Screens, ClosingBeforeAGameTest, testing::Values("wait 2", "until title\nwait 20"));

}  // namespace
}  // namespace quendrast::playtest
