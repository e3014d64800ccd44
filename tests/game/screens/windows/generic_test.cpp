/*
 * Opens general-purpose sub-windows, from talks and dialogs to settings, save slots and the main
 * menu, and drives them with keys, taps and resizes. The usual path is to prepare the game's
 * state, pass a window to Open, send input, then read the window's fields, the texts on screen or
 * the saved values. Game(), SaveInt and SystemInt are shared between test and window, so what a
 * window reads while opening has to be set before Open.
 */
#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/title/title_form.h"
#include "game/screens/windows/window_test.h"
#include "game/state/delay_event.h"

namespace quendrast::test {
namespace {

using namespace windows;
using testing::ElementsAre;
namespace key = host::key;

using GenericWindowTest = WindowTest;

std::vector<int> IdsIn(const Array<SubForm::MenuEntry>& column) {
    std::vector<int> ids;
    for (const SubForm::MenuEntry& entry : column) ids.push_back(entry.id);
    return ids;
}

TEST(SubFormTest, ScrollsNoFurtherThanItMust) {
    struct Case {
        int scroll, count, cursor, expected;
    };
    // Six rows are visible. Cursor 9 of 10 needs rows 4 to 9, so 0 becomes 4; cursor 5 already
    // lies within rows 2 to 7, so 2 stays. A list of 4 fits whole and goes back to 0, while an
    // empty list leaves the old 3 untouched.
    for (const Case& c : {Case{0, 10, 9, 4}, {4, 10, 0, 0}, {2, 10, 5, 2}, {3, 4, 3, 0}, {3, 0, 0, 3}}) {
        const auto form = MakeRef<SubForm>();
        form->scrollValue_ = c.scroll;
        form->ScrollUpdate(c.count, 6, c.cursor);
        EXPECT_EQ(form->scrollValue_, c.expected) << c.scroll << " " << c.count << " " << c.cursor;
    }
}

TEST_F(GenericWindowTest, ATalkFinishesEachPageBeforeTheNextAndThenResumesItsScript) {
    const String page(60, u'a');
    const auto talk = SubForm::MakeTalkForm(CHARA_HISYO, page + u"\tHello, <0>", u"Ann");
    const auto rest = MakeRef<const Script>(Script{{SCR_MONEY, 7, REPORT_ETC}});
    talk->delayEvent_ = MakeRef<DelayEvent>(rest, 0, 0, -1, -1, u"", Array<int>{}, nullptr);
    const std::int64_t money = Game().GetMoney();
    Open(talk);

    // The first press only completes the page, hence index 0; the next key turns it.
    Select();
    EXPECT_EQ(talk->textIdx_, 0);
    Press(key::ESCAPE);
    EXPECT_EQ(talk->textLay_->GetText(), u"Hello, Ann");
    // The script waits in delayEvent_ until the talk has closed: on the last page the money is
    // still unchanged, and closing it adds the 7.
    EXPECT_EQ(Game().GetMoney(), money);
    PressUntilClosed(talk);
    EXPECT_EQ(Game().GetMoney(), money + 7);
}

TEST_F(GenericWindowTest, ADialogAnswersWithItsButtonOrWithNothing) {
    const auto chosen = Open(SubForm::MakeDialog(u"?", SubForm::BUTTONSTR_HAI_IIE, 1));
    Press(key::RIGHT);
    Select();
    EXPECT_EQ(chosen->result_, ANSWER_YES);

    const auto tapped = Open(SubForm::MakeDialog(u"?", SubForm::BUTTONSTR_HAI_IIE, 0));
    TapText(u"No");
    EXPECT_EQ(tapped->result_, ANSWER_NO);

    // Going back closes the dialog without a button, and ANSWER_NONE keeps that apart from a No.
    const auto left = Open(SubForm::MakeDialog(u"?", SubForm::BUTTONSTR_HAI_IIE, 0));
    GoBack();
    EXPECT_FALSE(IsOpen(left));
    EXPECT_EQ(left->result_, ANSWER_NONE);
}

TEST_F(GenericWindowTest, ACutInKeepsANameWithAnAmpersandAndCannotBeDismissedAtOnce) {
    // Tabs part the pages, and what stands before a page's first ampersand is dropped from its
    // text. The name has to go in after that split, or its own ampersand would be taken for a
    // separator.
    const auto cutIn = Open(SubForm::MakeEvent(u"0&Well done, <0>\t1&Oh dear", u"Salt & Pepper"));
    EXPECT_THAT(cutIn->eventTexts_, ElementsAre(u"Well done, Salt & Pepper", u"Oh dear"));
    // A press right after opening is ignored; once 17 frames have run, the same press turns the
    // page.
    Select();
    EXPECT_EQ(cutIn->page_, 0);
    RunFrames(17);
    Select();
    EXPECT_EQ(cutIn->page_, 1);
}

TEST_F(GenericWindowTest, NewsHasSixLinesAPage) {
    for (const int kind : {NEWSTYPE0, NEWSTYPE1}) {
        Game().newsTypes_[0] = kind;
        // Pages are lines divided by six, rounded up: 12 lines fill exactly 2 pages and the 13th
        // starts a third.
        for (const auto& [lines, pages] : {std::pair{1, 1}, {12, 2}, {13, 3}}) {
            Game().newsTexts_[0] = u"line";
            for (int i = 1; i < lines; i++) Game().newsTexts_[0] += u"\nline";
            EXPECT_EQ(SubForm::MakeNews(0, u"")->pagesNum_, pages) << lines;
        }
    }
}

TEST_F(GenericWindowTest, FastSpeedIsLockedUntilAGameHasBeenFinished) {
    Open(SubForm::TYPE_CONFIG);
    Press(key::DOWN);
    Press(key::LEFT);
    TapText(u"Fast");
    EXPECT_EQ(SaveInt(SAVEI_GAME_SPEED), 0);

    // The window stays open here, so the lock has to be looked up again after opening.
    SystemInt(SYSSAVEI_OPEN_HIGHSPEED) = 1;
    Press(key::LEFT);
    EXPECT_EQ(SaveInt(SAVEI_GAME_SPEED), 1);
    TapText(u"Normal");
    EXPECT_EQ(SaveInt(SAVEI_GAME_SPEED), 0);
}

// Here a window's own coordinates are not those of the view.
struct WideWindowTest : WindowTest {
    WideWindowTest() : WindowTest(morvo::test::TestHostOptions{.size = {1200, 560}}) {}
};

TEST_F(WideWindowTest, TheVolumeFollowsItsSliderAndItsButtons) {
    Open(SubForm::TYPE_CONFIG);
    GameView& view = GameView::GetInstance();
    const auto pointAt = [&](int id, int x) {
        const Ref<TouchComponent> area = view.GetComponentId(id);
        return PointF(view.LocalTouchToScreen(area->x + x, area->y + area->height / 2));
    };
    // The drag ends 25 units left of where it began, at -10, which is outside the area's left
    // edge; the slider has to follow the pointer there too.
    const PointF knob = pointAt(GameView::ID_TRACKBAR, 15), twoLower = pointAt(GameView::ID_TRACKBAR, -10);
    using Pointer = desktop::PointerEvent;
    for (const Pointer& event : {Pointer{Pointer::DOWN, knob.X, knob.Y},
                                 {Pointer::MOVE, twoLower.X, knob.Y},
                                 {Pointer::UP, twoLower.X, knob.Y}}) {
        Post(event);
        RunFrames(2);
    }
    EXPECT_EQ(SystemInt(SYSSAVEI_BGM_LEVEL), 3);

    const PointF plus = pointAt(GameView::ID_PLUS, 20);
    Tap(plus.X, plus.Y);
    RunFrames(2);
    EXPECT_EQ(SystemInt(SYSSAVEI_BGM_LEVEL), 4);
}

TEST_F(GenericWindowTest, TheCreditsShowEvenWithoutAFullCrew) {
    for (const Ptr<Character> person : Character::GetStaffList()) person->state_ = Character::STATE_FINDED;
    Open(SubForm::TYPE_MANUAL);
    // The manual opens on page 0, so Left goes round to the far end, where the credits are.
    Press(key::LEFT);
    EXPECT_TRUE(Shows(u"Quendrast"));
}

TEST_F(GenericWindowTest, TheSaveSlotMenuAsksBeforeItDeletes) {
    const auto menu = Open(SubForm::TYPE_SAVE_MENU);
    // Up from the first row goes round to the last. The first Select raises the question and the
    // second gives the answer it opens on, which leaves the menu in place; only Yes closes it.
    Press(key::UP);
    Select();
    Select();
    ASSERT_EQ(Top<SubForm>(), menu);
    Select();
    TapText(u"Yes");
    EXPECT_FALSE(IsOpen(menu));
    EXPECT_EQ(menu->result_, 2);
}

TEST_F(GenericWindowTest, TheMainMenuOffersOnlyWhatHasBeenIntroduced) {
    Game().eventNum_.Fill(0);
    const auto menu = Open(SubForm::TYPE_MAIN_MENU);
    EXPECT_THAT(IdsIn(menu->menus_), ElementsAre(MENU_BANGUMI, MENU_STAFF, MENU_ACTION, MENU_INFO, MENU_SYSTEM));
    Press(key::DOWN);
    Press(key::RIGHT);
    EXPECT_THAT(IdsIn(menu->submenus_), ElementsAre(MENU_LEVELUP));

    // Left closes the column and Select opens it afresh, now with the entries the ended events
    // add, while the main menu itself stays open. Entry 2, MENU_RECRUIT, is listed although it
    // can't be chosen.
    Press(key::LEFT);
    Game().EndEvent(EventData::ID_KYOUIKU_YUUDOU_ATO);
    Game().EndEvent(EventData::ID_KOYOU_UNAGASHJITA);
    SaveInt(SAVEI_RECRUIT_ID) = 0;
    Select();
    EXPECT_THAT(IdsIn(menu->submenus_), ElementsAre(MENU_TRAINING, MENU_LEVELUP, MENU_RECRUIT, MENU_DISMISSAL));
    EXPECT_FALSE(menu->submenus_[2].available);
}

// Up and down in one frame cancel out in a menu column, so the cursor stays and right still opens its entry.
TEST_F(GenericWindowTest, AMenuColumnTakesUpAndDownInOneFrame) {
    const auto menu = Open(SubForm::TYPE_MAIN_MENU);
    Press(key::DOWN);
    ASSERT_EQ(menu->select_, 1);
    Post(desktop::KeyEvent{key::UP, true});
    Post(desktop::KeyEvent{key::DOWN, true});
    RunFrames(1);
    Post(desktop::KeyEvent{key::UP, false});
    Post(desktop::KeyEvent{key::DOWN, false});
    RunFrames(2);
    EXPECT_EQ(menu->select_, 1);
}

// With both arrows held, a dialog's cursor and the manual's page go right, and a programme's page stays.
TEST_F(GenericWindowTest, BothArrowsHeldGoRightOrCancelOut) {
    // Both presses are queued before a single frame runs, so that frame sees the two arrows
    // together.
    const auto holdBoth = [this] {
        Post(desktop::KeyEvent{key::LEFT, true});
        Post(desktop::KeyEvent{key::RIGHT, true});
        RunFrames(1);
        Post(desktop::KeyEvent{key::LEFT, false});
        Post(desktop::KeyEvent{key::RIGHT, false});
        RunFrames(2);
    };
    // Three choices are needed to tell the directions apart: from 0, right gives 1 and left gives
    // 2, whereas with two both would give 1. The page checks below need three for the same reason.
    const auto dialog = Open(SubForm::MakeDialog(u"?", u"A\tB\tC"));
    holdBoth();
    EXPECT_EQ(dialog->select_, 1);
    Game().RemoveAllSubForms();
    RunFrames(1);

    ASSERT_GE(Game().manualTexts_.Size(), 3);
    const auto manual = Open(SubForm::TYPE_MANUAL);
    holdBoth();
    EXPECT_EQ(manual->page_, 1);
    Game().RemoveAllSubForms();
    RunFrames(1);

    // A programme's page takes both arrows, which cancel out.
    for (const String name : {u"One", u"Two", u"Three"}) {
        const Ref<Bangumi> show = MakeRef<Bangumi>()->Init();
        show->state_ = Bangumi::STATE_BACKNUMBER;
        show->name_ = name;
        show->area_ = show->genru_ = show->theme_ = 0;
        show->chara_ = {Character::GetTalentList(true).FirstElement()->id_};
        Game().bangumiList_.Add(show);
    }
    const auto pages = MakeRef<SubForm>(SubForm::TYPE_BACKNUMBER_INFO);
    pages->list1_ = {0, 1, 2};
    Open(pages);
    holdBoth();
    EXPECT_EQ(pages->page_, 0);
    EXPECT_EQ(pages->bangumi_, Game().bangumiList_[0]);
}

// The station's summary stands at the right above the hint bar. In a tall window the staff's column ends above it
// and the information's column reaches it; in a square one the staff's reaches it too.
TEST_F(GenericWindowTest, TheMainMenusSummaryGivesWayToTheColumnThatWouldCoverIt) {
    struct Case {
        desktop::Size size;
        const char16_t* entry;
        bool summary;
    };
    for (const Case& c :
         {Case{{480, 720}, u"Staff", true}, {{480, 720}, u"Info", false}, {{480, 480}, u"Staff", false}}) {
        Post(desktop::ResizeEvent{c.size});
        const auto menu = Open(SubForm::TYPE_MAIN_MENU);
        RunFrames(3);
        EXPECT_TRUE(Shows(u"Fans")) << c.size.height;
        TapText(c.entry);
        RunFrames(3);
        // Without an open column the summary would show anyway, and the next check would say
        // nothing about covering.
        ASSERT_FALSE(menu->submenus_.IsEmpty()) << ToUtf8(c.entry);
        EXPECT_EQ(Shows(u"Fans"), c.summary) << c.size.height << " " << ToUtf8(c.entry);
        Press(key::LEFT);
        EXPECT_TRUE(Shows(u"Fans")) << c.size.height << " " << ToUtf8(c.entry);
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
    // The surfaces' layout outlives the test.
    Post(desktop::ResizeEvent{desktop::DEFAULT_WINDOW_SIZE});
    RunFrames(2);
}

TEST_F(GenericWindowTest, TheMainMenuSavesAndLeavesForTheTitleOnlyWhenToldTo) {
    const auto menu = Open(SubForm::TYPE_MAIN_MENU);
    RunFrames(3);
    TapText(u"System");
    RunFrames(3);
    TapText(u"Save");
    RunFrames(3);
    EXPECT_TRUE(Shows(u"saved"));
    EXPECT_NE(SystemInt(SYSSAVEI_SAVE1_DATE), -1);
    Select();

    Open(menu);
    Select();
    Press(key::UP);
    // The first Select raises the question and the second takes the answer it opens on, which
    // isn't Yes, so the menu is on top again.
    Select();
    Select();
    ASSERT_EQ(Top<SubForm>(), menu);
    Select();
    TapText(u"Yes");
    EXPECT_TRUE(RunUntilTop<TitleForm>());
}

}  // namespace
}  // namespace quendrast::test
