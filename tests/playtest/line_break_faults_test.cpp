/*
 * Checks the finders that report where a drawn text breaks its lines badly: a particle parted from
 * its word, a break inside a word, a name or coloured term torn in two. Most cases are tables of
 * handmade lines, passed to a finder twice over: as a layout, which says how the lines broke, and
 * as the drawn texts, which say what reached the screen. `layout` in a drawn text is the index of
 * its layout, 0 throughout. Two further tests let the real text layout break the lines, so that
 * the finders are also tried on what it makes.
 */
#include "playtest/line_break_faults.h"

#include "support/host_test.h"
#include "text/phrase_breaks.h"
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
    // A `true` after a line's text says that a line feed began that line; without it the box's
    // width did. So の放送 after なるほどご近所 is a fault with the mark and none without it. The cases come
    // in near pairs that hold the finder to particles: には手 is reported, but できる is not, though it
    // begins with で, and neither is もらいました after a counter.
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
        // Fatal, because a drawing with a fault goes on to read the first entry.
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
    // As in the table above, `true` marks a break made by a line feed. The others are breaks at
    // the box's width, most of them inside a word, as in くだ／さい, or before a particle, as in
    // お便り／が届く.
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
        {u"荷物の都合で、お売り", u"できるのは"},
    };
    for (const Break& broken : breaks) {
        const std::vector<DrawnLine> lines{{broken.before}, {broken.after, broken.lineFeed}};
        std::vector<DrawnText> texts;
        for (const DrawnLine& line : lines) texts.push_back({.text = line.text, .ink = {0, 0, 10, 10}, .layout = 0});
        // The two finders share the work: the second lists only particles after a line feed, so a
        // particle parted by the box's width has to come from the first. Their results are added
        // up, and a total of one also shows that no break is reported by both.
        std::vector<TextFault> faults = FindLineBreakFaults(texts, {{lines}});
        std::ranges::move(FindParticlesAfterLineFeeds(texts, {{lines}}), std::back_inserter(faults));
        EXPECT_EQ(faults.size(), 1u) << morvo::ToUtf8(broken.before) << " / " << morvo::ToUtf8(broken.after);
    }
}

class LaidOutLineBreakFaults : public morvo::test::HostTest {};

// The box holds four characters of the default font.
TEST_F(LaidOutLineBreakFaults, AreThoseOfTheLinesThatTheLayoutMakes) {
    // Returns the descriptions and not the faults, so that nothing found refers to the layout,
    // which ends with each call. The box is 48 wide, which makes 12 for each of its four
    // characters.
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
    // ご近所 takes three of the four places, which leaves one for the particle to move up into. ご近所様
    // takes all four, so の has to begin the next line and the fault remains.
    const auto parted = find(u"ご近所様\nの放送");
    ASSERT_EQ(parted.size(), 1u);
    EXPECT_THAT(parted.front(), testing::HasSubstr("\"の放送\""));
}

class TornNames : public morvo::test::HostTest {
protected:
    TornNames() : HostTest({.locale = "ja_JP"}) {}
};

