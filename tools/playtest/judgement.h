#pragma once

#include <optional>

namespace quendrast {
class SubForm;
}

// What the automatic player would choose. It only reads the game.
namespace quendrast::playtest {

// Whether the station has this many times the money that the next programme and the salaries need.
bool HasSavings(int times = 1);

struct Topics {
    int genre = 0;
    int theme = 0;
};

// A good match that the station is practised in, and has not shown lately.
Topics ChooseTopics();

// The ToushiCtrl type that it is saving for: a wider area, or else a bigger office.
std::optional<int> ChooseExpansion();
// The slot that most needs a new regular show.
std::optional<int> ChooseSlot();

// Each answers the id that it would take from an open window.
int ChooseHost(const SubForm& list);
int ChooseSet(const SubForm& grid);
int ChooseWorker(const SubForm& pages);

}  // namespace quendrast::playtest
