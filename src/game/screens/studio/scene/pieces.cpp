// One model at one cell. A long piece cannot have one depth, so it is cut into upright strips that each have their own.

#include "core/math/graph.h"
#include "game/data/script_codes.h"
#include "game/data/studio/chip_model.h"
#include "game/screens/studio/scene/passes.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/maps/map.h"
#include "game/ui/gutil.h"

namespace quendrast {

using namespace scene;

namespace {

// Offsets from the depth of a footprint's corner or strip.
constexpr int STUDIO_FLOOR_DEPTH = -25110;
// Smaller depths lie farther away, so the negative offsets here push a picture behind whatever
// stands at the same cell's centre, at 390.
constexpr int WALL_DEPTH = -110;
constexpr int BEHIND_PEOPLE = -310;
constexpr int SQUARE_STAND_DEPTH = -1010;
constexpr int STAND_STRIP_DEPTH = 290;
// For a model's layers, in order.
constexpr FixedArray RING_DEPTHS{BEHIND_PEOPLE, -710, 1490};
constexpr FixedArray ENTRANCE_DEPTHS{AT_CELL_CENTRE, -10, -9, -8};
// Offsets from the caller's depth.
constexpr int FLAT_GROUND_DEPTH = -255;
constexpr int WAITING_SPOT_DEPTH = 700;

// Pixels kept above a strip's cell. A picture that rises further than this loses its top when it
// is cut into strips, while one drawn whole is not cut.
constexpr int STRIP_HEADROOM = 120;

// A new piece's countdown: it glows until ARRIVAL_GLOW, and hops or falls by ARRIVAL_HEIGHT.
constexpr int ARRIVAL_GLOW = 6;
constexpr int ARRIVAL_HOP = 10;
constexpr int ARRIVAL_HEIGHT = 30;

// How many pixels above `y` a new piece is drawn. The caller asks only while the countdown is
// above zero.
int ArrivalLift(const Building& building, int y) {
    const int left = building.buildEffectFrame_;
    // The fall waits for the glow to end: at 5 ticks left the easing is at its start and the lift
    // is 30, and at 1 tick left it is at its end and the lift is 0.
    if (building.buildEffectType_ == BUILD_EFFECT_OCHIRU) {
        return y - Graph::Easing(y - ARRIVAL_HEIGHT, y, ARRIVAL_GLOW - 2, ARRIVAL_GLOW - 1 - left, 80);
    }
    // The hop takes the last ten ticks: 10 left is step 0 of the arc and 1 left is step 9.
    if (building.buildEffectType_ == BUILD_EFFECT_WHITE || left > ARRIVAL_HOP) return 0;
    return GUtil::GetYamanariH(ARRIVAL_HOP - left, ARRIVAL_HOP, ARRIVAL_HEIGHT, 30);
}

// Made for one draw call and then dropped, as it holds references to the caller's scene, cell and
// model. The footprint decides the depths and the cuts, and `at_` decides only where the picture
// lands.
class Piece {
public:
    Piece(Scene& scene, Graphics& g, MapChip& cell, const ChipModel& model, int frame, const Point& at)
        : scene_(scene),
          g_(g),
          cell_(cell),
          model_(model),
          seb_(model.GetSeb()),
          frame_(frame),
          at_(at),
          area_(model, frame, cell.xi_, cell.yi_) {
        // A building's area is counted from its own origin and frame, whichever cell was handed
        // in. Ground under another piece fails this test and keeps the area worked out from the
        // cell itself.
        if (const Ref<Building> building = cell.GetBuilding(); building && building->model_.get() == &model) {
            area_ = sim::Footprint(model, building->frame_, building->xi_, building->yi_);
        }
    }

    void DrawGround(int depth) {
        if (model_.type_ != ChipModel::TYPE_S_YUKA) return DrawAt(depth + FLAT_GROUND_DEPTH);
        if (model_.id_ == ChipModel::ID_S_KOUTEI_YUKA) return DrawAt(LeftDepth(STUDIO_FLOOR_DEPTH));
        DrawFlatStrips(STUDIO_FLOOR_DEPTH, Map::SIZE_W);
    }

    // The named exceptions must come before the shape test, or a long wall would be cut as
    // furniture and have a layout drawn on it. Past that test the footprint is square, which
    // DrawSquare relies on.
    void DrawUpright(int depth) {
        if (model_.id_ == ChipModel::ID_S_TALENT_TAIKI) return DrawAt(LeftDepth(STUDIO_FLOOR_DEPTH), 1);
        if (model_.id_ == ChipModel::ID_FLOOR0_PANEL || model_.type_ == ChipModel::TYPE_S_WALL)
            return DrawFlatStrips(WALL_DEPTH, Map::STEP_X);
        if (model_.id_ == ChipModel::ID_S_KYOUSHITSU_TSUKUE)
            return DrawAt(DepthOf(CellAt(area_.right, area_.top), AT_CELL_CENTRE));
        if (Width() != Height()) return DrawSolidStrips();
        DrawSquare(depth);
    }

private:
    int Width() const { return area_.right - area_.left + 1; }
    int Height() const { return area_.bottom - area_.top + 1; }
    int Thickness() const { return std::min(Width(), Height()); }
    bool IsStand() const { return model_.Check(ChipModel::FLAG_HINADAN); }

