#pragma once

#include "pack/art/library.h"

namespace quendrast::pack {

// Paints the model of a `view MODEL FACING` with the game's one light and outline. The origin is where the game draws
// a piece: the top left of the 16 x 8 box of its nearest cell.
Picture PaintModel(Library& library, const Statement& view);

}  // namespace quendrast::pack
