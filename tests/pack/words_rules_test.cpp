#include <gmock/gmock.h>

#include "edited_content.h"

namespace quendrast::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<Rule> WORD_RULES = {CheckWords};

// A file of content, a text in it, what replaces that, and the complaint that must follow ("" for none).
struct Case {
    std::string file;
    std::string from;
    std::string to;
    std::string complaint;
};

void ExpectComplaints(const std::vector<Case>& cases) {
    for (const auto& [file, from, to, complaint] : cases) {
        const std::vector<std::string> complaints = ComplaintsAfter({file, from, to}, WORD_RULES);
        if (complaint.empty())
            EXPECT_THAT(complaints, IsEmpty()) << to;
        else
            EXPECT_THAT(complaints, Contains(HasSubstr(complaint))) << to;
    }
}

TEST(WordRules, FindJapaneseMarksAndSpacesOfLatinWidthInSentences) {
    ExpectComplaints({
        {"tables/story/post.toml", "責任を取って続けてください。", "責任を取って続けてください!", "half-width ! or ?"},
        {"tables/people/staff.toml", "走って帰ります！", "走って帰ります?", "half-width ! or ?"},
        {"tables/story/post.toml", "出てくるんですか？", "出てくるんですか!?", "half-width ! or ?"},
        {"english/staff.toml", "\"<0>Lv.<1>になります\"", "\"<0> Lv.<1> になります\"", "half-width space"},
        {"tables/story/post.toml", "『<0>』が<br>視聴率5%", "『<0>』が <br>視聴率5%", "half-width space"},
        {"tables/story/discoveries.toml", "え？　なんですか？", "え？ なんですか？", "half-width space"},
        // A label and its figure, and a name's own space, are no sentences.
        {"english/goals.toml", "\"最高 <0>人\"", "\"最高 <0>人\"", ""},
        {"tables/people/talents_sunny.toml", "\"朝倉 はるか\"", "\"朝倉 はるか\"", ""},
        // Latin words keep their own marks.
        {"tables/story/post.toml", "責任を取って続けてください。", "責任を取ってOK!です。", ""},
    });
}

TEST(WordRules, FindTextsThatWriteKatakanaInTwoWidths) {
    ExpectComplaints({
        {"tables/story/features.toml", "メニューの<co=25,85,255>スタッフ</co>から<br>",
         "メニューの<co=25,85,255>ｽﾀｯﾌ</co>から<br>", "katakana in both widths"},
        {"english/goals.toml", "ロケハンやお便りコーナーを", "ロケハンやお便りｺｰﾅｰを", "katakana in both widths"},
        // The counter after a number is half-width: beside half-width words it is one width, beside full-width
        // ones a second.
        {"english/goals.toml", "\"<co=28,37,239>ジャンル発見</co> <0>個\"", "\"<co=28,37,239>ｼﾞｬﾝﾙ発見</co> <0>ｺ\"",
         ""},
        {"english/goals.toml", "\"<co=28,37,239>ジャンル発見</co> <0>個\"", "\"<co=28,37,239>ジャンル発見</co> <0>ｺ\"",
         "half-width ｺ beside full-width katakana"},
        {"tables/business/locations.toml", "called = [\"ゲームセンター\"", "called = [\"ｹﾞｰﾑｾﾝﾀｰ\"",
         "must be written full-width"},
    });
}

// Titles are made of these words and set among the game's sentences, so they take the sentences' full-width marks;
// a person's name keeps its own.
TEST(WordRules, FindTitleWordsWithMarksOfLatinWidth) {
    ExpectComplaints({
        {"tables/programmes/genres.toml", "[\"激突！\", \"Mega\"]", "[\"激突!\", \"Mega\"]",
         "title's word with a half-width !"},
        {"tables/programmes/genres.toml", "[\"<0>でポン！\"", "[\"<0>でポン?\"", "title's word with a half-width !"},
        {"tables/programmes/areas.toml", "\"豪華！豪！豪！\"", "\"豪華!豪！豪！\"", "title's word with a half-width !"},
        {"tables/programmes/genres.toml", "[\"ずっこけ\", \"Oops!\"]", "[\"ずっこけ\", \"Oops!\"]", ""},
    });
}

TEST(WordRules, FindTheNumeralZeroForTheCircle) {
    ExpectComplaints({
        {"english/results.toml", "\"相性:○\"", "\"相性:〇\"", "numeral 〇"},
        {"tables/story/post.toml", "責任を取って続けてください。", "〇を取って続けてください。", "numeral 〇"},
    });
}

// The tables' sentences write each katakana word in one width, half-width letters with their voicing marks counting
// as the full-width ones they stand for; the names and counters are no such words.
TEST(WordRules, FindAWordThatTheSentencesWriteInTwoWidths) {
    ExpectComplaints({
        {"tables/story/guidance.toml", "7月　ﾃﾚﾋﾞﾌｪﾝﾛ", "7月　テレビフェンロ", "writes テレビフェンロ in half-width"},
        {"tables/story/features.toml", "<co=25,85,255>クリアポイント</co>にも", "<co=25,85,255>ｸﾘｱﾎﾟｲﾝﾄ</co>にも",
         "writes クリアポイント in half-width"},
        {"tables/programmes/genres.toml", "name = [\"ｵｰﾃﾞｨｼｮﾝ\"", "name = [\"ｵｰﾃﾞｨｼｮﾝ\"", ""},
    });
}

}  // namespace
}  // namespace quendrast::pack
