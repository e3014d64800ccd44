// Every yes-or-no question of the game's own windows, brought up the way a player brings it up, and the answer that a
// hasty Enter gives. One whose yes gives up for good what it is about (money, a person, a show, knowledge, art, a
// saved game) opens on no; the others open on yes.
//
// Not here, as no player can reach them: the main menu's quit (this device has no menu entry for it), the support
// screen's retry (only a failed transfer asks it; it opens on yes) and the cancel of a data move (no screen shows
// the pending move; it opens on no).
#include "game/screens/subwindow/kits/input.h"
#include "game/screens/title/sp_form.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using windows::ANSWER_NO;
using windows::ANSWER_YES;

// Brings up the question from where the script left the game.
using Reach = void (*)(Playtest&);

struct Question {
    const char* name;
    const char* asks;  // a line of the question, as the player reads it
    const char* script;
    int onEnter;
    Reach reach = nullptr;
};

void PrintTo(const Question& question, std::ostream* out) { *out << question.asks; }

constexpr const char* TITLE_WITH_A_SAVED_GAME = R"(
    scene midgame
    key menu
    until-text System
    tap-text System
    until-text Save
    tap-text Save
    until-text saved
    key return
    wait 5
    key menu
    until-text System
    tap-text System
    until-text To Title
    tap-text To Title
    until-text without saving
    key left
    key return
    until title
    wait 30
    key return
    until-text Start
    key return
    until-text Choose a game
    key return
    until-text Start Over
)";
constexpr const char* EDITING_PROGRESS = R"(
    new-game
    play-until editing
    wait 5
    key menu
    until-text Shows
    tap-text Shows
    until-text Progress
    tap-text Progress
    until-text Air It
    tap-text Air It
)";

// Where the player lands after an error while holding "#".
void OpenSupport(Playtest& test) {
    FormManager::GetInstance().Push(MakeRef<SpForm>());
    test.RunFrames(10);
    test.TapText("Send all data");
    test.RunFrames(5);
}

const Question QUESTIONS[] = {
    // Over the studio.
    {"FinishHiring", "Finished hiring?", "scene midgame\nopen 17\nkey soft2", ANSWER_NO},
    {"Dismiss", "Let Morvo go?", "scene midgame\nopen 18\nkey return", ANSWER_NO},
    {"StartAPlan", "Go ahead with this plan?", "scene midgame\nopen 32\nkey up\nkey return", ANSWER_YES},
    {"CancelFromTheStaffChoice", "Cancel this production?", "scene midgame\nopen 25\nkey soft2", ANSWER_NO},
    {"CancelFromTheSetChoice", "Cancel this production?", "scene midgame\nopen 51\nkey soft2", ANSWER_NO},
    {"CancelFromTheProgress", "Cancel this production?", "scene midgame\nopen 34\nkey soft1", ANSWER_NO},
    {"HandOverKnowledge", "Teach it to", "scene midgame\nopen 103\nkey return", ANSWER_NO},
    {"DropKnowledge", "Don't teach anyone?", "scene midgame\nopen 103\nkey soft2", ANSWER_NO},
    {"EndARegular", "Cancel this regular show?", "scene midgame\nopen 99\nkey down\nkey down\nkey return", ANSWER_NO},
    {"SkipTheExpo", "Skip this year's expo?", "scene midgame\nopen 76\nkey return", ANSWER_NO},
    // Exhibiting pays the programme's cost, which the expo does not give back.
    {"Exhibit", "Exhibit", "scene midgame\nopen 76\nkey down\nkey return", ANSWER_NO},
    // Yes only leads on to the stake, from which there is a way back; nothing is paid before the spin.
    {"TakeAChallenge", "A shot at more Fun", "scene midgame\nopen 81", ANSWER_YES},
    {"BackToTheTitle", "Return to the title",
     "scene midgame\nkey menu\nuntil-text System\ntap-text System\nuntil-text To Title\ntap-text To Title", ANSWER_NO},
    {"StartADataMove", "Start moving your game?", "scene midgame\nonline migration\nkey return", ANSWER_YES},
    // In a first game.
    {"RemoveAllArt", "Remove all the art?",
     "new-game\nplay-until shoot\nwait 5\ntap-text Art\nuntil-text Reset\nkey soft3", ANSWER_NO},
    {"AirWithBloopers", "There are bloopers left.", EDITING_PROGRESS, ANSWER_NO},
    // On the title.
    {"QuitFromTheTitle", "Quit the game?", "until title\nwait 30\ntap-text Quit", ANSWER_NO},
    {"StartOver", "This will overwrite", TITLE_WITH_A_SAVED_GAME, ANSWER_NO,
     [](Playtest& test) {
         test.PressKey(host::key::DOWN);
         test.PressKey(host::key::RETURN);
     }},
    {"DeleteASave", "Your saved game will", TITLE_WITH_A_SAVED_GAME, ANSWER_NO,
     [](Playtest& test) {
         for (const int key : {host::key::DOWN, host::key::DOWN, host::key::RETURN}) test.PressKey(key);
     }},
    {"SendToSupport", "Send all data?", "until title\nwait 30", ANSWER_YES, OpenSupport},
};

class QuestionTest : public PlayedGameTest, public testing::WithParamInterface<Question> {
protected:
    bool ShowsLine(const std::string& line) { return std::ranges::count(test_.GetTexts(), line) > 0; }

    // A message answers with the button chosen; the challenge's offer goes on to the stake on yes and closes on no.
    static int GetAnswer(const SubForm& asked) {
        constexpr int OFFER = 0;  // the challenge's first step
        if (asked.type_ == SubForm::TYPE_DIALOG) return asked.result_;
        if (FormManager::GetInstance().GetFormIndex(&asked) < 0) return ANSWER_NO;
        return asked.mode_ == OFFER ? windows::ANSWER_NONE : ANSWER_YES;
    }
};

TEST_P(QuestionTest, AHastyEnterGivesTheAnswerThatGivesNothingUp) {
    const Question& question = GetParam();
    Play(std::string(question.script) + "\nwait 5");
    if (question.reach) question.reach(test_);
    test_.RunFrames(5);
    ASSERT_TRUE(ShowsLine(question.asks)) << testing::PrintToString(test_.GetTexts());
    const Ref<SubForm> asked = GetTopWindow();
    ASSERT_TRUE(asked);

    test_.PressKey(host::key::RETURN);
    test_.RunFrames(5);
    EXPECT_EQ(GetAnswer(*asked), question.onEnter) << (question.onEnter == ANSWER_YES ? "Yes" : "No") << " expected";
}

INSTANTIATE_TEST_SUITE_P(Asked, QuestionTest, testing::ValuesIn(QUESTIONS),
                         [](const auto& question) { return question.param.name; });

}  // namespace
}  // namespace quendrast::playtest
