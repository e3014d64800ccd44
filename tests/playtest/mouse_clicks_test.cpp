// A mouse click does what a finger's tap at that point does, or nothing.

#include "playtest/mouse_clicks.h"
#include "desktop/window/events.h"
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

// The plan's lists of genres and themes, of talents and of other paged entries have rows only where an entry is; a
// click or a tap below the last one leaves the cursor where it was, and keys keep to the entries too.
TEST_F(MouseClickTest, ThePlansGenreListKeepsItsCursorOnItsGenres) {
    Play("scene midgame");
    const Ref<CheckedWindow> list = OpenWindow(test_, SubForm::TYPE_THEME_SELECT);
    test_.RunFrames(30);
    while (list->page_ != list->qlist1_.Size() - 1) Press(KeyCodeOf("left"));
    const Array<int>& page = list->qlist1_[list->page_];
    const int entries = static_cast<int>(std::ranges::count_if(page, [](int id) { return id != -1; }));
    ASSERT_LT(entries, page.Size() - 1) << "the last page has no empty place";

    GameView& view = GameView::GetInstance();
    // The list's own rows, registered after those of the window beneath it.
    const auto row = [&](int place) {
        Ref<TouchComponent> found;
        for (const Ref<TouchComponent>& area : view.components_) {
            if (area->id == GameView::ID_SLIST && area->value == (GameView::VALUE_SELECT | place)) found = area;
        }
        return found;
    };
    // The first and the last rows reach further for a finger; those between are as far apart as the rows.
    const Ref<TouchComponent> second = row(1);
    const Ref<TouchComponent> third = row(2);
    ASSERT_TRUE(second && third);
    const int below = second->y + second->height / 2 + (third->y - second->y) * (page.Size() - 2);
    for (const bool mouse : {true, false}) {
        const int before = list->select_;
        const Point at = view.LocalTouchToScreen(second->x + second->width / 2, below);
        const host::Screen& screen = host_.GetScreen();
        const float x = static_cast<float>(at.X) * screen.GetNativeWidth() / screen.GetWidth();
        const float y = static_cast<float>(at.Y) * screen.GetNativeHeight() / screen.GetHeight();
        mouse ? playtest::Click(test_, x, y) : test_.Tap(x, y);
        test_.RunFrames(5);
        EXPECT_EQ(list->select_, before) << (mouse ? "mouse" : "finger");
    }
    for (int press = 0; press < page.Size() + 1; press++) {
        Press(KeyCodeOf(press % 2 == 0 ? "up" : "down"));
        Press(KeyCodeOf("up"));
        EXPECT_LT(list->select_, entries);
    }
}

// The studio beside the open menu, where a player clicks to leave it, lies within the reach that a finger has of the
// menu's rows. A click there is on nothing drawn and does nothing; a tap opens the row's column of entries, and its
// release, on the first entry that opened under the finger, chooses nothing more.
TEST_F(MouseClickTest, BesideTheOpenMenuAClickAndATapChooseNothing) {
    Play("scene midgame");
    for (const bool mouse : {true, false}) {
        Press(KeyCodeOf("menu"));
        test_.RunFrames(20);
        const Ref<SubForm> menu = GetTopWindow();
        ASSERT_TRUE(menu && menu->type_ == SubForm::TYPE_MAIN_MENU);
        const int row = menu->select_;
        mouse ? playtest::Click(test_, 250, 130) : test_.Tap(250, 130);
        test_.RunFrames(20);
        EXPECT_EQ(GetTopWindow(), menu) << (mouse ? "mouse" : "finger") << ": "
                                        << ToUtf8(FormManager::GetInstance().GetTopForm()->ToString());
        if (mouse) {
            EXPECT_EQ(menu->select_, row);
            EXPECT_TRUE(menu->submenus_.IsEmpty());
        }
        for (int back = 0; back < 3 && GetTopWindow(); back++) Press(KeyCodeOf("soft2"));
        test_.RunUntil("the studio", [] { return GetTopWindow() == nullptr; });
    }
}

// A soft key pressed as a window that leaves it unlabelled takes the screen over the studio was the studio's, which
// acts on it once the window has closed: by key, tap, click or a held press, and also when the press goes down in the
// very frame in which the window starts, before any screen has heard of it.
TEST_F(MouseClickTest, ASavePressedAsAWindowOpensSavesOnceItCloses) {
    using morvo::desktop::Event;
    using morvo::desktop::KeyEvent;
    using morvo::desktop::PointerEvent;
    constexpr float SAVE_X = 60;
    constexpr float SAVE_Y = 660;
    const auto pointer = [](PointerEvent::Kind kind, bool mouse) {
        return PointerEvent{.kind = kind, .x = SAVE_X, .y = SAVE_Y, .mouse = mouse};
    };
    const struct {
        const char* way;
        Event press;
        Event release;
        int heldFrames;
        int framesShown;  // that the window has run when the press goes down
    } ways[] = {
        {"key", KeyEvent{KeyCodeOf("soft1"), true}, KeyEvent{KeyCodeOf("soft1"), false}, 0, 2},
        {"tap", pointer(PointerEvent::DOWN, false), pointer(PointerEvent::UP, false), 0, 0},
        {"click", pointer(PointerEvent::DOWN, true), pointer(PointerEvent::UP, true), 0, 0},
        {"held press", pointer(PointerEvent::DOWN, false), pointer(PointerEvent::UP, false), 6, 0},
    };
    Play("scene midgame");
    morvo::desktop::Stage& stage = test_.GetHost().GetStage();
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(way.way) + ", " + std::to_string(way.framesShown) + " frames after the window");
        test_.RunFrames(10);
        FormManager::GetInstance().Push(SubForm::MakeDialog(u"お知らせ"));
        test_.RunFrames(way.framesShown);
        stage.Post(way.press);
        test_.RunFrames(1 + way.heldFrames);
        stage.Post(way.release);
        test_.RunFrames(10);
        const Ref<SubForm> notice = GetTopWindow();
        ASSERT_TRUE(notice && notice->type_ != SubForm::TYPE_SAVE);
        Press(KeyCodeOf("return"));
        test_.RunUntil("the save", [] {
            const Ref<SubForm> top = GetTopWindow();
            return top && top->type_ == SubForm::TYPE_SAVE;
        });
        test_.RunUntil("the studio", [&] {
            if (GetTopWindow()) Press(KeyCodeOf("escape"));
            return GetTopWindow() == nullptr;
        });
    }
}

class EveryWindowsClicks : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsClicks() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

// And in a window of choices, a click beside everything drawn chooses nothing, moves no cursor and changes nothing of
// the game; it may go back, as the window's back key does.
TEST_P(EveryWindowsClicks, DoWhatATapDoesOrNothing) {
    MouseSweep found;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             found = SweepMouseClicks(test, {"480x720", "600x560"});
                         }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const MouseMismatch& mismatch : found.mismatches) ADD_FAILURE() << Describe(mismatch);
    for (const StrayClicks& clicks : found.strays) ADD_FAILURE() << Describe(clicks);
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsClicks, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
