#include <SDL.h>

#include "graphics/image_tasks.h"
#include "shell/touch/image_touch_area.h"
#include "shell_test.h"

namespace morvo::test {
namespace {

using desktop::PointerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int DOWN = MotionEvent::ACTION_DOWN;
constexpr int MOVE = MotionEvent::ACTION_MOVE;
constexpr int UP = MotionEvent::ACTION_UP;

class TouchTest : public ShellTest {
protected:
    explicit TouchTest(const TestHostOptions& options = {}) : ShellTest(options) { Boot(); }

    // From now on the view registers these areas; by default, 1 and 2 side by side, each 100 square.
    void SetAreas(std::function<void()> regist) {
        view_.draw = [regist](Graphics&) { regist(); };
        RunFrames();
    }
    void SetAreas(Ref<TouchOption> first = nullptr, Ref<TouchOption> second = nullptr) {
        SetAreas([=, this] {
            view_.AddTouchComponent(1, 0, 0, 100, 100, 0, first);
            view_.AddTouchComponent(2, 100, 0, 100, 100, 0, second);
        });
    }

    static void Send(int action, float x, float y) {
        GetCanvas().OnTouchEvent(MotionEvent(action, {MotionEvent::Pointer{0, x, y}}));
    }

    // The view's events in the pass after one pointer event. The host's own finger is held, as it would be.
    Names Pass(int action, float x, float y) {
        Post(PointerEvent{action == DOWN ? PointerEvent::DOWN
                          : action == UP ? PointerEvent::UP
                                         : PointerEvent::MOVE,
                          x, y});
        RunFrames();
        view_.Take();
        RunFrames();
        return view_.Take();
    }

    NotingSurface& view_ = app_->view;
};

class WindowTouchTest : public TouchTest {
protected:
    WindowTouchTest() : TouchTest({.pixels = true}) {}
};

TEST_F(WindowTouchTest, ARealClickIsOneDownAndOneUpAtItsPlaceOnTheSurface) {
    view_.SetLocation(10, 0);
    view_.SetScaleRatio(200);
    SetAreas();
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{.button = {}};
        click.button.type = type;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = 230;
        click.button.y = 40;
        SDL_PushEvent(&click);
    }
    RunFrames(5);
    EXPECT_THAT(view_.Take(), ElementsAre("ENTER 2", "ON 2", "DOWN 2", "CLICK 2", "UP 2", "LEAVE 2", "LOST 2"));
    EXPECT_EQ(view_.latest[TouchEvent::TYPE_CLICK].x, 110);
    EXPECT_EQ(view_.latest[TouchEvent::TYPE_CLICK].y, 20);
}

// Area 2 is drawn at (70, 70, 60, 60) and takes a margin of 20 around that for a finger, over area 1 behind it; area 3
// lies over both and lets touches through. A mouse press on 2's margin is stopped there and does nothing, since a
// finger at that point would take area 2: it must not reach area 1 instead, nor area 3. What a touch screen also
// reports as the mouse is a finger.
TEST_F(WindowTouchTest, AMouseClickCountsOnlyWhereAnAreaIsDrawnAndOnItsMarginDoesNothing) {
    const auto push = [this](Uint32 type, Uint32 device, int x, int y) {
        SDL_Event event{.button = {}};
        event.button.type = type;
        event.button.which = device;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        if (type == SDL_MOUSEMOTION) event.motion = {.type = type, .which = device, .x = x, .y = y};
        SDL_PushEvent(&event);
        RunFrames(3);
    };
    const auto click = [&](Uint32 device, int x, int y) {
        view_.Take();
        push(SDL_MOUSEBUTTONDOWN, device, x, y);
        push(SDL_MOUSEBUTTONUP, device, x, y);
        return view_.Take();
    };
    const auto downs = [](const Names& names) {
        Names found;
        std::ranges::copy_if(names, std::back_inserter(found), [](auto& n) { return n.starts_with("DOWN"); });
        return found;
    };
    struct Case {
        Uint32 device;
        int x, y;
        std::vector<std::string> downs;  // none: nothing at all
    };
    constexpr Uint32 MOUSE = 0;
    const Case cases[] = {
        {MOUSE, 100, 100, {"DOWN 3", "DOWN 2"}},
        {MOUSE, 70, 70, {"DOWN 3", "DOWN 2"}},
        {MOUSE, 129, 129, {"DOWN 3", "DOWN 2"}},
        {MOUSE, 69, 100, {}},
        {MOUSE, 100, 130, {}},
        {MOUSE, 55, 55, {}},
        {MOUSE, 160, 170, {"DOWN 3", "DOWN 1"}},
        {SDL_TOUCH_MOUSEID, 55, 55, {"DOWN 3", "DOWN 2"}},
        {SDL_TOUCH_MOUSEID, 100, 100, {"DOWN 3", "DOWN 2"}},
        {SDL_TOUCH_MOUSEID, 160, 170, {"DOWN 3", "DOWN 1"}},
    };
    SetAreas([&] {
        view_.AddTouchComponent(1, 0, 0, 200, 200);
        view_.AddTouchComponent(2, 50, 50, 100, 100)->mouseBox = Rect(70, 70, 60, 60);
        view_.AddTouchComponent(3, 0, 0, 200, 200, 0, TouchOption::Create(TouchOption::FLAG_THROUGH));
    });
    for (const Case& c : cases) {
        const Names events = click(c.device, c.x, c.y);
        const std::string where = std::to_string(c.device) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y);
        if (c.downs.empty()) {
            EXPECT_THAT(events, IsEmpty()) << where;
        } else {
            EXPECT_THAT(downs(events), testing::UnorderedElementsAreArray(c.downs)) << where;
        }
    }

