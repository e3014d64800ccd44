// Windows, boxes, nine-piece frames and scroll bars.
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/nine_slice.h"
#include "game/ui/layers.h"
#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

constexpr int PLAY_AREA = 240;
constexpr int CENTER = PLAY_AREA / 2;

constexpr int COLOR_BAND_OUTLINE = Rgb(0, 51, 76);
constexpr int COLOR_TITLE = Rgb(245, 255, 241);
constexpr int COLOR_TITLE_RED = Rgb(255, 154, 128);  // light enough to read on the teal bar
constexpr int TITLE_MARGIN = 20;                     // keeps a translated title clear of the page arrows

constexpr int COLOR_SCROLL_TRACK = Rgb(196, 27, 123);
constexpr int COLOR_SCROLL_THUMB = Rgb(242, 30, 129);
constexpr int SCROLL_STYLE_FRAMES = 6;

// A sheet holds the frames of its variants this far apart.
constexpr int VARIANT_FRAMES = 10;

// Returns the band's height.
int DrawTitleBand(Graphics& g, Seb& bar, int left, int top, int width) {
    // The height of the middle piece stands for the whole band, and the windows below are laid out
    // from it.
    const int height = bar.GetSprite(1, 0).H;
    GUtil::DrawRect(g, left - 1, top - 1, width + 2, height + 2, COLOR_BAND_OUTLINE);
    TileSprite(g, bar, 1, left, top, width, OWN_SIZE);
    // The ends go on after the tiled middle, so they lie on top where they meet it. The right one
    // is placed by the band's right edge.
    bar.Draw(g, left, top, 0);
    bar.Draw(g, left + width, top, 2);
    return height;
}

struct Thumb {
    int start;  // along the track
    int length;
};

Thumb PlaceThumb(int track, int value, int maximum, int largeChange) {
    // `maximum` is the last row's index, hence the + 1, and the result is at least 1, so the
    // divisions below cannot fail. When a page holds more rows than there are, the page counts
    // instead: maximum 2 and largeChange 5 give 5 rows and a thumb that fills the track.
    const int rows = std::max({maximum, largeChange - 1, 0}) + 1;
    const int start = value * track / rows;
    // With a track of 100, value 10, maximum 19 and largeChange 5 there are 20 rows: the thumb
    // starts at 50 and is 25 long. The second limit stops it at the end of the track.
    return {start, std::min(largeChange * track / rows, track - start)};
}

// The three frames from `first` on are the top, the body and the bottom.
void DrawScrollPiece(Graphics& g, Seb& sheet, int first, int x, int y, int length) {
    sheet.Draw(g, x, y, first);
    // The bottom piece is placed at y + length, just past the stretch that the body fills.
    sheet.Draw(g, x, y + length, first + 2);
    TileSprite(g, sheet, first + 1, x, y, OWN_SIZE, length);
}

}  // namespace

// Pieces count from 0 at the top left to 8 at the bottom right, three to a row. Corners keep their
// size, while edges stretch in one direction and the centre in both.
void DrawNineSlice(Graphics& g, const Ref<Seb>& seb, int base, const Rect& area, CornerAlign corner) {
    const auto width = [&](int piece) { return GetFrameWidth(*seb, base + piece); };
    const auto height = [&](int piece) { return GetFrameHeight(*seb, base + piece); };
    const auto draw = [&](int piece, int x, int y, int w, int h) {
        AppData::DrawSebScale(g, x, y, seb, base + piece, w, h);
    };
    // What the corners leave free: an area of 100 by 50 with corners of 8 by 8 has an inner part
    // of 84 by 34. The edges and the centre all take their lengths from it, so pieces 0, 2 and 6
    // set the layout.
    const Rect inner(area.X + width(0), area.Y + height(0), area.Width - width(0) - width(2),
                     area.Height - height(0) - height(6));
    const int right = area.GetRight();
    const int bottom = area.GetBottom();
    seb->Draw(g, area.X, area.Y, base);
    seb->Draw(g, right - width(2), area.Y, base + 2);
    draw(1, inner.X, area.Y, inner.Width, OWN_SIZE);
    seb->Draw(g, area.X, bottom - height(6), base + 6);
    // This changes only where the corner is placed, not how wide it is drawn.
    const int cornerWidth = corner == CornerAlign::BottomLeftWidth ? width(6) : width(8);
    seb->Draw(g, right - cornerWidth, bottom - height(8), base + 8);
    draw(7, inner.X, bottom - height(7), inner.Width, OWN_SIZE);
    draw(3, area.X, inner.Y, OWN_SIZE, inner.Height);
    draw(5, right - width(5), inner.Y, OWN_SIZE, inner.Height);
    draw(4, inner.X, inner.Y, inner.Width, inner.Height);
}

// ---- Windows and boxes ----

