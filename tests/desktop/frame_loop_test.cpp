/*
 * Records the order in which the engine calls an application and its layers, and compares it with
 * an expected line of words. A diary object plays both parts and appends one entry for each call.
 * The tests post window, pointer and key events or push them into SDL's queue, run a number of
 * frames, then take and clear the entries. The last tests leave the diary out and check worker
 * threads that sleep on the host's virtual clock.
 */
#include <SDL.h>

#include "core/jthread.h"
#include "host/input.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using desktop::PointerEvent;
using testing::ElementsAre;

// Writes down each call, and what the input looked like then.
class Diary : public host::Application, public host::Layer {
public:
    std::vector<std::string> entries;
    // Runs last in HostUpdate, so an exception thrown here still leaves the "update" entry behind.
    std::function<void()> onUpdate = [] {};
    bool hasPlayAtStake = false;

    // The exchange empties the list, so each expectation sees only what was called since the one
    // before it.
    std::string Take() {
        std::string text;
        for (const std::string& entry : std::exchange(entries, {})) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    void HostCreate() override { entries.push_back("create"); }
    void HostStart() override { entries.push_back("start"); }
    void HostResize() override { entries.push_back("resize"); }
    void HostFocus(bool focused) override { entries.push_back(focused ? "focus" : "blur"); }
    void HostPause(bool paused) override { entries.push_back(paused ? "pause" : "resume"); }
    void HostQuit() override { entries.push_back("quit"); }
    void HostLateUpdate() override { entries.push_back("late"); }
    void HostRender() override { entries.push_back("layer"); }
    // True holds the close back. The question is written down only then, so a close with nothing
    // at stake leaves no "ask".
    bool HostAsksBeforeClose() override {
        if (hasPlayAtStake) entries.push_back("ask");
        return hasPlayAtStake;
    }

    void HostUpdate() override {
        entries.push_back("update");
        if (host::Get().GetInput().DidKeyGoDown('a')) entries.push_back("+a");
        if (host::Get().GetInput().DidKeyGoUp('a')) entries.push_back("-a");
        onUpdate();
    }

    void HostPaint(host::PaintEvent event) override {
        // Indexed by the event's number, so the names must stand in the order of PaintEvent.
        constexpr const char* NAMES[] = {"down", "drag", "up", "repaint"};
        std::string entry = NAMES[static_cast<int>(event)];
        for (const host::Touch& touch : host::Get().GetInput().GetTouches()) {
            // Resting fingers are left out, so that an entry names only the touch that its event
            // is about.
            if (event == host::PaintEvent::Repaint || touch.phase == host::TouchPhase::Stationary) continue;
            entry += ToUtf8(Concat(touch.finger, u"@", touch.x, u",", touch.y));
        }
        entries.push_back(entry);
    }
};

class FrameLoopTest : public HostTest {
protected:
    explicit FrameLoopTest(const TestHostOptions& options = {}) : HostTest(options) {
        Start(diary_);
        // Takes the entries of the start, so that a test's first line holds only its own frames.
        EXPECT_EQ(diary_->Take(), "create start focus");
    }

    std::string Frames(int count) {
        RunFrames(count);
        return diary_->Take();
    }

    std::shared_ptr<Diary> diary_ = std::make_shared<Diary>();
};

TEST_F(FrameLoopTest, AFrameRunsItsStagesInOrderAtTheTargetRate) {
    // At 20 frames a second each frame moves the clock by 50 ms, so the two frames below end 100
    // ms after START_TIME.
    host_.GetEngine().SetTargetFrameRate(20);
    // The diary is now both application and layer, hence "late" twice in the first frame and once
    // after the layer is removed.
    host_.GetEngine().AddLayer(diary_, 0);
    host_.GetEngine().StartRoutine([&, steps = 0]() mutable {
        diary_->entries.push_back("routine");
        // True asks for another step. The first step comes before the update and the second after
        // it, which ends the routine, so the second frame has none.
        return ++steps < 2;
    });
    EXPECT_EQ(Frames(1), "routine update routine late late layer repaint");

    host_.GetEngine().RemoveLayer(*diary_);
    EXPECT_EQ(Frames(1), "update late repaint");
    EXPECT_EQ(host_.GetClock().GetUtcMillis(), START_TIME + 100);
}

TEST_F(FrameLoopTest, AFailingUpdateIsNotedAndStillPainted) {
    diary_->onUpdate = [] { throw std::runtime_error("bad update"); };
    EXPECT_EQ(Frames(1), "update late repaint");
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("bad update")));
}