    const MapChip& CellAt(int xi, int yi) const { return *cell_.map_->GetCell(xi, yi); }
    int LeftDepth(int offset) const { return DepthOf(CellAt(area_.left, area_.bottom), offset); }
    int FarDepth(int offset) const { return DepthOf(CellAt(area_.left, area_.top), offset); }

    void DrawAt(int depth, int layer = Seb::ALL_LAYERS) {
        SetDepth(g_, depth);
        seb_->DrawFrame(g_, at_.X, at_.Y, seb_->GetImages(), frame_, layer);
    }

    // Each layer a step nearer than the one before, the last just behind `depth`.
    void DrawLayersUpTo(int depth, int step = 1) {
        const int count = seb_->GetLayersNum();
        for (int layer = 0; layer < count; layer++) {
            SetDepth(g_, depth + (layer - count) * step);
            seb_->Draw(g_, at_.X, at_.Y, frame_, layer);
        }
    }

    // The running counter replaces the frame that was passed in. The footprint was worked out
    // earlier, so the animation cannot shift the depth.
    void DrawRippling(int depth) {
        frame_ = Mod(AppData::drawCounter_, seb_->GetMaxFrame());
        DrawAt(depth);
    }

    void DrawSquare(int depth) {
        if (model_.id_ == ChipModel::ID_S_Q1E_STAGE) {
            // The layers are not in order of depth: the second lies behind the first, and the
            // third comes well in front, so that things at depths in between show inside the ring.
            // A layer without an entry in the list would not be drawn.
            for (int layer = 0; layer < RING_DEPTHS.Size(); layer++) DrawAt(LeftDepth(RING_DEPTHS[layer]), layer);
            return;
        }
        if (model_.id_ == ChipModel::ID_S_IKE) return DrawRippling(FarDepth(AT_CELL_CENTRE));
        if (model_.id_ == ChipModel::ID_S_ONSEN) return DrawRippling(LeftDepth(AT_CELL_CENTRE));
        if (model_.Check(ChipModel::FLAG_CHAIR)) return DrawLayersUpTo(depth);
        // Width alone is enough to tell a single cell, since width and height are equal here.
        if (Width() == 1)
            return DrawAt(depth + (model_.type_ == ChipModel::TYPE_S_TALENT_TAIKI ? WAITING_SPOT_DEPTH : 0));
        if (IsStand())
            return model_.GetWidthNum() == model_.GetHeightNum() ? DrawAt(LeftDepth(SQUARE_STAND_DEPTH), 0)
                                                                 : DrawAt(LeftDepth(BEHIND_PEOPLE));
        if (model_.type_ == ChipModel::TYPE_S_SYUTUGENICHI) return DrawAt(FarDepth(BEHIND_PEOPLE));
        DrawLayersUpTo(LeftDepth(AT_CELL_CENTRE));
    }

    // ---- Strips: squares along the footprint, each known by its left corner cell ----

    int StripCount() const { return (std::max(Width(), Height()) + Thickness() - 1) / Thickness(); }

    // Along a tall footprint the cell is the bottom one of its square, held inside the area: 2 by
    // 5 gives rows top + 1, top + 3 and top + 4, where the last would otherwise be top + 5. A wide
    // one needs no such limit, as its last strip starts inside the area.
    const MapChip& StripCell(int strip) const {
        if (Width() > Height()) return CellAt(area_.left + strip * Thickness(), area_.bottom);
        return CellAt(area_.left, std::min(area_.top + (strip + 1) * Thickness() - 1, area_.bottom));
    }

    // The clip holds for as long as the returned scope lives, so callers must keep it in a local
    // until the strip is drawn.
    ImageClipScope ClipToStrip(const MapChip& cell, int offsetX, int width) const {
        return ImageClipScope(g_, cell.drawX_ + offsetX, cell.drawY_ - STRIP_HEADROOM, width,
                              (Thickness() + 1) * Map::SIZE_H + STRIP_HEADROOM);
    }

    // Walls and floors.
    void DrawFlatStrips(int depthOffset, int pixelsPerCell) {
        if (Width() == Height()) return DrawAt(LeftDepth(depthOffset));
        for (int strip = 0; strip < StripCount(); strip++) {
            const MapChip& cell = StripCell(strip);
            const ImageClipScope clip =
                ClipToStrip(cell, Width() > Height() ? 0 : Map::STEP_X, Thickness() * pixelsPerCell);
            DrawAt(DepthOf(cell, depthOffset));
        }
    }

