// What the view draws as an area is registered: arrows, sliders, scroll bars and highlights.

#include <numbers>

#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/game_view/touch_values.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"

namespace quendrast {
namespace {

constexpr int COLOR_HIGHLIGHT = Rgb(239, 154, 22);
constexpr int STEP_BUTTON_INSET = 15;
constexpr int DRAG_CELL_COLUMNS = 4;  // in TouchOption::dragCell

// RESCOM_SCROLL_UI has three frames for each of these: the top cap, the body and the bottom cap.
constexpr int FRAME_TRACK = 0;
constexpr int FRAME_KNOB = 3;
constexpr int FRAME_KNOB_TOUCHED = 6;
constexpr int CAP_HEIGHT = 2;
constexpr int KNOB_WIDTH = 5;

// `top` and `length` describe the body alone; the caps lie outside, so callers leave CAP_HEIGHT
// free at both ends.
void DrawCappedBar(Graphics& g, int x, int top, int length, int firstFrame) {
    Seb& pieces = *AppData::GetInstance().resCom_->seb[RESCOM_SCROLL_UI];
    pieces.Draw(g, x, top - CAP_HEIGHT, firstFrame);
    pieces.Draw(g, x, top + length, firstFrame + 2);
    const Sprite body = pieces.GetSprite(firstFrame + 1, 0);
    // The body is tiled and its last piece cut: a length of 25 with a piece 10 high draws 10, 10
    // and 5. A piece without height would never end the loop, hence the test.
    for (int done = 0; body.H > 0 && done < length; done += body.H) {
        g.DrawImage(pieces.GetImage(body.TexId), x + body.X, top + done + body.Y, body.U, body.V, body.W,
                    std::min(body.H, length - done));
    }
}

void Fill(Graphics& g, const Rect& box, int color) { g.FillRect(box.X, box.Y, box.Width, box.Height, color); }

}  // namespace

Rect GameView::DrawWidget(Graphics& g, int id, const Rect& box, int value, const Ref<TouchOption>& opt) {
    // Track bars and scroll bars dereference the option, so areas with those ids must bring one.
    // The other ids leave it untouched.
    if (id == ID_TRACKBAR) return DrawTrackBar(g, box, value, *opt);
    if (IsScrollBar(id)) return DrawScrollBar(g, id, box, value, *opt);

    const int middle = box.Y + box.Height / 2;
    if (id == ID_PLUS) DrawImage(g, box.X + STEP_BUTTON_INSET, middle, CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
    if (id == ID_MINUS) {
        DrawImage(g, box.GetRight() - STEP_BUTTON_INSET, middle, CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
    }
    return box;
}

Rect GameView::DrawTrackBar(Graphics& g, const Rect& box, int value, const TouchOption& opt) {
    const int grooveY = box.Y + (box.Height - 4) / 2;
    g.SetColor(COLOR_FONT_BLACK);
    // The first bar stops one unit short at both ends and the second fills only the middle two
    // rows there, which rounds the groove's corners.
    g.FillRect(box.X + 1, grooveY, box.Width - 2, 4);
    g.FillRect(box.X, grooveY + 1, box.Width, 2);

    // A width of 92 with 10 columns gives 90 / 9 = 10 units a step, so value 4 puts the knob 40
    // from the left. One column makes the divisor 0, hence DivOrZero.
    const int step = DivOrZero(box.Width - 2, opt.dragCell[DRAG_CELL_COLUMNS] - 1);
    const int knobX = box.X + Get(value) * step;
    DrawImage(g, knobX, grooveY + 2, TEX_TRACK_BAR);
    // The area follows the knob, 15 units to its left and 17 to its right, over the full height of
    // the box.
    return {knobX - 15, box.Y, 32, box.Height};
}

Rect GameView::DrawScrollBar(Graphics& g, int id, const Rect& box, int value, TouchOption& opt) {
    const ScrollArgs list(opt.args);
    // A list that fits its view cannot be dragged, which also keeps the divisor of rowHeight below
    // above zero.
    const bool dragging = list.total > list.visible && CheckFirstTouch(id, value);
    addScrollMargin_ = opt.Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
    // DrawVerticalScroll takes the last row's number and adds one again, so it gets total - 1.
    const Knob knob = DrawVerticalScroll(g, box.X, box.Y, box.Width, box.Height, Get(value), list.total - 1,
                                         list.visible, dragging, id == ID_VSCROLLBAR2 ? 1 : 0);
    if (!dragging) return {box.X, knob.top, KNOB_WIDTH, knob.length};

    ClearMarker();
    // These are set on the option that was passed in, so the caller sees them too.
    opt.flag |= TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    if (list.visible == 1) {
        // With one row in view the finger picks a row outright: the box is split into one cell a
        // row. The origin is added because the cells are in screen coordinates.
        opt.dragCell = {box.X + g.GetOriginX(), box.Y + g.GetOriginY(), box.Width, box.Height, 0, list.total};
    } else {
        // A box 100 high with 10 of 30 rows in view has a knob 32 long, so (100 - 32) / 20 makes
        // 3.4 units of drag a row.
        const float rowHeight = static_cast<float>(box.Height - knob.length) / (list.total - list.visible);
        opt.dragGridH = rowHeight > 0 ? rowHeight : 1;
    }
    // A tall strip, which keeps the finger wherever it strays.
    return {box.X - 30, -1000, 125, 2000};
}

GameView::Knob GameView::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/, int h, int value, int maximum,
                                            int largeChange, bool touch, int type) {
    if (type == 1) {
        x += 1;
        h -= 3;
    }
    const int track = h - 2 * CAP_HEIGHT;
    // A list shorter than its view counts as one that fills it, so the knob takes the whole track
    // and nothing is hidden.
    const int rows = std::max(maximum + 1, largeChange);
    const int hiddenRows = rows - largeChange;
    Knob knob{y + CAP_HEIGHT, std::max(0, std::min(DivOrZero(track * largeChange, rows), track))};
    // Multiplying before dividing keeps the precision: with a track of 96, a knob of 32 and 20
    // hidden rows, row 10 moves it by 10 * 64 / 20 = 32. Later rows than the last possible one are
    // held at the end.
    if (hiddenRows > 0 && rows > 1) knob.top += std::min(value, hiddenRows) * (track - knob.length) / hiddenRows;

    DrawCappedBar(g, x, y + CAP_HEIGHT, track, FRAME_TRACK);
    DrawCappedBar(g, x, knob.top, knob.length, touch ? FRAME_KNOB_TOUCHED : FRAME_KNOB);
    return knob;
}

// The view's arrow is centred on the sprite's bounds. A button, unlike a page arrow, reaches further where it points.
Ref<TouchComponent> GameView::AddArrow(Graphics& g, int id, Point at, const Rect& bounds, int frame, int value,
                                       const Ref<TouchOption>& opt) {
    const bool left = frame == 0 || frame == 3;
    const int picture =
        CheckTouch(id, value) ? (left ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L) : (left ? TEX_LEFT_ARW : TEX_RIGHT_ARW);
    const RectF shape = GetImageRect(picture);
    at.X += ToInt(bounds.GetCenter().X - shape.GetCenter().X);
    at.Y += ToInt(bounds.GetCenter().Y - shape.GetCenter().Y);
    DrawImage(g, at.X, at.Y, picture);

    const Rect drawn(RectF(shape.X + at.X, shape.Y + at.Y, shape.Width, shape.Height));
    Rect box = drawn;
    if (id != ID_DLGPAGE) {
        // The two sided ids decide by themselves; for the others the frame does. A left button
        // gains 30 units on its left and 10 on its right, a right button the reverse.
        const bool reachesLeft = id == ID_ARROWPRESS_L || (left && id != ID_ARROWPRESS_R);
        box = {box.X - (reachesLeft ? 30 : 10), box.Y - 10, box.Width + 40, box.Height + 20};
    }
    const auto area = _addTouch(&g, id, box.X, box.Y, box.Width, box.Height, value, opt);
    if (!area) return nullptr;
    // Kept in screen coordinates, origin included, for AddArrowEffect to start its picture at the
    // same place.
    area->SetPaint(at.X + g.GetOriginX(), at.Y + g.GetOriginY(), frame);
    const Rect onScreen(drawn.X + g.GetOriginX(), drawn.Y + g.GetOriginY(), drawn.Width, drawn.Height);
    // The mouse gets the picture's own bounds, without the reach added for a finger.
    area->mouseBox = ToAreaUnits(&g, id, onScreen, opt);
    return area;
}

// `box` already includes the origin.
void GameView::Decorate(Graphics& g, int id, const Rect& box, int value, const TouchOption& opt, Point origin) {
    const OriginScope absolute(g, 0, 0, false);
    const auto getFace = [&] {
        const Array<int>& args = opt.args;
        // The four args are relative to the origin, which the box already includes, so it is added
        // here by hand.
        return args.IsEmpty() ? box : Rect(origin.X + args[0], origin.Y + args[1], args[2], args[3]);
    };

    // The marker is only queued here; EndTouchRegist draws it after the surfaces. It is not queued
    // during a touch.
    if (opt.Check(TouchOption::FLAG_MARKER) && CheckMarker(id, value) && !IsTouch()) AddDelayPaintBuffer(g, box);
    if (opt.Check(TouchOption::FLAG_TOUCH_F_RECT) && (value == 0 || Get(value) != LowBitsOf(value))) {
        // The angle runs from 0 to 176 degrees in 45 frames, so the glow rises to an alpha of
        // about 96 and fades again.
        const double degrees = loopFrame_ % 45 * 4;
        const AlphaScope pulse(g, ToInt(std::sin(degrees * std::numbers::pi / 180) * 96));
        Fill(g, getFace(), COLOR_HIGHLIGHT);
    }
    if (opt.Check(TouchOption::FLAG_TOUCH_RECT)) {
        // The frame jumps one unit inwards and back every 12 frames.
        const int inset = loopFrame_ / 12 % 2;
        g.DrawRect(box.X + inset, box.Y + inset, box.Width - 2 * inset, box.Height - 2 * inset, COLOR_HIGHLIGHT);
    }
    if (opt.Check(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(id, value)) {
        const RenderModeScope glow(g, Graphics::OP_ADD, 64, 255);
        Fill(g, getFace(), Graphics::WHITE);
    }
}

}  // namespace quendrast
