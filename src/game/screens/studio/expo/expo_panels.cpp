// The title and the visitor counter over the expo's hall.

#include "game/screens/studio/expo/expo.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// Draws the expo's overlay: a title bar at the top, and at the bottom a panel with a heading, the
// visitor count and, once the time is up, an end mark. The panel's parts are placed from its top
// edge, so they move together when it is lifted. Drawing also advances the record banner's
// counter, so the blinking runs on draws and not on ticks.
constexpr int NOTCH_LIFT = 10;
constexpr int BLINK_DRAWS = 10;
constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int LEFT_MIDDLE = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE;

int HeightOf(const Seb& bar) { return bar.GetBRect(0).Height; }

// The record banner blinks for a while in the heading's place.
String HeadingOf(Expo& expo, const Bangumi& programme) {
    // Outside 1 to RECORD_BANNER_DRAWS the programme's name is shown. A counter at 0 stays there,
    // so the banner starts only once something else sets it to 1.
    if (expo.FenroSaikoTime < 1 || expo.FenroSaikoTime > Expo::RECORD_BANNER_DRAWS)
        return MyFormBase::LT(u"『<0>』ブース前", programme.name_);
    // Counts up, then switches every ten draws: 2 to 9 show the text, 10 to 19 are blank, 20 shows
    // it again.
    return ++expo.FenroSaikoTime / BLINK_DRAWS % 2 == 0 ? u"最高来場者更新！" : u"";
}

void DrawCounter(Graphics& g, const AppData& game, int centreX, int y) {
    const int visitors = game.save_->ints[SAVEI_LAST_FENRO_NINNZUU];
    const String count = MyFormBase::LT(u"<0>人", AppData::CommaSeparate(visitors));
    Seb& badge = *game.resCom_->seb[RESCOM_GRADE];
    const int rank = AppData::GetFenroRank(visitors);
    const int badgeWidth = badge.GetBRect(std::min(rank, badge.GetMaxFrame() - 1)).Width + 1;
    // Centres badge and text as one block: a badge width of 21 and a text of 39 make 60, so the
    // block starts 30 left of the centre.
    const int left = centreX - (badgeWidth + g.StringWidth(count)) / 2;
    badge.DrawAnchor(g, left, y, rank, LEFT_MIDDLE);
    g.DrawString(count, left + badgeWidth, y, LEFT_MIDDLE, GUtil::COLOR_WHITE);
}

}  // namespace

void GameForm::DrawFenro(Graphics& g) {
    const ResourceManager& bars = *apdat_->resUif_;
    const int width = view_->GetGameWidth();

    Seb& titleBar = *bars.seb[RESUIF_FENRO_TITLE_BAR];
    titleBar.DrawHorizontal(g, 0, 0, VIEW_W, 0);
    const String title = LT(u"第<0>回 ﾃﾚﾋﾞﾌｪﾝﾛ", apdat_->save_->ints[SAVEI_FENRO_KAISUU]);
    g.DrawString(LF({}, g, title, VIEW_W - 70), title, VIEW_W / 2, HeightOf(titleBar) / 2, CENTRED, GUtil::COLOR_WHITE);

    Seb& panel = *bars.seb[RESUIF_FENRO_BOTTOM_BAR0];
    // Measured up from the bottom edge, and 10 higher on a screen with a sensor housing.
    const int top = view_->GetGameHeight() - HeightOf(panel) - (GetSensorHousing() == Alignment::None ? 0 : NOTCH_LIFT);
    panel.DrawHorizontal(g, 0, top, width, 0);
    // Leaves 10 free on each side within the side areas: a width of 240 without side areas gives
    // 220, starting at 10.
    const int inner = width - 2 * view_->GetSideSoftWidth() - 20;
    bars.seb[RESUIF_FENRO_BOTTOM_BAR1]->DrawHorizontal(g, (width - inner) / 2, top + 4, inner, 0);

    // Fetched once and kept, since a second call in the same draw would make the banner blink
    // twice as fast.
    const String heading = HeadingOf(*expo_, *apdat_->bangumi_);
    g.DrawString(LF({}, g, heading, inner), heading, width / 2, top + 15, CENTRED, GUtil::COLOR_WHITE);
    DrawCounter(g, *apdat_, width / 2, top + 31);
    // Placed 60 in from the inner bar's right end, on the same line as the counter.
    if (frame_ >= Expo::ExpoloEndTime)
        g.DrawString(u"終了", (width + inner) / 2 - 60, top + 31, LEFT_MIDDLE, GUtil::COLOR_LIGHT_YELLOW);
    GameView::AddTouch(GameView::ID_DLGCMD);
}

}  // namespace quendrast
