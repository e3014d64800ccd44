/*
 * Checks the labels that text calls hand over, by number, place and width, instead of looking at
 * pixels. Labels() paints one frame with the given calls and returns the texts recorded for it.
 * Positions in the labels are device pixels, so they include the scale of the Graphics, while
 * widths measured through the Graphics do not.
 */
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

// Japanese, so that no text is translated or shrunk.
class TextDrawingTest : public DeviceTest {
protected:
    TextDrawingTest() : DeviceTest({.locale = "ja_JP"}) {}

    const std::vector<desktop::DrawnText>& Labels(const std::function<void(Graphics&)>& draw) {
        PaintFrame([&] {
            draw(*Canvas::GetInstance().BeginPaint());
            Canvas::GetInstance().EndPaint();
        });
        return GetTexts();
    }
};

TEST_F(TextDrawingTest, AStringIsAnchoredAndScaled) {
    float width = 0;
    const auto& labels = Labels([&](Graphics& g) {
        g.Scale(200);
        FontScope font(g, 12);
        width = g.StringWidthF(u"あいう");
        g.DrawString(u"あいう", 100, 50, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
    });
    ASSERT_EQ(labels.size(), 1u);
    // Both axes are doubled by the scale. The text ends at x 100, and with a 12 pixel font centred
    // on y 50 its top is 50 - 6 = 44 before scaling.
    EXPECT_NEAR(labels[0].x, 2 * (100 - width), 1);
    EXPECT_NEAR(labels[0].y, 2 * (50 - 6), 1);
    EXPECT_NEAR(labels[0].width, 2 * width, 2);
}

TEST_F(TextDrawingTest, OutlinesAndShadowsAreCopiesUnderTheText) {
    const OutlineScope outline(2, 0);
    // Taken as a copy, because Labels returns a reference and is called again below for another
    // frame.
    const auto bold = Labels([](Graphics& g) { g.DrawStringBold(u"a", 10, 10, Graphics::RED); });
    // Eight outline copies come before the text itself, the first of them 2 to the left and 2 up.
    ASSERT_EQ(bold.size(), 9u);
    EXPECT_EQ(bold.front().x, bold.back().x - 2);
    EXPECT_EQ(bold.front().y, bold.back().y - 2);

    const auto shadowed =
        Labels([](Graphics& g) { g.DrawTextShadow(u"a", 10, 10, 50, Graphics::RED, Graphics::ANCHOR_TOP); });
    ASSERT_EQ(shadowed.size(), 4u);
    EXPECT_EQ(shadowed.front().x, shadowed.back().x + 2);
    EXPECT_EQ(shadowed.front().y, shadowed.back().y);
}

TEST_F(TextDrawingTest, ACentredTextShrinksIntoItsBox) {
    const auto& labels = Labels([](Graphics& g) {
        FontScope font(g, 12);
        // Five full-width characters at size 12 need about 60 pixels, so they have to shrink to
        // fit 40. The label then starts at 100 - 40 = 60.
        const float width = g.DrawText(u"あいうえお", 100, 20, -40, Graphics::ANCHOR_MIDDLE);
        EXPECT_THAT(width, testing::AllOf(testing::Le(40), testing::Gt(30)));
        // The smaller size was for this one text, and the font in use stays at 12.
        EXPECT_EQ(g.GetFont().usedSize_, 12);
    });
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].x, 60, 1);
}

}  // namespace
}  // namespace morvo::test