    // Once pressed on what is drawn, the area keeps the mouse over its margin, as it would a finger.
    push(SDL_MOUSEBUTTONDOWN, MOUSE, 100, 100);
    push(SDL_MOUSEMOTION, MOUSE, 60, 100);
    push(SDL_MOUSEBUTTONUP, MOUSE, 60, 100);
    const Names held = view_.Take();
    EXPECT_THAT(held, testing::Contains("UP 2"));
    EXPECT_THAT(held, testing::Not(testing::Contains("ENTER 1")));

    // An area that does not tell where it is drawn takes the mouse where its picture is, else all over. Where two
    // areas share out the margin between them, the drawn box of one counts no further than the area it kept.
    SetAreas([&] {
        view_.AddTouchComponent(1, 0, 0, 100, 100)->picture = Rect(20, 20, 60, 60);
        view_.AddTouchComponent(2, 100, 0, 100, 100);
        view_.AddTouchComponent(4, 200, 0, 50, 100)->mouseBox = Rect(190, 0, 60, 100);
    });
    for (const auto& [x, down] :
         {std::pair(50, "DOWN 1"), std::pair(105, "DOWN 2"), std::pair(195, "DOWN 2"), std::pair(205, "DOWN 4")}) {
        EXPECT_THAT(downs(click(MOUSE, x, 50)), ElementsAre(down)) << x;
    }
    EXPECT_THAT(click(MOUSE, 10, 50), IsEmpty());
}

TEST_F(TouchTest, ATapWithinOnePassClicksAndItsKeyPulsesInTheSameFrame) {
    bool pulsed = false;
    SetAreas();
    view_.onEvent = [](const TouchEvent& evt) {
        if (evt.type == TouchEvent::TYPE_CLICK) GetCanvas().KeyClick(KEY_SELECT);
    };
    app_->form->update = [&] { pulsed = GetCanvas().CheckKeyPulse(KEY_SELECT); };
    Send(DOWN, 50, 50);
    Send(UP, 50, 50);
    RunFrames();
    EXPECT_THAT(view_.Take(), ElementsAre("DOWN 1", "CLICK 1", "UP 1", "LEAVE 1", "LOST 1"));
    EXPECT_TRUE(pulsed);
}

TEST_F(TouchTest, AClickBecomesADragAtFifteenPixels) {
    SetAreas();
    Pass(DOWN, 50, 50);
    EXPECT_THAT(Pass(UP, 64, 50), ElementsAre("CLICK 1", "UP 1", "LEAVE 1", "LOST 1"));
    Pass(DOWN, 50, 50);
    EXPECT_THAT(Pass(UP, 65, 50), ElementsAre("DRAG 1", "UP 1", "LEAVE 1", "LOST 1"));
}

TEST_F(TouchTest, SlidingOntoAnotherAreaDoesNotClickIt) {
    SetAreas();
    Pass(DOWN, 50, 50);
    EXPECT_TRUE(view_.CheckFirstTouch(1));
    EXPECT_THAT(Pass(MOVE, 150, 50), ElementsAre("ENTER 2", "ON 2", "LEAVE 1", "LOST 1"));
    EXPECT_TRUE(view_.CheckTouch(2, 0));
    EXPECT_FALSE(view_.CheckFirstTouch(2));
    EXPECT_THAT(Pass(UP, 150, 50), ElementsAre("UP 2", "LEAVE 2"));

    SetAreas(nullptr, TouchOption::Create(TouchOption::FLAG_SAME_ID));
    Pass(DOWN, 50, 50);
    EXPECT_THAT(Pass(MOVE, 150, 50), ElementsAre("LEAVE 1", "LOST 1"));
}

