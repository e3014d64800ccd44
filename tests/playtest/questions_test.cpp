// Every yes-or-no question of the game's own windows, brought up the way a player brings it up, and the answer that a
// hasty Enter gives. One whose yes gives up for good what it is about (money, a person, a show, knowledge, art, a
// saved game) opens on no, and one that pays names its price; the others open on yes. The code is searched for every
// place that asks one, so that a new question cannot be left out of the table.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/text/string_util.h"
#include "game/screens/subwindow/kits/game.h"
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

// What the question's yes gives up. Only a question that gives up nothing opens on yes.
enum class Yes { GIVES_NOTHING, PAYS, GIVES_UP };

struct Question {
    const char* name;
    const char* asks;   // a line of the question, as the player reads it
    const char* words;  // its words as the code writes them, or the file of a window that draws its own answers
    const char* script;
    Yes yes;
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

constexpr const char* CANCEL_PRODUCTION = "番組制作を中止します";

const Question QUESTIONS[] = {
    // Over the studio.
    {"FinishHiring", "Finished hiring?", "今回の募集を締め切りますか？", "scene midgame\nopen 17\nkey soft2",
     Yes::GIVES_UP},
    {"Dismiss", "Let Morvo go?", "<0>さんを解雇します", "scene midgame\nopen 18\nkey return", Yes::GIVES_UP},
    // The planner's page that the yes opens pays the budget with its first Enter.
    {"StartAPlan", "Go ahead with this plan?", R"(制作費 <0>\nこの内容で制作しますか？)",
     "scene midgame\nopen 32\nkey up\nkey return", Yes::PAYS},
    {"CancelFromTheStaffChoice", "Cancel this production?", CANCEL_PRODUCTION, "scene midgame\nopen 25\nkey soft2",
     Yes::GIVES_UP},
    {"CancelFromTheSetChoice", "Cancel this production?", CANCEL_PRODUCTION, "scene midgame\nopen 51\nkey soft2",
     Yes::GIVES_UP},
    {"CancelFromTheProgress", "Cancel this production?", "プロジェクトを中止します",
     "scene midgame\nopen 34\nkey soft1", Yes::GIVES_UP},
    {"HandOverKnowledge", "Teach it to", R"(<0>さんに\n知識を渡しますか？)", "scene midgame\nopen 103\nkey return",
     Yes::GIVES_UP},
    {"DropKnowledge", "Don't teach anyone?", "知識を渡すのをやめますか？", "scene midgame\nopen 103\nkey soft2",
     Yes::GIVES_UP},
    {"EndARegular", "Cancel this regular show?", "レギュラー番組を打ち切りますか？",
     "scene midgame\nopen 99\nkey down\nkey down\nkey return", Yes::GIVES_UP},
    {"SkipTheExpo", "Skip this year's expo?", "出展を見送りますか？", "scene midgame\nopen 76\nkey return",
     Yes::GIVES_UP},
    // Exhibiting pays the programme's cost, which the expo does not give back.
    {"Exhibit", "Exhibit it for", R"(『<0>』\n<1>で出展しますか？)", "scene midgame\nopen 76\nkey down\nkey return",
     Yes::PAYS},
    // The offer's yes leads on to the stake, whose one button pays.
    {"TakeAChallenge", "A shot at more Fun", "screens/subwindow/staff/desk/challenge.cpp", "scene midgame\nopen 81",
     Yes::PAYS},
    {"BackToTheTitle", "Return to the title", R"(ゲームを保存せず\nタイトルへ戻りますか？)",
     "scene midgame\nkey menu\nuntil-text System\ntap-text System\nuntil-text To Title\ntap-text To Title",
     Yes::GIVES_UP},
    {"StartADataMove", "Start moving your game?", "ゲームデータの移行を始めます",
     "scene midgame\nonline migration\nkey return", Yes::GIVES_NOTHING},
    // In a first game.
    {"RemoveAllArt", "Remove all the art?", "美術をすべて撤去しますか？",
     "new-game\nplay-until shoot\nwait 5\ntap-text Art\nuntil-text Reset\nkey soft3", Yes::GIVES_UP},
    {"AirWithBloopers", "There are bloopers left.", R"(まだNGがありますが\n放送しますか？)", EDITING_PROGRESS,
     Yes::GIVES_UP},
    // On the title. The main menu's quit asks in the same words; this device has no menu entry for it.
    {"QuitFromTheTitle", "Quit the game?", "ゲームを終了します", "until title\nwait 30\ntap-text Quit", Yes::GIVES_UP},
    {"StartOver", "This will overwrite", R"(今のセーブデータに\n上書きされます)", TITLE_WITH_A_SAVED_GAME,
     Yes::GIVES_UP,
     [](Playtest& test) {
         test.PressKey(host::key::DOWN);
         test.PressKey(host::key::RETURN);
     }},
    {"DeleteASave", "will be gone for good", R"(今のセーブデータは\n消えてしまいます)", TITLE_WITH_A_SAVED_GAME,
     Yes::GIVES_UP,
     [](Playtest& test) {
         for (const int key : {host::key::DOWN, host::key::DOWN, host::key::RETURN}) test.PressKey(key);
     }},
    {"SendToSupport", "Send all data?", "screens/title/sp_form.cpp", "until title\nwait 30", Yes::GIVES_NOTHING,
     OpenSupport},
};

// Questions that the code asks and that no script here brings up, and where each is asked instead.
const std::pair<const char*, const char*> ASKED_ELSEWHERE[] = {
    // Opens on no; TitleTest.ANewGameBesideAnAutoSaveAsksBeforeReplacingIt asks it.
    {R"(中断データに\n上書きされます)", "a new game beside an auto-saved one"},
    // Opens on no; TitleTest.StartingOverNamesTheAutoSaveThatItWouldReplace asks it.
    {R"(今のセーブデータと中断データに\n上書きされます)", "starting over in a slot that also holds an auto-save"},
    // Opens on yes: only a failed transfer asks it.
    {R"(エラーが発生しました\nリトライしますか？)", "the support screen's retry"},
    // Opens on no: no screen shows the pending move.
    {"データ移行を中止します", "the cancel of a data move"},
    // The device's own question, which opens on no as all of them do; only the service's account brings it up.
    {"ｺｰﾄﾞ入力", "a restore from the account's data"},
};

class QuestionTest : public PlayedGameTest, public testing::WithParamInterface<Question> {
protected:
    // A message answers with the button chosen; the challenge's offer goes on to the stake on yes and closes on no.
    static int GetAnswer(const SubForm& asked) {
        constexpr int OFFER = 0;  // the challenge's first step
        if (asked.type_ == SubForm::TYPE_DIALOG) return asked.result_;
        if (FormManager::GetInstance().GetFormIndex(&asked) < 0) return ANSWER_NO;
        return asked.mode_ == OFFER ? windows::ANSWER_NONE : ANSWER_YES;
    }

