// The window's close button ends the game at once only where no play is at stake. In the studio it asks first, as
// Escape does, before the month is lost.
#include "game/screens/subwindow/sub_form.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using testing::ElementsAre;

class ClosingTest : public PlayedGameTest {
protected:
    // Presses the close button, and answers each question of the device by posting these events.
    void Close(std::vector<desktop::Event> answer = {}) {
        const ScopedValue answering(test_.dialogOperator_, [&](desktop::Panel& panel) {
            if (asked_.empty() || asked_.back() != panel.GetTexts().at(0)) asked_.push_back(panel.GetTexts().at(0));
            for (desktop::Event& event : std::exchange(answer, {})) Post(std::move(event));
        });
        Post(desktop::CloseEvent{});
        RunFrames();
    }

    static std::vector<desktop::Event> Press(int code) {
        return {desktop::KeyEvent{code, true}, desktop::KeyEvent{code, false}};
    }

    std::vector<std::string> asked_;
};

TEST_F(ClosingTest, DuringAShootItAsksAndAHastyReturnPlaysOn) {
    Play("scene busy-shoot\nwait 5");
    Close(Press(host::key::RETURN));
    EXPECT_THAT(asked_, ElementsAre("Quit the game?"));
    EXPECT_TRUE(RunFrames(20));
    EXPECT_TRUE(AppData::IsTopForm(Screen()));
}

// Many windows take the back key for their select key; the close button confirms none of them.
TEST_F(ClosingTest, OverAWindowItAsksAndLeavesTheWindowAsItWas) {
    Play("new-game\nwait 40");
    const Ref<FormBase> window = FormManager::GetInstance().GetTopForm();
    ASSERT_TRUE(RefCast<SubForm>(window));
    Close(Press(host::key::RETURN));
    EXPECT_THAT(asked_, ElementsAre("Quit the game?"));
    EXPECT_EQ(FormManager::GetInstance().GetTopForm(), window);
}

TEST_F(ClosingTest, ASecondCloseWhileItAsksEndsTheGame) {
    Play("scene busy-shoot\nwait 5");
    Close({desktop::CloseEvent{}});
    EXPECT_THAT(asked_, ElementsAre("Quit the game?"));
    EXPECT_FALSE(RunFrames());
}

// Nothing is lost before a game has begun: on the boot's logo and on the title the game ends without a question.
class ClosingBeforeAGameTest : public ClosingTest, public testing::WithParamInterface<const char*> {};

TEST_P(ClosingBeforeAGameTest, EndsAtOnce) {
    Play(GetParam());
    Close();
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(host_.GetEngine().IsFinished());
}

INSTANTIATE_TEST_SUITE_P(Screens, ClosingBeforeAGameTest, testing::Values("wait 2", "until title\nwait 20"));

}  // namespace
}  // namespace quendrast::playtest