TEST_F(TouchTest, PriorityThenSurfaceThenOrderDecideWhoGetsATouch) {
    struct Case {
        int flags[3];  // two areas of the view and one of the surface in front, which is 0 wide with a flag of -1
        Names downs;
    };
    const Case cases[] = {
        {{0, 0, -1}, {"DOWN 1"}},
        {{0, 0, 0}, {"DOWN 2"}},
        {{TouchOption::FLAG_MAX_PRIORITY, 0, 0}, {"DOWN 0"}},
        {{0, 0, TouchOption::FLAG_MIN_PRIORITY}, {"DOWN 1"}},
        {{0, TouchOption::FLAG_THROUGH, -1}, {"DOWN 1", "DOWN 0"}},
        {{0, TouchOption::FLAG_CANCEL_TOUCH, -1}, {}},
    };
    for (const Case& c : cases) {
        SetAreas([&] {
            for (int id = 0; id < 3; id++) {
                NotingSurface& surface = id == 2 ? app_->front : view_;
                surface.AddTouchComponent(id, 0, 0, c.flags[id] < 0 ? 0 : 99, 99, 0, TouchOption::Create(c.flags[id]));
            }
        });
        Send(DOWN, 5, 5);
        Send(UP, 5, 5);
        RunFrames();
        Names downs;
        for (NotingSurface* surface : {&view_, &app_->front}) {
            std::ranges::copy_if(surface->Take(), std::back_inserter(downs),
                                 [](auto& n) { return n.starts_with("DOWN"); });
        }
        EXPECT_EQ(downs, c.downs);
    }
}

// Area 1 and, registered after it, area 2 overlap from x 50 to 100; each shows its picture 10 inside its edges.
TEST_F(TouchTest, APictureUnderTheFingerWinsOverTheMarginsOfOtherAreas) {
    struct Case {
        bool secondPicture;  // otherwise area 2 does not tell where its picture is
        int x, y;
        const char* down;
    };
    const Case cases[] = {
        {true, 55, 50, "DOWN 1"},  // the picture of 1, the margin of 2
        {true, 95, 50, "DOWN 2"},  // the margin of 1, the picture of 2
        {true, 70, 50, "DOWN 2"},  // both pictures: the order decides
        {true, 55, 5, "DOWN 2"},   // both margins: the order decides
        {true, 5, 50, "DOWN 1"},   // the margin of 1 alone
        {false, 55, 50, "DOWN 2"},
    };
    for (const Case& c : cases) {
        SetAreas([&] {
            view_.AddTouchComponent(1, 0, 0, 100, 100)->picture = Rect(10, 10, 80, 80);
            const Ref<TouchComponent> second = view_.AddTouchComponent(2, 50, 0, 100, 100);
            if (c.secondPicture) second->picture = Rect(60, 10, 80, 80);
        });
        Send(DOWN, c.x, c.y);
        Send(UP, c.x, c.y);
        RunFrames();
        Names downs;
        std::ranges::copy_if(view_.Take(), std::back_inserter(downs), [](auto& n) { return n.starts_with("DOWN"); });
        EXPECT_THAT(downs, ElementsAre(c.down)) << c.x << ", " << c.y;
    }
}

TEST_F(TouchTest, GridDragsKeepTheirRemainderAndCellDragsMergeCells) {
    const Ref<TouchOption> cells = TouchOption::Create();
    cells->dragCell = {100, 0, 100, 100, 4, 0, 1, 2};
    SetAreas(TouchOption::Drag(10, 0), cells);
    Pass(DOWN, 10, 50);
    for (const auto& [x, steps] : {std::pair(35, 2), {40, 1}, {18, -2}}) {
        EXPECT_THAT(Pass(MOVE, x, 50), ElementsAre("GRID 1", "ON 1"));
        EXPECT_EQ(view_.latest[TouchEvent::TYPE_GRID_DRAG].dx, steps);
    }
    Pass(UP, 18, 50);

    Pass(DOWN, 101, 50);
    for (const auto& [x, column] : {std::pair(110, 0), {130, 1}, {160, 1}, {180, 2}}) {
        Pass(MOVE, x, 50);
        EXPECT_EQ(view_.latest[TouchEvent::TYPE_CELL_DRAG].dx, column) << x;
    }
}

