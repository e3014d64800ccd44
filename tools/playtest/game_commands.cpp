/*
 * Gives a playtest script its words for the game itself: reaching a moment of play, playing to a
 * date, setting a chart, listing titles and reporting progress. The goal tests are small functions
 * without side effects that a player object is handed along with the goal's name. Commands that
 * need a running game check for one first and throw a `Failure` before anything is touched. Status
 * takes another path: a callback run on frames collects the windows seen, and a second callback
 * adds the game's figures as finished JSON values. While no game runs those figures are null, but
 * their names are still there, so a reader of the status can count on the same fields.
 */
#include "playtest/game_commands.h"

#include <set>

#include "game/data/record_lists.h"
#include "game/screens/studio/support.h"
#include "game/screens/subwindow/making/production.h"
#include "game/sim/toushi_ctrl.h"
#include "game/state/save/save_box.h"
#include "playtest/button_reach.h"
#include "playtest/cursors.h"
#include "playtest/judgement.h"
#include "playtest/mouse_clicks.h"
#include "playtest/online_screens.h"
#include "playtest/player.h"
#include "playtest/scenes.h"
#include "playtest/screens.h"
#include "playtest/windows/commands.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

// Empty when no window is open. An empty optional equals no number, so the `window` goal stays
// unmet instead of reading through a null window.
std::optional<int> GetWindowType() {
    const Ref<SubForm> window = GetTopWindow();
    return window ? std::optional(window->type_) : std::nullopt;
}

// The settled check comes first because the later ones read `frmGame_`, which is then looked at
// only with the studio on top. A state that is still fading in or out does not count as reached.
bool IsInState(int state) {
    return IsSettledOn("studio") && Game().frmGame_->state_ == state && !Game().frmGame_->IsFading();
}

// `bangumi_` is tested before the process is read, so between programmes the answer is false for
// each process.
bool IsMaking(int process) {
    return IsSettledOn("studio") && Game().bangumi_ && Programme().maikingProcess_ == process;
}

// Looks at the first element of the list alone. Once another programme takes that place, an older
// one still on air no longer meets `on-air`.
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

// Turns a goal's name into a test that can be asked again and again. A goal's own argument is
// taken here, once, and held by value in the returned function, which outlives this call. Only
// `window` takes one.
std::function<bool()> ReadGoal(const std::string& name, Arguments& arguments) {
    if (name == "window")
        return [type = arguments.TakeInt()] { return IsSettledOn("window") && GetWindowType() == type; };
    // The start date is fixed when the goal is read, so a save from this same week or earlier does
    // not meet it. Year 2, month 12, week 4 gives 21204 and year 3, month 1, week 1 gives 30101:
    // as month and week stay below 100, a later date is a greater number.
    if (name == "auto-save") return [start = GetDate()] { return SaveBox{0, true}.GetDate() > start; };
    if (GOALS.contains(name)) return GOALS.at(name);
    // These two goals are handled above and are not in `GOALS`, so they must be named by hand
    // here. The rest follow in the map's alphabetical order.
    std::string known = "window TYPE, auto-save";
    for (const auto& goal : GOALS) known += ", " + goal.first;
    throw Failure("the goals are " + known);
}

void PlayUntil(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    // The name has to be taken before `ReadGoal` runs, which may take the next word as a window's
    // type.
    const std::string name = arguments.TakeWord();
    Player(test).PlayUntil(name, ReadGoal(name, arguments));
}

void Autoplay(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    // Taken in a statement of its own, so that the year is read before the month. Two takes inside
    // one call could run in either order.
    const int year = arguments.TakeInt();
    Player(test).PlayTo(year, arguments.TakeInt());
}

// Reads its date as `Autoplay` does, and differs only in handing it to `IdleTo`.
void Idle(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    const int year = arguments.TakeInt();
    Player(test).IdleTo(year, arguments.TakeInt());
}

// The screen's name is checked before any frame runs, so a misspelt one fails at once instead of
// waiting for a screen that cannot come.
void Until(Playtest& test, Arguments& arguments) {
    const std::string name = arguments.TakeWord();
    if (name != "title" && name != "studio") throw Failure("the choice is 'title' or 'studio'");
    test.RunUntil("the " + name + " screen", [&] { return IsSettledOn(name); });
    test.RunFrames(1);
}

