// What the files of the scene share.
#pragma once

#include "game/screens/studio/scene.h"
#include "game/sim/maps/map_chip.h"
#include "game/state/app_data.h"
#include "graphics/mesh_manager.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace quendrast::scene {

// Depth counts only within a layer.
enum class Layer { Floor, Things, Balloons };

inline constexpr int FARTHEST = MeshManager::GetDepthMin();
inline constexpr int NEAREST = MeshManager::GetDepthMax();
// Offsets from a cell's depth.
inline constexpr int AT_CELL_BACK = -10;
inline constexpr int AT_CELL_CENTRE = 390;

inline constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

inline void SetLayer(Graphics& g, Layer layer) { g.GetMeshManager().SetDepthLayer(static_cast<int>(layer)); }
inline void SetDepth(Graphics& g, int depth) { g.GetMeshManager().SetDepth(depth); }
inline int DepthOf(const MapChip& cell, int offset) { return cell.drawY_ * ZSCALE + offset; }

// The one-pixel nod of arrows and marks.
inline int Bob() { return AppData::drawCounter_ / 10 % 2; }

bool IsFullQuality(const AppData& game);

struct [[nodiscard]] DaylightScope : BlendModeScope {
    DaylightScope(Graphics& g, const AppData& game, bool active = true);
};

// ---- backdrop.cpp ----
void DrawFloor(Graphics& g, AppData& game, const Map& map, const Point& offset);
void DrawStatue(Graphics& g, AppData& game, const Map& map);
void DrawFloorAnimation(Graphics& g, AppData& game, const Map& map);

// ---- editing_marks.cpp ----
// Outlines a piece that the player may pick, when one is being picked.
void DrawPickingMarks(Graphics& g, AppData& game, const Map& map, const MapChip& anchor, int depth);
void DrawPlacingMarks(Graphics& g, AppData& game, Map& map, bool dynamic);

// ---- people.cpp ----
// At the reduced quality the studio's audience is part of the static picture.
void DrawStillAudience(Graphics& g, AppData& game, const Map& map);
void RefreshPeople(AppData& game, const Map& map);
// Notes in `balloons` where the balloons that it drew stand.
void DrawPeople(Graphics& g, AppData& game, const Map& map, bool withBalloons, Vector<RectangleF>& balloons);

}  // namespace quendrast::scene
