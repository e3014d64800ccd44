#include "text/text_layout.h"

#include <span>

#include "graphics/scopes.h"
#include "support/form_app.h"
#include "text/balloon.h"
#include "text/kept_names.h"
#include "text/language.h"
#include "text/layout/balloon_clip.h"
#include "text/phrase_breaks.h"
#include "text/text_contents.h"

namespace morvo::test {
namespace {

using testing::ElementsAre;

// In the Japanese font a Latin letter is 6 wide and every other character 12.
class TextLayoutTest : public FormAppTest {
protected:
    explicit TextLayoutTest(const char* locale = "ja_JP") : FormAppTest({.pixels = true, .locale = locale}) {}
    void SetUp() override { Boot(); }

    static TextLayout Lay(const String& text, float width = -1, float height = -1) {
        TextLayout layout;
        layout.SetSize(width, height);
        layout.SetText(text);
        return layout;
    }

    // Each block as "x,y text".
    static std::vector<std::string> Describe(const TextLayout& layout) {
        std::vector<std::string> blocks;
        for (const auto& block : layout.GetTextBlocks()) {
            blocks.push_back(ToUtf8(Concat(block.x_, u",", block.y_, u" ", block.text_)));
        }
        return blocks;
    }

    static std::vector<String> GetRuns(const TextLayout& layout) {
        std::vector<String> runs;
        for (const auto& block : layout.GetTextBlocks()) runs.push_back(block.text_);
        return runs;
    }

    // A text, the width of its box, and the lines that it should be laid out in.
    struct LinesCase {
        String text;
        float width;
        std::vector<String> lines;
    };
    static void ExpectLines(std::span<const LinesCase> cases) {
        for (const LinesCase& test : cases) {
            EXPECT_EQ(GetLines(Lay(test.text, test.width)), test.lines) << ToUtf8(test.text) << " in " << test.width;
        }
    }

