/*
 * Exercises the touch surfaces around the game's screen: the view with its touch areas, the
 * on-screen pad and the marks left by a touch. A probe form stands in for a real screen, registers
 * areas while drawing, counts key pulses and stores the values that touches set. Tests post
 * pointer and resize events and run a few frames so that these take effect, then read the probe.
 * Because areas are registered from the draw callback, a value changed by one touch shapes the
 * areas of later frames.
 */
#include "core/jsystem.h"
#include "game/game_test.h"
#include "game/screens/surfaces/game_banner.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/screens/title/sp_form.h"
#include "game/screens/title/title_form.h"
#include "game/ui/my_form_base.h"
#include "shell/canvas.h"

namespace quendrast::test {
namespace {

// Registers what the test asks for, and notes what reaches it.
class ProbeForm : public MyFormBase {
public:
    ProbeForm() : MyFormBase(FORMID_DEBUG) {}

    void Draw(Graphics& g) override { draw_(g); }
    bool Update() override {
        // Indexing the map creates an entry even when no pulse came, so after one update every
        // watched key is present, with 0 if it was not pressed. Tests that compare the whole map
        // rely on this.
        for (const int key : watched_) presses_[key] += canvas_->CheckKeyPulse(key);
        return true;
    }
    // A kind that was never set reads as 0, so scroll positions and selections start at the first
    // row.
    int GetTouchValue(int type, int) override { return values_[type]; }
    void SetTouchValue(int type, int value) override { values_[type] = value; }

    // The empty default lets the form be drawn before a test has called Show; calling an empty
    // std::function would throw.
    std::function<void(Graphics&)> draw_ = [](Graphics&) {};
    Array<int> watched_{KEY_SELECT, KEY_LEFT, KEY_UP, KEY_SOFT2};
    std::map<int, int> values_;
    std::map<int, int> presses_;
};

// In the default window a unit of the view is two pixels.
class SurfacesTest : public GameTest {
protected:
    SurfacesTest() {
        BootToTitle();
        // The probe takes the title's place only after the boot is complete, so from here on key
        // pulses are counted by it.
        FormManager::GetInstance().ChangeCurrentForm(form_);
        RunFrames(15);
    }

    void Show(std::function<void(Graphics&)> draw) {
        form_->draw_ = std::move(draw);
        RunFrames(2);
    }

    // Takes view units and doubles them into window pixels, which holds only at the default window
    // size. Tests that resize the window have to post pixels themselves.
    void Point(desktop::PointerEvent::Kind kind, int x, int y, int frames = 2, bool mouse = false) {
        Post(desktop::PointerEvent{.kind = kind, .x = 2.0f * x, .y = 2.0f * y, .mouse = mouse});
        RunFrames(frames);
    }

    // The frames between down and up let the game see the press before its release.
    void TapAt(int x, int y, bool mouse = false) {
        Point(desktop::PointerEvent::DOWN, x, y, 2, mouse);
        Point(desktop::PointerEvent::UP, x, y, 2, mouse);
    }

    void Resize(int width, int height) {
        Post(desktop::ResizeEvent{{width, height}});
        RunFrames(15);
    }

    // Ten rows of 20 from y = 100 on, of which four show.
    void ShowList() {
        // The callback runs on every draw and reads the scroll value anew, so after scrolling to 2
        // the four rows stand for entries 2 to 5. The bar is told of 10 rows with 4 showing, which
        // makes 6 the furthest scroll.
        Show([&](Graphics& g) {
            GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 100, 5, 104, GameView::VALUE_SCROLL,
                               TouchOption::Create({10, 4, GameView::VALUE_SELECT}));
            for (int row = 0; row < 4; row++) {
                GameView::AddTouch(g, GameView::ID_SLIST, 20, 100 + 20 * row, 140, 20,
                                   GameView::VALUE_SELECT | (Value(GameView::VALUE_SCROLL) + row),
                                   TouchOption::Create(TouchOption::FLAG_MARKER));
            }
        });
    }

    int Value(int kind) { return form_->values_[kind]; }

