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

constexpr int FIRE_LIFT_FROM = -6, FIRE_LIFT_TO = 5;
constexpr int BOUNCE_TOP = 10;
constexpr int NG_RISE_FROM = -5, NG_RISE_TO = 8;
constexpr int ICON_LIFT = 3;
constexpr int DIGITS_DROP = 3;

int GetFireLift(int age) { return Ease(FIRE_LIFT_FROM, FIRE_LIFT_TO, 4, age, 80); }

// Up by ten pixels, then back down by four.
int Bounce(int y, int age) {
    return age < 6 ? Ease(y, y - BOUNCE_TOP, 6, age, 30) : Ease(y - BOUNCE_TOP, y - 6, 4, age - 6, -10);
}

void DrawIcon(Graphics& g, int x, int y, int param, int anchor) {
    Game().resCom_->DrawSebAnchor(g, x, y - ICON_LIFT, RESCOM_ICON_PARA, param, anchor);
}

Rect IconBox(int x, int y, int param, int anchor) {
    const ResourceManager& icons = *Game().resCom_;
    const PointF offset = icons.GetSebAnchorPosition(0, 0, RESCOM_ICON_PARA, param, anchor);
    const Rect frame = icons.seb[RESCOM_ICON_PARA]->GetBRect(param);
    return {x + ToInt(offset.X) + frame.X, y - ICON_LIFT + ToInt(offset.Y) + frame.Y, frame.Width, frame.Height};
}

Rect Union(const Rect& a, const Rect& b) {
    const int left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.GetRight(), b.GetRight()) - left, std::max(a.GetBottom(), b.GetBottom()) - top};
}

int GetGainWidth(int value) {
    const Seb& digits = *Game().resNum_->seb[RESNUM_NUM18];
    return GUtil::GetFig(value) * digits.GetBRect(0).Width + digits.GetBRect(PLUS_GLYPH).Width + 3;
}

int PushIntoView(int x, int width, int viewLeft, int viewRight) {
    return x + width >= viewRight ? viewRight - width : std::max(x, viewLeft - 2);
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
    x = PushIntoView(x, GetGainWidth(value), viewLeft, viewRight);
    DrawIcon(g, x + 2, y, param, Graphics::ANCHOR_RIGHT);
    GUtil::DrawNumImage(g, RESNUM_NUM18, GUtil::NUM_PLUS, value, u"", x + 3, y + DIGITS_DROP, 1);
}

// The icon, and the number when there is one, at one height.
Rect GetShapeAt(int x, int y, int param, int value, bool gain, int viewLeft, int viewRight) {
    if (!gain) return IconBox(x, y, param, Graphics::ANCHOR_CENTER);
    const int width = GetGainWidth(value);
    x = PushIntoView(x, width, viewLeft, viewRight);
    const Seb& digits = *Game().resNum_->seb[RESNUM_NUM18];
    return Union(IconBox(x + 2, y, param, Graphics::ANCHOR_RIGHT),
                 {x + 3, y + DIGITS_DROP, width, digits.GetBRect(0).Height});
}

}  // namespace

bool Human::ShowsParamUp() const {
    const int param = paramUp_[PARAMUP_TYPE];
    if (param < 0 || param > 99) return false;
    // The crew on location shows the icon alone until its first rise; anybody else would show "+0".
    return paramUp_[PARAMUP_VALUE] != 0 || type_ == TYPE_VTR;
}

void Human::DrawParamUp(Graphics& g, int x, int y, int viewX, int viewW) const {
    const int param = paramUp_[PARAMUP_TYPE];
    const int age = paramUp_[PARAMUP_FRAME];
    const int value = paramUp_[PARAMUP_VALUE];
    const bool fire = paramUp_[PARAMUP_FIRE] == 1;
    if (!ShowsParamUp()) return;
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

Rect Human::GetParamUpReach(int x, int y, int viewX, int viewW) const {
    const int param = paramUp_[PARAMUP_TYPE];
    const int value = paramUp_[PARAMUP_VALUE];
    const bool fire = paramUp_[PARAMUP_FIRE] == 1;
    if (!ShowsParamUp()) return {};
    // The highest and the lowest that its motion takes it.
    int high = fire ? y - FIRE_LIFT_TO : y;
    int low = fire ? y - FIRE_LIFT_FROM : y;
    const bool ng = param == Bangumi::PARAM_TYPO && value < 0;
    if (ng) {
        high -= NG_RISE_TO;
        low -= NG_RISE_FROM;
    } else if (!fire) {
        high -= BOUNCE_TOP;
    }
    const bool gain = !ng && type_ != TYPE_VTR && !(value == 1 && !fire);
    const auto shape = [&](int at) { return GetShapeAt(x, at, param, value, gain, viewX, viewX + viewW); };
    return Union(shape(high), shape(low));
}

}  // namespace quendrast