// The newest programme on air has aired these viewers at its first points, the last of them on air now and halfway
// through, and none after them: a chart to look at in any shape.
void SetChart(Playtest& test, Arguments& arguments) {
    // Without a game the list is not touched, and the null leads to the same failure as a list
    // with no programme in it.
    const Ref<Bangumi> newest = IsGameRunning() ? Game().bangumiList_.FirstElement() : nullptr;
    if (!newest || newest->state_ != Bangumi::STATE_SALE) throw Failure("no programme is on air");
    // The values gather in a separate array, as long as the programme's chart and filled with
    // zeros. Points that are not given therefore stay 0, and a failure while reading leaves the
    // programme's own chart as it was.
    Array<std::int64_t> viewers(newest->chartSale_.Size(), 0);
    int points = 0;
    for (; !arguments.IsEmpty(); points++) {
        // Checked before the write, so a chart of 5 points fails on the sixth value and never
        // writes past its end.
        if (points == viewers.Size()) throw Failure("a chart has " + std::to_string(viewers.Size()) + " points");
        viewers[points] = arguments.TakeInt();
    }
    // With no values, the index set below would be -1.
    if (points == 0) throw Failure("give the viewers of one point or more");
    newest->chartSale_ = viewers;
    newest->chartSaleMax_ = viewers;
    // The last value given becomes the current point: three values fill points 0 to 2 and set the
    // index to 2.
    newest->chartIndex_ = points - 1;
    newest->chartTime_ = newest->GetChartTime() / 2;
    constexpr int CHART_TIME_A_TICK = 1440;
    // Follows from `chartTime_`, so it must be set after it: a time of 2880 gives 2.
    newest->chartUpdate_ = newest->chartTime_ / CHART_TIME_A_TICK;
    // NaN is equal to no number, so whatever scale is worked out for the new viewers cannot pass
    // for the one held here.
    newest->chartScale_ = std::numeric_limits<float>::quiet_NaN();
    test.RunFrames(2);
}

// Pair by pair, found or not, so that a reader meets each title in the company of its genre and theme.
void PrintEveryTitle(Playtest& test) {
    // The heading is printed before the titles are asked for, so a pair that yields none still
    // shows as a heading with nothing under it.
    for (const GenruData& genru : Game().genruData_) {
        for (const ThemeData& theme : Game().themeData_) {
            test.Out() << "## " << ToUtf8(MyFormBase::LT(genru.name_)) << ", on " << ToUtf8(MyFormBase::LT(theme.name_))
                       << '\n';
            for (const String& title : windows::ListProgrammeTitles(genru, theme)) test.Out() << ToUtf8(title) << '\n';
        }
    }
}

// Titles as the game makes them for a programme whose genre and theme are drawn at random, found or not, one a
// line with its pair, so that a reader can count how many of a sample read well. The same seed gives the same ones.
void PrintRandomTitles(Playtest& test, int count, int seed) {
    // Seeded before the first draw, so the whole sequence repeats. The genre and the theme are
    // drawn in separate statements, which fixes the order of the draws; swapping them would change
    // what a given seed prints.
    AppData::SetSRandomSeed(seed);
    for (int k = 1; k <= count; k++) {
        const GenruData& genru = *Game().genruData_[AppData::SRandom(Game().genruData_.Size())];
        const ThemeData& theme = *Game().themeData_[AppData::SRandom(Game().themeData_.Size())];
        test.Out() << k << ". " << ToUtf8(windows::MakeProgrammeTitle(genru, theme)) << "  ("
                   << ToUtf8(MyFormBase::LT(genru.name_)) << ", " << ToUtf8(MyFormBase::LT(theme.name_)) << ")\n";
    }
    // Ends what the seeding above began, so that the fixed seed is meant for this sample alone and
    // not for the play that follows.
    AppData::ForgetSRandomSeed();
}