void AppData::DrawWindow(Graphics& g, int width, int height, int top, const String& title, bool titleRed) {
    // The window is centred in the play area and `top` moves it down from there. A width of 200, a
    // height of 100 and a top of 0 put its corner at (20, 70).
    const int left = CENTER - width / 2;
    const int y = CENTER + top - height / 2;
    const int band = DrawTitleBand(g, *resUif_->seb[RESUIF_TITLEBAR], left, y, width);

    g.SetColor(titleRed ? COLOR_TITLE_RED : COLOR_TITLE);
    if (Language::Japanese()) {
        g.DrawString(title, CENTER, y + band / 2, anchors::CENTERED);
    } else {
        // A translated title gets a box with a margin on both sides instead of a bare centre
        // point, so its room is limited to the width less 40.
        TextLayout::Draw(g, title, left + TITLE_MARGIN, y + 1, width - 2 * TITLE_MARGIN, MyFormBase::TITLE_HEIGHT,
                         g.GetColor(), 0, anchors::CENTERED);
    }
    // One pixel wider than the band on each side, to match the band's outline, and starting in the
    // row directly below that outline.
    DrawNineSlice(g, resUif_->seb[RESUIF_WINDOW], 0, {left - 1, y + 1 + band, width + 2, height - band},
                  CornerAlign::BottomLeftWidth);
}

void AppData::DrawBox(Graphics& g, int x1, int y1, int x2, int y2) {
    // The two far edges are not alike: the column x2 lies outside the box, but the row y2 belongs
    // to it.
    DrawNineSlice(g, resUif_->seb[RESUIF_WINDOWBOX], 0, {x1, y1, x2 - x1, y2 + 1 - y1}, CornerAlign::BottomLeftWidth);
}

// The boxes of this game have no ring binding.
void AppData::DrawBoxRing(Graphics&, int, int, int) {}

void AppData::DrawTalkBox(Graphics& g, int x1, int y1, int x2, int y2) {
    constexpr int BORDER = 3;
    constexpr int EDGE_LENGTH = 20;
    Seb& box = *resCom_->seb[RESCOM_FUKIBOX];
    const Rect inner = GUtil::ContractRect({x1, y1, x2 - x1, y2 - y1}, BORDER);
    const int right = inner.GetRight();
    const int bottom = inner.GetBottom();
    box.Draw(g, x1, y1, 0);
    box.Draw(g, right, y1, 1);
    box.Draw(g, right, bottom, 2);
    box.Draw(g, x1, bottom, 3);
    {
        // The edge pieces are laid 20 pixels apart and the clip cuts off the last one. An inner
        // width of 50 takes pieces at 0, 20 and 40, of which the third shows 10 pixels.
        const ClipRectScope clip(g, inner.X, 0, inner.Width, PLAY_AREA);
        for (int x = inner.X; x < right; x += EDGE_LENGTH) {
            box.Draw(g, x, y1, 4);
            box.Draw(g, x, bottom, 6);
        }
    }
    {
        // The same for the sides, this time limiting the rows and leaving the columns free.
        const ClipRectScope clip(g, 0, inner.Y, PLAY_AREA, inner.Height);
        for (int y = inner.Y; y < bottom; y += EDGE_LENGTH) {
            box.Draw(g, right, y, 5);
            box.Draw(g, x1, y, 7);
        }
    }
    TileSprite(g, box, 8, inner.X, inner.Y, inner.Width, inner.Height);
}

void AppData::DrawButton00(Graphics& g, int x, int y, int w, int h, bool active) {
    DrawNineSlice(g, resUif_->seb[RESUIF_BUTTON00], active ? 0 : VARIANT_FRAMES, {x, y, w, h});
}

void AppData::DrawRivaluWaku(Graphics& g, int x, int y, int w, int h, bool rival) {
    DrawNineSlice(g, resEvent_->seb[RESEVENT_RAIVAL_WAKU], rival ? VARIANT_FRAMES : 0, {x, y, w, h});
}

void AppData::DrawBangumiSeisakuWaku(Graphics& g, int x, int y, int w, int h, bool select, bool active) {
    // Being inactive outranks being selected. The frames start at 20 when inactive, at 0 when
    // selected and at 10 otherwise.
    const int variant = !active ? 2 : select ? 0 : 1;
    DrawNineSlice(g, resEvent_->seb[RESEVENT_BANGUMISEISAKU_WAKU], variant * VARIANT_FRAMES, {x, y, w, h});
}

void AppData::DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
    // An arc is given by the box of its full circle, so each corner needs a square of twice the
    // radius.
    const int d = 2 * r;
    g.DrawLine(x, y + r, x, y + h - r);
    // The far lines lie on x + w and y + h themselves, so the outline covers one pixel more than
    // `w` and `h` each way. DrawFillArcRect passes w - 1 and h - 1 to make up for it.
    g.DrawLine(x + w, y + r, x + w, y + h - r);
    g.DrawLine(x + r, y, x + w - r, y);
    g.DrawLine(x + r, y + h, x + w - r, y + h);
    g.DrawArc(x, y, d, d, 90, 90);
    g.DrawArc(x, y + h - d, d, d, 180, 90);
    g.DrawArc(x + w - d, y, d, d, 0, 90);
    g.DrawArc(x + w - d, y + h - d, d, d, 270, 90);
}

