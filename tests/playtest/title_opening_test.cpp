// The title starts anew each time it opens, and a press during its opening only ends the opening.

#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "playtest/mouse_clicks.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

// On the first title a finger chooses Start and goes back, which leaves the menu as a player has used it.
std::string UseTheMenu(const std::string& start, const std::string& back) {
    return "until title\nwait 110\ntap-text " + start + "\nwait 5\ntap-text " + back + "\nwait 5\n";
}

struct Way {
    const char* name;
    const char* locale;
    const char* start;
    const char* back;
    const char* reopen;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

const Way WAYS[] = {
    {"FromTheOffice", "en_US", "Start", "Back", R"(new-game
play-until office
key menu
until-text System
tap-text System
until-text To Title
tap-text To Title
until-text without saving
key left
key return
until title
)"},
    // Japanese to English (the chooser lists the language in use first), so that every way ends on the same title.
    {"ByTheLanguageButton", "ja_JP", "スタート", "戻る", "tap 440 40\nwait 5\nanswer 2\nuntil title\n"},
    {"ByAShortPressOfPound", "en_US", "Start", "Back", "key #\nuntil title\n"},
};

// Start and High Scores stand here on the 480 x 720 window once the opening is over.
constexpr int BUTTONS_X = 240;
constexpr int START_Y = 518;
constexpr int HIGH_SCORES_Y = 572;

struct Press {
    const char* name;
    std::function<void(Playtest&)> press;
};

void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }

const Press PRESSES[] = {
    {"Enter", [](Playtest& test) { test.PressKey(host::key::RETURN); }},
    {"AClickOnStart", [](Playtest& test) { Click(test, BUTTONS_X, START_Y); }},
    {"ATapOnStart", [](Playtest& test) { test.Tap(BUTTONS_X, START_Y); }},
    {"AClickOnHighScores", [](Playtest& test) { Click(test, BUTTONS_X, HIGH_SCORES_Y); }},
    {"ATapOnHighScores", [](Playtest& test) { test.Tap(BUTTONS_X, HIGH_SCORES_Y); }},
};

constexpr int FRAMES_INTO_THE_OPENING = 20;

class TitleOpeningTest : public PlayedGameTest, public ::testing::WithParamInterface<std::tuple<Way, Press>> {
protected:
    TitleOpeningTest() : PlayedGameTest(std::get<Way>(GetParam()).locale) {}
};

TEST_P(TitleOpeningTest, APressDuringTheOpeningOfAReopenedTitleOnlyEndsIt) {
    const auto& [way, press] = GetParam();
    Play(UseTheMenu(way.start, way.back) + way.reopen + "wait " + std::to_string(FRAMES_INTO_THE_OPENING) + "\n");
    const Ref<TitleForm> title = AppData::GetInstance().frmTitle_;
    ASSERT_EQ(FormManager::GetInstance().GetTopForm(), title);
    ASSERT_LT(title->titleFrame_, TitleForm::MENU_FRAME) << "the title did not open again";
    ASSERT_FALSE(test_.ShowsText("Start"));

    press.press(test_);
    test_.RunFrames(5);
    EXPECT_EQ(FormManager::GetInstance().GetTopForm(), title)
        << ToUtf8(FormManager::GetInstance().GetTopForm()->ToString());
    EXPECT_EQ(title->state_, TitleForm::STATE_MENU);
    EXPECT_EQ(title->selMenu_, TitleForm::MENU_START);
    EXPECT_GE(title->titleFrame_, TitleForm::MENU_FRAME);
    // The presses were on the buttons' places.
    for (const auto& [text, y] : {std::pair{u"Start", START_Y}, {u"High Scores", HIGH_SCORES_Y}}) {
        const std::vector<desktop::DrawnText> texts = test_.GetGameTexts();
        const auto shown = std::ranges::find(texts, String(text), &desktop::DrawnText::text);
        ASSERT_NE(shown, texts.end()) << ToUtf8(text);
        EXPECT_NEAR(shown->x + shown->width / 2, BUTTONS_X, 2) << ToUtf8(text);
        EXPECT_NEAR(shown->y + shown->height / 2, y, 4) << ToUtf8(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TitleOpeningTest,
                         ::testing::Combine(::testing::ValuesIn(WAYS), ::testing::ValuesIn(PRESSES)),
                         [](const auto& info) {
                             return std::string(std::get<Way>(info.param).name) + "_" +
                                    std::get<Press>(info.param).name;
                         });

}  // namespace
}  // namespace quendrast::playtest
