#pragma once

#include "game/base.h"

namespace quendrast {

// Draws the maps of the running game.
class Scene {
public:
    Scene();
};

}  // namespace quendrast
