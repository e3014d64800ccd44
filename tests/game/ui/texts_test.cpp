/*
 * Checks the texts that forms show for numbers and money, the choice of a font size, and the
 * curves used for movement and colour. Money depends on the shared Config::LANGUAGE, so each
 * language has a fixture that sets it; the number and curve tests need no host.
 */
#include <gmock/gmock.h>

#include "core/config.h"
#include "game/ui/gutil.h"
#include "game/ui/my_form_base.h"
#include "graphics/graphics.h"
#include "support/host_test.h"
#include "text/language.h"

namespace quendrast {
namespace {

// The constructor's body runs after that of HostTest, so this choice replaces any language set
// there.
struct JapaneseTextsTest : morvo::test::HostTest {
    JapaneseTextsTest() { Config::LANGUAGE = Language::JAPANESE; }
};

struct EnglishTextsTest : morvo::test::HostTest {
    EnglishTextsTest() { Config::LANGUAGE = Language::ENGLISH; }
};

TEST(NumberTextsTest, CommasSeparateThousands) {
    EXPECT_EQ(MyFormBase::Comma(999), u"999");
    // The sign must not count as a digit, or a comma would follow it.
    EXPECT_EQ(MyFormBase::Comma(-100), u"-100");
    EXPECT_EQ(MyFormBase::Comma(-1'234'567), u"-1,234,567");
    // The smallest 64-bit value has no positive counterpart, so it cannot simply be negated before
    // its digits are grouped.
    EXPECT_EQ(MyFormBase::Comma(INT64_MIN), u"-9,223,372,036,854,775,808");
    EXPECT_EQ(MyFormBase::UNI(u"人", 12345, false), u"12345人");
}

TEST_F(JapaneseTextsTest, MoneyIsGroupedInLargeUnits) {
    // Amounts count in 万, and 10,000 of them make one 億. So 50,123 is 5億 and 123万: the filled form
    // pads the lower group to 0123, while the omitted form drops the padding and any group that is
    // zero, except when the whole amount is 0.
    const struct {
        std::int64_t amount;
        String filled, omitted;
    } cases[] = {
        {0, u"0万", u"0万"},
        {9999, u"9999万", u"9999万"},
        {50'123, u"5億0123万", u"5億123万"},
        {50'000, u"5億0000万", u"5億"},
        {100'000'000, u"1兆0000億0000万", u"1兆"},
        {100'000'012, u"1兆0000億0012万", u"1兆12万"},
    };
    for (const auto& [amount, filled, omitted] : cases) {
        EXPECT_EQ(MyFormBase::YENU(amount), filled);
        EXPECT_EQ(MyFormBase::YENU(amount, true), omitted);
    }
    EXPECT_EQ(MyFormBase::YEN(12345), u"12,345万");
    EXPECT_EQ(MyFormBase::YEN(u"\\", 500), u"\\500");
}

TEST_F(EnglishTextsTest, MoneyIsGoldWhateverTheUnit) {
    EXPECT_EQ(MyFormBase::YEN(12345), u"12,345G");
    EXPECT_EQ(MyFormBase::YEN(u"\\", 500), u"500G");
}

TEST_F(EnglishTextsTest, TextShrinksToTheLargestSizeThatFits) {
    Graphics g;
    const String text = u"Programme of the year";
    // The exact width at size 8, so 8 is the largest size that fits.
    const int width = g.StringWidth(MyFormBase::LF(u"8"), text);

    const TextFormat shrunk = MyFormBase::LF(u"12,+3,+9", g, text, width);
    EXPECT_EQ(shrunk.GetFont(), 8);
    EXPECT_EQ(shrunk.GetX(10), 13);
    // The same format gives 19 at full size, which is 10 plus the 9 in the format, and less once
    // the text has shrunk. With no width to fit, the last case ends at size 2.
    EXPECT_EQ(shrunk.GetY(10), 12);
    EXPECT_EQ(MyFormBase::LF(u"12,+3,+9", g, text, 1000).GetY(10), 19);
    EXPECT_EQ(MyFormBase::LF(std::nullopt, g, text, 0).GetFont(), 2);
}

TEST(CurvesTest, ThrowsAndArcsComeBackToTheGround) {
    // Ten frames count from 0 to 9, so the throw lands on frame 9, and the frame after it stays on
    // the ground.
    const FixedArray<float, 11> heights{0, 4, 7, 9, 10, 10, 9, 7, 4, 0, 0};
    for (int frame = 0; frame < heights.Size(); frame++)
        EXPECT_EQ(GUtil::GetParabolaValue(10, 10, frame), heights[frame]);
    EXPECT_EQ(GUtil::GetParabolaValue(10, 3, 1), 0);
    EXPECT_EQ(GUtil::GetYamanariH(10, 20, 8, 0), 8);
    EXPECT_EQ(GUtil::GetYamanariH(20, 20, 8, 0), 0);
}

TEST(CurvesTest, HueRunsThroughThePrimaries) {
    EXPECT_EQ(GUtil::Hsv2rgb(0, 1, 1), 0xFF0000);
    // The mask drops the two lowest bits of blue, which allows for rounding; the next line does
    // the same for red.
    EXPECT_EQ(GUtil::Hsv2rgb(120, 1, 1) & 0xFFFFFC, 0x00FF00);
    EXPECT_EQ(GUtil::Hsv2rgb(240, 1, 1) & 0xFCFFFF, 0x0000FF);
    EXPECT_EQ(GUtil::Hsv2rgb(360, 1, 1), 0xFF0000);
    EXPECT_EQ(GUtil::Hsv2rgb(400, 2, -1), 0);
}

}  // namespace
}  // namespace quendrast
