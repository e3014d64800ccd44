#include <algorithm>

#include "desktop/window/events.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/my_form_base.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

struct Span {
    int left = -1;
    int right = -1;  // the last column
    bool IsEmpty() const { return left < 0; }
};

class TopBarTest : public PlayedGameTest {
protected:
    TopBarTest() : PlayedGameTest("en_US", /*pixels=*/true) {}

    // The columns, in the rows from `top` to `bottom`, that look different with other research points. The points
    // change back and forth within one frame's distance, so that the map behind them has no time to move.
    Span ColumnsOfThePoints(int top, int bottom) {
        SaveInt(SAVEI_POINT) = 111;
        RunFrames(1);
        const host::Bitmap ones = ReadScreen();
        SaveInt(SAVEI_POINT) = 888;
        RunFrames(1);
        const host::Bitmap eights = ReadScreen();
        Span span;
        for (int y = top; y < std::min(bottom, ones.height); y++) {
            for (int x = ones.width / 2; x < ones.width; x++) {
                if (ones.FromTop(x, y) == eights.FromTop(x, y)) continue;
                if (span.IsEmpty() || x < span.left) span.left = x;
                span.right = std::max(span.right, x);
            }
        }
        return span;
    }
};

// The right end of the bar, where the money and the research points are, is the first to leave a wide window.
TEST_F(TopBarTest, KeepsItsFiguresInsideTheWindowAtEverySize) {
    Play("scene midgame");
    for (const desktop::Size size : {desktop::Size{300, 450}, {480, 720}, {900, 500}, {1200, 700}}) {
        Resize(size);
        const float unit = static_cast<float>(size.height) / GameView::GetInstance().GetGameHeight();
        const String money = MyFormBase::YEN(Game().GetMoney(), MyFormBase::LT(u"万円"));
        const auto label = std::ranges::find(GetTexts(), money, &desktop::DrawnText::text);
        ASSERT_NE(label, GetTexts().end()) << size.width;
        EXPECT_GE(label->x, 0) << size.width;
        EXPECT_LE(label->x + label->width, static_cast<float>(size.width)) << size.width;

        // Three digits and the box's frame to the right of them.
        const Span points = ColumnsOfThePoints(ToInt(GameForm::TOP_BAR_HEIGHT * unit), ToInt(60 * unit));
        ASSERT_FALSE(points.IsEmpty()) << size.width;
        EXPECT_GT(points.right - points.left, ToInt(12 * unit)) << size.width;
        EXPECT_LT(points.right, size.width - ToInt(2 * unit)) << size.width;
    }
}

}  // namespace
}  // namespace quendrast::playtest
