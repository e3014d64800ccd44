#pragma once

#include "game/base.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

class Map;

// Draws the maps of the running game.
class Scene {
public:
    Scene();

    void StaticRender(Graphics& g, Map& map, int ofsX, int ofsY);
    void DynamicRender(Graphics& g, Map& map);
    void RenderEffect(Graphics& g);
};

}  // namespace quendrast
