// Goals, achievements, requests and carry-over options.
#include "game/data/script_codes.h"
#include "pack/rules/scripts.h"

namespace quendrast::pack {
namespace {

constexpr int LAST_RANK_WITH_GOALS = 7;
constexpr int CARRY_OVER_POINTS = 1;
constexpr int CARRY_OVER_SWITCH = 0;
constexpr int MOST_CARRIED_POINTS = 989;  // added, without a limit, to the 10 of a new game
constexpr int FLAG_KNOWN = 1;

void CheckGoals(const Table& goals, Problems& problems) {
    for (int rank = 1; rank <= LAST_RANK_WITH_GOALS; rank++) {
        if (std::ranges::none_of(goals.records, [&](const Record& goal) { return goal.Int("rank") == rank; })) {
            problems.Add(goals.schema->place, "rank " + std::to_string(rank) + " has no goal");
        }
    }
}

// The report pays the first line of money or points, and would run the whole script once for each line before it.
void CheckAchievement(const Record& achievement, Problems& problems) {
    const Record::Rows reward = achievement.Lines("reward");
    if (reward.size() == 1 && (reward[0][0] == SCR_MONEY || reward[0][0] == SCR_KENKYUU_POINT)) return;
    problems.Add(achievement.GetPlace(),
                 "the reward of " + achievement.name + " must be one line of money or give_points");
}

// Answering a request fixes its genre and theme in the plan, whether or not the station has found them.
void CheckRequest(const Database& database, const Record& request, Problems& problems) {
    const Record::Rows conditions = request.Lines("found_when");
    for (const auto& [kind, test] :
         {std::pair<std::string, int>{"genre", TERM_FIND_GENRU}, {"theme", TERM_FIND_THEME}}) {
        const Record* topic = database.GetTable(kind).Find(request.Int(kind));
        if (!topic || (topic->Int("flags") & FLAG_KNOWN)) continue;
        if (std::ranges::count(conditions, Line{0, test, topic->id}) == 0) {
            problems.Add(request.GetPlace(), request.name + " may arrive before its " + kind + " is found");
        }
    }
    if (std::ranges::none_of(request.Ints("targets"), [](int target) { return target > 0; })) {
        problems.Add(request.GetPlace(), request.name + " has no target, so it can never be met");
    }
}

void CheckCarryOver(const Record& option, Problems& problems) {
    if (option.Int("kind") == CARRY_OVER_SWITCH) return;
    if (option.Int("step") <= 0) problems.Add(option.GetPlace(), option.name + " needs a step above 0");
    const int most = option.Int("most");
    if (option.id == CARRY_OVER_POINTS && (most == 0 || most > MOST_CARRIED_POINTS)) {
        problems.Add(option.GetPlace(), option.name + " may give at most " + std::to_string(MOST_CARRIED_POINTS));
    }
}

}  // namespace

void CheckProgress(const GameData& game, Problems& problems) {
    const Database& database = game.database;
    CheckGoals(database.GetTable("goal"), problems);
    for (const Record& achievement : database.GetTable("achievement").records) CheckAchievement(achievement, problems);
    for (const Record& request : database.GetTable("request").records) CheckRequest(database, request, problems);
    for (const Record& option : database.GetTable("carry_over").records) CheckCarryOver(option, problems);
}

}  // namespace quendrast::pack
