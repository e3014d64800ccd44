/*
 * Checks which titles FindBareTitles reports as lacking their 『』, giving it one drawn text at a
 * time and counting what it finds.
 */
#include "playtest/bare_titles.h"

#include <gtest/gtest.h>

namespace quendrast::playtest {
namespace {

TEST(BareTitles, AreTitlesAmongWordsWithoutTheirBrackets) {
    const std::vector<std::u16string> titles = {u"ロボット探偵", u"朝の歌"};
    // Plain 「」 do not count as a title's brackets. A title alone, or beside only spaces and a
    // percentage, is not reported.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"ロボット探偵の放送結果", true},
        {u"『ロボット探偵』の放送結果", false},
        {u"「ロボット探偵」\n1,315万で出展しますか？", true},
        {u"『ロボット探偵』\n1,315万で出展しますか？", false},
        {u"ロボット探偵", false},
        {u"  ロボット探偵  12.5%", false},
        {u"今日は朝の歌と『ロボット探偵』", true},
        {u"『朝の歌』", false},
        {u"Robot Detective aired", false},
    };
    for (const auto& [text, bare] : cases) {
        const morvo::desktop::DrawnText drawn{.text = text};
        EXPECT_EQ(FindBareTitles({drawn}, titles).size(), bare ? 1U : 0U) << morvo::ToUtf8(text);
    }
}

}  // namespace
}  // namespace quendrast::playtest