TEST_F(FrameLoopTest, QuickPressesAndReleasesEachArriveOnce) {
    // All four changes wait before the first frame, yet each frame takes only one change of the
    // key. The fifth frame shows that nothing is left over.
    for (bool down : {true, false, true, false}) Post(desktop::KeyEvent{'a', down});
    EXPECT_EQ(Frames(5),
              "update +a late repaint update -a late repaint update +a late repaint "
              "update -a late repaint update late repaint");

    // Two fingers may go down in one frame, but one finger's down, move and up need a frame each.
    // The two moves become one drag to the last place, 12. Heights are counted from the bottom: 20
    // from the top of a window 720 high is 700.
    Post(PointerEvent{PointerEvent::DOWN, 10, 20});
    Post(PointerEvent{PointerEvent::DOWN, 50, 20, 1});
    Post(PointerEvent{PointerEvent::MOVE, 11, 20});
    Post(PointerEvent{PointerEvent::MOVE, 12, 20});
    Post(PointerEvent{PointerEvent::UP, 12, 20});
    EXPECT_EQ(Frames(1), "update late down0@10,700 down1@50,700 repaint");
    EXPECT_EQ(Frames(3), "update late drag0@12,700 repaint update late up0@12,700 repaint update late repaint");
}

TEST_F(FrameLoopTest, WindowChangesReachTheApplicationBetweenFrames) {
    Post(desktop::ResizeEvent{{640, 400}});
    EXPECT_EQ(Frames(1), "resize update late repaint");
    EXPECT_EQ(ReadScreen().width, 640);
    EXPECT_EQ(host_.GetScreen().GetOrientation(), host::Orientation::LandscapeLeft);

    // The picture is now half the window's 640x400, so a press at 100,100 falls on 50,50 from the
    // top, which is 200 - 50 = 150 from the bottom.
    host_.GetScreen().SetResolution(320, 200);
    Post(PointerEvent{PointerEvent::DOWN, 100, 100});
    EXPECT_EQ(Frames(1), "resize update late down0@50,150 repaint");

    Post(PointerEvent{PointerEvent::UP, 100, 100});
    EXPECT_EQ(Frames(1), "update late up0@50,150 repaint");
    // At half the window's size this one is still wider than the device's largest texture (8192): the picture is
    // painted at that width, in the window's shape, and shown enlarged.
    Post(desktop::ResizeEvent{{32768, 800}});
    // Half of 32768 would be 16384, so the scale drops to a quarter: 8192x200. The press lands at
    // 16000 / 4 = 4000 and 200 - 600 / 4 = 50.
    Post(PointerEvent{PointerEvent::DOWN, 16000, 600});
    EXPECT_EQ(Frames(1), "resize update late down0@4000,50 repaint");
    EXPECT_EQ(ReadScreen().width, 8192);
    EXPECT_EQ(ReadScreen().height, 200);
    Post(PointerEvent{PointerEvent::UP, 16000, 600});
    EXPECT_EQ(Frames(1), "update late up0@4000,50 repaint");

    Post(desktop::FocusEvent{false});
    Post(desktop::MinimiseEvent{true});
    // Three frames leave only these two entries, as a minimised game is neither updated nor
    // painted.
    EXPECT_EQ(Frames(3), "blur pause");
    Post(desktop::MinimiseEvent{false});
    EXPECT_EQ(Frames(1), "resume update late repaint");

    Post(desktop::CloseEvent{});
    // The quit is told once, however many frames are asked for after it.
    EXPECT_EQ(Frames(3), "quit");
    EXPECT_FALSE(RunFrames());
}

