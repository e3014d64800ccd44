#pragma once

#include "pack/art/library.h"

namespace quendrast::pack {

// What one layer shows in one frame.
struct Layer {
    static constexpr int OWN_SHEET = INT16_MAX;  // stands for the number that the sprite's own sheet will get
    static constexpr int NOTHING = -1, FILLED_RECT = -2, DEPTH_POINT = -9;
    enum class Blend { None, Alpha, Add, Subtract };

    int image = NOTHING;
    Rect source;  // in the image; for a shape only its size
    Point position;
    bool flip = false;
    bool flipv = false;
    Blend blend = Blend::None;
    Pixel color{255, 255, 255, 255};

    bool operator==(const Layer&) const = default;
};

// A `sprite` section, built: its frames, and one sheet with all the pictures that they show.
struct Animation {
    std::vector<std::vector<Layer>> frames;
    Picture sheet;

    static Animation Build(Library& library, const Section& sprite);
    // Loud, and with enough frames and layers for any code that asks.
    static Animation StandIn();

    // The game's animation file. Throws where the format's limits are passed.
    Bytes Encode(int sheetNumber, const Place& place) const;
};

// Places boxes in rows, tallest first, one pixel apart. A box that does not fit gets an empty point.
std::vector<Point> PackInRows(const std::vector<Rect>& boxes, int width, int height);

}  // namespace quendrast::pack
