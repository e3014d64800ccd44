#pragma once

// The panels that the studio shows over its map.

#include <optional>

#include "core/base/array.h"
#include "core/geometry/rect.h"
#include "core/geometry/size.h"
#include "game/data/fwd.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

class GameForm;

namespace studio {

// ---- presentations.cpp ----

void DrawSponsorPresentation(GameForm& form, morvo::Graphics& g);
// The whole view closes in on the talent who has just been given a caption.
void DrawCaptionCloseUp(GameForm& form, morvo::Graphics& g);
// The piece of the map's picture that it would enlarge now, in the picture's units.
std::optional<morvo::Rect> GetCaptionCloseUpSource(const GameForm& form);

// ---- hud.cpp ----

// Where the crew's column (the heat and the skill rows) and the main buttons stand over the map during a shoot, in
// the screen's pixels; none otherwise. The map's balloons keep out of them.
Array<morvo::Rect> GetShootPanels(const GameForm& form);
// The heat alone, at the top of the crew's column.
morvo::Rect GetHeatArea(const GameForm& form);

// ---- The open list: command_grid.cpp and art_panel.cpp ----

void DrawCommandGrid(GameForm& form, morvo::Graphics& g);
void DrawArtPanel(GameForm& form, morvo::Graphics& g);

// What both kinds of list have. A price is drawn with its anchor at (x, y).
void AddCellArea(morvo::Graphics& g, const morvo::Rect& cell, int index);
void AddScrollStrip(morvo::Graphics& g, const morvo::Rect& strip, morvo::Size grid, int buttons);
void DrawListCursor(const GameForm& form, morvo::Graphics& g, const morvo::Rect& cell);
void DrawCommandPrice(morvo::Graphics& g, SCommandData& scmd, int x, int y, int anchor);

}  // namespace studio
}  // namespace quendrast
