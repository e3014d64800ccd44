#pragma once

#include <cstdint>
#include <optional>

namespace quendrast {
class Bangumi;
class Character;
class SubForm;
}  // namespace quendrast

// What the automatic player would choose. It only reads the game.
namespace quendrast::playtest {

// Whether the station has this many times the money that the next programme and the salaries need.
bool HasSavings(int times = 1);
// The salaries of a year.
std::int64_t GetSalaries();
// Whether it can pay this and still keep a year's salaries and its savings.
bool CanSpend(std::int64_t amount);
// Whether it can pay for an investment and keep what the next payday needs.
bool CanInvest(std::int64_t cost);
// What the station earned in the last twelve months: its programmes' broadcasts and a year of its regular shows.
std::int64_t GetYearlyIncome();

struct Topics {
    int genre = 0;
    int theme = 0;
};

// A good match that the station is practised in, and has not shown lately. A request (-1 for none) may fix either.
Topics ChooseTopics(int request = -1);
// The open request that the station can meet now, the one with the least left to chance first.
std::optional<int> ChooseRequest();

// The ToushiCtrl type that it is saving for: a wider area, or else a bigger office.
std::optional<int> ChooseExpansion();
// The slot that most needs a new regular show.
std::optional<int> ChooseSlot();
// The place in the history of the finished programme that would do best in the slot, of those that have never been
// regulars and whose price leaves the savings.
std::optional<int> ChooseCandidate(int slot);
// The regular show's last broadcast earned less than its upkeep.
bool IsLosing(const Bangumi& regular);

// Each answers the id that it would take from an open window.
int ChooseHost(const SubForm& list);
int ChooseSet(const SubForm& grid);
int ChooseWorker(const SubForm& pages);

// ---- The staff's careers, and the merchant's goods ----

// The staff member whose level-up gives most for the research points, among those that can be paid.
std::optional<int> ChooseLevelUp();
// The job that a person whose job is at its top level should take next.
std::optional<int> ChooseNextJob(const Character& person);
// Of the goods in the open shop, the next one to buy.
std::optional<int> ChooseGoods(const SubForm& shop);
// An item in stock, and the staff member who should have it.
struct ItemUse {
    int item = 0;
    int person = 0;
};
std::optional<ItemUse> ChooseItemUse();

}  // namespace quendrast::playtest
