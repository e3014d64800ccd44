#include "playtest/game_commands.h"

#include <set>

#include "game/screens/studio/support.h"
#include "game/state/save/save_box.h"
#include "playtest/online_screens.h"
#include "playtest/player.h"
#include "playtest/scenes.h"
#include "playtest/screens.h"
#include "playtest/windows/commands.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

std::optional<int> GetWindowType() {
    const Ref<SubForm> window = GetTopWindow();
    return window ? std::optional(window->type_) : std::nullopt;
}

bool IsInState(int state) {
    return IsSettledOn("studio") && Game().frmGame_->state_ == state && !Game().frmGame_->IsFading();
}

bool IsMaking(int process) {
    return IsSettledOn("studio") && Game().bangumi_ && Programme().maikingProcess_ == process;
}

bool IsNewestIn(int state) {
    const Ref<Bangumi> newest = Game().bangumiList_.FirstElement();
    return IsSettledOn("studio") && newest && newest->state_ == state;
}

// Each is a moment at which the studio screen is on top.
const std::map<std::string, bool (*)()> GOALS{
    {"office", [] { return IsInState(GameForm::STATE_MAIN) && !Game().map_->allHumans_.IsEmpty(); }},
    {"planning", [] { return IsMaking(Bangumi::FPROC_KIKAKU); }},
    {"set-editor", [] { return IsInState(GameForm::STATE_SET_MODE); }},
    {"art-list", [] { return IsInState(GameForm::STATE_SET_MODE) && Game().frmGame_->IsOpenCommand(); }},
    {"placing", [] { return IsInState(GameForm::STATE_BUILD); }},
    {"curtain", [] { return IsSettledOn("studio") && Game().frmGame_->mode_ != GameForm::MODE_NONE; }},
    {"shoot", [] { return IsMaking(Bangumi::FPROC_STUDIO) && Game().frmGame_->mode_ == GameForm::MODE_NONE; }},
    {"editing", [] { return IsMaking(Bangumi::FPROC_PROOF); }},
    {"on-air", [] { return IsNewestIn(Bangumi::STATE_SALE); }},
    {"off-air", [] { return IsNewestIn(Bangumi::STATE_BACKNUMBER); }},
    {"ceremony", [] { return IsInState(GameForm::STATE_AWARD); }},
    {"expo", [] { return IsInState(GameForm::STATE_FENRO); }},
};

// The game's date, as the summary of a save gives it.
int GetDate() { return SaveInt(SAVEI_YEAR) * 10'000 + SaveInt(SAVEI_MONTH) * 100 + SaveInt(SAVEI_WEEK); }

std::function<bool()> ReadGoal(const std::string& name, Arguments& arguments) {
    if (name == "window")
        return [type = arguments.TakeInt()] { return IsSettledOn("window") && GetWindowType() == type; };
    if (name == "auto-save") return [start = GetDate()] { return SaveBox{0, true}.GetDate() > start; };
    if (GOALS.contains(name)) return GOALS.at(name);
    std::string known = "window TYPE, auto-save";
    for (const auto& goal : GOALS) known += ", " + goal.first;
    throw Failure("the goals are " + known);
}

void PlayUntil(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    const std::string name = arguments.TakeWord();
    Player(test).PlayUntil(name, ReadGoal(name, arguments));
}

void Autoplay(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    const int year = arguments.TakeInt();
    Player(test).PlayTo(year, arguments.TakeInt());
}

void Until(Playtest& test, Arguments& arguments) {
    const std::string name = arguments.TakeWord();
    if (name != "title" && name != "studio") throw Failure("the choice is 'title' or 'studio'");
    test.RunUntil("the " + name + " screen", [&] { return IsSettledOn(name); });
    test.RunFrames(1);
}

// All null while no game is running.
void AddProgress(StatusFields& fields) {
    const AppData* game = GetTopForm() && AppData::GetInstance().save_ ? &AppData::GetInstance() : nullptr;
    const auto add = [&](const char* name, auto read) {
        fields.emplace_back(name, game ? std::to_string(read()) : "null");
    };
    add("year", [&] { return game->save_->ints[SAVEI_YEAR]; });
    add("month", [&] { return game->save_->ints[SAVEI_MONTH]; });
    add("week", [&] { return game->save_->ints[SAVEI_WEEK]; });
    add("money", [&] { return game->GetMoney(); });
    add("rank", [&] { return game->GetRank(); });
    add("staff", [&] { return game->GetStaffNum(); });
    add("area", [&] { return game->save_->ints[SAVEI_LAST_AREA]; });
    add("best_rating", [&] { return game->save_->ints[SAVEI_BEST_SHITYOURITSU]; });
    add("broadcasts", [&] { return game->save_->ints[SAVEI_HOUSOU_KAISHI_KAISUU]; });
}

std::string ToJsonList(const std::set<int>& numbers) {
    std::string list;
    for (int number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return "[" + list + "]";
}

}  // namespace

void AddGameCommands(CommandTable& table) {
    AddWindowCommands(table);
    AddOnlineCommands(table);
    table.insert({
        {"until", {"title|studio", "runs frames until that screen is on top", Until}},
        {"new-game", {"", "starts a game from the title", [](Playtest& t, Arguments&) { Player(t).StartNewGame(); }}},
        {"continue",
         {"", "loads the latest game from the title", [](Playtest& t, Arguments&) { Player(t).ContinueGame(); }}},
        {"play-until", {"GOAL", "makes programmes until a goal such as shoot, on-air or window 33", PlayUntil}},
        {"autoplay", {"YEAR MONTH", "plays up to that date, as the calendar shows it", Autoplay}},
        {"scene", {"NAME", "sets up " + ListScenes(), [](Playtest& t, Arguments& a) { SetUpScene(t, a.TakeWord()); }}},
    });
}

void WatchGame(Playtest& test) {
    const auto windowsSeen = std::make_shared<std::set<int>>();
    test.OnFrame([windowsSeen] {
        if (const auto type = GetWindowType()) windowsSeen->insert(*type);
    });
    test.OnStatus([windowsSeen](StatusFields& fields) {
        const auto type = GetWindowType();
        fields.emplace_back("form", GetTopForm() ? '"' + GetTopFormName() + '"' : "null");
        fields.emplace_back("window", type ? std::to_string(*type) : "null");
        AddProgress(fields);
        fields.emplace_back("windows_seen", ToJsonList(*windowsSeen));
    });
}

}  // namespace quendrast::playtest
