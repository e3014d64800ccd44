// The bar at the top right of the studio that names the viewers' letter a programme answers.

#include "desktop/window/window.h"
#include "game/data/progress/yuudou_data.h"
#include "game/ui/my_form_base.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

class RequestBar : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    RequestBar() : PlayedGameTest(GetParam(), true) {}
};

// While a hint runs along the top of the view, the bar stands clear of it at every shape, its label whole.
TEST_P(RequestBar, StandsClearOfTheTickersLines) {
    Play("scene midgame\nwait 2");
    for (YoubouData& request : Game().youbouData_) request.ChangeState(YoubouData::STATE_FINDED);
    Game().bangumiList_[0]->youbouId_ = YoubouData::GetYoubouList()[0]->id_;
    Game().history_.Clear();
    Game().AddHistory(*Game().yuudouData_[YuudouData::ID_ROKEHAN], 0);
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const String label = MyFormBase::LT(u"注目");
    for (const char* size : {"480x720", "420x760", "480x480", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        RunFrames(10);
        const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
        ASSERT_EQ(std::ranges::count_if(texts, [&](const auto& text) { return text.text == label; }), 1) << size;
        const host::Screen& screen = host_.GetScreen();
        std::vector<TextFault> faults = FindTextFaults(texts, screen.GetWidth(), screen.GetHeight());
        std::ranges::move(
            FindCoveredTexts(texts, host_.GetStage().GetFonts().GetShapes(), 0, screen.GetWidth(), screen.GetHeight()),
            std::back_inserter(faults));
        for (const TextFault& fault : faults) {
            EXPECT_FALSE(fault.text.text == label || fault.other.text == label) << size << ": " << Describe(fault);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, RequestBar, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
