// Windows whose words once shrank below their type in ordinary play, as the device shows them at the five shapes of
// the window: the timetable while its themes boom, a new theme's card and the final score.

#include "desktop/window/window.h"
#include "game/state/app_data.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"
#include "playtest/windows/checked_window.h"

namespace quendrast::playtest {
namespace {

constexpr const char* WINDOW_SHAPES[] = {"480x720", "420x760", "480x480", "800x600", "1000x700"};

void MakeEveryThemeBoom() {
    AppData& game = AppData::GetInstance();
    game.boomTheme_.Clear();
    for (const ThemeData& theme : game.themeData_) game.boomTheme_.Add(theme.id_);
}

struct Case {
    const char* name;
    const char* locale;
    int window;
    bool booming = false;
    int settle = 30;  // frames before the first look
};

const Case CASES[] = {
    {"TimetableWhileThemesBoom", "en_US", SubForm::TYPE_BANGUMI_HYOU, true},
    {"RegularsWhileThemesBoom", "en_US", SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO, true},
    {"SlotChoiceWhileThemesBoom", "en_US", SubForm::TYPE_BANGUMI_HYOU_SELECT, true},
    {"NewTheme", "en_US", SubForm::TYPE_NEW_THEME},
    {"FinalScore", "en_US", SubForm::TYPE_CLEAR_POINT, false, 300},
};

void PrintTo(const Case& shown, std::ostream* out) { *out << shown.name; }

class ShrunkWindows : public PlayedGameTest, public testing::WithParamInterface<Case> {
protected:
    ShrunkWindows() : PlayedGameTest(GetParam().locale, true) { host_.GetStage().GetFonts().SetMeasuringInk(true); }
};

// Every text of the window stands at its type or a pixel under it, on each turn of what blinks.
TEST_P(ShrunkWindows, KeepTheirWordsAtTheirType) {
    constexpr int LOOKS = 8;
    constexpr int FRAMES_BETWEEN_LOOKS = 5;  // over two turns of a word that blinks every 20 frames
    const Case& shown = GetParam();
    Play("scene midgame");
    if (shown.booming) MakeEveryThemeBoom();
    const Ref<CheckedWindow> window = OpenWindow(test_, shown.window);
    RunFrames(shown.settle);
    int looks = 0;
    for (const char* size : WINDOW_SHAPES) {
        Resize(desktop::ParseWindowSize(size));
        for (int look = 0; look < LOOKS; look++) {
            RunFrames(FRAMES_BETWEEN_LOOKS);
            const std::vector<desktop::DrawnText> texts = JoinLabels(window->GetOwnTexts());
            looks += !texts.empty();
            for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << size << ": " << Describe(fault);
            }
        }
    }
    EXPECT_EQ(looks, LOOKS * std::size(WINDOW_SHAPES)) << "the window closed";
}

INSTANTIATE_TEST_SUITE_P(In, ShrunkWindows, testing::ValuesIn(CASES),
                         [](const auto& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace quendrast::playtest
