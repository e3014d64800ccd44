// The icon and number that float over somebody who has changed one of the programme's parameters.

#include "game/sim/people/behaviour.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int NG_BREAKS = 16;  // the age at which the NG mark starts to fall apart
constexpr int NG_ICON_END = 18;
constexpr int PLUS_GLYPH = 12;
constexpr int OPAQUE = 255;

int GetFireLift(int age) { return Ease(-6, 5, 4, age, 80); }

// Up by ten pixels, then back down by four.
int Bounce(int y, int age) { return age < 6 ? Ease(y, y - 10, 6, age, 30) : Ease(y - 10, y - 6, 4, age - 6, -10); }

void DrawIcon(Graphics& g, int x, int y, int param, int anchor) {
    Game().resCom_->DrawSebAnchor(g, x, y - 3, RESCOM_ICON_PARA, param, anchor);
}

// The mark fades in, breaks, and fades out.
void DrawNgRemoval(Graphics& g, int x, int y, int age) {
    if (age <= NG_ICON_END) DrawIcon(g, x, y, Bangumi::PARAM_TYPO, Graphics::ANCHOR_CENTER);

    const int frames = Game().resGame_->seb[RESGAME_EFFECT_NG0]->GetMaxFrame();
    const int frame = age < NG_BREAKS ? 0 : std::max(age - NG_BREAKS, 1);
    const int alpha = age < NG_BREAKS ? Ease(0, OPAQUE, 6, age) : Ease(OPAQUE, 0, 3, frame - frames);
    if (alpha < 1) return;
    const AlphaScope fade(g, alpha, alpha < OPAQUE);
    Game().resGame_->DrawSeb(g, x, y - 1, RESGAME_EFFECT_NG0, std::min(frame, frames - 1));
}

// The icon with "+n" to its right, pushed sideways if the number would leave the view.
void DrawGain(Graphics& g, int x, int y, int param, int value, int viewLeft, int viewRight) {
    const Seb& digits = *Game().resNum_->seb[RESNUM_NUM18];
    const int width = GUtil::GetFig(value) * digits.GetBRect(0).Width + digits.GetBRect(PLUS_GLYPH).Width + 3;
    x = x + width >= viewRight ? viewRight - width : std::max(x, viewLeft - 2);
    DrawIcon(g, x + 2, y, param, Graphics::ANCHOR_RIGHT);
    GUtil::DrawNumImage(g, RESNUM_NUM18, GUtil::NUM_PLUS, value, u"", x + 3, y + 3, 1);
}

}  // namespace

void Human::DrawParamUp(Graphics& g, int x, int y, int viewX, int viewW) const {
    const int param = paramUp_[PARAMUP_TYPE];
    const int age = paramUp_[PARAMUP_FRAME];
    const int value = paramUp_[PARAMUP_VALUE];
    const bool fire = paramUp_[PARAMUP_FIRE] == 1;
    if (param < 0 || param > 99) return;
    if (fire) y -= GetFireLift(age);
    if (param == Bangumi::PARAM_TYPO && value < 0) return DrawNgRemoval(g, x, y - Ease(-5, 8, 7, age, 50), age);

    if (!fire) y = Bounce(y, age);
    if (type_ == TYPE_VTR) {
        DrawIcon(g, x, y, param, Graphics::ANCHOR_CENTER);
        if (value >= 1) GUtil::DrawNumImage(g, RESNUM_NUM18, value, x, y + 15, 0, Graphics::ANCHOR_CENTER);
    } else if (value == 1 && !fire) {
        DrawIcon(g, x, y, param, Graphics::ANCHOR_CENTER);
    } else {
        DrawGain(g, x, y, param, value, viewX, viewX + viewW);
    }
}

}  // namespace quendrast