TEST_F(TouchTest, TheTrackOfAScrollBarMovesTheBarAndKeepsTheSelectionInSight) {
    constexpr int SCROLL = 4 << 16;
    constexpr int SELECT = 2 << 16;
    view_.SetScrollComponent(28, {12});
    SetAreas([&] {
        view_.AddTouchComponent(12, 200, 0, 20, 10, SCROLL, TouchOption::Create({20, 4, SELECT}));
        view_.AddTouchComponent(28, 0, 10, 5, 100, 0, TouchOption::Create({2}));
    });
    app_->form->values[SELECT] = 1;
    Pass(DOWN, 210, 60);
    EXPECT_EQ(app_->form->values[SCROLL], 8);
    EXPECT_EQ(app_->form->values[SELECT], 17);
    EXPECT_TRUE(view_.CheckFirstTouch(12, SCROLL));
}

TEST_F(TouchTest, AnAreaThatVanishesUnderTheFingerIsCancelled) {
    SetAreas();
    Pass(DOWN, 50, 50);
    SetAreas([] {});
    view_.Take();
    RunFrames();
    EXPECT_THAT(view_.Take(), ElementsAre("CANCEL 1", "CANCEL 1"));
    EXPECT_FALSE(view_.CheckTouch(1));
}

// An area registered while an image was drawn is kept in the image's pixels, and registered again, once a paint, where
// the image is shown on the screen; the image lets go of it when it is disposed.
TEST_F(TouchTest, AnAreaDrawnIntoAnImageIsRegisteredWhereTheImageIsShown) {
    view_.SetScaleRatio(200);
    const Ref<Image> image = Image::CreateImage(64, 64);
    auto drawn = MakeRef<TouchComponent>();
    drawn->id = 7;
    drawn->x = 3;
    drawn->y = 4;
    drawn->width = 10;
    drawn->height = 5;
    drawn->hasCount = 1;
    image->AddTouchTask({MakeRef<ImageTouchArea>(view_, drawn)});
    EXPECT_EQ(std::tuple(drawn->x, drawn->y, drawn->width, drawn->height), std::tuple(6, 8, 20, 10));

    SetAreas([&] {
        Graphics& g = *Graphics::GetCurrent();
        g.DrawImage(image, 40, 30);
        g.DrawImage(image, 200, 200);
    });
    const Ref<TouchComponent> shown = view_.GetComponentId(7);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(view_.GetComponentLength(), 1);
    EXPECT_EQ(std::tuple(shown->x, shown->y, shown->width, shown->height), std::tuple(46, 38, 20, 10));
    EXPECT_EQ(shown->hasCount, 0);
    EXPECT_EQ(drawn->hasCount, 1);

    image->Dispose();
    EXPECT_EQ(drawn->hasCount, 0);
}

TEST_F(TouchTest, AFingerThatIsHeldThroughAChangeOfScreenCountsNoMore) {
    SetAreas();
    Pass(DOWN, 50, 50);
    GetCanvas().ClearKeyBuffer();
    RunFrames();
    EXPECT_THAT(view_.Take(), ElementsAre("LEAVE 1", "LOST 1"));
    EXPECT_THAT(Pass(UP, 50, 50), IsEmpty());
    EXPECT_THAT(Pass(DOWN, 50, 50), ElementsAre("ENTER 1", "ON 1", "DOWN 1"));
}

TEST_F(TouchTest, CallbacksComeBeforeTheTopFormsHookAndTheHookBeforeTheSurface) {
    int called = 0;
    int hooked = 0;
    SetAreas(TouchOption::Create()->OnTouchEvent([&](const TouchEvent&) { called++; }));
    view_.RegistTouchEventHook(app_->form, [&](const TouchEvent& evt) {
        hooked++;
        return evt.type == TouchEvent::TYPE_ENTER;
    });
    EXPECT_THAT(Pass(DOWN, 50, 50), IsEmpty());
    EXPECT_EQ(called, 3);
    EXPECT_EQ(hooked, 0);
    EXPECT_THAT(Pass(MOVE, 150, 50), ElementsAre("ENTER 2"));
    EXPECT_EQ(hooked, 2);
}