void AppData::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) { g.FillRoundRect(x, y, w, h, r); }

void AppData::DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fillColor, int lineColor) {
    g.SetColor(fillColor);
    // The filling stays one pixel inside the outline that is drawn after it.
    FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
    g.SetColor(lineColor);
    DrawArcRect(g, x, y, w - 1, h - 1, r);
}

// The colours are, in order, the outer frame, the face, the lit top and left, and the shaded
// bottom and right.
void AppData::Draw3DBox(Graphics& g, int x, int y, int width, int height, const FixedArray<int, 4>& colors) {
    // The last column and row inside the outer frame: a box 10 wide at 0 has its frame at 9 and
    // its shade at 8.
    const int right = x + width - 2;
    const int bottom = y + height - 2;
    GUtil::DrawRect(g, x, y, width, height, colors[0]);
    GUtil::DrawLine(g, x + 1, y + 1, right, y + 1, colors[2]);
    GUtil::DrawLine(g, x + 1, y + 2, x + 1, bottom - 1, colors[2]);
    GUtil::DrawLine(g, x + 1, bottom, right, bottom, colors[3]);
    GUtil::DrawLine(g, right, y + 2, right, bottom - 1, colors[3]);
    GUtil::FillRect(g, x + 2, y + 2, width - 4, height - 4, colors[1]);
}

// ---- Scroll bars ----

void AppData::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/, int h, int value, int maximum, int largeChange) {
    DrawVerticalScrollSeb(g, x, y, h - 1, value, maximum, largeChange, RESCOM_SCROLL_UI, 0);
}

void AppData::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange) {
    // DrawVerticalScroll takes off another pixel, so a height of 50 arrives as a track of 48.
    DrawVerticalScroll(g, x, y, w, h - 1, value, maximum, largeChange);
}

void AppData::DrawVerticalScrollSeb(Graphics& g, int x, int y, int h, int value, int maximum, int largeChange, int seb,
                                    int type) {
    Seb& sheet = *resCom_->seb[seb];
    // Each style has three frames for the track and then three for the thumb, so type 2 uses the
    // frames 12 to 17.
    const int track = type * SCROLL_STYLE_FRAMES;
    DrawScrollPiece(g, sheet, track, x + 1, y, h);
    const Thumb thumb = PlaceThumb(h, value, maximum, largeChange);
    // A very long list can round the thumb's length down to 0, and a value past the end can make
    // it negative; then only the track is drawn.
    if (thumb.length >= 1) DrawScrollPiece(g, sheet, track + 3, x + 1, y + thumb.start, thumb.length);
}

void AppData::DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange) {
    GUtil::FillRect(g, x, y + 1, w - 2, 1, COLOR_SCROLL_TRACK);
    // These end marks name no colour and are drawn in the one that `g` holds after the line above,
    // so the order matters.
    for (const int end : {x, x + w - 3}) g.FillRect(end, y, 1, h);

    const Thumb thumb = PlaceThumb(w, value, maximum, largeChange);
    if (thumb.length < 1) return;
    const int left = x + thumb.start;
    GUtil::FillRect(g, left, y, thumb.length, h, COLOR_SCROLL_THUMB);
    for (const int cornerX : {left, left + thumb.length - 1}) {
        // Recolouring the four corner pixels makes the thumb look rounded.
        for (const int cornerY : {y, y + h - 1}) GUtil::FillRect(g, cornerX, cornerY, 1, 1, COLOR_SCROLL_TRACK);
    }
}

// ---- Services of the windows ----

bool AppData::IsTopForm(const FormBase& form) { return FormManager::GetInstance().GetTopForm().get() == &form; }

bool AppData::RemoveAllSubForms() {
    FormManager& forms = FormManager::GetInstance();
    // Runs from the last form to the first, so that taking one out does not shift those still to
    // be visited. The local reference keeps the form alive while it is popped.
    for (int i = forms.GetFormsNum() - 1; i >= 0; i--) {
        if (const Ref<FormBase> form = forms.GetForm(i); form->id_ == FORMID_SUB) forms.Pop(form);
    }
    return true;
}

Ref<Bangumi> AppData::GetCurrentBangumi() const { return bangumiList_.FirstElement(); }

// A point on an edge is outside: with left at 10, x = 10 fails and 11 passes.
bool AppData::ColRect(int x, int y, int left, int top, int right, int bottom) {
    return left < x && x < right && top < y && y < bottom;
}

// Here, unlike in the test for a point, the edges count. Boxes that span 0 to 10 and 10 to 20
// touch, and so collide.
bool AppData::ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2) {
    return right1 >= left2 && bottom1 >= top2 && right2 >= left1 && bottom2 >= top1;
}

String AppData::CommaSeparate(std::int64_t value) { return MyFormBase::Comma(value); }

}  // namespace quendrast
