// The word from the sponsor during a shoot, as the device shows it at each shape of the window.

#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

class SponsorCredit : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    SponsorCredit() : PlayedGameTest(GetParam(), true) {}
};

// The credit's lines stand in the view's middle, over the shoot; the heat stands at its top right. On a window nearly
// square the view is short and its middle high, and the lines must keep clear of the heat all the same, from the
// sponsor's first frame to its last.
TEST_P(SponsorCredit, StandsClearOfTheHeat) {
    Play("scene sponsor");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& bangumi = Programme();
    const Ptr<SCommandData> sponsor = bangumi.effSponsorCmd_;
    const Ptr<Character> company = sponsor->GetSponsorCharacter();
    const std::u16string lines[] = {MyFormBase::LT(u"提供"), MyFormBase::LT(company->sponsorMidashi_),
                                    MyFormBase::LT(company->sponsorName_)};
    for (const char* size : {"480x720", "420x760", "480x480", "520x560", "600x560", "800x600", "1000x700"}) {
        Resize(desktop::ParseWindowSize(size));
        bangumi.StartEffSponsor(sponsor);
        int looks = 0;
        for (int frame = 0; frame < 200 && bangumi.IsRunEffSponsor(); frame += 5) {
            RunFrames(5);
            const host::Screen& screen = host_.GetScreen();
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
            std::vector<TextFault> faults = FindCoveredTexts(texts, shapes, 0, screen.GetWidth(), screen.GetHeight());
            std::ranges::move(FindTouchingMarks(texts, shapes, 0, screen.GetWidth(), screen.GetHeight()),
                              std::back_inserter(faults));
            for (const TextFault& fault : faults) {
                if (std::ranges::find(lines, fault.text.text) != std::end(lines))
                    ADD_FAILURE() << size << ", frame " << frame << ": " << Describe(fault);
            }
            looks += std::ranges::any_of(texts, [&](const desktop::DrawnText& text) { return text.text == lines[0]; });
        }
        EXPECT_GT(looks, 3) << size << ": the credit shows no more";
    }
}

INSTANTIATE_TEST_SUITE_P(In, SponsorCredit, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
