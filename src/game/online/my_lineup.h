#pragma once

#include "game/base.h"
#include "online/lineup/lineup_manager.h"

namespace quendrast {

// The game's house advertisement, which shows one application at a time.
class MyLineup : public LineupManager {
public:
    static MyLineup& GetInstance() {
        static MyLineup lineup;
        return lineup;
    }

    void Start() { LineupManager::Start(1); }
};

}  // namespace quendrast