    // Brings the question up, and returns it.
    Ref<SubForm> Ask(const Question& question) {
        Play(std::string(question.script) + "\nwait 5");
        if (question.reach) question.reach(test_);
        test_.RunFrames(5);
        EXPECT_TRUE(test_.ShowsText(question.asks)) << testing::PrintToString(test_.GetTexts());
        return GetTopWindow();
    }

    // The first Enter answers; the second goes on to what the answer brought up.
    void PressEnterTwice() {
        for (int i = 0; i < 2; i++) {
            test_.PressKey(host::key::RETURN);
            test_.RunFrames(5);
        }
    }

    static std::pair<std::int64_t, int> GetSavings() {
        return {AppData::GetInstance().GetMoney(), AppData::GetInstance().GetPoint()};
    }
};

TEST_P(QuestionTest, AHastyEnterGivesTheAnswerThatGivesNothingUp) {
    const Question& question = GetParam();
    const Ref<SubForm> asked = Ask(question);
    ASSERT_TRUE(asked);
    const bool pays = question.yes == Yes::PAYS;
    const auto savings = pays ? GetSavings() : std::pair<std::int64_t, int>();

    test_.PressKey(host::key::RETURN);
    test_.RunFrames(5);
    const int expected = question.yes == Yes::GIVES_NOTHING ? ANSWER_YES : ANSWER_NO;
    EXPECT_EQ(GetAnswer(*asked), expected) << (expected == ANSWER_YES ? "Yes" : "No") << " expected";
    if (!pays) return;
    test_.PressKey(host::key::RETURN);
    test_.RunFrames(5);
    EXPECT_EQ(GetSavings(), savings) << "two hasty presses of Enter paid";
}

// The price is read off the screen where the question asks, and is then what the station pays.
class PayingQuestionTest : public QuestionTest {};

std::vector<Question> GetPayingQuestions() {
    std::vector<Question> paying;
    std::ranges::copy_if(QUESTIONS, std::back_inserter(paying), [](const Question& q) { return q.yes == Yes::PAYS; });
    return paying;
}

TEST_P(PayingQuestionTest, NamesThePriceThatItsYesPays) {
    const Question& question = GetParam();
    const Ref<SubForm> asked = Ask(question);
    ASSERT_TRUE(asked);
    const std::vector<std::string> shown = test_.GetTexts();
    const std::int64_t money = AppData::GetInstance().GetMoney();

    for (int i = 0; i < 2 && asked->select_ != ANSWER_YES; i++) test_.PressKey(host::key::LEFT);
    PressEnterTwice();
    const std::int64_t paid = money - AppData::GetInstance().GetMoney();
    ASSERT_GT(paid, 0);
    const std::string price = ToUtf8(windows::MoneyText(paid));
    const std::regex named("(^|[^0-9,])" + price);
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const std::string& text) { return std::regex_search(text, named); }))
        << price << " paid, not among " << testing::PrintToString(shown);
}