// Each line is drawn whole, in the default font, in a box as many full-width letters wide as `letters`.
TEST_F(TornNames, AreNamesAndTitlesThatALinesEndPartsWhereALineCouldHaveTakenThemWhole) {
    // Some names hold a space of their own, which the texts below may keep, drop or lose at the
    // break; the finder has to know the name in each form.
    NameList names;
    for (const char16_t* name :
         {u"密林 ラン", u"レジナルド卿", u"おかみ 千代", u"うさ美 みみ", u"ぽん太", u"ほがらかテレビ",
          u"ダジャレでポン!", u"Ran Mitsurin", u"月", u"What's Cooking: Comfort Food"}) {
        names.Add(name);
    }
    struct Drawing {
        const char* name;
        std::vector<DrawnLine> lines;
        int letters;
        const char* torn;  // as `Describe` shows it, or null
        // Compared only where `torn` is set, as a drawing without a fault is left before that
        // check.
        TextFault::Kind kind = TextFault::Kind::NameTorn;
    };
    // Two colours, so that one case can set a term's colour against another's on the two sides of
    // a break.
    constexpr int BLUE = 0xFF1955FF;
    constexpr int RED = 0xFFFF0000;
    // A break is a fault only if the whole name, with what clings to it, would have fitted one
    // line. 『ずっこけダジャレ』 is 10 letters wide and its を makes 11: torn at a width of 11, excused at
    // 10. `torn` shows the two parts with ／ at the break, along with punctuation that touches
    // them, as in うさ美／みみ。. Colour runs give a start, an end that is not included, and the colour:
    // 20 to 25 is "final" in the English line, and 3 to 9 is 放送エリアの in the Japanese one.
    const Drawing drawings[] = {
        {"a name parted at its own space",
         {{u"【出演】　レジナルド卿　密林 "}, {u"ラン　おかみ 千代　他2名"}},
         15,
         "密林 ／ラン"},
        {"a name parted inside a word", {{u"レジナルド卿　密"}, {u"林 ラン　おかみ"}}, 10, "密／林 ラン"},
        {"a break between two names", {{u"レジナルド卿　密林 ラン"}, {u"おかみ 千代　他2名"}}, 12, nullptr},
        {"a name longer than the line", {{u"密林"}, {u" ラン"}}, 3, nullptr},
        {"a name without its space, and its full stop", {{u"今年の注目はうさ美"}, {u"みみ。"}}, 9, "うさ美／みみ。"},
        {"a space of the text where the name has none", {{u"すっぽん　"}, {u"太郎です"}}, 6, nullptr},
        {"a title in its brackets", {{u"入院中に『ずっこけ"}, {u"ダジャレ』を"}}, 11, "『ずっこけ／ダジャレ』"},
        {"a title that fits without the particle that clings to it",
         {{u"入院中に『ずっこけ"}, {u"ダジャレ』を"}},
         10,
         nullptr},
        {"the same before a particle that looks as if it began a word",
         {{u"新顔の局の『ダジャレで"}, {u"ポン!』がおもしろい"}},
         10,
         nullptr},
        {"a title that the names hold", {{u"新顔の局の『ダジャレで"}, {u"ポン!』が首位"}}, 11, "『ダジャレで／ポン!』"},
        {"a title longer than the line", {{u"『イリュージョンを召し"}, {u"上がれ』、"}}, 11, nullptr},
        {"a station's name in a sentence",
         {{u"全時間帯でほがらか"}, {u"テレビが首位に立った。"}},
         11,
         "ほがらか／テレビ"},
        {"a name that the text breaks itself", {{u"レジナルド卿　密林"}, {u"ラン", true}}, 10, nullptr},
        {"a closing bracket alone past the break", {{u"局の『ダジャレでポン!"}, {u"』が"}}, 11, nullptr},
        {"an English name that lost its space to the break",
         {{u"Sir Reginald, Ran"}, {u"Mitsurin, Mama Chiyo"}},
         20,
         "Ran／Mitsurin,"},
        {"an English name that kept its space", {{u"Sir Reginald, Ran "}, {u"Mitsurin, Mama"}}, 20, "Ran ／Mitsurin,"},
        {"English words that begin with a name", {{u"Sir Reginald, Ran "}, {u"Mitsurinsky, Mama"}}, 20, nullptr},
        {"English words that end with one", {{u"Sir Reginald, Moran "}, {u"Mitsurin, Mama"}}, 20, nullptr},
        {"an English title in quotation marks", {{u"At \"Ran "}, {u"Mitsurin\"."}}, 8, "\"Ran ／Mitsurin\"."},
        {"the same, that fits a line only without them", {{u"At \"Ran "}, {u"Mitsurin\"."}}, 7, nullptr},
        // One too long for a line parts at its colon, where the words after it fit a line.
        {"a title parted after the words after its colon",
         {{u"\"What's Cooking: Comfort "}, {u"Food\" is finished!"}},
         14,
         "Comfort ／Food\""},
        {"a title parted at its colon", {{u"\"What's Cooking: "}, {u"Comfort Food\" is finished!"}}, 14, nullptr},
        {"a title whose words after its colon are longer than the line",
         {{u"\"What's Cooking: Comfort "}, {u"Food\" is finished!"}},
         6,
         nullptr},
        {"an item of the guide", {{u"▽完成品がこちら▽抜き打ち"}, {u"テスト【出演】"}}, 13, "▽抜き打ち／テスト"},
        {"an item longer than the line", {{u"▽完成品がこちら▽抜き打ち"}, {u"テスト【出演】"}}, 6, nullptr},
        // A term in colour, which the finder knows by the colour of its letters alone.
        {"a term in colour",
         {{u"Who should make the final", false, {}, {{20, 25, BLUE}}}, {u"cut?", false, {}, {{0, 3, BLUE}}}},
         14,
         "final／cut?",
         TextFault::Kind::TermTorn},
        {"a term in colour that only fits a line with the space that the break dropped",
         {{u"Who should make the final", false, {}, {{20, 25, BLUE}}}, {u"cut?", false, {}, {{0, 3, BLUE}}}},
         4,
         nullptr},
        {"two terms in colours of their own",
         {{u"Who should make the final", false, {}, {{20, 25, BLUE}}}, {u"cut?", false, {}, {{0, 3, RED}}}},
         14,
         nullptr},
        {"a Japanese term in colour",
         {{u"今年は放送エリアの", false, {}, {{3, 9, BLUE}}}, {u"拡大が目標", false, {}, {{0, 2, BLUE}}}},
         9,
         "放送エリアの／拡大",
         TextFault::Kind::TermTorn},
        {"the same in the text's own colour", {{u"今年は放送エリアの"}, {u"拡大が目標"}}, 9, nullptr},
    };
    const morvo::Font font;
    const float letter = font.MeasureRun(u"あ");
    for (const Drawing& drawing : drawings) {
        // The width is counted in measured full-width letters, so the cases hold whatever the
        // default font's size. Latin letters are narrower, so more of them fit than `letters`
        // says.
        DrawnLayout layout{.lines = drawing.lines, .lineWidth = letter * static_cast<float>(drawing.letters)};
        std::vector<DrawnText> texts;
        for (DrawnLine& line : layout.lines) {
            // Whether a name fits depends on the font of its line, so each line gets the one that
            // the box was measured with.
            line.font = font;
            texts.push_back({.text = line.text, .ink = {0, 0, 10, 10}, .layout = 0});
        }
        const std::vector<TornName> torn = FindTornNames(texts, {layout}, names);
        if (!drawing.torn) {
            // The message is built only when the expectation fails, so `front` is never called on
            // an empty list.
            EXPECT_TRUE(torn.empty()) << drawing.name << ": " << Describe(torn.front());
            continue;
        }
        ASSERT_EQ(torn.size(), 1u) << drawing.name;
        EXPECT_EQ(torn.front().fault.kind, drawing.kind) << drawing.name << ", a kind of its own";
        EXPECT_THAT(Describe(torn.front()), testing::HasSubstr(drawing.torn + std::string("\", "))) << drawing.name;
        // The fault is laid to the line after the break, the second of the two.
        EXPECT_EQ(torn.front().fault.text.text, layout.lines[1].text) << drawing.name;
    }
    // A line not drawn yet shows nothing parted, nor does a layout that breaks its lines only at line feeds.
    const std::vector<DrawnLine> lines{{u"全時間帯でほがらか", false, font}, {u"テレビが首位", false, font}};
    // These lines tear ほがらかテレビ much as the station's name in the table, at the same 11 letters.
    // Drawn whole and with that width they would be a fault, so the empty results come from what
    // each call leaves out: first the second line's text, then the width.
    EXPECT_TRUE(
        FindTornNames({{.text = lines[0].text, .layout = 0}}, {{.lines = lines, .lineWidth = 11 * letter}}, names)
            .empty());
    EXPECT_TRUE(FindTornNames({{.text = lines[0].text, .layout = 0}, {.text = lines[1].text, .layout = 0}},
                              {{.lines = lines}}, names)
                    .empty());
}

// The box holds four characters of the default font, and with no phrases known the lines break where it fills.
TEST_F(TornNames, AreFoundInTheLinesThatTheLayoutMakes) {
    // Static, because it is registered by its address, which has to stay valid after this test
    // returns.
    static morvo::NullPhraseBreaks lettersOnly;
    morvo::PhraseBreaks::Register(&lettersOnly);
    NameList names;
    names.Add(u"八亭丸");
    const auto find = [&](const char16_t* text) {
        morvo::TextLayout layout;
        layout.SetSize(48, -1);
        layout.SetText(text);
        std::vector<std::u16string> found;
        for (const TornName& torn : FindLaidOutTornNames(layout, names)) found.push_back(torn.name);
        return found;
    };
    // Filled four to a line, the text breaks as あいう八／亭丸です. The name is three letters long and
    // would have fitted a line, so it counts as torn.
    EXPECT_EQ(find(u"あいう八亭丸です"), std::vector<std::u16string>{u"八亭丸"});
    // One letter more before the name fills the first line, so the name starts the second and
    // stays whole.
    EXPECT_TRUE(find(u"あいうえ八亭丸です").empty());
}

}  // namespace
}  // namespace quendrast::playtest
