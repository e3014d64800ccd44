// The marks on the map while art is placed, moved or removed.

#include <set>

#include "game/data/studio/chip_model.h"
#include "game/data/studio/set_data.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/studio/scene/passes.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/maps/map.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast::scene {
namespace {

// A sprite of the chip bank, and its frames.
constexpr int CELL_MARK = 56;
constexpr int MARK_FREE = 0, MARK_FITS = 1, MARK_BLOCKED = 2;
// Cell marks and the held piece are raised by the same amount, so that they stay in line.
constexpr int MARK_LIFT = 3;

// Added to the piece's own depth. With ZSCALE at 100 this is worth 1024 pixels of y, which puts
// the outline in front of furniture well further down the map.
constexpr int OUTLINE_DEPTH = 102400;
// Free cells lie behind the cells under the cursor, and those behind the held piece and the
// finger. The gaps leave room for the small offsets added per cell and per layer.
constexpr int FREE_CELL_DEPTH = NEAREST - 2048;
constexpr int CURSOR_CELL_DEPTH = NEAREST - 512;
constexpr int CURSOR_DEPTH = NEAREST - 256;

// Null off the lot.
Ref<MapChip> CursorCell(const AppData& game, const Map& map) {
    const Location at = game.frmGame_->GetCurCellLocation(map);
    return map.CheckLot(at.Xi, at.Yi) ? map.GetCell(at.Xi, at.Yi) : nullptr;
}

void DrawFinger(Graphics& g, AppData& game, const Point& over) {
    if (MyFormBase::IsUnderQuestion()) return;
    SetDepth(g, CURSOR_DEPTH);
    game.resCom_->DrawSeb(g, over.X, over.Y + Bob() - 12, RESCOM_FINGER_D);
}

// The outline's frames: four sides clockwise from the top, then four corners from the top left. None inside.
std::optional<int> OutlineFrame(const sim::Footprint& area, int xi, int yi) {
    // For an area from (3, 5) to (4, 6), the cells (3, 5), (4, 5), (4, 6) and (3, 6) get 4, 5, 6
    // and 7. The top row is tested first, so an area one cell high gets only top frames.
    const bool left = xi == area.left, right = xi == area.right;
    if (yi == area.top) return left ? 4 : right ? 5 : 0;
    if (yi == area.bottom) return right ? 6 : left ? 7 : 2;
    if (right || left) return right ? 1 : 3;
    return std::nullopt;
}

void MarkCell(Graphics& g, AppData& game, const MapChip& cell, int frame, int depth) {
    SetDepth(g, depth);
    game.resChip_->DrawSeb(g, cell.drawX_, cell.drawY_ - MARK_LIFT, CELL_MARK, frame);
}

void MarkFreeCells(Graphics& g, AppData& game, const Map& map, const ChipModel& model,
                   const VList<MapChipList>& anchors) {
    const AlphaScope faint(g, 128);
    // Footprints of neighbouring anchors overlap. The marks are translucent, so a cell drawn twice
    // would look denser than the rest.
    std::set<std::pair<int, int>> marked;
    for (const MapChipList& row : anchors) {
        for (const Ref<MapChip>& anchor : row) {
            // There is no lot check here, unlike in DrawHeldPiece: the footprint of every anchor
            // in the list is taken to lie on the lot.
            sim::Footprint(model, game.frmGame_->buildFrame_, anchor->xi_, anchor->yi_).ForEach([&](int xi, int yi) {
                if (marked.emplace(xi, yi).second)
                    MarkCell(g, game, *map.GetCell(xi, yi), MARK_FREE,
                             FREE_CELL_DEPTH + anchor->xi_ - xi + anchor->yi_ - yi);
            });
        }
    }
}

void DrawHeldPiece(Graphics& g, AppData& game, const Map& map, const ChipModel& model,
                   const VList<MapChipList>& anchors) {
    const Ref<MapChip> cursor = CursorCell(game, map);
    if (!cursor) return;
    const int frame = game.frmGame_->buildFrame_;
    // The piece fits if the cursor's cell is one of the anchors, the same list from which the free
    // cells are marked.
    const bool fits = std::ranges::any_of(anchors, [&](const MapChipList& row) { return row.Contains(cursor); });
    sim::Footprint(model, frame, cursor->xi_, cursor->yi_).ForEach([&](int xi, int yi) {
        // The cursor is on the lot, but the piece may reach over its edge; those cells get no
        // mark.
        if (!map.CheckLot(xi, yi)) return;
        MarkCell(g, game, *map.GetCell(xi, yi), fits ? MARK_FITS : MARK_BLOCKED,
                 CURSOR_CELL_DEPTH + cursor->xi_ - xi + cursor->yi_ - yi);
    });

    const Ref<Seb> seb = model.GetSeb();
    for (int layer = 0; layer < seb->GetLayersNum(); layer++) {
        // Layers keep their order and stay behind the finger: three of them get CURSOR_DEPTH - 3,
        // - 2 and - 1.
        SetDepth(g, CURSOR_DEPTH - seb->GetLayersNum() + layer);
        seb->Draw(g, cursor->drawX_, cursor->drawY_ - MARK_LIFT, frame, layer);
    }
    DrawFinger(g, game, cursor->GetCenter());
}

}  // namespace

// The anchor must have a building. `depth` is the one that the piece itself was drawn at.
void DrawPickingMarks(Graphics& g, AppData& game, const Map& map, const MapChip& anchor, int depth) {
    if (!game.frmGame_->IsPicking()) return;
    const Ref<Building> building = anchor.GetBuilding();
    const ChipModel& model = *building->model_;
    if (!model.IsDestructOK()) return;

    const Ref<MapChip> cursor = CursorCell(game, map);
    // Buildings are compared, not cells, so the cursor may be on any cell that the piece covers.
    const bool picked = cursor && cursor->GetBuilding() == building;
    const sim::Footprint area(model, building->frame_, building->xi_, building->yi_);
    SetDepth(g, depth + OUTLINE_DEPTH);
    area.ForEach([&](int xi, int yi) {
        const std::optional<int> frame = OutlineFrame(area, xi, yi);
        const MapChip& cell = *map.GetCell(xi, yi);
        // Cells inside the area have no frame and are skipped.
        if (frame)
            game.resGame_->DrawSeb(g, cell.drawX_, cell.drawY_ - anchor.GetFloorHeight(),
                                   picked ? RESGAME_RANGE_SELECT : RESGAME_RANGE, *frame);
    });

    const Point centre = building->GetCenter();
    if (game.bangumi_->GetSetdata()->GetAisyou(&model) == 1) {
        game.resCom_->DrawSebAnchor(g, centre.X, centre.Y - 26, RESCOM_MARU_BATSU, 0,
                                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
    }
    if (picked) DrawFinger(g, game, centre);
}

// Free cells belong to the static pass and stay until the layer is reset, so a newly chosen model
// or rotation needs a reset to show there. The held piece follows the cursor in the dynamic pass.
void DrawPlacingMarks(Graphics& g, AppData& game, Map& map, bool dynamic) {
    const GameForm& form = *game.frmGame_;
    if (!form.IsPlacing()) return;
    const ChipModel& model = *game.chipModels_[form.buildModel_];
    const Ref<const VList<MapChipList>> anchors = map.GetBuildKouhoList(form.buildModel_, form.buildFrame_);
    (dynamic ? DrawHeldPiece : MarkFreeCells)(g, game, map, model, *anchors);
}

}  // namespace quendrast::scene
