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
        // The counter after a number is half-width wherever it stands.
        {"english/goals.toml", "\"<co=28,37,239>ジャンル発見</co> <0>ｺ\"", "\"<co=28,37,239>ジャンル発見</co> <0>ｺ\"",
         ""},
        {"tables/business/locations.toml", "called = [\"ゲームセンター\"", "called = [\"ｹﾞｰﾑｾﾝﾀｰ\"",
         "must be written full-width"},
    });
}

}  // namespace
}  // namespace quendrast::pack
