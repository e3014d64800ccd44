/*
 * Draws the small pieces that the studio screen's source files share: numbers, outlined text,
 * portraits, prices and the box with the art limit. The helpers keep no state of their own, and
 * take what they need from their arguments and from the running game. Figures that stand side by
 * side are laid out from right to left, because DrawNumber returns the left edge from which the
 * next item is placed. Screen works out the edges that bars and panels keep to.
 */
#include "game/screens/studio/paint.h"

namespace quendrast::studio {

namespace {

constexpr int NOTCH_STRIP = 10;  // under the info bar, on a display with a notch
constexpr int NOTCH_INSET = 25;
constexpr int PORTRAIT_REACH = 40;  // more than anybody is wide or high

}  // namespace

// Takes the first layer that uses image 0 and returns it by value, since the array it is found in
// ends with the call.
Sprite FindHeadSprite(int bodySeb) {
    constexpr int HEAD_IMAGE = 0;
    const Array<Sprite> layers = Game().resBody_->seb[bodySeb]->GetSprites(0);
    const auto head = std::ranges::find(layers, HEAD_IMAGE, &Sprite::TexId);
    return head == layers.end() ? Sprite() : *head;
}

Screen::Screen(const GameForm& form) : width(form.view_->GetGameWidth()), height(form.view_->GetGameHeight()) {
    const Alignment notch = form.GetSensorHousing();
    // A notch on one side costs the strip as well as the inset: with Alignment::Left, infoTop is
    // 10 higher and leftInset is 25, while rightInset stays 0.
    infoTop = height - GameForm::BOTTOM_INFO_BAR_HEIGHT - (notch == Alignment::None ? 0 : NOTCH_STRIP);
    leftInset = notch == Alignment::Left ? NOTCH_INSET : 0;
    rightInset = notch == Alignment::Right ? NOTCH_INSET : 0;
}

float DrawNumber(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor, const String& header,
                 const String& footer) {
    return GUtil::DrawNumImage(g, sheet, header, value, footer, x, y, 0, anchor);
}

void DrawScaled(Graphics& g, const Ref<Seb>& seb, int frame, float x, float y, int anchor, float scale) {
    MatrixScope scaled(g, Matrix::Scale(scale, scale));
    seb->DrawAnchor(g, x, y, frame, anchor);
}

void DrawOutlined(Graphics& g, const String& text, float x, float y, int color, int outline, int anchor) {
    OutlineScope wholePixel(1);
    g.SetColor(color);
    g.DrawStringBold(text, x, y, outline, anchor);
}

void DrawCaption(Graphics& g, const String& text, float x, float y, int color, int anchor) {
    if (IsHighQuality()) return DrawOutlined(g, text, x, y, color, GUtil::COLOR_WHITE, anchor);
    g.SetColor(color);
    g.DrawStringShadow(text, x, y, GUtil::COLOR_WHITE, anchor);
}

void DrawFitted(Graphics& g, const String& text, float x, float y, float width, int color, int anchor) {
    g.SetColor(color);
    g.DrawText(text, x, y, width, anchor);
}

void DrawPortrait(Graphics& g, const Character& chara, int x, int y, int bottom) {
    // The window is 80 wide and 40 high and ends at `bottom`. For x = 100 and bottom = 60 it spans
    // 60 to 140 across and 20 to 60 down.
    ClipRectScope clip(g, x - PORTRAIT_REACH, bottom - PORTRAIT_REACH, 2 * PORTRAIT_REACH, PORTRAIT_REACH);
    chara.Draw(g, x, y, RESBODY_STAND_R, 0);
}

void DrawNewMark(const GameForm& form, Graphics& g, int x, int y, int anchor) {
    if (Blink(form.draw_)) Com(RESCOM_NEW)->DrawAnchor(g, x, y, 0, anchor);
}

int DrawPointPrice(Graphics& g, int points, int right, int y) {
    const int sheet = Game().CheckPoint(points) ? RESNUM_NUM12 : RESNUM_NUM30;
    // The icon goes 2 pixels left of the number. If the number begins at 100 and the icon is 12
    // wide, the icon ends at 98 and the result is 86.
    const int iconRight = ToInt(DrawNumber(g, sheet, points, right, y, RIGHT_MIDDLE)) - 2;
    Com(RESCOM_DATA)->DrawAnchor(g, iconRight, y - 1, 0, RIGHT_MIDDLE);
    return iconRight - WidthOf(Com(RESCOM_DATA));
}

void DrawArtLimit(Graphics& g, int x, int y, int added) {
    const Rect box(x, y - LIMIT_BOX.Height, LIMIT_BOX.Width, LIMIT_BOX.Height);
    GUtil::FillRect2(g, box, GUtil::COLOR_WHITE, GUtil::COLOR_BLUE);
    const int baseline = box.GetBottom() - 3;
    DrawOutlined(g, u"ｺｽﾄ", box.X + 4, baseline, GUtil::COLOR_BLACK, GUtil::COLOR_WHITE, LEFT_BOTTOM);

    const int limit = Stage().GetCostmax();
    // A total equal to the limit still fits and keeps the normal digits; only a larger one gets
    // the warning digits.
    const int total = Stage().GetCost() + added;
    const float slashRight = DrawNumber(g, RESNUM_NUM7, limit, box.GetRight() - 20, baseline, RIGHT_BOTTOM);
    Game().resNum_->DrawSebAnchor(g, slashRight, baseline, RESNUM_NUM7, GUtil::NUM_FRAME_SLUSH, RIGHT_BOTTOM);
    const float totalRight = slashRight - GlyphWidth(RESNUM_NUM7, GUtil::NUM_FRAME_SLUSH) - 1;
    DrawNumber(g, total > limit ? RESNUM_NUM30 : RESNUM_NUM20, total, totalRight, baseline, RIGHT_BOTTOM);
    if (added > 0) DrawNumber(g, RESNUM_UP, added, box.GetRight() - 19, baseline - 1, LEFT_BOTTOM, GUtil::NUM_PLUS);
}

Rect DrawNotice(Graphics& g, const Screen& screen) {
    const int height = HeightOf(Uif(RESUIF_NOTICE));
    Uif(RESUIF_NOTICE)->Draw(g, screen.BarLeft(), screen.infoTop - height, 0);
    // The text area is as high as the bar but loses the margin on both sides, so it is 240 - 14 =
    // 226 wide.
    return {screen.BarLeft() + NOTICE_MARGIN, screen.infoTop - height, BASE_WIDTH - 2 * NOTICE_MARGIN, height};
}

void Veil(Graphics& g, const Rect& rect, int color, int alpha) {
    AlphaScope translucent(g, alpha);
    g.FillRect(rect.X, rect.Y, rect.Width, rect.Height, color);
}

}  // namespace quendrast::studio
