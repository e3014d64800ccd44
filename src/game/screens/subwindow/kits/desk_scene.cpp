/*
 * Draws a member of staff at a desk, with furniture taken from the player's own office, and the
 * window around such a scene. A DeskScene looks up chair and desk once, when it is made, and then
 * places everything relative to one point, the person's x and y. Its parts are separate calls
 * because they overlap: what is drawn later covers what came before, so the caller's order decides
 * what is in front. DrawAtComputer is the ready-made order for somebody working at a computer.
 */
#include "game/screens/subwindow/kits/desk_scene.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"

namespace quendrast::windows {
namespace {

constexpr int FACING = DIR_DOWN;
// Shared by the flames and the arm swing, so both end on the same frame.
constexpr int FLAME_FRAMES = 60;
// From the person to where the furniture is drawn.
constexpr int FURNITURE_X = -8;
constexpr int CHAIR_Y = -4;
constexpr int DESK_Y = 12;

// The office may have different furniture on its two sides, so a piece that faces the player is preferred.
const ChipModel& FindFurniture(int type) {
    const BuildingList& pieces = Game().map_->modelTypeTable_[type];
    for (const Ref<Building>& piece : pieces) {
        // Takes the first piece that faces the player, whatever stands before it in the list.
        if (piece->GetRotateDirect() == FACING) return *piece->GetModel();
    }
    // With none facing the player, the first piece has to do. The office must therefore hold at
    // least one of the type.
    return *pieces.FirstElement()->GetModel();
}

}  // namespace

Window DrawDeskWindow(Graphics& g, SubForm& form, const String& heading, int color, int param) {
    const Window window = DrawStandardWindow(
        g, form, {.title = NameText(u"<0>さん", form.chara_->name_), .height = SubForm::WND_M_HEIGHT, .top = 26});
    DrawHeader(g, window, heading, color);
    // A param of -1 means no icon. Otherwise its right edge stays 5 pixels left of the centred
    // heading: for one 80 wide, at SCREEN_CENTER - 45.
    if (param != -1) DrawParamIcon(g, param, SCREEN_CENTER - 5 - g.StringWidth(heading) / 2, window.headerY - 3, RIGHT);
    return window;
}

DeskScene::DeskScene(Graphics& g, const Character& person, int x, int y)
    : g_(g),
      person_(person),
      x_(x),
      y_(y),
      chair_(FindFurniture(ChipModel::TYPE_STAFF_CHAIR)),
      desk_(FindFurniture(ChipModel::TYPE_STAFF_DESK)) {}

void DeskScene::DrawFlames(int frame) const {
    if (frame < FLAME_FRAMES) GameSprite(RESGAME_FIRE)->Draw(g_, x_, y_, frame / 2);
}

// Draws the lower body along with the chair, so that a desk drawn next covers the legs. DrawPerson
// adds the rest at the same seat height.
void DeskScene::DrawChair() const {
    chair_.GetSeb()->Draw(g_, x_ + FURNITURE_X, y_ + CHAIR_Y, FACING);
    Game().DrawHuman(g_, x_, GetSeatY(), RESBODY_SIT_UNDER, SIT_OPERATE1, person_.id_);
}

void DeskScene::DrawDesk() const { desk_.GetSeb()->Draw(g_, x_ + FURNITURE_X, y_ + DESK_Y, FACING); }

void DeskScene::DrawPaper() const {
    const Point at = GetToolPoint();
    GameSprite(RESGAME_PAPER)->Draw(g_, at.X, at.Y, FACING);
}

void DeskScene::DrawComputer(int layer) const {
    const Point at = GetToolPoint();
    GameSprite(RESGAME_PC)->Draw(g_, at.X, at.Y, FACING, layer);
}

void DeskScene::DrawPerson(int frame, int face) const {
    Game().DrawHuman(g_, x_, GetSeatY(), RESBODY_SIT_D, frame, person_.id_, face);
}

void DeskScene::DrawAtComputer(int frame, int face) const {
    DrawChair();
    DrawDesk();
    // The person goes between the computer's two layers, behind the front one and before the back
    // one.
    DrawComputer(PC_BACK_LAYER);
    DrawPerson(frame, face);
    DrawComputer(PC_FRONT_LAYER);
}

int DeskScene::GetArmSwing(int frame) { return frame < FLAME_FRAMES && Blinks(frame, 2) ? 1 : 0; }

float DeskScene::GetSeatY() const { return y_ - chair_.GetOnHeight(FACING); }

Point DeskScene::GetToolPoint() const {
    // The desk's model must have a tool position for this direction, as value() has no fallback.
    const Point tool = desk_.GetDeskToolPosition(FACING).value();
    // Measured from the desk top. With a height of 10 and a tool at (3, 4), the point is x - 5, y
    // + 6.
    return {x_ + FURNITURE_X + tool.X, y_ + DESK_Y - desk_.GetOnHeight(FACING) + tool.Y};
}

}  // namespace quendrast::windows
