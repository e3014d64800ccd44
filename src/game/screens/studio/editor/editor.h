#pragma once

#include "core/geometry/point.h"
#include "game/base.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

class Bangumi;
class GameForm;
class MapChip;

namespace studio {

// One tick of whichever of the four editing states the screen is in.
bool UpdateEditor(GameForm& form, int frameCount);
// The map's touch area, the instruction, the price and the buttons under the cursor.
void DrawEditorOverlay(GameForm& form, Graphics& g);

// While a set is arranged, its art counts towards the programme: 1 adds it, and -1 takes it back.
void LendSetBonuses(Bangumi& bangumi, int sign);

// The cursor is a point of the map, and is saved with the game.
void MoveCursorTo(const Point& point);
// Null outside the studio's grid.
Ref<MapChip> GetStageCell(int xi, int yi);
// The cell holds a piece that the player has placed.
bool IsRemovable(const Ref<MapChip>& cell);
// The piece in hand fits with its anchor on this cell.
bool FitsAt(const GameForm& form, const Ref<MapChip>& cell);
// The nearest cell at which the piece in hand lies on the stage; null if the map has none there.
Ref<MapChip> ClampToStage(const GameForm& form, int xi, int yi);

}  // namespace studio
}  // namespace quendrast
