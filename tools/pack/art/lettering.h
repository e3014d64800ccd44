#pragma once

#include "pack/art/library.h"

namespace quendrast::pack {

// A line of text with its top left at the origin: in the pixel font that `style` names with `font`, or else in the
// game's typeface at its `size`. Either may be `bold` and have a `gap` between letters.
Picture Letter(Library& library, const Statement& style, const std::string& text, Pixel color);

}  // namespace quendrast::pack
