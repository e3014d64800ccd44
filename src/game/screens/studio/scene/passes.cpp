/*
 * Draws a map in two passes, one for what stays in the layer and one for what changes with each
 * frame. StaticRender and DynamicRender both go through RenderMapchips, which takes only the
 * models of its pass, so a piece of furniture is not drawn in both. The methods walk the map's
 * lists of cells, work out position, frame and depth, and leave the drawing of a model to
 * RenderMapChip. As depth decides what is in front, a wrong offset shows up as things hiding each
 * other wrongly, whatever the order of the calls. DynamicRender has to refresh the people before
 * it draws them.
 */
#include "game/screens/studio/scene/passes.h"

#include "core/geometry/color.h"
#include "core/math/graph.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/map_data.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast {

using namespace scene;

namespace {

constexpr Color BLEND_COLOR_ASA(189, 254, 253);
constexpr Color BLEND_COLOR_HIRU(255, 255, 255);
constexpr Color BLEND_COLOR_YORU(125, 134, 171);
constexpr Color BLEND_COLOR_YONAKA(101, 83, 153);
// Slot n fades from entry n - 1 to entry n, so there is one entry more than there are slots, and
// the night stands at both ends.
constexpr FixedArray DAYLIGHT{BLEND_COLOR_YONAKA, BLEND_COLOR_ASA, BLEND_COLOR_HIRU, BLEND_COLOR_YORU,
                              BLEND_COLOR_YONAKA};
constexpr int DAYLIGHT_TICKS = 20;

constexpr int GROUND_DEPTH = 690;
// This is 10300 less than GROUND_DEPTH, or 103 pixels of y with ZSCALE at 100, so such ground
// falls behind the ordinary ground around it.
constexpr int LOWEST_GROUND_DEPTH = -9610;
// The back of a chair hides whoever sits on it facing away.
constexpr int CHAIR_BACK_DEPTH = 20;

// Frames of studio furniture with talents at it.
constexpr int FLIP_BOARD_LAST = 2;
// A frame in itself, while MICROPHONE_IN_USE is added to the current frame.
constexpr int SCREEN_IN_USE = 3;
constexpr int MICROPHONE_IN_USE = 4;

bool BelongsToPass(const ChipModel& model, bool dynamic) {
    // True when exactly one of the two holds, so each model belongs to one pass and never to both.
    return model.Check(ChipModel::FLAG_STATIC_RENDER) != dynamic;
}

// These only tell people where to stand.
bool IsInvisibleSpot(const ChipModel& model) {
    return model.type_ == ChipModel::TYPE_S_STAFF_TACHIICHI || model.type_ == ChipModel::TYPE_S_TALENT_TACHIICHI ||
           model.id_ == ChipModel::ID_S_TALENT_SYUTUGEN;
}

bool IsSatOnFacingAway(const Building& chair) {
    const Ref<Human>& sitter = chair.belongs_[0];
    return sitter && sitter->state_ == Human::STATE_SIT && sitter->dir_ == Human::DIR_UP;
}

int DoorFrame(const ChipModel& model, const Building& door, int frame) {
    const int opening = door.param_[Building::DOOR_OPENING];
    // An entrance opens step by step and stops at its last frame: from frame 0 with five frames,
    // an opening of 3 shows frame 3 and one of 9 shows frame 4. Other doors have a single open
    // frame.
    if (opening <= 0) return frame;
    return model.type_ == ChipModel::TYPE_ENTRANCE ? std::min(frame + opening, model.GetSeb()->GetMaxFrame() - 1)
                                                   : frame + 1;
}

int FrameWithTalents(const Map& map, const ChipModel& model, const Ref<Building>& building, int frame) {
    // Counts the talents who wait and have this building as their home. It is called only for the
    // models listed below, so other furniture does not pay for the search.
    const auto waiting = [&] {
        return static_cast<int>(std::ranges::count_if(map.humans_[Human::TYPE_S_TALENT], [&](const Ref<Human>& talent) {
            return talent->home_ == building && talent->state_ == Human::STATE_S_WAIT;
        }));
    };
    switch (model.id_) {
        // One more frame for each talent, up to the last: from frame 0, one talent gives 1 and
        // five give 2.
        case ChipModel::ID_S_FLIP_DAI: return waiting() > 0 ? std::min(frame + waiting(), FLIP_BOARD_LAST) : frame;
        case ChipModel::ID_S_MONITEOR_DAI:
        case ChipModel::ID_S_MONITEOR:
        case ChipModel::ID_S_D1_GAKUBUCHI: return waiting() > 0 ? SCREEN_IN_USE : frame;
        case ChipModel::ID_S_STAND_MIKE: return waiting() > 0 ? frame + MICROPHONE_IN_USE : frame;
        default: return frame;
    }
}

// An empty stand calls attention to itself once there are trophies to put on it.
bool WantsTrophy(const AppData& game, const ChipModel& stand, const MapChip& cell) {
    const Array<int>& save = game.save_->ints;
    return stand.id_ == ChipModel::ID_TROPHY_DAIZA && !cell.GetBuilding() &&
           save[SAVEI_TROPHY_BIKKURI_MARK_UNVISIBLE] == 0 && ChipModel::GetTrophyNum() > save[SAVEI_FLOORLEVEL];
}

}  // namespace

