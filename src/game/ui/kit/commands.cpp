// Commands: a line of text that sits in a highlight while it is the active one, with a pointing finger beside it.
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/font.h"
#include "text/language.h"
#include "text/text_format.h"

namespace quendrast {
namespace {

// Draws command texts and works out where their highlight, finger and touched area go. Each
// variant first places its text or box from the anchor, then draws the highlight, the text over it
// and last the finger. Highlight takes its height from the font that is set when it is created, so
// the font has to be chosen before. The variants differ in whether the width comes from the text
// or the caller, and in whether a form that is not on top still shows a highlight. DrawFinger
// checks the form for all of them.
constexpr int MIN_MARGIN = 4;
constexpr int FINGER_GAP = 7;
// A button of fixed width is often set flush with a window's right edge; this close, its finger stays on the screen.
constexpr int FIXED_FINGER_GAP = 2;
constexpr int FINGER_DROP = 6;

// The frames of RESUIF_DIALOG_BUTTON.
constexpr int LEFT_CAP = 0;
constexpr int MIDDLE = 1;
constexpr int RIGHT_CAP = 2;

// The highlight of a text whose y argument is `textY`.
class Highlight {
public:
    Highlight(AppData& game, Graphics& g, float textY) : g_(g), sheet_(*game.resUif_->seb[RESUIF_DIALOG_BUTTON]) {
        // Centres the highlight on one line of text. With caps 20 high and a font of 12 it starts
        // 4 pixels above `textY`, which is taken as the top of the line.
        y_ = textY - (GetFrameHeight(sheet_, LEFT_CAP) - g.GetFont().GetHeight()) / 2;
    }

    // With `inner` pixels between the caps.
    void Draw(float left, int inner) const {
        sheet_.Draw(g_, left, y_, LEFT_CAP);
        sheet_.DrawRepeat(g_, left + GetFrameWidth(sheet_, LEFT_CAP), y_, inner, OWN_SIZE, MIDDLE);
        // The right cap meets the end of the middle only if both caps are equally wide, since its
        // own width stands in for the left one's.
        sheet_.Draw(g_, left + inner + GetFrameWidth(sheet_, RIGHT_CAP), y_, RIGHT_CAP);
    }

    // Over `total` pixels, the right cap ending the span.
    void DrawSpan(float left, int total) const {
        // Here the caps count as part of the width. With caps of 5 pixels, a total of 60 leaves 50
        // for the middle and puts the right cap at 55.
        const int capsWidth = GetFrameWidth(sheet_, LEFT_CAP) + GetFrameWidth(sheet_, RIGHT_CAP);
        sheet_.Draw(g_, left, y_, LEFT_CAP);
        sheet_.DrawRepeat(g_, left + GetFrameWidth(sheet_, LEFT_CAP), y_, total - capsWidth, OWN_SIZE, MIDDLE);
        sheet_.Draw(g_, left + total - GetFrameWidth(sheet_, RIGHT_CAP), y_, RIGHT_CAP);
    }

private:
    Graphics& g_;
    Seb& sheet_;
    float y_;
};

void DrawFinger(AppData& game, Graphics& g, float x, float textY, const FormBase& form, int frame) {
    // Only the form on top shows a finger, and not while a question lies over it, so there are
    // never two places that seem to wait for input.
    if (!AppData::IsTopForm(form) || MyFormBase::IsUnderQuestion()) return;
    const float onScreen = GUtil::KeepOnScreen(g, *game.resCom_->seb[RESCOM_FINGER_L], x);
    game.resCom_->DrawSeb(g, onScreen, textY + FINGER_DROP, RESCOM_FINGER_L, frame);
}

Rect PlaceText(Graphics& g, const String& text, int x, int y, int anchor) {
    const int width = g.StringWidth(text);
    const Point corner = Graphics::GetAnchorPosition(x, y, width, g.GetFont().GetHeight(), anchor);
    return {corner.X, corner.Y, width, g.GetFont().GetHeight()};
}

RectF PlaceTextF(Graphics& g, const String& text, float x, float y, int anchor) {
    // Keeps the fractions of the width and the position, so that a text at a fractional place is
    // not rounded before it is drawn.
    const float width = g.StringWidthF(text);
    const float height = g.GetFont().GetHeight();
    const PointF corner = Graphics::GetAnchorPositionF(x, y, width, height, anchor);
    return {corner.X, corner.Y, width, height};
}

}  // namespace

Rect AppData::DrawCommand(Graphics& g, const String& str, float x, float y, int anchor, bool active, int margin,
                          bool cursor, const FormBase& form, int frame) {
    const RectF text = PlaceTextF(g, str, x, y, anchor);
    if (active) {
        // The highlight reaches at least 4 pixels past the text on each side, but the returned
        // area uses the real margin. With margin 0 and a text of 40, the highlight is 48 wide and
        // the area 40.
        const int room = std::max(margin, MIN_MARGIN);
        Highlight(*this, g, y).DrawSpan(text.X - room, ToInt(2 * room + text.Width));
    }
    g.DrawString(str, text.X, text.Y);
    if (cursor) DrawFinger(*this, g, text.GetRight() + 2 * margin, text.Y, form, frame);
    return {ToInt(text.X - margin), ToInt(text.Y - 1), ToInt(text.Width) + 2 * margin, ToInt(text.Height) + 2};
}

void AppData::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin,
                          bool cursor, const FormBase& form, int frame, int selectTextColor) {
    const Rect text = PlaceText(g, str, x, y, anchor);
    // On a covered form the command looks inactive: it gets neither the highlight nor the selected
    // colour.
    if (active && IsTopForm(form)) {
        const int room = std::max(margin, MIN_MARGIN);
        Highlight(*this, g, y).Draw(text.X - room, text.Width + 2 * room);
        // Grey marks a command that cannot be chosen.
        if (g.GetColor() != GUtil::COLOR_LIGHT_GRAY) g.SetColor(selectTextColor);
    }
    g.DrawString(str, text.X, text.Y);
    if (cursor) DrawFinger(*this, g, text.GetRight() + margin + FINGER_GAP, text.Y, form, frame);
}