// The number of arguments chooses the form: none prints every pair, `20` prints twenty drawn with
// seed 1, and `20 7` prints twenty drawn with seed 7.
void PrintTitles(Playtest& test, Arguments& arguments) {
    if (!IsGameRunning()) throw Failure("no game is running");
    if (arguments.IsEmpty()) {
        PrintEveryTitle(test);
    } else {
        // Must be taken before the check for a seed, which asks whether anything is left after the
        // count.
        const int count = arguments.TakeInt();
        PrintRandomTitles(test, count, arguments.IsEmpty() ? 1 : arguments.TakeInt());
    }
    test.Out().flush();
}

// The set has already sorted the numbers and dropped repeats: 12, 5 and 5 give `[5, 12]`, and an
// empty set gives `[]`.
std::string ToJsonList(const std::set<int>& numbers) {
    std::string list;
    for (int number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return "[" + list + "]";
}

// Lets `Count` give a list's full length, for the `_all` fields that stand beside the counts of
// found records.
bool IsAnyRecord(const BaseData&) { return true; }

// Adds up the awards' counts rather than counting awards: two awards with 2 and 3 give 5.
int CountPrizes() {
    int prizes = 0;
    for (const AwardData& award : Game().awardData_) prizes += award.prizeCount_;
    return prizes;
}

// All null while no game is running.
void AddProgress(StatusFields& fields) {
    // Null unless there is both a form on top and a save. Each field below hangs on this one
    // pointer.
    const AppData* game = GetTopForm() && AppData::GetInstance().save_ ? &AppData::GetInstance() : nullptr;
    // `read` is called only when there is a game, which is why the functions passed in may use
    // `game` without a check. A field that reads the game outside such a function needs a check of
    // its own.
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
    add("rivals_left", [&] { return game->areaData_[game->save_->ints[SAVEI_LAST_AREA]]->GetRivalNokori(); });
    add("best_rating", [&] { return game->save_->ints[SAVEI_BEST_SHITYOURITSU]; });
    add("broadcasts", [&] { return game->save_->ints[SAVEI_HOUSOU_KAISHI_KAISUU]; });
    add("yearly_income", [&] { return GetYearlyIncome(); });
    add("salaries", [&] {
        // Summed in 64 bits, so that many large salaries do not overflow an `int`.
        std::int64_t sum = 0;
        for (const Ptr<Character>& person : Character::GetStaffList()) sum += person->cost_;
        return sum;
    });
    // This year's money so far, in and out, by report category: prizes, programmes, staff, publicity, scouting,
    // investments and the rest.
    for (const int way : {REPORTTYPE_IN, REPORTTYPE_OUT}) {
        std::string list;
        // `game` is tested first, so without one the loop never reads the reports. The position in
        // the list is the category's number, so categories with nothing in them must keep their 0.
        for (int category = 0; game && category < REPORT_END; category++) {
            list += (category == 0 ? "" : ", ") + std::to_string(game->recordReports_[REPORTTERM_YEAR][way][category]);
        }
        fields.emplace_back(way == REPORTTYPE_IN ? "year_in" : "year_out", game ? "[" + list + "]" : "null");
    }
    // The goals of the next rank that are still open, and the letters that wait for an answer.
    const auto addIds = [&](const char* name, auto records) {
        std::set<int> ids;
        for (const auto& record : records) ids.insert(record->id_);
        fields.emplace_back(name, game ? ToJsonList(ids) : "null");
    };
    // The records are selected before `addIds` is called, so the check for a game has to stand
    // here. The empty vector only gives both branches one type: without a game the field is null,
    // not `[]`.
    addIds("open_goals", game ? Game().rankupData_.Select([](const RankupData& goal) {
        return goal.rank_ == Game().GetRank() && goal.state_ != RankupData::STATE_CLEAR;
    })
                              : Vector<Ptr<RankupData>>());
    addIds("open_letters", game ? YoubouData::GetYoubouList() : Vector<Ptr<YoubouData>>());
    add("office", [&] { return ToushiCtrl::GetLevel(ToushiCtrl::TYPE_ZIMUSYO); });
    add("points", [&] { return game->save_->ints[SAVEI_POINT]; });
    add("level_ups", [&] { return Character::GetLevelUpNum(); });
    add("advanced_jobs", [&] {
        int count = 0;
        // The comparison adds 1 or 0, so this counts the staff whose job number lies above
        // `ID_JOB3`.
        for (const Ptr<Character>& person : Character::GetStaffList()) count += person->job_ > JobData::ID_JOB3;
        return count;
    });
    // Staff who have held more than one job, which takes a job change.
    add("job_changers", [&] {
        int count = 0;
        for (const Ptr<Character>& person : Character::GetStaffList()) {
            // Counts the jobs with a level above 0 and adds 1 if there are at least two: levels 3,
            // 0, 1 add 1, while 5, 0, 0 add 0.
            count += std::ranges::count_if(person->jobLevels_, [](int level) { return level > 0; }) > 1;
        }
        return count;
    });
    addIds("items_owned", game ? Game().itemData_.Select([](const ItemData& item) { return item.GetStock() > 0; })
                               : Vector<Ptr<ItemData>>());
    add("letters_met", [&] { return YoubouData::GetClearNum(); });
    add("awards_won", [&] { return AwardData::GetClearNum(); });
    add("prizes", [&] { return CountPrizes(); });
    // Found, and of how many.
    add("genres", [&] { return game->genruData_.Count(IsFoundRecord); });
    add("genres_all", [&] { return game->genruData_.Count(IsAnyRecord); });
    add("themes", [&] { return game->themeData_.Count(IsFoundRecord); });
    add("themes_all", [&] { return game->themeData_.Count(IsAnyRecord); });
    add("sets", [&] { return game->setData_.Count(IsFoundRecord); });
    add("sets_all", [&] { return game->setData_.Count(IsAnyRecord); });
}

}  // namespace