// What a press opens under the pointer, such as the entries of a menu that the press unrolled, was not pressed: the
// finger that trembles onto it comes onto it, but its release there chooses nothing. The next press takes it.
TEST_F(TouchTest, AnAreaThatCameUnderAHeldFingerTakesNothingFromIt) {
    bool opened = false;
    SetAreas([&] {
        view_.AddTouchComponent(1, 0, 0, 100, 100, 0, nullptr);
        if (opened) view_.AddTouchComponent(3, 0, 0, 200, 100, 0, nullptr);
    });
    EXPECT_THAT(Pass(DOWN, 50, 50), ElementsAre("ENTER 1", "ON 1", "DOWN 1"));
    opened = true;
    RunFrames();
    view_.Take();
    EXPECT_THAT(Pass(MOVE, 52, 50), ElementsAre("ENTER 3", "ON 3", "LEAVE 1", "LOST 1"));
    EXPECT_THAT(Pass(UP, 52, 50), ElementsAre("LEAVE 3"));
    EXPECT_THAT(Pass(DOWN, 52, 50), ElementsAre("ENTER 3", "ON 3", "DOWN 3"));
}

TEST_F(TouchTest, TwoFingersPinchInPlaceOfDragging) {
    SetAreas();
    for (const float second : {30.f, 60.f}) GetCanvas().OnTouchEvent(MotionEvent(MOVE, {{0, 10, 50}, {1, second, 50}}));
    RunFrames();
    EXPECT_THAT(view_.Take(), ElementsAre("PINCH_START 1", "PINCH 1", "ON 1"));
    EXPECT_EQ(view_.latest[TouchEvent::TYPE_PINCH].pinch, 30);
}

// The road of a real touch screen: the window's finger events, the frame's paint passes, the canvas and the surfaces.
// Fingers that change in one frame arrive as that frame's events, however many passes the frame paints.
TEST_F(TouchTest, FingersThatChangeInOneFrameArriveTogether) {
    struct Recorder : NotingSurface {
        void OnReceiveTouchEvent(const MotionEvent& evt) override {
            std::string fingers;
            for (const MotionEvent::Pointer& pointer : evt.pointers) {
                fingers += (fingers.empty() ? "" : ",") + std::to_string(pointer.id);
            }
            received.push_back(std::to_string(evt.action) + ":" + fingers);
        }
        Names received;
    } recorder;
    GetCanvas().GetSurfaceManager()->GetSurfaceList().Add(&recorder);
    SetAreas([this] { view_.AddTouchComponent(1, 0, 0, 400, 400); });

    // What the surfaces received in the frame of the fingers' events, and what the view made of it in the next.
    const auto frame = [&](std::initializer_list<PointerEvent> events) {
        for (const PointerEvent& event : events) Post(event);
        RunFrames();
        view_.Take();
        Names seen = std::exchange(recorder.received, {});
        RunFrames();
        for (const std::string& event : view_.Take()) seen.push_back(event);
        return seen;
    };
    using P = PointerEvent;
    // A further finger's event carries the bit of each of its fingers: 256 << id.
    const std::string furtherDown = std::to_string(MotionEvent::ACTION_POINTER_DOWN + (256 << 1)) + ":1";
    const std::string furtherUp = std::to_string(MotionEvent::ACTION_POINTER_UP + (256 << 1)) + ":1";
    EXPECT_THAT(frame({{P::DOWN, 100, 100, 0}}), ElementsAre("0:0", "ENTER 1", "ON 1", "DOWN 1"));
    // A second finger that lands while the first moves is a further finger, and the first one drags on.
    EXPECT_THAT(frame({{P::MOVE, 110, 100, 0}, {P::DOWN, 200, 100, 1}}),
                ElementsAre(furtherDown, "2:0", "DRAG 1", "ON 1"));
    // Both move in one event; the first such event starts a pinch, and the next one spreads it. The pinch stands in
    // for the drag, and being the area's last event of the pass it is followed by a leave, though the area stays held.
    EXPECT_THAT(frame({{P::MOVE, 90, 100, 0}, {P::MOVE, 230, 100, 1}}), ElementsAre("2:0,1", "DRAG 1", "ON 1"));
    EXPECT_THAT(frame({{P::MOVE, 80, 100, 0}, {P::MOVE, 250, 100, 1}}),
                ElementsAre("2:0,1", "PINCH 1", "LEAVE 1", "LOST 1", "ON 1"));
    EXPECT_EQ(view_.latest[TouchEvent::TYPE_PINCH].pinch, 30);
    // Both lift at once: the further finger first, then the touch itself.
    EXPECT_THAT(frame({{P::UP, 80, 100, 0}, {P::UP, 250, 100, 1}}),
                ElementsAre(furtherUp, "1:0", "DRAG 1", "UP 1", "LEAVE 1", "LOST 1"));
    GetCanvas().GetSurfaceManager()->GetSurfaceList().RemoveElement(&recorder);
}

}  // namespace
}  // namespace morvo::test