    // Furniture. The first and the last strip reach further out, to take in what overhangs.
    void DrawSolidStrips() {
        // Measured from each strip's own cell, a wide piece shows -unit to 2 unit in the first
        // strip, unit to 2 unit in a middle one and unit to 3 unit in the last. A tall piece shows
        // 0 to 3 unit, 0 to unit and -unit to unit. Unequal sides give at least two strips, so
        // none is both first and last.
        const int unit = Thickness() * Map::STEP_X;
        for (int strip = 0; strip < StripCount(); strip++) {
            const bool first = strip == 0, last = strip == StripCount() - 1;
            const int width = first ? 3 * unit : unit;
            const int offsetX = Width() > Height() ? (first ? -unit : unit) : (last ? -width : 0);
            const MapChip& cell = StripCell(strip);
            const ImageClipScope clip = ClipToStrip(cell, offsetX, last ? 2 * width : width);
            DrawSolidStrip(cell);
            // Drawn while the clip still holds, so the layout is cut along with the piece. Its
            // depth of 391 puts it in front of the furniture's layers, which end at 389.
            scene_.DrawLayout(g_, cell_, DepthOf(cell, AT_CELL_CENTRE + 1));
        }
    }

    void DrawSolidStrip(const MapChip& cell) {
        if (model_.id_ == CHIP_GENKAN_DOOR2 && frame_ == 1) {
            // The first layer stands at the cell's centre and the other three near its back, which
            // leaves room between them for someone in the doorway.
            for (int layer = 0; layer < ENTRANCE_DEPTHS.Size(); layer++)
                DrawAt(DepthOf(cell, ENTRANCE_DEPTHS[layer]), layer);
        } else if (IsStand()) {
            // With a step of 0 all the layers share this one depth, taken from the cell a row
            // above the strip's.
            DrawLayersUpTo(DepthOf(CellAt(cell.xi_, cell.yi_ - 1), STAND_STRIP_DEPTH), 0);
        } else {
            DrawLayersUpTo(DepthOf(cell, AT_CELL_CENTRE));
        }
    }

    Scene& scene_;
    Graphics& g_;
    MapChip& cell_;
    const ChipModel& model_;
    Ref<Seb> seb_;
    int frame_;
    Point at_;
    sim::Footprint area_;
};

}  // namespace

// Ground leaves early, so only upright pieces glow, move or carry a sub-animation. The order of
// the first tests matters: -1 must be turned away before it is used as an index.
void Scene::RenderMapChip(Graphics& g, int x, int y, int depth, MapChip& chip, int modelId, int frame) {
    const Ref<Building> building = chip.GetBuilding();
    if (modelId == -1 || modelId == ChipModel::ID_SYOUGAIBUTSU) return;
    const ChipModel& model = *apdat_->chipModels_[modelId];
    // Ground that merely lies under a piece neither waits for it nor moves with it.
    const bool isBuilding = building && building->model_.get() == &model;
    if (model.IsEmptyChip() || (isBuilding && !building->visible_)) return;

    const DaylightScope daylight(g, *apdat_, model.Check(ChipModel::FLAG_BLEND));
    if (model.Check(ChipModel::FLAG_GROUND) && !model.Check(ChipModel::FLAG_HINADAN)) {
        return Piece(*this, g, chip, model, frame, {x, y}).DrawGround(depth);
    }

    const int arriving = isBuilding && building->buildEffectWait_ == 0 ? building->buildEffectFrame_ : 0;
    // Only the picture moves. Depths and clips come from the cells, so a piece in mid-air still
    // sorts as if it stood on the floor.
    if (arriving > 0) y -= ArrivalLift(*building, y);
    // The time runs up as the countdown runs down: a full countdown gives 255, and six ticks later
    // it is 128. The scope is inactive below ARRIVAL_GLOW, so a settled piece is drawn plainly.
    const int glow = Graph::Easing(255, 128, ARRIVAL_GLOW, Building::BUILD_WAIT_LENGTH - arriving, 0);
    const RenderModeScope glowing(g, Graphics::OP_ADD, glow, 255, arriving >= ARRIVAL_GLOW);
    Piece(*this, g, chip, model, frame, {x, y}).DrawUpright(depth);
    // No depth is set here, so the extra picture takes the last one set while the piece was drawn.
    // It shares the piece's lift and glow, but not the strips' clips, which have ended.
    if (const SubAnimation extra = isBuilding ? building->GetSubAnimation() : SubAnimation(); extra.seb) {
        extra.seb->DrawFrame(g, x, y, extra.seb->GetImages(), extra.frame, extra.layer);
    }
}

}  // namespace quendrast
