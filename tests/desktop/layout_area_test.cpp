#include "desktop/window/desktop_screen.h"
#include "host/input.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using desktop::Area;
using desktop::FitLayout;
using desktop::PointerEvent;
using desktop::Size;

struct Shaped {
    Size window;
    Area layout;
};

TEST(LayoutArea, AWindowOfEachShapeGetsTheLayoutThatStandsWholeInIt) {
    const Shaped cases[] = {
        {{480, 720}, {0, 0, 480, 720}},      // upright: the whole window
        {{480, 640}, {0, 0, 480, 640}},      // down to 4 high for 3 wide
        {{480, 639}, {0, 0, 479, 639}},      // a pixel squarer: the upright layout in the middle
        {{480, 480}, {60, 0, 360, 480}},     //
        {{520, 560}, {50, 0, 420, 560}},     //
        {{600, 560}, {90, 0, 420, 560}},     //
        {{799, 600}, {174, 0, 450, 600}},    // not yet wide enough for the landscape layout
        {{800, 600}, {0, 0, 800, 600}},      // the landscape layout from 4 wide for 3 high
        {{1280, 600}, {0, 0, 1280, 600}},    //
        {{1500, 600}, {0, 0, 1500, 600}},    // up to 5 wide for 2 high
        {{2000, 600}, {250, 0, 1500, 600}},  // and no wider
    };
    for (const Shaped& shaped : cases) {
        const Area layout = FitLayout(shaped.window);
        EXPECT_EQ(layout, shaped.layout) << shaped.window.width << "x" << shaped.window.height << " gave "
                                         << layout.left << "," << layout.top << " " << layout.width << "x"
                                         << layout.height;
    }
}

class LayoutAreaTest : public HostTest {
protected:
    LayoutAreaTest() : HostTest({.size = {480, 480}, .realPlugin = true}) {}

    // The touches of a frame in which the left button went down at a window pixel.
    std::vector<host::Touch> PressAt(float x, float y) {
        Post(PointerEvent{PointerEvent::DOWN, x, y, 0, true});
        RunFrames();
        std::vector<host::Touch> touches = host::Get().GetInput().GetTouches();
        Post(PointerEvent{PointerEvent::UP, x, y, 0, true});
        RunFrames();
        return touches;
    }
};

// The application's area is the layout's, so that the game scales itself to it.
TEST_F(LayoutAreaTest, TheGameIsGivenTheLayoutsAreaAndNoPressBesideIt) {
    const auto area = host::Get().GetPlugin().GetAppSize();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 360);
    EXPECT_EQ(area->height, 480);

    EXPECT_TRUE(PressAt(30, 240).empty()) << "on the backdrop at the left";
    EXPECT_TRUE(PressAt(450, 240).empty()) << "on the backdrop at the right";
    const std::vector<host::Touch> touches = PressAt(240, 100);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].x, 240);
    EXPECT_EQ(touches[0].y, 380) << "counted from the bottom";
    EXPECT_TRUE(touches[0].mouse);

    // A press that began on the layout is followed past its edge, so that it can end.
    Post(PointerEvent{PointerEvent::DOWN, 300, 240, 0, true});
    RunFrames();
    Post(PointerEvent{PointerEvent::MOVE, 460, 240, 0, true});
    RunFrames();
    Post(PointerEvent{PointerEvent::UP, 460, 240, 0, true});
    RunFrames();
    const std::vector<host::Touch> lifted = host::Get().GetInput().GetTouches();
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].phase, host::TouchPhase::Ended);
    EXPECT_EQ(lifted[0].x, 460);
}

}  // namespace
}  // namespace morvo::test