    // The text of each line, joined over its runs.
    static std::vector<String> GetLines(const TextLayout& layout) {
        std::vector<String> lines;
        std::optional<float> lineY;
        for (const auto& block : layout.GetTextBlocks()) {
            if (block.y_ != lineY) lines.emplace_back();
            lineY = block.y_;
            lines.back() += block.isPictograph_ ? u"#" : block.text_;
        }
        return lines;
    }
};

// Lines that break between letters wherever the marks let them, as with no dictionary of phrases.
struct LetterBreaksTest : TextLayoutTest {
    void SetUp() override {
        TextLayoutTest::SetUp();
        static NullPhraseBreaks noPhrases;  // outlives the host, which may lay out text as it goes
        PhraseBreaks::Register(&noPhrases);
    }
};

struct EnglishLayoutTest : TextLayoutTest {
    EnglishLayoutTest() : TextLayoutTest("en_US") {}
};

TEST_F(LetterBreaksTest, PlacesRunsByTheirMarkup) {
    EXPECT_THAT(Describe(Lay(u"あいうえお", 40)), ElementsAre("0,0 あいう", "0,12 えお"));
    EXPECT_THAT(Describe(Lay(u"a<si=1>b</si>c<br>d")), ElementsAre("0,6 a", "6,0 b", "18,6 c", "0,24 d"));
    EXPECT_THAT(Describe(Lay(u"<po=cm>あ\nいう", 100, 60)), ElementsAre("44,18 あ", "38,30 いう"));
    EXPECT_THAT(Describe(Lay(u"<po=center>あ", 100, 60)), ElementsAre("88,0 あ"));
    EXPECT_THAT(Describe(Lay(u"<po=b>あ\nい", 100, 12)), ElementsAre("0,0 あ", "0,12 い"));
    EXPECT_THAT(Describe(Lay(u"<ff>あ<FF><ff>い<ff>", 100, 36)), ElementsAre("0,0 あ", "0,36 い"));
    EXPECT_THAT(Describe(Lay(u"あ<ff>い")), ElementsAre("0,0 あ", "0,24 い"));
    EXPECT_THAT(Describe(Lay(u"<b>1<2")), ElementsAre("0,0 <b>1<2"));
    EXPECT_EQ(GetRuns(Lay(u"<" + String(32, u'x') + u">"))[0].front(), u'x');
    EXPECT_EQ(Lay(u"").GetHeight(), 0);
}

TEST_F(TextLayoutTest, ReadsColoursInEitherNotationAndSurvivesNonsense) {
    const std::pair<String, unsigned> cases[] = {
        {u"3366ff", 0xFF3366FF}, {u"25,825,255", 0xFF1B39FF}, {u"1, x, 3", 0xFF010003}, {u"red", 0xFF000000}};
    for (const auto& [value, color] : cases) {
        EXPECT_EQ(unsigned(Lay(Concat(u"<co=", value, u">a")).GetTextBlocks()[0].color_), color);
    }
    Paint([](Graphics& g) { g.DrawString2(u"<st=9><si=-4>a</si><pic=><pic=none,x>b", 0, 0); });
    EXPECT_THAT(GetLabels(), ElementsAre(u"a", u"b"));
    EXPECT_EQ(TextLayout::RemoveTag(u"<co=1,2,3>a</co><br><pic=b,-1><btn=1>"), u"a<btn=1>");
}

// A box of four full-width characters. The full stop, the bracket and the small kana that would begin a line take
// the character before them along, or hang past the box where its owner leaves room.
TEST_F(LetterBreaksTest, KeepsClosingMarksOffTheStartOfALineAndOpeningOnesOffItsEnd) {
    struct Case {
        String text;
        float hangingRoom;
        std::vector<String> lines;
    };
    const Case cases[] = {
        {u"あいうえ。かき", 0, {u"あいう", u"え。かき"}},
        {u"あいうえ、かき", 0, {u"あいう", u"え、かき"}},
        {u"あいうえ」かき", 0, {u"あいう", u"え」かき"}},
        {u"あいうえ）かき", 0, {u"あいう", u"え）かき"}},
        {u"あいうえーかき", 0, {u"あいう", u"えーかき"}},
        {u"あいうえ～かき", 0, {u"あいう", u"え～かき"}},
        {u"あいうえっかき", 0, {u"あいう", u"えっかき"}},
        {u"あいうえャかき", 0, {u"あいう", u"えャかき"}},
        {u"あいうえ々かき", 0, {u"あいう", u"え々かき"}},
        {u"あいうえ！かき", 0, {u"あいう", u"え！かき"}},
        {u"あいうえ!かき", 0, {u"あいう", u"え!かき"}},
        {u"あいうえ?かき", 0, {u"あいう", u"え?かき"}},
        {u"あいうえ)かき", 0, {u"あいう", u"え)かき"}},
        // Half-width katakana and their marks are 6 wide.
        {u"ｱｲｳｴｵｶｷｸ｡かき", 0, {u"ｱｲｳｴｵｶｷ", u"ｸ｡かき"}},
        {u"ｱｲｳｴｵｶｷｸｰかき", 0, {u"ｱｲｳｴｵｶｷ", u"ｸｰかき"}},
        {u"ｱｲｳｴｵｶｷｸｯかき", 0, {u"ｱｲｳｴｵｶｷ", u"ｸｯかき"}},
        {u"ｱｲｳｴｵｶｷ｢ｸ｣", 0, {u"ｱｲｳｴｵｶｷ", u"｢ｸ｣"}},
        // A full stop, a comma or a closing bracket hangs where the room holds its ink, which for a full stop is
        // less than half of its cell; only one hangs from a line, and never a mark of another kind.
        {u"あいうえ。かき", 12, {u"あいうえ。", u"かき"}},
        {u"あいうえ。かき", 5, {u"あいうえ。", u"かき"}},
        {u"あいうえ。かき", 4, {u"あいう", u"え。かき"}},
        {u"あいうえ、かき", 4, {u"あいうえ、", u"かき"}},
        {u"あいうえ」かき", 5, {u"あいう", u"え」かき"}},
        {u"あいうえ」かき", 6, {u"あいうえ」", u"かき"}},
        {u"ｱｲｳｴｵｶｷｸ｡", 3, {u"ｱｲｳｴｵｶｷｸ｡"}},
        {u"あいうえ。」", 12, {u"あい", u"うえ。」"}},
        // The ASCII brackets hang as their full-width twins do.
        {u"あいうえ)かき", 6, {u"あいうえ)", u"かき"}},
        {u"あいうえ}かき", 6, {u"あいうえ}", u"かき"}},
        {u"あいうえーかき", 12, {u"あいう", u"えーかき"}},
        {u"あいうえっかき", 12, {u"あいう", u"えっかき"}},
        {u"あいうえ！かき", 12, {u"あいう", u"え！かき"}},
        // Two closing marks in a row go down with the character before them, and no more than two go down.
        {u"あいうえ。」", 0, {u"あい", u"うえ。」"}},
        {u"あいう。」", 0, {u"あ", u"いう。」"}},
        {u"あいっ。」", 0, {u"あいっ。", u"」"}},
        // An opening bracket goes down to what it opens, also two of them.
        {u"あいう「え」", 0, {u"あいう", u"「え」"}},
        {u"あい「『う』", 0, {u"あい", u"「『う』"}},
        // A line of nothing but closing marks, or a box too narrow to give one up, breaks where it fills.
        {u"。。。。。", 0, {u"。。。。", u"。"}},
        {u"ーーーーー", 0, {u"ーーーー", u"ー"}},
        // Nor does a paragraph end on a line of one character besides its closing marks.
        {u"あいうえお", 0, {u"あいう", u"えお"}},
        {u"あいうえおかきく<pic=dot>", 0, {u"あいうえ", u"おかき", u"く#"}},
        {u"あいうえ<co=ff0000>お</co>\nかきくけこ。", 0, {u"あいう", u"えお", u"かきく", u"けこ。"}},
        {u"あいうえお。", 0, {u"あいう", u"えお。"}},
        {u"あいうえ。", 0, {u"あい", u"うえ。"}},
        {u"あいうえ！」", 0, {u"あい", u"うえ！」"}},
        // Also where a closing bracket hangs and the mark after it does not, as 「…召し上がれ』、」 would.
        {u"あいうえ』、", 12, {u"あい", u"うえ』、"}},
        {u"あいうえ』、\nかき", 12, {u"あい", u"うえ』、", u"かき"}},
        // An ellipsis is no letter of the last line either, though a line may begin with it.
        {u"あいうです…", 0, {u"あいう", u"です…"}},
        {u"あいうです……", 0, {u"あいう", u"です……"}},
        {u"あいうえ……かき", 0, {u"あいうえ", u"……かき"}},
        // Two ellipses are one mark.
        {u"あいう……かき", 0, {u"あいう", u"……かき"}},
        {u"あいう‥‥かき", 0, {u"あいう", u"‥‥かき"}},
        {u"あいうえ。", 5, {u"あいうえ。"}},
        // A picture goes down like a character; a line break keeps the marks where the writer put them.
        {u"あいう<pic=dot>。", 0, {u"あい", u"う#。"}},
        {u"あい「\n」う", 0, {u"あい「", u"」う"}},
        // A particle stays with the closing bracket before it: the bracket and the character before it go down with it,
        // also from a bracket that hangs; where they cannot, the line breaks where it fills.
        {u"あいう』のかきくけ", 0, {u"あい", u"う』のか", u"きくけ"}},
        {u"あいうえ』のかき", 12, {u"あいう", u"え』の", u"かき"}},
        {u"あいう」がかきくけ", 0, {u"あい", u"う」がか", u"きくけ"}},
        {u"あいう』からきくけ", 0, {u"あい", u"う』から", u"きくけ"}},
        {u"あいう』まできくけ", 0, {u"あい", u"う』まで", u"きくけ"}},
        {u"あいうえのかき", 0, {u"あいうえ", u"のかき"}},
        {u"あ『う』のかきくけ", 0, {u"あ『う』", u"のかき", u"くけ"}},
        // So does a line feed after the bracket, where the particle fits on the bracket's line.
        {u"『あい』\nが手に", 0, {u"『あい』", u"が手に"}},
        {u"『あ』\nが手に", 0, {u"『あ』が", u"手に"}},
        {u"『あ』\nには手", 0, {u"『あ』", u"には手"}},  // no room for both, and never half of it
        {u"『』\nには手", 0, {u"『』には", u"手"}},
        {u"あ\nが手に", 0, {u"あが", u"手に"}},
        // And a line feed after a name or a noun, but not before a word that begins as a particle does.
        {u"ご近所\nの放送", 0, {u"ご近所の", u"放送"}},
        {u"ニュス\nが届く", 0, {u"ニュスが", u"届く"}},
        {u"ニュース\nが届く", 0, {u"ニュース", u"が届く"}},
        {u"ご近所\nできる", 0, {u"ご近所", u"できる"}},
        // A mark after a change of colour takes the character before the tag along.
        {u"<co=ff0000>あいうえ</co>。かき", 0, {u"あいう", u"え。かき"}},
        // Whatever is put into the text, a name among it.
        {TextLayout::Replace(u"<0>、どうもね", u"ご近所様"), 0, {u"ご近所", u"様、どう", u"もね"}},
    };
    TextLayout::AddPictograph(u"dot", MakeSeb({{{CORAL, 10, 10}}}), 0, 0, 0, 0, 2, 100, false);
    for (const Case& test : cases) {
        TextLayout layout;
        layout.SetSize(48, -1);
        layout.SetHangingRoom(test.hangingRoom);
        layout.SetText(test.text);
        EXPECT_EQ(GetLines(layout), test.lines) << ToUtf8(test.text) << " with room " << test.hangingRoom;
    }
}

// A particle that a line feed parts from the words before it goes up to them where their line has room, whatever
// they end in, as the titles that the game makes end in any letter; what begins a sentence stays down.
TEST_F(LetterBreaksTest, KeepsAParticleAfterALineFeedWithTheWordsBeforeIt) {
    struct Case {
        String text;
        std::vector<String> lines;
    };
    const Case cases[] = {
        {u"ご近所を語ろう\nの放送が終了しました", {u"ご近所を語ろうの", u"放送が終了しました"}},
        {u"ダジャレでポン!\nの放送が終了しました", {u"ダジャレでポン!の", u"放送が終了しました"}},
        {u"キャンプは何問?\nの放送が終了しました", {u"キャンプは何問?の", u"放送が終了しました"}},
        {u"キャンプは何問？\nが受賞", {u"キャンプは何問？が", u"受賞"}},
        {u"『ご近所を語ろう』\nが手に入りました", {u"『ご近所を語ろう』が", u"手に入りました"}},
        {u"うたおう\nには手", {u"うたおうには", u"手"}},
        // A word that begins as a particle does, and a sentence, stay where the writer put them.
        {u"ご近所を語ろう\nできる", {u"ご近所を語ろう", u"できる"}},
        {u"すごい！\nでも、", {u"すごい！", u"でも、"}},
        {u"5秒前！\nでは本番", {u"5秒前！", u"では本番"}},
        {u"必要です。\nでは本番", {u"必要です。", u"では本番"}},
        {u"必要です。\nの放送", {u"必要です。", u"の放送"}},
        // And where the line has no room, the particle begins the next.
        {u"ご近所を語ろうかしら\nの放送", {u"ご近所を語ろうかしら", u"の放送"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(GetLines(Lay(test.text, 120)), test.lines) << ToUtf8(test.text);
    }
}

// With the dictionary's phrases a line breaks between them wherever the phrase fits a line, and between letters only
// where it does not. A name that the game puts together is one word, and a verb keeps its ending.
TEST_F(TextLayoutTest, BreaksBetweenPhrasesWhereThePhraseFits) {
    const LinesCase cases[] = {
        {u"新しいお便りはありません。\nロケハンを実行すると新しいお便りが届くかもしれません。",
         132,
         {u"新しいお便りは", u"ありません。", u"ロケハンを実行すると", u"新しいお便りが届く", u"かもしれません。"}},
        {u"ランクが上がると中心に置けます", 84, {u"ランクが", u"上がると中心に", u"置けます"}},
        {u"すべての品質が上がります", 84, {u"すべての品質が", u"上がります"}},
        {u"密林ランの放送が終了しました", 84, {u"密林ランの", u"放送が", u"終了しました"}},
        {u"アイデア賞は『ご近所』です", 84, {u"アイデア賞は", u"『ご近所』です"}},
        {u"二度と受賞しないよう努力してください", 120, {u"二度と受賞しないよう", u"努力してください"}},
        {u"また来年を目指して頑張ってください。", 132, {u"また来年を目指して", u"頑張ってください。"}},
        {u"『キャンプは何問?』が受賞しました！", 132, {u"『キャンプは何問?』が", u"受賞しました！"}},
        {u"「こんな番組が見たい」ですって。", 132, {u"「こんな番組が", u"見たい」ですって。"}},
        {u"テレビアワードが3月に開かれる。", 120, {u"テレビアワードが", u"3月に開かれる。"}},
        {u"傑作の組合せを探しましょう。", 96, {u"傑作の組合せを", u"探しましょう。"}},
        // A verb with できる is one word, as お売りできる is.
        {u"荷物の都合で、お売りできるのは", 156, {u"荷物の都合で、", u"お売りできるのは"}},
        // Each item of a TV guide begins at its ▽ and goes down whole where it fits.
        {u"▽完成品がこちら▽抜き打ちテスト【出演】", 160, {u"▽完成品がこちら", u"▽抜き打ちテスト【出演】"}},
        {u"▽抜き打ちテスト▽完成品がこちら", 60, {u"▽抜き打ち", u"テスト", u"▽完成品が", u"こちら"}},
        // A phrase longer than the line breaks between its letters, the marks' rules holding.
        {u"イリュージョンを召し上がれ", 60, {u"イリュー", u"ジョンを", u"召し上がれ"}},
    };
    ExpectLines(cases);

    // A fan letter's first paragraph in its window: the title is longer than the line, and parts after its particle
    // rather than inside its verb.
    TextLayout letter;
    letter.SetSize(170, -1);
    letter.SetHangingRoom(7);
    letter.SetText(u"『イリュージョンを召し上がれ』、\nあんな発想はどこから");
    EXPECT_THAT(GetLines(letter), ElementsAre(u"『イリュージョンを", u"召し上がれ』、", u"あんな発想はどこから"));

    // Where the phrases would take the text past its box and the letters would not, the letters win.
    const String talk = u"ワンダーワールド・マックス放送スペシャルの売上が\n維持費を下回りました。";
    TextLayout box;
    box.SetLineSpace(4);
    box.SetSize(172, 44);  // three lines
    box.SetText(talk);
    EXPECT_THAT(GetLines(box),
                ElementsAre(u"ワンダーワールド・マックス放", u"送スペシャルの売上が", u"維持費を下回りました。"));
    box.SetSize(172, -1);
    box.SetText(talk);
    EXPECT_EQ(GetLines(box).size(), 4u) << "a box that grows to its text";
}

// The names that the game knows, as its own registry finds them in a text.
class FakeKeptNames : public NullKeptNames {
public:
    explicit FakeKeptNames(std::vector<String> names) : names_(std::move(names)) {}
    Array<Span> FindNames(StringView text) override {
        Array<Span> spans;
        for (const String& name : names_) {
            for (std::size_t at = text.find(name); at != StringView::npos; at = text.find(name, at + 1))
                spans.Add({static_cast<int>(at), Length(name)});
        }
        return spans;
    }

private:
    std::vector<String> names_;
};

// A name goes down whole where it fits on a line, and so does a title in brackets: the line breaks before it rather
// than at a phrase inside it, also at a name's own space. A title longer than the line parts after a particle.
TEST_F(TextLayoutTest, KeepsNamesAndTitlesWholeWhereTheyFit) {
    FakeKeptNames names({u"密林 ラン", u"おかみ 千代", u"たこ八亭 丸", u"ぽん太", u"ほがらかテレビ", u"朝倉 はるか"});
    KeptNames::Register(&names);
    const LinesCase cases[] = {
        // The cast in the TV guide, where the line could end before the name.
        {u"【出演】　レジナルド卿　密林 ラン　おかみ 千代",
         176,
         {u"【出演】　レジナルド卿　", u"密林 ラン　おかみ 千代"}},
        {u"【出演】　たこ八亭 丸　ぽん太　他2名", 120, {u"【出演】　", u"たこ八亭 丸　", u"ぽん太　他2名"}},
        {u"【出演】　うさぎ　ぽん太　他2名", 120, {u"【出演】　うさぎ　", u"ぽん太　他2名"}},
        {u"今年の注目は朝倉 はるか。", 120, {u"今年の注目は", u"朝倉 はるか。"}},
        // The station's name in the news, and titles in it and in a letter.
        {u"市内の全時間帯でほがらかテレビが\n首位に立った。",
         144,
         {u"市内の全時間帯で", u"ほがらかテレビが", u"首位に立った。"}},
        {u"新顔の局の『ダジャレでポン!』が\n視聴率5%を記録した。",
         138,
         {u"新顔の局の", u"『ダジャレでポン!』が", u"視聴率5%を記録した。"}},
        {u"入院中に『ずっこけダジャレ』を\n見て、", 138, {u"入院中に", u"『ずっこけダジャレ』を", u"見て、"}},
        {u"『ケーキを召し上がれ』、\nあんな", 84, {u"『ケーキを", u"召し上がれ』、", u"あんな"}},
        // A title that fits a line only without the particle that it keeps parts where its line fills.
        {u"大手の『ダジャレでポン!』が", 120, {u"大手の『ダジャレで", u"ポン!』が"}},
        {u"あのね『ずっこけダジャレ』を見た", 120, {u"あのね『ずっこけ", u"ダジャレ』を見た"}},
        // A title that begins the text has no break before it: the line ends after the title and its particle.
        {u"『ダジャレでポン!』のおかげで<br>家族が", 132, {u"『ダジャレでポン!』の", u"おかげで", u"家族が"}},
        {u"『ここだけのダジャレ』のとおりに<br>作ったら", 150, {u"『ここだけのダジャレ』の", u"とおりに", u"作ったら"}},
        // A term in colour is kept whole as a name is.
        {u"今年は<co=25,85,255>放送エリアの拡大</co>が目標", 108, {u"今年は", u"放送エリアの拡大が", u"目標"}},
        {u"今年は放送エリアの拡大が目標", 108, {u"今年は放送エリアの", u"拡大が目標"}},
        // A name longer than the line still parts, at its phrases first.
        {u"ほがらかテレビが", 60, {u"ほがらか", u"テレビが"}},
    };
    ExpectLines(cases);

    // A box that does not grow keeps its lines: the phrases alone part the name where keeping it whole would take the
    // text past the box, and the letters would part a word.
    const String news = u"市内の時間帯でほがらかテレビが首位に立った。";
    const std::pair<float, std::vector<String>> boxes[] = {
        {36, {u"市内の時間帯で", u"ほがらかテレビが首位に", u"立った。"}},
        {24, {u"市内の時間帯でほがらか", u"テレビが首位に立った。"}},
    };
    for (const auto& [height, lines] : boxes) {
        TextLayout box;
        box.SetSize(144, height);
        box.SetText(news);
        EXPECT_EQ(GetLines(box), lines) << "in a box " << height << " high";
    }
}

// A name of words, or a title in quotation marks, goes down whole where it fits on a line, as a reader takes it for
// one: the line ends before it rather than between its words. Where it does not fit, or keeping it would overflow a box
// that does not grow, or the words are part of a longer one, the words break as they always do.
TEST_F(EnglishLayoutTest, KeepsNamesOfWordsWholeWhereTheyFit) {
    FakeKeptNames names({u"Sir Reginald", u"Jungle Ran", u"Mama Chiyo"});
    KeptNames::Register(&names);
    const String cast = u"Starring Sir Reginald, Jungle Ran, Mama Chiyo and 2 more";
    const float width = Font().StringWidthF(u"Starring Sir Reginald, Jungle") + 1;
    EXPECT_THAT(GetLines(Lay(cast, width)),
                ElementsAre(u"Starring Sir Reginald, ", u"Jungle Ran, Mama Chiyo and ", u"2 more"));
    EXPECT_THAT(
        GetLines(Lay(u"Sir Reginald, Jungle Rangers and more", Font().StringWidthF(u"Sir Reginald, Jungle") + 1)),
        ElementsAre(u"Sir Reginald, Jungle", u"Rangers and more"))
        << "no name inside a longer word";
    const float narrow = Font().StringWidthF(u"Jungle") + 1;
    EXPECT_THAT(GetLines(Lay(u"to Jungle Ran", narrow)), ElementsAre(u"to ", u"Jungle", u"Ran"))
        << "a name longer than the line parts";
    EXPECT_THAT(GetLines(Lay(u"Hosts: <co=ff0000>Jungle Ran</co>", Font().StringWidthF(u"Hosts: Jungle") + 1)),
                ElementsAre(u"Hosts: ", u"Jungle Ran"))
        << "in a colour of its own";
    // A term that the text sets in colour is taken for one as well, also where no name is in it.
    const String term = u"Who should make the <co=25,85,255>final cut</co>?";
    EXPECT_THAT(GetLines(Lay(term, Font().StringWidthF(u"Who should make the final") + 1)),
                ElementsAre(u"Who should make the ", u"final cut?"));
    EXPECT_THAT(GetLines(Lay(u"Who should make the final cut?", Font().StringWidthF(u"Who should make the final") + 1)),
                ElementsAre(u"Who should make the final", u"cut?"))
        << "the same words in the text's own colour";
    // A title in quotation marks, which the game makes up as it goes, is kept whole as a name is.
    const float title = Font().StringWidthF(u"Last night I watched \"Talking") + 1;
    for (const String quoted : {u"\"Talking About Shadows\"", u"“Talking About Shadows”"}) {
        EXPECT_THAT(GetLines(Lay(u"Last night I watched " + quoted + u". To think", title)),
                    ElementsAre(u"Last night I watched ", quoted + u". To ", u"think"));
    }
    // One longer than the line parts at its colon, where the words after it fit a line.
    const String finished = u"\"What's Cooking: Comfort Food\" is finished!";
    const float shorter = Font().StringWidthF(u"\"What's Cooking: Comfort Food\"") - 1;
    EXPECT_THAT(GetLines(Lay(finished, shorter)), ElementsAre(u"\"What's Cooking: ", u"Comfort Food\" is finished!"));
    EXPECT_THAT(GetLines(Lay(u"\"Oops: Puns and More Jokes\"", Font().StringWidthF(u"\"Oops: Puns and") + 1)),
                ElementsAre(u"\"Oops: Puns and", u"More Jokes\""))
        << "where they do not fit, between words";
    TextLayout twoLines(false, true);
    twoLines.SetSize(width, Font().GetHeight() * 2.0f);
    twoLines.SetText(u"Starring Sir Reginald, Jungle Ran");
    EXPECT_THAT(GetLines(twoLines), ElementsAre(u"Starring Sir Reginald, ", u"Jungle Ran"));
    twoLines.SetText(cast);
    EXPECT_THAT(GetLines(twoLines), ElementsAre(u"Starring Sir Reginald, Jungle", u"Ran, Mama Chiyo and 2 more"))
        << "a box that does not grow keeps its lines";
}

// What is measured of a text, and what is drawn of it, are the lines that it is laid out in.
TEST_F(LetterBreaksTest, MeasuresAndDrawsTheLinesAsTheMarksBreakThem) {
    const TextLayout carried = Lay(u"あいうえ。", 48);
    EXPECT_EQ(carried.GetTextWidth(), 36);
    EXPECT_EQ(carried.GetHeight(), 24);

    TextLayout hung;
    hung.SetSize(48, 12);
    hung.SetHangingRoom(12);
    hung.SetText(u"<po=r>あいうえ。");
    EXPECT_EQ(hung.GetTextWidth(), 60);
    EXPECT_EQ(hung.GetHeight(), 12);
    EXPECT_THAT(Describe(hung), ElementsAre("0,0 あいうえ。")) << "the line ends at the box, its mark beyond";
    hung.Flush();
    Paint([&](Graphics& g) { hung.Draw(g, 0, 0); });
    ASSERT_THAT(GetLabels(), ElementsAre(u"あいうえ。"));
    const auto& drawn = GetTexts()[0];
    EXPECT_GE(drawn.clip.left + drawn.clip.width, drawn.x + drawn.width) << "the hanging mark is not cut off";
    hung.SetSize(48, 24);
    hung.SetText(u"<po=r>あいうえ。」");
    EXPECT_THAT(Describe(hung), ElementsAre("24,0 あい", "0,12 うえ。」")) << "a mark that hung and went down";
}

TEST_F(EnglishLayoutTest, WrapsTheTranslationBetweenWords) {
    Language::SetTextTable({{u"朝の番組", u"morning television programme"}});
    const float width = Font().StringWidthF(u"morning television") + 1;
    EXPECT_THAT(GetRuns(Lay(u"朝の番組", width)), ElementsAre(u"morning television", u"programme"));
    EXPECT_THAT(GetRuns(Lay(u"朝の番組", width - 8)), ElementsAre(u"morning ", u"television ", u"programme"));
    EXPECT_EQ(GetRuns(Lay(u"nnnnnnnn n", Font().StringWidthF(u"nnnnn") + 1))[0], u"nnnnn");
    // Marks keep to the lines of Japanese texts only.
    EXPECT_THAT(GetRuns(Lay(u"nnnnnnnn.", Font().StringWidthF(u"nnnnnnnn") + 0.5f)), ElementsAre(u"nnnnnnnn", u"."));
    EXPECT_THAT(GetRuns(Lay(u"nnnnnnn(n", Font().StringWidthF(u"nnnnnnn(") + 0.5f)), ElementsAre(u"nnnnnnn(", u"n"));
}

// Whether a letter after a tag still fits is judged with the text before the tag, as the letter would be measured
// inside that text. The proportional font's widths are fractions, so measured apart and together they round apart.
TEST_F(EnglishLayoutTest, ALetterAfterATagFitsAsItWouldInTheTextBeforeIt) {
    struct Fit {
        String word;
        char16_t letter;
        float lineEnd;  // where the word ends, and where the letter ends when measured with it
    };
    std::optional<Fit> tight;
    for (const String word : {u"Brought", u"audience", u"Quendrast", u"television"}) {
        const TextLayout alone = Lay(word);
        const Font& font = alone.GetTextBlocks()[0].font_;
        const float wordEnd = alone.GetTextBlocks()[0].width_;
        for (char16_t letter = u'a'; letter <= u'z' && !tight; letter++) {
            const float lineEnd = wordEnd + (font.MeasureRun(word + letter) - wordEnd);
            if (wordEnd + font.MeasureRun(String(1, letter)) > lineEnd) tight = Fit{word, letter, lineEnd};
        }
    }
    ASSERT_TRUE(tight) << "no word and letter whose widths round apart";
    const TextLayout layout = Lay(Concat(tight->word, u"<co=ff0000>", String(1, tight->letter)), tight->lineEnd);
    EXPECT_THAT(GetRuns(layout), ElementsAre(tight->word, String(1, tight->letter)));
    EXPECT_EQ(layout.GetTextBlocks()[1].y_, 0) << "on the line of the word";
}

// The layout translates its text as a whole. A run of it is drawn as it was measured, even where the run alone, such
// as a name that the player typed, is also a text that the tables translate.
TEST_F(EnglishLayoutTest, DrawsEachRunAsItWasLaidOut) {
    TextLayout layout = Lay(u"of town, <co=25,85,255>\bはい</co> goes on");
    ASSERT_THAT(GetRuns(layout), ElementsAre(u"of town, ", u"はい", u" goes on"));
    layout.Flush();
    Paint([&](Graphics& g) { layout.Draw(g, 0, 0); });
    EXPECT_THAT(GetLabels(), ElementsAre(u"of town, ", u"はい", u" goes on"));
}

// A run in another size tells nothing of a character's width after it: the character is measured alone.
TEST_F(TextLayoutTest, ACharacterAfterARunOfAnotherSizeIsMeasuredAlone) {
    EXPECT_THAT(Describe(Lay(u"あ<si=2>い", 42)), ElementsAre("0,9 あ", "12,0 い"));
    EXPECT_THAT(Describe(Lay(u"<si=2>あい</si>う")), ElementsAre("0,0 あい", "60,9 う"));
}

TEST_F(EnglishLayoutTest, ShrinksToFitAlsoAfterAChangeOfScale) {
    TextLayout layout = Lay(u"far too many words for such a little box", 80, 24);
    const int size = layout.GetRenderingFontSize();
    EXPECT_LT(size, 12);
    layout.Frame();
    const int shown = layout.GetShownSteps();
    Paint([&](Graphics& g) {
        g.Scale(300);
        layout.Draw(g, 0, 0);
    });
    EXPECT_EQ(layout.GetRenderingFontSize(), size);
    EXPECT_EQ(layout.GetShownSteps(), shown);

    layout.SetText(u"short");
    EXPECT_EQ(layout.GetRenderingFontSize(), 12);
    const TextLayout hopeless = Lay(u"a\nb\nc\nd\ne", 80, 2);
    EXPECT_EQ(hopeless.GetRenderingFontSize(), 1);
    EXPECT_EQ(hopeless.GetRenderingHeight(), 5);
}

TEST_F(TextLayoutTest, TypesOneCharacterAFrameAndBlinks) {
    TextLayout layout = Lay(u"あい<bl=4>うえお");
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; i++) {
            layout.Frame();
            Paint([&](Graphics& g) { layout.Draw(g, 0, 0); });
        }
    };
    step(3);
    EXPECT_THAT(GetLabels(), ElementsAre(u"あい", u"う"));
    EXPECT_FALSE(layout.IsEnd());
    step(1);
    EXPECT_THAT(GetLabels(), ElementsAre(u"あい"));

    layout.Reset();
    layout.SetSpeed(700);
    layout.Flush();
    layout.Frame();
    EXPECT_TRUE(layout.IsEnd());
}

TEST_F(TextLayoutTest, GivesPictographsTheirRoomAndDrawsThem) {
    TextLayout::AddPictograph(u"dot", MakeSeb({{{CORAL, 10, 10}}}), 0, 0, 0, 0, 2, 100, false);
    EXPECT_EQ(Font().StringWidth2(u"a<pic=dot><pic=dot,7,,3><pic=none>"), 6 + 12 + 15);
    Paint([](Graphics& g) { g.DrawString2(u"あ<pic=dot>", 20, 20); });
    EXPECT_THAT(PixelAt(74, 50), PixelNear({0xFF, 0x80, 0x60, 0xFF}));
}

TEST_F(TextLayoutTest, TheCacheGrowsToHoldOneFramesTextsAndThenReusesItsEntries) {
    for (int frame = 0; frame < 10; frame++) {
        Paint([&](Graphics& g) {
            for (int i = 0; i < 21; i++) g.DrawString2(Concat(i), 0, 0);
            g.DrawString2(Concat(u"frame ", frame), 0, 0);
        });
    }
    EXPECT_EQ(TextLayout::GetCacheSize(), 23);
}

TEST_F(EnglishLayoutTest, AFormatAndTheLanguageShrinkChangeTheMeasuredSize) {
    Font small;
    small.SetSize(10);
    const float expected = small.StringWidthF(u"Yes");
    EXPECT_EQ(Font().StringWidthF(TextFormat(u"10,,+2"), u"はい"), expected);
    Config::LOCALIZE_FONT_SCALE = true;
    EXPECT_EQ(Font().StringWidthF(u"はい"), expected);
    EXPECT_EQ(Font().StringWidthF2({}, u"<co=ff0000>Yes</co>"), expected);
    NoLocalizeScope noShrink;
    EXPECT_GT(Font().StringWidthF(u"はい"), expected);
    EXPECT_EQ(Font().StringWidthF(u"  "), Font().StringWidthF(u".."));
}

// A name that the player typed is measured as it is drawn, even where it reads like a text of the tables.
TEST_F(EnglishLayoutTest, AMarkedTextMeasuresAsTheTextItself) {
    const String typed = Concat(Language::DO_NOT_TRANSLATE, u"はい");
    const Font font;
    EXPECT_EQ(font.StringWidthF(typed), font.MeasureRun(u"はい"));
    EXPECT_EQ(font.StringWidth(typed), font.StringWidthF(typed));
    EXPECT_EQ(font.StringWidth(u"はい"), font.StringWidth(u"Yes"));
}

TEST(TextFormat, MovesAndRealignsADraw) {
    const TextFormat format(u"10, *1.5 ,+2.55,4");
    EXPECT_EQ(format.GetFont(), 10);
    EXPECT_EQ(format.GetX(4), 6);
    EXPECT_EQ(format.GetY(5), 7.5f);
    EXPECT_EQ(format.GetAnchor(17), 20);
    EXPECT_EQ(TextFormat(u",7").GetX(100), 7);
    EXPECT_THROW(TextFormat(u"big"), FormatException);
}

TEST_F(TextLayoutTest, ALabelShrinksToItsWidthButNeverIntoThePresets) {
    TextContents label(u"あいうえお");
    for (const auto& [widthMax, drawnWidth] : {std::pair{50, 50}, {1, 15}}) {
        label.widthMax_ = widthMax;
        Paint([&](Graphics& g) { label.Draw(g, 0, 0, Graphics::ANCHOR_DEFAULT); });
        EXPECT_EQ(GetTexts().at(0).width, drawnWidth * FormApp::SCALE);
    }
}

TEST_F(TextLayoutTest, ABalloonFramesItsTextAboveTheTip) {
    const Box corner{TEAL, 6, 8};
    const Box edge{WHITE, 4, 8};
    const Box nothing{WHITE, 0, 0};
    Balloon balloon(u"やあ", Balloon::COLOR_BLUE);
    balloon.SetSeb(MakeSeb({{corner, edge, corner, nothing, nothing, nothing, corner, edge, corner, {CORAL, 8, 6}}}));
    RectangleF space;
    balloon.SetSpace(10, 0, 0, 2, [&](Graphics&, float, const RectangleF& left, const RectangleF&) { space = left; });
    Paint([&](Graphics& g) { balloon.Draw(g, 100, 100); });

    // 18 of text make a frame of 6 + 14 + 10 + 6 by 18, whose top left corner is at (81, 80).
    EXPECT_THAT(PixelAt(2 * 81 + 1, 2 * 80 + 1), PixelNear({0x10, 0x60, 0x70, 0xFF}));
    EXPECT_THAT(PixelAt(2 * 117 - 2, 2 * 98 - 2), PixelNear({0x10, 0x60, 0x70, 0xFF}));
    EXPECT_THAT(PixelAt(2 * 100, 2 * 99), PixelNear({0xFF, 0x80, 0x60, 0xFF}));
    EXPECT_EQ(GetTexts().back().x, 2 * 95);
    EXPECT_EQ(space.Width(), 10);

    balloon.AddMask(0, 0, 90, 85);
    Paint([&](Graphics& g) { balloon.Draw(g, 100, 100); });
    EXPECT_TRUE(GetTexts().empty());
}

// The frame of the balloon above stands from 81 to 117 over a tail from 95 to 103, which may slide 8 either way
// under the straight part of its bottom edge, from 87 to 111.
TEST_F(TextLayoutTest, ABalloonAtAnEdgeSlidesItsBodyOverItsTail) {
    const Box corner{TEAL, 6, 8};
    const Box edge{WHITE, 4, 8};
    const Box nothing{WHITE, 0, 0};
    struct Case {
        float left, right;
        float tip;  // where the tail's tip then stands
        float boxLeft;
    };
    const Case cases[] = {
        {0, 200, 100, 81},   // inside: nothing moves
        {0, 110, 100, 74},   // the body alone slides left
        {0, 105, 96, 69},    // the body slides 8, and the tail the rest
        {90, 200, 101, 90},  // and the same to the right
    };
    for (const Case& c : cases) {
        Balloon balloon(u"やあ", Balloon::COLOR_BLUE);
        balloon.SetSeb(
            MakeSeb({{corner, edge, corner, nothing, nothing, nothing, corner, edge, corner, {CORAL, 8, 6}}}));
        balloon.SetSpace(10, 0, 0, 2);
        const float tip = balloon.KeepBetween(Font(), 100, c.left, c.right);
        EXPECT_EQ(tip, c.tip) << c.right;
        EXPECT_EQ(balloon.GetBounds(Font(), tip, 100).left, c.boxLeft) << c.right;
        Paint([&](Graphics& g) { balloon.Draw(g, tip, 100); });
        const int left = static_cast<int>(c.boxLeft);
        EXPECT_THAT(PixelAt(2 * left + 1, 2 * 80 + 1), PixelNear({0x10, 0x60, 0x70, 0xFF})) << c.right;
        EXPECT_THAT(PixelAt(2 * (left + 36) - 2, 2 * 98 - 2), PixelNear({0x10, 0x60, 0x70, 0xFF})) << c.right;
        EXPECT_THAT(PixelAt(2 * static_cast<int>(tip), 2 * 99), PixelNear({0xFF, 0x80, 0x60, 0xFF})) << c.right;
    }
}

TEST(BalloonClip, CutsAlongAWholeSideAndKeepsClearOfMasksBeside) {
    BalloonClip clip({0, 0, 40, 20});
    clip.Avoid({-10, -10, 50, 10});
    clip.Avoid({70, 0, 90, 20});
    clip.Avoid({-50, 50, -30, 70});
    EXPECT_FALSE(clip.IsHidden());
    EXPECT_EQ(clip.GetRegion(), (RectangleF{-200, 10, 70, 220}));
}

}  // namespace
}  // namespace morvo::test
