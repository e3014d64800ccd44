#include "playtest/line_break_faults.h"

#include "support/host_test.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnLine;
using morvo::desktop::DrawnText;

TEST(LineBreakFaults, AreParticlesThatALineFeedPartsFromTheWordBeforeIt) {
    struct Drawing {
        const char* name;
        std::vector<DrawnLine> lines;  // of one layout, each drawn whole
        bool fault;
    };
    const Drawing drawings[] = {
        {"after a name", {{u"なるほどご近所"}, {u"の放送が終了しました", true}}, true},
        {"after a katakana word", {{u"最新ニュース"}, {u"が届きました", true}}, true},
        {"after a Latin name", {{u"Neighbours"}, {u"の放送", true}}, true},
        {"of two characters", {{u"ご近所"}, {u"には手", true}}, true},
        {"alone on its line", {{u"ご近所"}, {u"の", true}}, true},
        {"where the box's width broke the line", {{u"なるほどご近所"}, {u"の放送"}}, false},
        {"a word that begins as a particle does", {{u"ご近所"}, {u"できる", true}}, false},
        {"a verb that begins as a particle does, after a counter", {{u"3コ"}, {u"もらいました！", true}}, false},
        {"after a title that ends in hiragana", {{u"ご近所を語ろう"}, {u"の放送が終了しました", true}}, true},
        {"after a title that ends in an exclamation mark", {{u"ダジャレでポン!"}, {u"の放送", true}}, true},
        {"a word that begins as a particle does, after a hiragana", {{u"きょうは"}, {u"とても", true}}, false},
        {"after a sentence's end", {{u"見ました。"}, {u"では次に", true}}, false},
        {"after a closing bracket, which the other check lists", {{u"『うた』"}, {u"の放送", true}}, false},
        {"in the first line", {{u"の放送"}}, false},
    };
    for (const Drawing& drawing : drawings) {
        std::vector<DrawnText> texts;
        for (const DrawnLine& line : drawing.lines)
            texts.push_back({.text = line.text, .ink = {0, 0, 10, 10}, .layout = 0});
        const auto faults = FindParticlesAfterLineFeeds(texts, {{drawing.lines}});
        ASSERT_EQ(faults.size(), drawing.fault ? 1u : 0u) << drawing.name;
        if (drawing.fault) {
            EXPECT_THAT(Describe(faults.front()),
                        testing::EndsWith("\" at a line break of the text, apart from its word"))
                << drawing.name;
        }
    }
    // A line that was never drawn shows nothing.
    EXPECT_TRUE(
        FindParticlesAfterLineFeeds({{.text = u"ご近所", .layout = 0}}, {{{{u"ご近所"}, {u"の放送", true}}}}).empty());
}

// Each break as a reader of Japanese met it in play, and marked it wrong: the finder lists every one.
TEST(LineBreakFaults, AreEachBreakThatAReaderMarkedWrong) {
    struct Break {
        std::u16string before, after;
        bool lineFeed = false;
    };
    const Break breaks[] = {
        {u"今年のアイデア", u"賞は何か"},
        {u"もっと努力してくだ", u"さい"},
        {u"頑張ってくだ", u"さい。"},
        {u"『キャンプは何問?』が受賞しま", u"した！"},
        {u"「こんな番組が見たい」で", u"すって。"},
        {u"ダジャレでポン!", u"の放送が終了しました", true},
        {u"キャンプは何問?", u"の放送が終了しました", true},
        {u"テレビアワードが3月に開か", u"れる。"},
        {u"傑作の組", u"合せを探しましょう"},
        {u"おもしろさを中心", u"にすべての品質を"},
        {u"おもしろさを中心にすべて", u"の品質を高めましょう"},
        {u"夜の密林", u"ラン"},
        {u"ロケハンを実行すると新しいお便り", u"が届くかもしれません。"},
    };
    for (const Break& broken : breaks) {
        const std::vector<DrawnLine> lines{{broken.before}, {broken.after, broken.lineFeed}};
        std::vector<DrawnText> texts;
        for (const DrawnLine& line : lines) texts.push_back({.text = line.text, .ink = {0, 0, 10, 10}, .layout = 0});
        std::vector<TextFault> faults = FindLineBreakFaults(texts, {{lines}});
        std::ranges::move(FindParticlesAfterLineFeeds(texts, {{lines}}), std::back_inserter(faults));
        EXPECT_EQ(faults.size(), 1u) << morvo::ToUtf8(broken.before) << " / " << morvo::ToUtf8(broken.after);
    }
}

class LaidOutLineBreakFaults : public morvo::test::HostTest {};

// The box holds four characters of the default font.
TEST_F(LaidOutLineBreakFaults, AreThoseOfTheLinesThatTheLayoutMakes) {
    const auto find = [](const char16_t* text) {
        morvo::TextLayout layout;
        layout.SetSize(48, -1);
        layout.SetText(text);
        std::vector<std::string> found;
        for (const TextFault& fault : FindLaidOutLineBreakFaults(layout)) found.push_back(Describe(fault));
        return found;
    };
    EXPECT_TRUE(find(u"あいうです…").empty()) << "the layout keeps two letters on the last line";
    EXPECT_TRUE(find(u"ご近所\nの放送").empty()) << "and the particle with its name where the line has room";
    const auto parted = find(u"ご近所様\nの放送");
    ASSERT_EQ(parted.size(), 1u);
    EXPECT_THAT(parted.front(), testing::HasSubstr("\"の放送\""));
}

}  // namespace
}  // namespace quendrast::playtest
