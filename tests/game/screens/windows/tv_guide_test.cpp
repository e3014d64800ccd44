// The TV guide's entry of a programme that has taken a time slot, as a Japanese reader sees it.

#include "game/screens/windows/window_test.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast::test {
namespace {

class TvGuide : public WindowTest {
protected:
    TvGuide() : WindowTest({.locale = "ja_JP"}) {}

    // The drawn lines of the guide for a regular programme with this cast.
    std::vector<String> ShowGuide(const std::vector<String>& cast) {
        const Ref<Bangumi> programme = Game().bangumiHyou_[0] = MakeRef<Bangumi>()->Init();
        programme->name_ = u"ご近所を語ろう";
        programme->genru_ = (*Game().genruData_.begin()).id_;
        programme->theme_ = (*Game().themeData_.begin()).id_;
        for (const String& name : cast) {
            for (const Character& person : Game().characters_) {
                if (person.name_ == name) programme->chara_.Add(person.id_);
            }
        }
        EXPECT_EQ(programme->chara_.Size(), static_cast<int>(cast.size()));
        const auto window = MakeRef<SubForm>(SubForm::TYPE_BANGUMI_HYOU2);
        window->bangumi_ = programme;
        window->value1_ = 0;
        Open(window);
        std::vector<String> lines;
        for (const auto& drawn : GetTexts()) lines.push_back(drawn.text);
        return lines;
    }
};

// The cast line breaks only at the gaps between names: each name stands whole on one line.
TEST_F(TvGuide, PartsTheCastOnlyBetweenNames) {
    const std::vector<std::vector<String>> casts{
        {u"レジナルド卿", u"密林 ラン", u"おかみ 千代", u"たこ八亭 丸", u"ぽん太"},
        {u"たこ八亭 丸", u"ぽん太", u"うさ美 みみ", u"密林 ラン"},
        {u"滑舌 てつや", u"朝倉 はるか", u"謎野 教授"},
        {u"ぽん太", u"たこ八亭 丸", u"朝倉 はるか", u"謎野 教授"},
    };
    for (const auto& cast : casts) {
        const std::vector<String> lines = ShowGuide(cast);
        String shown;
        for (const String& line : lines) shown += line + u"|";
        for (std::size_t i = 0; i < std::min<std::size_t>(cast.size(), 3); i++) {
            const bool whole =
                std::ranges::any_of(lines, [&](const String& line) { return line.find(cast[i]) != String::npos; });
            EXPECT_TRUE(whole) << morvo::ToUtf8(cast[i]) << " is parted in " << morvo::ToUtf8(shown);
        }
        Game().RemoveAllSubForms();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace quendrast::test
