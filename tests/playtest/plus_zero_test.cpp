#include "playtest/plus_zero.h"

#include <gtest/gtest.h>

namespace quendrast::playtest {
namespace {

TEST(PlusZeros, AreGainsWhoseEveryDigitIsZero) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"+0人", true},         {u"売上ﾎﾞｰﾅｽ +0%", true}, {u"+0.0%", true},
        {u"＋０", true},         {u"+0G", true},           {u"+10人", false},
        {u"+0.5%", false},       {u"+1,000", false},       {u"+", false},
        {u"0", false},           {u"+ 0", false},          {u"Bonus +0% and +5%", true},
        {u"+5 then +0,0", true}, {u"+0,5", false},         {u"rank +0.", true},
    };
    for (const auto& [text, plusZero] : cases) {
        const morvo::desktop::DrawnText drawn{.text = text};
        EXPECT_EQ(FindPlusZeros({drawn}).size(), plusZero ? 1U : 0U) << morvo::ToUtf8(text);
    }
}

}  // namespace
}  // namespace quendrast::playtest
