// The picture of the programme on air that the office's television shows, and drawing between the side soft keys.
#include "game/data/studio/set_data.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/image.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

constexpr int PLAY_AREA = 240;
constexpr int FLOOR_WITH_FLAT_SCREEN = 2;
constexpr int FLAT_WIDTH = 108;
constexpr int FLAT_HEIGHT = 60;
constexpr int SET_DROP = 7;
constexpr int STRIP_WIDTH = 2;
constexpr int STRIP_HEIGHT = 21;

template <class Paint>
void RenderThumbnail(int width, int height, Paint paint) {
    // Set before rendering, so the shared picture already exists while `paint` runs.
    AppData::offBtmImage_ = Image::CreateImage(width, height, Image::Format::ARGB32);
    Offscreen::Render(AppData::offBtmImage_, [&](Graphics& g, Offscreen&) {
        paint(g);
        return true;
    });
}

void DrawSet(Graphics& g, const Bangumi& bangumi, int width, int height, Point offset, bool inStrips) {
    SetData::Draw(g, bangumi.GetSetdata(), bangumi.buildInfo_, 0, 0, width, height, offset.X, offset.Y + SET_DROP,
                  &bangumi.charaInfo_, inStrips);
}

void RenderFlat(const Bangumi& bangumi) {
    RenderThumbnail(128, 64, [&](Graphics& g) {
        {
            // The clip ends with this block, before the veil is laid over the same 108 by 60
            // pixels. The rest of the 128 by 64 image is left unpainted.
            const ImageClipScope clip(g, 0, 0, FLAT_WIDTH, FLAT_HEIGHT);
            DrawSet(g, bangumi, FLAT_WIDTH, FLAT_HEIGHT, bangumi.GetSetdata()->GetOffSet(FLAT_WIDTH, FLAT_HEIGHT),
                    false);
        }
        // White at 64 of 255, about a quarter, makes the picture paler.
        const AlphaScope veil(g, 64);
        GUtil::FillRect(g, 0, 0, FLAT_WIDTH, FLAT_HEIGHT, GUtil::COLOR_WHITE);
    });
}

// The screen stands along a wall, so the picture is cut into strips that follow the wall's slope.
void RenderSlanted(AppData& game, const Bangumi& bangumi) {
    const int floor = game.save_->ints[SAVEI_FLOORLEVEL];
    // On any other floor no image is made, and offBtmImage_ stays null as MakeBangumiImage left
    // it.
    if (floor != 0 && floor != 1) return;
    const bool descends = floor == 1;
    const Sprite screen = game.resFloor_->seb[descends ? RESFLOOR_TV1 : RESFLOOR_TV0]->GetSprite(1, 0);
    RenderThumbnail(32, 64, [&](Graphics& g) {
        const Point offset = bangumi.GetSetdata()->GetOffSet2(screen.W, screen.H, &bangumi.charaInfo_);
        for (int strip = 0; strip < screen.W / STRIP_WIDTH; strip++) {
            // Each strip is two pixels wide and shifts by one, a slope of one in two. With a
            // screen 40 high the tops run 0, 1, 2 when it descends and 19, 18, 17 when it rises.
            const int top = descends ? strip : screen.H - strip - STRIP_HEIGHT;
            const ImageClipScope clip(g, strip * STRIP_WIDTH, top, STRIP_WIDTH, STRIP_HEIGHT);
            // The whole set is drawn again for each strip, and the clip lets two columns of it
            // through.
            DrawSet(g, bangumi, screen.W, screen.H, offset, true);
        }
    });
}

int GetWidthBetweenSoftKeys() {
    GameView& view = GameView::GetInstance();
    return view.GetGameWidth() - 2 * view.GetSideSoftWidth();
}

}  // namespace

void AppData::MakeBangumiImage(const Ref<Bangumi>& bangumi) {
    // The member is cleared before the old picture is disposed of, so nobody can reach a disposed
    // image through it.
    if (const Ref<Image> old = std::exchange(offBtmImage_, nullptr)) old->Dispose();
    const bool flat = save_->ints[SAVEI_FLOORLEVEL] == FLOOR_WITH_FLAT_SCREEN;
    // The closure holds its own reference to the programme, which keeps it alive until the drawing
    // runs.
    IApplication::RunOnUpdate([this, bangumi, flat] { flat ? RenderFlat(*bangumi) : RenderSlanted(*this, *bangumi); });
}

Graphics& AppData::BeginTempRender(Graphics& g) {
    const int room = GetWidthBetweenSoftKeys();
    // With enough room nothing is pushed, and EndTempRender makes the same test to know that
    // nothing needs popping.
    if (room >= PLAY_AREA) return g;
    GameView& view = GameView::GetInstance();
    // Below 1 here: a room of 180 gives 0.75, which fits the 240 pixels of the play area between
    // the keys.
    const float scale = static_cast<float>(room) / PLAY_AREA;
    const int side = view.GetSideSoftWidth();
    const int height = view.GetGameHeight();
    g.PushMatrix(Matrix::Scale(scale, scale));
    g.BeginLocalCoordinationAt(side, height);
    g.PushOrigin(-ToInt(scale * side), -ToInt(scale * height), false);
    return g;
}

Graphics& AppData::EndTempRender(Graphics& g, int /*height*/) {
    // The width must not change between the two calls, or the pushes and pops would no longer
    // match. They are undone in reverse order.
    if (GetWidthBetweenSoftKeys() >= PLAY_AREA) return g;
    g.PopOrigin();
    g.EndLocalCoordination();
    g.PopMatrix();
    return g;
}

}  // namespace quendrast
