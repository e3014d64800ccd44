#include <algorithm>
#include <optional>

#include "desktop/window/events.h"
#include "game/screens/surfaces/game_view.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

class ResizeTest : public PlayedGameTest {
protected:
    ResizeTest() : PlayedGameTest("en_US", /*pixels=*/true) {}

    // The first row of the game's view that is black from edge to edge, counted from the window's top.
    std::optional<int> FindBlackRow() {
        const host::Bitmap screen = ReadScreen();
        const GameView& view = GameView::GetInstance();
        const int left = std::max(view.GetX(), 0);
        const int right = std::min(view.GetX() + view.GetWidth(), screen.width);
        const int bottom = std::min(view.GetY() + view.GetHeight(), screen.height);
        for (int y = std::max(view.GetY(), 0); y < bottom; y++) {
            bool black = true;
            for (int x = left; x < right && black; x++) {
                const host::Pixel pixel = screen.FromTop(x, y);
                black = pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
            }
            if (black) return y;
        }
        return std::nullopt;
    }
};

// Under a window the map keeps its last picture, which must not keep the size it had either.
TEST_F(ResizeTest, TheMapUnderAWindowFillsTheViewAfterEveryResize) {
    Play("new-game\nwait 30");
    ASSERT_TRUE(GetTopWindow());
    for (const desktop::Size size : {desktop::Size{480, 760}, {420, 760}, {480, 900}, {360, 720}, {480, 720}}) {
        Resize(size);
        ASSERT_TRUE(GetTopWindow()) << size.width << "x" << size.height;
        EXPECT_EQ(FindBlackRow(), std::nullopt) << size.width << "x" << size.height;
    }
}

}  // namespace
}  // namespace quendrast::playtest