bool scene::IsFullQuality(const AppData& game) { return game.save_->ints[SAVEI_QUALITY] == QUALITY_HIGH; }

DaylightScope::DaylightScope(Graphics& g, const AppData& game, bool active)
    : BlendModeScope(
          g, Graphics::BLEND_LIGHT,
          active ? Scene::GetBlendColor(game.save_->ints[SAVEI_WEEK], game.save_->ints[SAVEI_CHANGE_WEEK_FRAME]) : 0,
          active) {}

Scene::Scene() { Init(); }

void Scene::Init() { apdat_ = &AppData::GetInstance(); }

bool Scene::Active() const { return AppData::IsTopForm(*apdat_->frmGame_); }

int Scene::GetBlendColor(int week, int frame) {
    // Week 0 and anything from ONE_DAY_WEEK up count as the last slot. DAYLIGHT[slot] must exist,
    // so ONE_DAY_WEEK can be 4 at most with the five entries above.
    const int slot = week >= 1 && week < ONE_DAY_WEEK ? week : ONE_DAY_WEEK;
    const auto channel = [&](int (Color::*get)() const) {
        // Each channel fades by itself. In slot 2, red goes from 189 to 255 over 20 ticks, while
        // green goes only from 254 to 255.
        return Graph::Easing((DAYLIGHT[slot - 1].*get)(), (DAYLIGHT[slot].*get)(), DAYLIGHT_TICKS, frame, 0);
    };
    return Color(channel(&Color::GetR), channel(&Color::GetG), channel(&Color::GetB));
}

void Scene::StaticRender(Graphics& g, Map& map, int ofsX, int ofsY) {
    SetLayer(g, Layer::Floor);
    // The floor comes before the scope below because DrawFloor sets the daylight for its own
    // pictures. The scope then lasts to the end of the method and covers ground, furniture, statue
    // and audience.
    DrawFloor(g, *apdat_, map, {ofsX, ofsY});
    // An office without a picture of its lit rooms lies in the daylight as a whole.
    const DaylightScope daylight(g, *apdat_, &map == apdat_->map_.get() && map.data_->floorSebId2_ == -1);
    RenderGround(g, map);
    SetLayer(g, Layer::Things);
    RenderMapchips(g, map, false);
    DrawStatue(g, *apdat_, map);
    DrawStillAudience(g, *apdat_, map);
}

void Scene::DynamicRender(Graphics& g, Map& map) {
    // Render called by itself shows the people with the sprites of the last refresh.
    RefreshPeople(*apdat_, map);
    Render(g, map);
}

void Scene::Render(Graphics& g, Map& map) {
    SetLayer(g, Layer::Floor);
    DrawFloorAnimation(g, *apdat_, map);
    SetLayer(g, Layer::Things);
    RenderMapchips(g, map, true);
    DrawPeople(g, *apdat_, map, Active(), balloonReaches_);
}

void Scene::RenderEffect(Graphics& g) {
    SetLayer(g, Layer::Balloons);
    SetDepth(g, NEAREST);
    apdat_->DrawEffect(g, 0, 0, apdat_->effect_);
    apdat_->DrawEffect3D(g, 0, 0, {GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H});
    // At full quality the studio screen draws these over the map, unzoomed.
    if (!IsFullQuality(*apdat_)) apdat_->DrawEffect(g, 0, 0, apdat_->effectOnScr_);
}