Rect AppData::DrawCommand(const TextFormat* lf, Graphics& g, const String& str, int x, int y, int anchor, bool active,
                          int margin, bool cursor, const FormBase& form, int frame, std::optional<int> activeColor) {
    // Puts the caller's font back on return, since the layout may set another size below.
    const FontScope keepFont(g);
    // The layout's font, position and anchor have to be applied before PlaceText, which measures
    // with the current font. Japanese text keeps the caller's values, and a layout font of -1
    // keeps the current size.
    if (lf && !Language::Japanese()) {
        if (Font font = g.GetFont(); lf->GetFont() != -1 && lf->GetFont() != font.GetSize()) {
            font.SetSize(lf->GetFont());
            g.SetFont(font);
        }
        x = ToInt(lf->GetX(x));
        y = ToInt(lf->GetY(y));
        anchor = lf->GetAnchor(anchor);
    }
    const Rect text = PlaceText(g, str, x, y, anchor);
    // Four pixels wider than the margin on each side and two taller above and below. It does not
    // depend on the active state, so the area stays the same when the selection moves.
    const Rect area(text.X - margin - 4, text.Y - 2, text.Width + 2 * margin + 8, text.Height + 4);
    if (active && IsTopForm(form)) Highlight(*this, g, y).Draw(area.X, text.Width + std::max(margin, MIN_MARGIN));
    // The active colour is used even on a covered form, where the highlight is left out.
    g.DrawString(str, text.X, text.Y, Graphics::ANCHOR_DEFAULT, active ? activeColor : std::nullopt);
    if (cursor) DrawFinger(*this, g, text.GetRight() + margin + FINGER_GAP, text.Y, form, frame);
    return area;
}

void AppData::DrawCommandFixed(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active,
                               bool cursor, const FormBase& form, int frame) {
    const int inner = w - 2 * MIN_MARGIN;
    if (active) {
        Highlight(*this, g, y).Draw(x, inner);
        // Black text stays black, and every other colour turns dark blue while the command is
        // active.
        if (g.GetColor() != GUtil::COLOR_BLACK) g.SetColor(GUtil::COLOR_DARK_BLUE);
    }
    // The anchor picks a point of the box, not of the text.
    const Point shift = Graphics::GetAnchorPosition(0, 0, w, g.GetFont().GetHeight(), anchor);
    // For a box of 80 and a centre anchor the shift is -40, so the text is anchored at x + 40, the
    // middle of the box. The other languages pass the left edge and the inner width instead, and
    // DrawText places the text within them.
    if (Language::Japanese()) {
        g.DrawString(str, x - shift.X, y - shift.Y, anchor);
    } else {
        g.DrawText(str, x + MIN_MARGIN, y - shift.Y, inner, anchor);
    }
    if (cursor) DrawFinger(*this, g, x + w + FIXED_FINGER_GAP, y, form, frame);
}

Rect AppData::DrawCommandCentered(Graphics& g, const String& str, float x, float y, float w, int anchor, bool active,
                                  bool cursor, const FormBase& form, int frame) {
    const RectF text = PlaceTextF(g, str, x, y, anchor);
    if (active) Highlight(*this, g, y).Draw(text.X - MIN_MARGIN, ToInt(w - 2 * MIN_MARGIN));
    g.DrawString(str, text.X, text.Y);
    // Finger and area are measured from `w` around `x`, so a longer or shorter label does not move
    // them. With x 100 and w 60 the area runs from 70 to 130 and the finger goes to 137.
    if (cursor) DrawFinger(*this, g, x + w / 2 + FINGER_GAP, text.Y, form, frame);
    return {ToInt(x - w / 2), ToInt(text.Y - 1), ToInt(w), ToInt(text.Height) + 2};
}

}  // namespace quendrast
