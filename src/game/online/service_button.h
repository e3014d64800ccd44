#pragma once

#include "core/base.h"
#include "game/base.h"

namespace morvo {
class Graphics;
class Seb;
class TouchEvent;
}  // namespace morvo

namespace quendrast {

// A picture button with which any screen can lead to an online service. It is known by its touch value.
struct ServiceButton {
    // At half size, and at an absolute position. The touch area is the first frame of `area`, by default the picture's.
    void Draw(Graphics& g, Seb& picture, int x, int y) const { Draw(g, picture, picture, x, y); }
    void Draw(Graphics& g, Seb& picture, Seb& area, int x, int y) const;
    bool Owns(const TouchEvent& e) const;

    int value;
};

}  // namespace quendrast