void AddGameCommands(CommandTable& table) {
    AddWindowCommands(table);
    AddMouseCommands(table);
    AddReachCommands(table);
    AddCursorCommands(table);
    AddOnlineCommands(table);
    // Each entry holds the command's arguments, its help text and its function. The help of
    // `scene` is built from `ListScenes()` when the table is filled, so it follows the list of
    // scenes by itself.
    table.insert({
        {"until", {"title|studio", "runs frames until that screen is on top", Until}},
        {"new-game", {"", "starts a game from the title", [](Playtest& t, Arguments&) { Player(t).StartNewGame(); }}},
        {"continue",
         {"", "loads the latest game from the title", [](Playtest& t, Arguments&) { Player(t).ContinueGame(); }}},
        {"play-until", {"GOAL", "makes programmes until a goal such as shoot, on-air or window 33", PlayUntil}},
        {"autoplay", {"YEAR MONTH", "plays up to that date, as the calendar shows it", Autoplay}},
        {"chart",
         {"VIEWERS...",
          "sets the chart of the newest programme on air: the viewers of its first points, the last on air", SetChart}},
        {"titles",
         {"[COUNT [SEED]]",
          "prints every title that each genre and theme can make together, or COUNT made for pairs drawn at random",
          PrintTitles}},
        {"idle", {"YEAR MONTH", "lets the game run to that date, only answering what asks for it", Idle}},
        {"scene", {"NAME", "sets up " + ListScenes(), [](Playtest& t, Arguments& a) { SetUpScene(t, a.TakeWord()); }}},
    });
}

// Both callbacks hold the set through a shared pointer, as they run long after this function has
// returned. Looking on each frame catches a window that opens and closes between two calls of
// `status`.
void WatchGame(Playtest& test) {
    const auto windowsSeen = std::make_shared<std::set<int>>();
    test.OnFrame([windowsSeen] {
        if (const auto type = GetWindowType()) windowsSeen->insert(*type);
    });
    test.OnStatus([windowsSeen](StatusFields& fields) {
        const auto type = GetWindowType();
        // Values go into the JSON line as they are, so a name brings its own quotes and null goes
        // without them.
        fields.emplace_back("form", GetTopForm() ? '"' + GetTopFormName() + '"' : "null");
        fields.emplace_back("window", type ? std::to_string(*type) : "null");
        AddProgress(fields);
        fields.emplace_back("windows_seen", ToJsonList(*windowsSeen));
    });
}

}  // namespace quendrast::playtest
