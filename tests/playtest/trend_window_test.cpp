// The trend window as it opens over the studio while a programme is on air.

#include "playtest/played_game_test.h"
#include "playtest/scenes.h"
#include "playtest/windows/checked_window.h"

namespace quendrast::playtest {
namespace {

// Where the screen is tall enough, the window rises and its bar stands clear of the info bar, which stays in sight
// with the programme's name and the balloon over its chart; the window sweep sees that nothing of it is covered.
// Only on lower screens does the info bar make way for the window.
TEST_F(PlayedGameTest, TheTrendWindowOnAirLeavesTheInfoBarInSightWhereTheScreenIsTallEnough) {
    Play("scene on-air");
    for (const char* size : {"480x720", "420x760"}) {
        Resize(desktop::ParseWindowSize(size));
        RewindScene(test_);
        PutOnAir(test_);
        OpenWindow(test_, SubForm::TYPE_TREND);
        RunFrames(300);
        const Bangumi& programme = *AppData::GetInstance().bangumiList_[0];
        ASSERT_TRUE(programme.chartScenario_.HasIndex(programme.chartIndex_));
        std::vector<std::u16string> drawn;
        for (const desktop::DrawnText& text : GetTexts()) drawn.push_back(text.text);
        EXPECT_THAT(drawn, testing::Contains(programme.name_)) << size;
        EXPECT_THAT(drawn, testing::Contains(programme.chartScenario_[programme.chartIndex_].GetText())) << size;
    }
}

}  // namespace
}  // namespace quendrast::playtest
