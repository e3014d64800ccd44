#pragma once

#include "game/base.h"

namespace quendrast {

// The game's touch surfaces: the play area, the pad and the banner strip.
class SurfaceManager {
public:
    static void Setup();
};

}  // namespace quendrast
