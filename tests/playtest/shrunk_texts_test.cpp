/*
 * Checks that the finder reports a layout whose letters were drawn smaller than asked, and reports
 * it once however many texts share it.
 */
#include "playtest/shrunk_texts.h"

#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnText;

TEST(ShrunkTexts, AreThoseOfLayoutsThatDrewSmallerLettersThanAskedOnceALayout) {
    const std::vector<DrawnLayout> layouts{{.askedHeight = 12, .drawnHeight = 12},
                                           {.askedHeight = 12, .drawnHeight = 9},
                                           {.askedHeight = 12, .drawnHeight = -1}};
    // Each text points to a layout by index. Only "shrunk" is to be reported: "its second" shares
    // its layout, "empty" has a drawn height of -1, and -1 and 7 lie outside the three layouts.
    const std::vector<DrawnText> texts{{.text = u"fits", .layout = 0},       {.text = u"shrunk", .layout = 1},
                                       {.text = u"its second", .layout = 1}, {.text = u"empty", .layout = 2},
                                       {.text = u"no layout", .layout = -1}, {.text = u"gone", .layout = 7}};
    const auto faults = FindShrunkTexts(texts, layouts);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(Describe(faults.front()),
                testing::AllOf(testing::StartsWith("\"shrunk\""),
                               testing::EndsWith("is shrunk to fit its box, from letters 12 high to 9")));
}

}  // namespace
}  // namespace quendrast::playtest