const auto NAME_OF_QUESTION = [](const auto& question) { return question.param.name; };
INSTANTIATE_TEST_SUITE_P(Asked, QuestionTest, testing::ValuesIn(QUESTIONS), NAME_OF_QUESTION);
INSTANTIATE_TEST_SUITE_P(Asked, PayingQuestionTest, testing::ValuesIn(GetPayingQuestions()), NAME_OF_QUESTION);

// ---- The automatic player ----

// The player takes up a challenge when it has money to spare for it, and turns it down otherwise.
class ChallengedPlayerTest : public PlayedGameTest, public testing::WithParamInterface<bool> {};

TEST_P(ChallengedPlayerTest, AnswersTheOfferByWhatItCanSpare) {
    const bool affords = GetParam();
    Play("scene midgame\nopen 81\nwait 5");
    const Ref<SubForm> offer = GetTopWindow();
    ASSERT_TRUE(offer && offer->type_ == SubForm::TYPE_CHALLENGE2);
    constexpr std::int64_t SHORT_OF_SPARE = 1000;  // pays the fee, but leaves less than the player keeps back
    AppData& game = AppData::GetInstance();
    if (!affords) game.SubMoney(game.GetMoney() - SHORT_OF_SPARE, REPORT_ETC);

    player_.PlayUntil("the offer answered",
                      [&] { return offer->mode_ != 0 || FormManager::GetInstance().GetFormIndex(offer.get()) < 0; });
    EXPECT_EQ(offer->mode_ != 0, affords);
}

INSTANTIATE_TEST_SUITE_P(Player, ChallengedPlayerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithMoneyToSpare" : "WithoutIt"; });

// ---- Every question that the code asks ----

// A line that asks: the shared question, a window's own pair of answers, or buttons of yes and no.
bool Asks(const std::string& line) {
    static const std::regex ASKING(R"(\bAsk\(form|BUTTONSTR_HAI_IIE|はい\\tいいえ|u"いいえ")");
    return std::regex_search(line, ASKING);
}

// The first text of the line that is not an answer; the file where the window draws its own answers.
std::string GetQuestionWords(const std::string& line, const std::string& file) {
    static const std::regex TEXT(R"re(u"((?:[^"\\]|\\.)*)")re");
    static const std::set<std::string> ANSWERS{"はい", "いいえ", R"(はい\tいいえ)"};
    for (std::sregex_iterator it(line.begin(), line.end(), TEXT), end; it != end; ++it) {
        if (!ANSWERS.contains((*it)[1].str())) return (*it)[1].str();
    }
    return file;
}

// Where Ask() makes the question that its callers word.
constexpr const char* SHARED_QUESTION = "screens/subwindow/kits/input.cpp";

// Each question's words, and where it is asked.
std::map<std::string, std::string> FindQuestionsInTheCode() {
    const std::filesystem::path root = std::filesystem::path(QUENDRAST_SOURCE_DIR) / "src/game";
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().lexically_relative(root).generic_string();
        if (entry.path().extension() != ".cpp" || file == SHARED_QUESTION) continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            number++;
            if (Asks(line)) found.emplace(GetQuestionWords(line, file), file + ":" + std::to_string(number));
        }
    }
    return found;
}

TEST(Questions, EveryQuestionThatTheCodeAsksIsBroughtUpAbove) {
    std::set<std::string> known;
    for (const Question& question : QUESTIONS) known.insert(question.words);
    for (const auto& [words, where] : ASKED_ELSEWHERE) known.insert(words);

    const std::map<std::string, std::string> found = FindQuestionsInTheCode();
    for (const auto& [words, where] : found) EXPECT_TRUE(known.contains(words)) << words << " asked at " << where;
    for (const std::string& words : known) EXPECT_TRUE(found.contains(words)) << words << " is asked nowhere";
}

}  // namespace
}  // namespace quendrast::playtest