    Ref<ProbeForm> form_ = MakeRef<ProbeForm>();
};

TEST_F(SurfacesTest, LayoutFollowsTheWindowAndThePlayersChoice) {
    struct Case {
        int width, height, choice, mode, viewWidth, viewHeight;
    };
    // At two pixels a unit, 480x720 is 360 units high: the full pad leaves 240 for the view and
    // takes 120. At 480x560 there are only 280 units, so 40 remain beside a view of 240 and the
    // choice of the full pad gives way to the plain one. The landscape window gives the view all
    // its 320x240 units, and the pad lies over it.
    for (const Case& c : {Case{480, 720, GamePad::MODE_PLAIN, GamePad::MODE_PLAIN, 240, 311},
                          Case{480, 720, GamePad::MODE_FULL, GamePad::MODE_FULL, 240, 240},
                          Case{480, 960, GamePad::MODE_PLAIN, GamePad::MODE_PLAIN, 240, 412},
                          Case{480, 560, GamePad::MODE_FULL, GamePad::MODE_PLAIN, 240, 240},
                          Case{640, 480, GamePad::MODE_FULL, GamePad::MODE_OVERLAP, 320, 240}}) {
        // The choice has to be stored before the resize, because the layout that the resize brings
        // about is what reads it.
        Game().sysSave_->ints[SYSSAVEI_PADMODE] = c.choice;
        Resize(c.width, c.height);
        GameView& view = GameView::GetInstance();
        EXPECT_EQ(std::tuple(GamePad::GetInstance().GetMode(), view.GetGameWidth(), view.GetGameHeight()),
                  std::tuple(c.mode, c.viewWidth, c.viewHeight));
        EXPECT_FALSE(GameBanner::GetInstance().Visible());
    }
}

TEST_F(SurfacesTest, PadButtonsArriveAsKeysAndItsSwitchIsRemembered) {
    TapAt(210, 330);
    EXPECT_EQ(form_->presses_[KEY_SOFT2], 0) << "a soft key without a label is disabled";
    TapAt(120, 346);
    ASSERT_EQ(GamePad::GetInstance().GetMode(), GamePad::MODE_FULL);
    // Loading the system data again shows that the switch was saved, not merely changed in memory.
    Game().LoadSystem();
    EXPECT_EQ(Game().sysSave_->ints[SYSSAVEI_PADMODE], GamePad::MODE_FULL);

    // With the full pad the view ends at 240 units, so both points lie on the pad below it. One of
    // them presses up, the other select.
    TapAt(120, 262);
    TapAt(120, 300);
    EXPECT_EQ(form_->presses_, (std::map<int, int>{{KEY_SELECT, 1}, {KEY_LEFT, 0}, {KEY_UP, 1}, {KEY_SOFT2, 0}}));
    EXPECT_FALSE(TouchEffectManager::GetInstance().effects.IsEmpty());
    // The mark of a touch must also go away by itself, here within ten frames.
    RunFrames(10);
    EXPECT_TRUE(TouchEffectManager::GetInstance().effects.IsEmpty());
}

// Where a button's margin reaches over another button's picture, the picture wins; where only margins meet, the
// button registered last keeps them, and where the switch is drawn over a soft key, it is the switch, but only where
// the switch's own pixels show.
TEST_F(SurfacesTest, ATapOnAPadButtonsPicturePressesThatButton) {
    // The first four values index both NAMES and the form's watched keys, so all three have to
    // keep the same order.
    enum Hit { SOFT1, SOFT2, SOFT3, SOFT4, SWITCH };
    constexpr const char* NAMES[] = {"soft1 ", "soft2 ", "soft3 ", "soft4 ", "switch "};
    struct Case {
        int width, height, choice;
        int x, y;  // window pixels
        Hit hit;
    };
    constexpr int SMALL = GamePad::MODE_PLAIN;
    constexpr int FULL = GamePad::MODE_FULL;
    const Case cases[] = {
        // The soft keys over the small pad's switch, which reaches up into them.
        {480, 720, SMALL, 180, 660, SOFT3},
        {480, 720, SMALL, 200, 675, SOFT3},
        {480, 720, SMALL, 300, 660, SOFT4},
        {480, 720, SMALL, 220, 678, SOFT3},  // the switch's box, but where its picture is see-through
        {480, 720, SMALL, 220, 679, SOFT3},
        {480, 720, SMALL, 220, 684, SOFT3},   // the third key's bottom, which the switch now stands under
        {480, 720, SMALL, 220, 697, SWITCH},  // the switch's top edge
        {480, 720, SMALL, 239, 693, SWITCH},
        {480, 720, SMALL, 239, 715, SWITCH},  // below it, its margin
        {480, 720, SMALL, 170, 690, SWITCH},  // where its margin meets the third key's
        {480, 720, SMALL, 60, 700, SOFT1},
        {480, 760, SMALL, 195, 705, SOFT3},
        {480, 760, SMALL, 239, 732, SWITCH},
        {420, 760, SMALL, 158, 696, SOFT3},
        {420, 760, SMALL, 209, 736, SWITCH},
        // On the full pad the upper soft keys reach down into the lower ones.
        {480, 720, FULL, 60, 570, SOFT3},
        {480, 720, FULL, 418, 570, SOFT4},
        {480, 720, FULL, 60, 558, SOFT1},  // between the two, margins only
        {480, 720, FULL, 64, 693, SWITCH},
        {420, 760, FULL, 53, 629, SOFT3},
        // In the corners of a wide view, and of one so narrow that the keys shrink.
        {900, 500, SMALL, 63, 416, SOFT3},
        {900, 500, SMALL, 838, 416, SOFT4},
        {900, 500, SMALL, 62, 468, SOFT1},
        {640, 480, SMALL, 39, 422, SOFT3},
        {640, 480, SMALL, 39, 455, SOFT1},
    };
    form_->watched_ = {KEY_SOFT1, KEY_SOFT2, KEY_SOFT3, KEY_SOFT4};
    // All four keys need a label, since a soft key without one is disabled and its cases would
    // record no hit.
    form_->SetSoftLabel(String(u"One"), String(u"Two"), String(u"Three"), String(u"Four"));
    GamePad& pad = GamePad::GetInstance();
    for (const Case& c : cases) {
        // Set again for each case, because a hit on the switch in the case before has changed the
        // mode. The resize that follows must apply it even when the window keeps its size.
        Game().sysSave_->ints[SYSSAVEI_PADMODE] = c.choice;
        Resize(c.width, c.height);
        const int mode = pad.GetMode();
        // Counts add up over all cases, so a hit is a difference from this copy.
        std::map<int, int> before = form_->presses_;
        for (const auto kind : {desktop::PointerEvent::DOWN, desktop::PointerEvent::UP}) {
            // Window pixels are posted directly: the scale differs between these windows, and an
            // odd coordinate such as 675 could not be given in whole units to Point.
            Post(desktop::PointerEvent{kind, float(c.x), float(c.y)});
            RunFrames(2);
        }
        // Collects every button that reacted, so a tap that reaches two, such as "soft3 switch ",
        // fails just as one that reaches none.
        std::string hits;
        for (const Hit key : {SOFT1, SOFT2, SOFT3, SOFT4}) {
            if (form_->presses_[form_->watched_[key]] != before[form_->watched_[key]]) hits += NAMES[key];
        }
        if (pad.GetMode() != mode) hits += NAMES[SWITCH];
        EXPECT_EQ(hits, NAMES[c.hit]) << c.width << "x" << c.height << " pad " << c.choice << " at " << c.x << ", "
                                      << c.y;
    }
}

TEST_F(SurfacesTest, NeighboursShareTheirOverlap) {
    Show([](Graphics& g) {
        for (const int button : {0, 1}) {
            GameView::AddTouch(g, GameView::ID_DLGCMD, 20 + 45 * button, 50, 50, 20, GameView::VALUE_SELECT | button,
                               TouchOption::Create()->Margin(0, 0, 0, 0));
        }
    });
    const GameView& view = GameView::GetInstance();
    // The areas span 20 to 70 and 65 to 115 and so share five units. The border falls at 68: the
    // first gives up two units and keeps 48, the second gives up three and keeps 47, with no gap
    // between them.
    EXPECT_EQ(view.GetComponent(0)->width, 48);
    EXPECT_EQ(std::pair(view.GetComponent(1)->x, view.GetComponent(1)->width), std::pair(68, 47));
}

TEST_F(SurfacesTest, FirstTapMarksARowAndTheSecondConfirmsIt) {
    ShowList();
    // The list starts at 100 with rows of 20, so y = 130 is row 1 and y = 150 is row 2. A tap on
    // another row moves the mark and confirms nothing.
    TapAt(80, 130);
    TapAt(80, 150);
    EXPECT_EQ(Value(GameView::VALUE_SELECT), 2);
    // A tap outside the list takes the mark away, so the next tap on row 2 only marks it again
    // although it is still the selected one.
    TapAt(80, 20);
    TapAt(80, 150);
    EXPECT_EQ(form_->presses_[KEY_SELECT], 0);
    TapAt(80, 150);
    EXPECT_EQ(form_->presses_[KEY_SELECT], 1);
}

TEST_F(SurfacesTest, DraggingTheKnobScrollsAndCarriesTheSelection) {
    ShowList();
    Point(desktop::PointerEvent::DOWN, 202, 120);
    Point(desktop::PointerEvent::MOVE, 202, 145);
    EXPECT_EQ(Value(GameView::VALUE_SCROLL), 2);
    // Far below the bar's end at 204 the scroll stops at 10 - 4 = 6. Rows 6 to 9 then show, and
    // the selection, which was 0, is drawn along to the nearest of them.
    Point(desktop::PointerEvent::MOVE, 202, 300);
    EXPECT_EQ(std::pair(Value(GameView::VALUE_SCROLL), Value(GameView::VALUE_SELECT)), std::pair(6, 6));
}

TEST_F(SurfacesTest, AFingerBelowTheListScrollsItToItsEnd) {
    ShowList();
    Point(desktop::PointerEvent::DOWN, 80, 170);
    // The finger rests below the list's end at 180, and the twelve frames let the list scroll on
    // without further movement. It stops at 6 with the last visible row selected, 6 + 3 = 9.
    Point(desktop::PointerEvent::MOVE, 80, 220, 12);
    EXPECT_EQ(std::pair(Value(GameView::VALUE_SCROLL), Value(GameView::VALUE_SELECT)), std::pair(6, 9));
}

TEST_F(SurfacesTest, SliderFollowsTheFingerAndValuesAreSigned) {
    Show([](Graphics& g) {
        GameView::AddTouch(g, GameView::ID_TRACKBAR, 50, 40, 102, 20, GameView::VALUE_BGM_VOLUME,
                           TouchOption::Drag(40, 40, 120, 20, 6, 0));
        // A negative value sets the high bits in two's complement, so a plain | would overwrite
        // the kind. Join packs the two so that -3 comes back intact.
        GameView::AddTouch(g, GameView::ID_KEYCLICK, 50, 200, 40, 20, GameView::Join(GameView::VALUE_VALUE1, -3));
    });
    Point(desktop::PointerEvent::DOWN, 50, 50);
    // The finger has left the bar downwards, yet the drag goes on. The 120 units from x = 40 hold
    // six steps of 20, and x = 130 is 90 units in, which gives step 4.
    Point(desktop::PointerEvent::MOVE, 130, 120);
    Point(desktop::PointerEvent::UP, 130, 120);
    EXPECT_EQ(Value(GameView::VALUE_BGM_VOLUME), 4);
    TapAt(60, 210);
    EXPECT_EQ(Value(GameView::VALUE_VALUE1), -3);
}

// A command is drawn at (100, 100, 40, 16) and reaches 31 units to each side and 18 above and below it for a finger.
TEST_F(SurfacesTest, AMouseClicksACommandOnlyWhereItIsDrawnAndAFingerAlsoBesideIt) {
    struct Case {
        bool mouse;
        int x, y;
        int presses;
    };
    // The drawn box is half open: 139 and 115 are its last column and row, and 140 is already
    // outside. The same points beside it, such as 85, 108, miss with a mouse and hit with a
    // finger.
    const Case cases[] = {
        {true, 120, 108, 1}, {true, 100, 100, 1}, {true, 139, 115, 1}, {true, 99, 108, 0},  {true, 85, 108, 0},
        {true, 120, 95, 0},  {true, 140, 108, 0}, {false, 85, 108, 1}, {false, 120, 95, 1}, {false, 160, 108, 1},
    };
    Show([](Graphics& g) { GameView::AddTouch(g, GameView::ID_DLGCMD, 100, 100, 40, 16); });
    for (const Case& c : cases) {
        form_->presses_.clear();
        TapAt(c.x, c.y, c.mouse);
        EXPECT_EQ(form_->presses_[KEY_SELECT], c.presses)
            << (c.mouse ? "mouse" : "finger") << " at " << c.x << ", " << c.y;
    }
}

// The left soft key of the pad, in the default window.
TEST_F(SurfacesTest, HoldingTheSiteKeyOpensSupportOnceTheTitleIsOnTop) {
    form_->SetSoftLabel(SOFT_SITE, SOFT_NONE);
    RunFrames(2);
    // No release is posted in this test, so the key stays held across the change of form.
    Point(desktop::PointerEvent::DOWN, 30, 330);
    const std::int64_t pressed = JSystem::CurrentTimeMillis();
    RunUntil([&] { return JSystem::CurrentTimeMillis() - pressed > 5500; });
    // Holding for more than five and a half seconds is not enough while the probe is on top.
    EXPECT_FALSE(Top<SpForm>());

    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_, false);
    // The hold that began on the other form still counts, so support opens without a new press.
    EXPECT_TRUE(RunUntil([] { return Top<SpForm>() != nullptr; }, 200));
}

}  // namespace
}  // namespace quendrast::test
