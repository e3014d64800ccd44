// The large pictures behind a map's cells.

#include "core/geometry/color.h"
#include "game/data/studio/map_data.h"
#include "game/screens/studio/scene/passes.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/maps/map.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast::scene {
namespace {

constexpr Color BLEND_COLOR_STUDIO(133, 147, 172);

// The backdrops are laid out for a square view of this side, in the middle of the real one.
constexpr int LAYOUT_SIDE = 240;
constexpr Point OFFICE_PICTURE(-128, 64);
constexpr Point STUDIO_PICTURE(-120, -68);
constexpr int LANDSCAPE_DROP = 40;
constexpr int STUDIO_DIMMED_LAYER = 2;
constexpr int STUDIO_LIT_LAYER = 3;

// The moving layers are placed in map pixels.
constexpr Point HALL_ANIMATION(-248, -17);
constexpr Point OFFICE_ANIMATION(-240, 115);
constexpr int ANIMATION_DRAWS = 20;

// The first two offices have a television set of their own, whose second layer marks the screen.
constexpr FixedArray TELEVISIONS{RESFLOOR_TV0, RESFLOOR_TV1};
constexpr Size SMALL_SCREEN(32, 36);
constexpr Rect WALL_SCREEN(250, -32, 108, 60);

struct Statue {
    Location cell;
    Point offset;
    int depth;
};
constexpr FixedArray<Statue, 3> OFFICE_STATUES{
    {{{23, 33}, {-4, 2}, 890}, {{29, 16}, {0, 0}, 490}, {{26, 12}, {-6, 0}, 490}}};
constexpr Statue HALL_STATUE{{29, 17}, {0, 0}, 490};

int FloorLevel(const AppData& game) { return game.save_->ints[SAVEI_FLOORLEVEL]; }

void DrawLayer(Graphics& g, AppData& game, int sprite, const Point& at, int layer = 0) {
    game.resFloor_->seb[sprite]->Draw(g, at.X, at.Y, 0, layer);
}

void DrawStudio(Graphics& g, AppData& game, int sprite, const Point& at) {
    GameView& view = GameView::GetInstance();
    DrawLayer(g, game, sprite, at + Point(0, view.GetGameWidth() > view.GetGameHeight() ? LANDSCAPE_DROP : 0));
    {
        const BlendModeScope dimmed(g, Graphics::BLEND_LIGHT, BLEND_COLOR_STUDIO);
        DrawLayer(g, game, sprite, at, STUDIO_DIMMED_LAYER);
    }
    DrawLayer(g, game, sprite, at, STUDIO_LIT_LAYER);
}

// The office's television shows the programme that is on air.
void DrawTelevision(Graphics& g, AppData& game, const Point& at) {
    Rect screen = WALL_SCREEN;
    if (TELEVISIONS.HasIndex(FloorLevel(game))) {
        const int set = TELEVISIONS[FloorLevel(game)];
        DrawLayer(g, game, set, at);
        const Sprite mark = game.resFloor_->seb[set]->GetSprite(0, 1);
        screen = {mark.X, mark.Y, SMALL_SCREEN.Width, SMALL_SCREEN.Height};
    }
    const Ref<Bangumi> newest = game.bangumiList_.FirstElement();
    if (!newest || newest->state_ != Bangumi::STATE_SALE || !AppData::offBtmImage_) return;
    g.DrawImage(AppData::offBtmImage_, at.X + screen.X, at.Y + screen.Y, 0, 0, screen.Width, screen.Height);
}

// The street and what stands before the rooms follow the time of day; the rooms between them are always lit.
void DrawOffice(Graphics& g, AppData& game, const MapData& data, const Point& at) {
    const auto drawPicture = [&](int sprite, int depth, bool outdoors) {
        if (sprite == -1) return;
        const DaylightScope daylight(g, game, outdoors);
        SetDepth(g, depth);
        DrawLayer(g, game, sprite, at);
    };
    drawPicture(FloorLevel(game), FARTHEST, true);
    drawPicture(data.floorSebId2_, FARTHEST + 2, false);
    drawPicture(data.floorSebId3_, FARTHEST + 3, true);

    const DaylightScope daylight(g, game, data.floorSebId2_ == -1);
    DrawTelevision(g, game, at);
}

}  // namespace

void DrawFloor(Graphics& g, AppData& game, const Map& map, const Point& offset) {
    GameView& view = GameView::GetInstance();
    const Point corner = (Point(view.GetGameWidth(), view.GetGameHeight()) - LAYOUT_SIDE) / 2 - offset;
    SetDepth(g, FARTHEST + 1);
    if (&map == game.mapS_.get()) {
        DrawStudio(g, game, map.data_->floorSebId_, corner + STUDIO_PICTURE);
    } else if (&map == game.mapD_.get()) {
        DrawLayer(g, game, map.data_->floorSebId_, corner + STUDIO_PICTURE);
    } else {
        DrawOffice(g, game, *map.data_, corner + OFFICE_PICTURE);
    }
}

// The mascot's statue. At the first office it stands in the street.
void DrawStatue(Graphics& g, AppData& game, const Map& map) {
    if (&map == game.mapS_.get()) return;
    const bool inHall = &map == game.mapD_.get();
    const Statue& statue = inHall ? HALL_STATUE : OFFICE_STATUES[FloorLevel(game)];
    const MapChip& cell = *map.GetCell(statue.cell.Xi, statue.cell.Yi);
    const Point at = cell.GetCenter() + statue.offset;

    const DaylightScope daylight(g, game, !inHall && FloorLevel(game) == 0);
    SetDepth(g, DepthOf(cell, statue.depth));
    game.resCom_->seb[RESCOM_CHARA0]->DrawAnchor(g, at.X, at.Y, 0);
}

void DrawFloorAnimation(Graphics& g, AppData& game, const Map& map) {
    if (&map == game.mapS_.get()) return;
    const bool inHall = &map == game.mapD_.get();
    Seb& floor = *game.resFloor_->seb[inHall ? map.data_->floorSebId_ : FloorLevel(game)];
    const Point at = inHall ? HALL_ANIMATION : OFFICE_ANIMATION;
    SetDepth(g, FARTHEST + 4);
    for (int layer = 1; layer < floor.GetLayersNum(); layer++) {
        floor.Draw(g, at.X, at.Y, AppData::drawCounter_ / ANIMATION_DRAWS % 2, layer);
    }
}

}  // namespace quendrast::scene
