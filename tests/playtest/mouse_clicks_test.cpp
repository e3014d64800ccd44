// A mouse click does what a finger's tap at that point does, or nothing.

#include "playtest/mouse_clicks.h"
#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/title/title_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "playtest/game_commands.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screens.h"
#include "playtest/windows/checked_window.h"

namespace quendrast::playtest {
namespace {

// The scene midgame keeps its game and the office of a new game in this slot, the second.
constexpr int SLOT_OF_TWO_GAMES = 1;

class MouseClickTest : public PlayedGameTest {
protected:
    void Click(Point local) {
        const Point at = GameView::GetInstance().LocalTouchToScreen(local.X, local.Y);
        const host::Screen& screen = host_.GetScreen();
        const float x = static_cast<float>(at.X) * screen.GetNativeWidth() / screen.GetWidth();
        const float y = static_cast<float>(at.Y) * screen.GetNativeHeight() / screen.GetHeight();
        playtest::Click(test_, x, y);
        test_.RunFrames(5);
    }

    // The title's save window on the slot with two games, the cursor on the saved one.
    TitleForm& OpenTheSlotOfTwoGames() {
        FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmTitle_);
        test_.RunUntil("the title", [] { return IsSettledOn("title"); });
        TitleForm& title = *AppData::GetInstance().frmTitle_;
        player_.PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
        while (title.selectSave_ != SLOT_OF_TWO_GAMES) Press(KeyCodeOf("right"));
        while (title.selectSaveType_ != TitleForm::BOX_SAVED) Press(KeyCodeOf("down"));
        test_.RunFrames(10);
        return title;
    }
};

// The box of the auto-saved game is (29, 84) to (210, 125) of the window's 240-unit square: its caption, the icon
// left of it, the date and money under it, and blank room.
TEST_F(MouseClickTest, OnTheBoxOfTheAutoSavedGameAnywhereLoadsThatGame) {
    Play("scene midgame");
    const SaveBox autoSaved{SLOT_OF_TWO_GAMES, true};
    const SaveBox saved{SLOT_OF_TWO_GAMES, false};
    ASSERT_TRUE(autoSaved.HasGame() && saved.HasGame());
    ASSERT_NE(autoSaved.GetDate(), saved.GetDate());
    const struct {
        const char* where;
        Point at;
    } places[] = {
        {"between its lines", {120, 84 + 21}},
        {"on its blank right end", {205, 84 + 36}},
        {"left of its caption", {33, 84 + 10}},
        {"on its caption", {120, 84 + 12}},
    };
    for (const auto& place : places) {
        OpenTheSlotOfTwoGames();
        GameView& view = GameView::GetInstance();
        const Point origin((view.GetGameWidth() - 240) / 2, (view.GetGameHeight() - 240) / 2);
        Click({origin.X + place.at.X, origin.Y + place.at.Y});
        test_.RunUntil("a game", IsGameRunning);
        EXPECT_EQ(AppData::GetInstance().latestSaveRecord_, autoSaved.GetRecord()) << place.where;
    }
}

// Between the two boxes, where a finger would take the one or the other, a click opens nothing for the cursor's box.
TEST_F(MouseClickTest, BetweenTheBoxesOfTheSaveWindowDoesNothing) {
    Play("scene midgame");
    const TitleForm& title = OpenTheSlotOfTwoGames();
    GameView& view = GameView::GetInstance();
    const Point origin((view.GetGameWidth() - 240) / 2, (view.GetGameHeight() - 240) / 2);
    for (const Point at : {Point(120, 128), Point(215, 100), Point(20, 150)}) {
        Click({origin.X + at.X, origin.Y + at.Y});
        EXPECT_EQ(FormManager::GetInstance().GetTopForm(), AppData::GetInstance().frmTitle_)
            << at.X << ", " << at.Y << ": " << ToUtf8(FormManager::GetInstance().GetTopForm()->ToString());
        EXPECT_EQ(title.state_, TitleForm::STATE_SAVESLOT);
        EXPECT_FALSE(IsGameRunning());
    }
}

class EveryWindowsClicks : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsClicks() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EveryWindowsClicks, DoWhatATapDoesOrNothing) {
    std::vector<MouseMismatch> found;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             found = SweepMouseClicks(test, {"480x720", "600x560"});
                         }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const MouseMismatch& mismatch : found) ADD_FAILURE() << Describe(mismatch);
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsClicks, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
