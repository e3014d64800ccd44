// The info bar at the foot of the studio, under the windows that stand over it.

#include "desktop/window/window.h"
#include "game/data/programmes/youbou_data.h"
#include "playtest/played_game_test.h"
#include "playtest/scenes.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"
#include "playtest/windows/checked_window.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

class InfoBarUnderWindows : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    InfoBarUnderWindows() : PlayedGameTest(GetParam(), true) {}
};

bool SameText(const desktop::DrawnText& a, const desktop::DrawnText& b) {
    return a.text == b.text && std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
}

// At the square and landscape shapes a window's foot, or a notice below it, stands over the bar, and some windows
// reach up over the top bar's money or the letter's bar. Each of the studio's texts that a window would cut is left
// out whole, so that nothing drawn after a text of the studio's covers any of its letters; those clear of the window
// stand. The windows: a list, the rank-up goals, a talk, two with notices under them, the trophies and the letters.
TEST_P(InfoBarUnderWindows, LeavesOutWholeWhatTheWindowWouldCut) {
    Play("scene midgame\nwait 2");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const String yearlyProfit = MyFormBase::LT(u"年間利益");
    for (const char* size : {"480x480", "800x600", "1000x700"}) {
        Resize(desktop::ParseWindowSize(size));
        for (const int type :
             {SubForm::TYPE_ROKEHAN_LIST, SubForm::TYPE_RANKUP_LIST, SubForm::TYPE_TALK, SubForm::TYPE_USE_ITEM_SELECT,
              SubForm::TYPE_SHOP_LIST, SubForm::TYPE_AWARD_INFO, SubForm::TYPE_YOUBOU_LIST}) {
            RewindScene(test_);
            // A programme on air answers a letter, whose bar stands at the top right of the view.
            for (YoubouData& request : Game().youbouData_) request.ChangeState(YoubouData::STATE_FINDED);
            Game().bangumiList_[0]->youbouId_ = YoubouData::GetYoubouList()[0]->id_;
            const Ref<CheckedWindow> window = OpenWindow(test_, type);
            RunFrames(10);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            const std::vector<desktop::DrawnText> own = JoinLabels(window->GetOwnTexts());
            std::vector<desktop::DrawnText> studio;
            for (const desktop::DrawnText& text : texts) {
                const bool windows = std::ranges::any_of(own, [&](const auto& mine) { return SameText(mine, text); });
                if (!windows && text.shapesBefore <= window->GetFirstShape()) studio.push_back(text);
            }
            const std::string where = std::string(size) + " under window " + std::to_string(type);
            const host::Screen& screen = host_.GetScreen();
            for (const TextFault& fault : FindCoveredTexts(studio, host_.GetStage().GetFonts().GetShapes(), 0,
                                                           screen.GetWidth(), screen.GetHeight())) {
                ADD_FAILURE() << where << ": " << Describe(fault);
            }
            // The goals end above the bar's second line on the square screen.
            if (std::string(size) == "480x480" && type == SubForm::TYPE_RANKUP_LIST) {
                EXPECT_TRUE(std::ranges::any_of(studio, [&](const auto& text) { return text.text == yearlyProfit; }))
                    << where;
            }
        }
    }
}

// On the smallest screen the production's entry names its stage in letters as high as a list's small print: the
// plate's "Planning" and its share of the work done.
TEST_P(InfoBarUnderWindows, NamesThePlanningStageLegibly) {
    Play("scene audience\nkey down\nwait 20\nkey down\nwait 20\nkey down\nwait 20");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Resize(desktop::ParseWindowSize("480x480"));
    RunFrames(5);
    const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
    const String planning = MyFormBase::LT(u"制作");
    ASSERT_TRUE(std::ranges::any_of(texts, [&](const auto& text) { return text.text == planning; }));
    for (const TextFault& fault : FindSmallTexts(texts)) ADD_FAILURE() << Describe(fault);
}

INSTANTIATE_TEST_SUITE_P(In, InfoBarUnderWindows, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
