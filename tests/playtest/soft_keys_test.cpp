#include "desktop/window/events.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::PointerEvent;
namespace key = host::key;

class SoftKeyTest : public PlayedGameTest {
protected:
    // Where the player sees a text of the game, in window pixels.
    morvo::PointF FindText(const std::string& text) {
        for (const auto& drawn : test_.GetGameTexts()) {
            if (drawn.text == FromUtf8(text)) return {drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        }
        ADD_FAILURE() << "no text '" << text << "' on the screen";
        return {};
    }

    void Post(PointerEvent::Kind kind, morvo::PointF at) {
        test_.GetHost().GetStage().Post(PointerEvent{kind, at.X, at.Y});
        test_.RunFrames(1);
    }

    static int GetTopWindowType() {
        const Ref<SubForm> window = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
        return window ? window->type_ : -1;
    }
};

// The studio's clock may open a window between the press of a soft key and its release. The press was meant for the
// studio, so it is not lost: the studio acts on it once the window has gone.
TEST_F(SoftKeyTest, ASaveThatAWindowCutShortOpensTheSaveWindowAfterIt) {
    Play("new-game\nscene midgame\nwait 5");
    ASSERT_TRUE(IsSettledOn("studio"));
    const morvo::PointF save = FindText("Save");

    // The studio sees the press go down, and then a window opens before the release.
    Post(PointerEvent::DOWN, save);
    test_.RunFrames(1);
    Screen().Push(u"A word from the secretary.");
    test_.RunFrames(1);
    Post(PointerEvent::UP, save);
    test_.RunFrames(5);
    EXPECT_EQ(GetTopWindowType(), SubForm::TYPE_DIALOG) << "the window does not act on the press";

    Press(key::RETURN);
    test_.RunFrames(10);
    EXPECT_EQ(GetTopWindowType(), SubForm::TYPE_SAVE);
}

// A press on a window that has been shown is the window's: the studio keeps nothing of it.
TEST_F(SoftKeyTest, APressOnAWindowThatWasShownIsNotKeptForTheStudio) {
    Play("new-game\nscene midgame\nwait 5");
    const morvo::PointF save = FindText("Save");
    Screen().Push(u"A word from the secretary.");
    test_.RunFrames(5);

    Post(PointerEvent::DOWN, save);
    Post(PointerEvent::UP, save);
    test_.RunFrames(5);
    Press(key::RETURN);
    test_.RunFrames(10);
    EXPECT_TRUE(IsSettledOn("studio"));
}

}  // namespace
}  // namespace quendrast::playtest