// Where play is at stake the application asks before the close button ends the game; a signal ends it at once.
TEST_F(FrameLoopTest, TheCloseButtonAsksWherePlayIsAtStake) {
    diary_->hasPlayAtStake = true;
    Post(desktop::CloseEvent{});
    // The second frame shows that one close asks one question and that play goes on meanwhile.
    EXPECT_EQ(Frames(2), "ask update late repaint update late repaint");

    Post(desktop::EndEvent{});
    EXPECT_EQ(Frames(1), "quit");
    EXPECT_FALSE(RunFrames());
}

// A minimised game runs no frames, so it would keep its question to itself: the close button brings it back to ask.
TEST_F(FrameLoopTest, TheCloseButtonBringsAMinimisedGameBackToAsk) {
    diary_->hasPlayAtStake = true;
    Post(desktop::MinimiseEvent{true});
    EXPECT_EQ(Frames(1), "pause");
    Post(desktop::CloseEvent{});
    EXPECT_EQ(Frames(2), "ask resume update late repaint");

    diary_->hasPlayAtStake = false;
    // Both events are taken before the one frame, and with nothing at stake the game quits without
    // being resumed first.
    Post(desktop::MinimiseEvent{true});
    Post(desktop::CloseEvent{});
    EXPECT_EQ(Frames(1), "quit");
}

class SdlEventTest : public FrameLoopTest {
protected:
    SdlEventTest() : FrameLoopTest({.pixels = true}) {}
};

TEST_F(SdlEventTest, TheLeftButtonIsFingerZeroAndKeysKeepTheirCodes) {
    // Both halves of the click are queued before a frame runs, and still arrive in two frames.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}};
        SDL_PushEvent(&click);
    }
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_4}}};
    SDL_PushEvent(&key);

    EXPECT_EQ(Frames(2), "update late down0@30,700 repaint update late up0@30,700 repaint");
    // SDL numbers its keypad 0 after 9, while the host's codes count up from KEYPAD_0. No release
    // was sent, so the key is still held.
    EXPECT_TRUE(host_.GetInput().IsKeyHeld(host::key::KEYPAD_0 + 4));
}

// SDL makes a quit of SIGTERM and SIGINT, which ends the game without a question.
TEST_F(SdlEventTest, ASignalEndsTheGameEvenWherePlayIsAtStake) {
    diary_->hasPlayAtStake = true;
    SDL_Event quit{.quit = {.type = SDL_QUIT}};
    SDL_PushEvent(&quit);
    EXPECT_EQ(Frames(1), "quit");
}

using VirtualClockTest = HostTest;

TEST_F(VirtualClockTest, WorkersRunOneAtATimeInTheOrderOfTheirSleeps) {
    std::vector<String> log;
    const auto start = [&](char16_t name, int period) {
        // The name and period are copied, as the worker runs on after this function has returned
        // and its parameters are gone. The log is shared without a lock because the workers take
        // turns.
        JThread([&, name, period] {
            for (int round = 0; round < 3; ++round) {
                JThread::Sleep(period);
                log.push_back(Concat(name, host_.GetClock().GetUtcMillis() - START_TIME));
            }
        }).Start();
    };
    start(u'a', 30);
    start(u'b', 20);

    host_.GetClock().Sleep(45);
    EXPECT_THAT(log, ElementsAre(u"b20", u"a30", u"b40"));
    host_.GetClock().Sleep(1000);
    // Both workers wake at 60. The first goes before the second because it fell asleep earlier, at
    // 30 rather than at 40.
    EXPECT_THAT(log, ElementsAre(u"b20", u"a30", u"b40", u"a60", u"b60", u"a90"));
}

TEST_F(VirtualClockTest, ASleepingWorkerEndsWithTheHost) {
    // A sleep of -1 has no wake time, so the frames below cannot end it; only the abort does.
    JThread sleeper([] { JThread::Sleep(-1); });
    sleeper.Start();
    RunFrames(2);
    ASSERT_TRUE(sleeper.IsAlive());

    host_.GetEngine().Finish();
    JThread::AbortAndJoinAll();
    EXPECT_FALSE(sleeper.IsAlive());
}

}  // namespace
}  // namespace morvo::test
