#pragma once

#include "game/base.h"
#include "online/lineup/lineup_manager.h"

namespace quendrast {

// The game's house advertisement, which shows one application at a time.
class MyLineup : public LineupManager {
public:
    static MyLineup& GetInstance() {
        Ptr<MyLineup>& lineup = SingleInstance<MyLineup>();
        if (!lineup) lineup = new MyLineup;
        return *lineup;
    }
    // Forgets the list and the show counts; the next GetInstance starts from the packaged list again.
    static void Dispose() { delete std::exchange(SingleInstance<MyLineup>(), nullptr).get(); }

    void Start() { LineupManager::Start(1); }
};

}  // namespace quendrast