void Scene::RenderGround(Graphics& g, Map& map) {
    for (const Ref<MapChip>& cell : map.renderGroundChips_) {
        int height = 0;
        // The highest index is the bottom of the stack. With levels 4 and 6 high, the lower one is
        // drawn at drawY_ and the upper one at drawY_ - 4.
        for (int i = cell->GetUnderStackSize() - 1; i >= 0; i--) {
            const ModelObject& ground = cell->GetUnderStack(i);
            // Stands are left to RenderStands, which gives them a depth among the furniture.
            if (!ground.model_ || (ground.IsParent() && ground.model_->Check(ChipModel::FLAG_HINADAN))) continue;
            const ChipModel& model = *ground.model_;
            // A model that covers several cells is drawn once, from its parent cell, but adds its
            // height in the others as well.
            if (ground.IsParent()) {
                const int depth =
                    model.Check(ChipModel::FLAG_LOWEST)
                        ? DepthOf(*map.GetCell(cell->xi_ - model.GetWidthNum() + 1, cell->yi_), LOWEST_GROUND_DEPTH)
                        : DepthOf(*cell, GROUND_DEPTH);
                RenderMapChip(g, cell->drawX_, cell->drawY_ - height, depth, *cell, model.id_, ground.frame_);
            }
            height += model.height_;
        }
    }
}

void Scene::RenderMapchips(Graphics& g, Map& map, bool dynamic) {
    RenderStands(g, map, dynamic);
    for (const Ref<MapChip>& cell : map.renderChips_) {
        if (BelongsToPass(*cell->GetModel(), dynamic)) RenderModel(g, map, *cell);
    }
    DrawPlacingMarks(g, *apdat_, map, dynamic);
}

// Stands are ground, but they are tall enough to hide people.
void Scene::RenderStands(Graphics& g, Map& map, bool dynamic) {
    // The same walk from the bottom up as in RenderGround, with y going up the screen by the
    // height of each level that has a model.
    for (const Ref<MapChip>& cell : map.renderGroundChips_) {
        int y = cell->drawY_;
        for (int i = cell->GetUnderStackSize() - 1; i >= 0; i--) {
            const ModelObject& ground = cell->GetUnderStack(i);
            if (!ground.model_) continue;
            const ChipModel& model = *ground.model_;
            if (ground.IsParent() && model.Check(ChipModel::FLAG_HINADAN) && BelongsToPass(model, dynamic)) {
                RenderMapChip(g, cell->drawX_, y, DepthOf(*cell, AT_CELL_BACK), *cell, model.id_, ground.frame_);
                // The mark bobs over the stand and is drawn in the stand's own pass.
                if (WantsTrophy(*apdat_, model, *cell)) {
                    apdat_->resCom_->DrawSebAnchor(g, cell->drawX_ + 8, y + Bob() - 24, RESCOM_SURPRISE, 0, CENTRED);
                }
            }
            y -= model.height_;
        }
    }
}

void Scene::RenderModel(Graphics& g, Map& map, MapChip& cell) {
    const ChipModel& model = *cell.GetModel();
    if (IsInvisibleSpot(model)) return;

    // May be null for a cell that has a model but no building; the steps that need one are skipped
    // then.
    const Ref<Building> building = cell.GetBuilding();
    Point at(cell.drawX_, cell.drawY_);
    int frame = cell.GetFrame();
    if (building && model.Check(ChipModel::FLAG_CHAIR)) at += building->GetChairOffset();
    // Taken after the chair's offset but before the floor's height is subtracted. A piece on a
    // floor 12 high with drawY_ at 50 is drawn at y = 38 but keeps the depth of y = 50, so it
    // sorts by where it stands on the map.
    int depth = at.Y * ZSCALE + AT_CELL_BACK;
    if (building) {
        if (model.Check(ChipModel::FLAG_CHAIR) && IsSatOnFacingAway(*building)) depth += CHAIR_BACK_DEPTH;
        if (model.Check(ChipModel::FLAG_DOOR)) frame = DoorFrame(model, *building, frame);
        // Works on the frame that DoorFrame may already have changed; for models without a rule it
        // comes back as it was.
        frame = FrameWithTalents(map, model, building, frame);
        at.Y -= cell.GetFloorHeight();
    }

    RenderMapChip(g, at.X, at.Y, depth, cell, model.id_, frame);
    // The sparkle loops through its frames with the draw counter. Trophies take this branch even
    // if they have a building, so they get no picking marks.
    if (model.type_ == ChipModel::TYPE_TROPHY) {
        Seb& sparkle = *apdat_->resGame_->seb[RESGAME_TROPHY_KIRAKIRA];
        sparkle.DrawAnchor(g, at.X + 8, at.Y - 16, Mod(AppData::drawCounter_, sparkle.GetMaxFrame()), CENTRED);
    } else if (building) {
        DrawPickingMarks(g, *apdat_, map, cell, depth);
    }
}

}  // namespace quendrast
