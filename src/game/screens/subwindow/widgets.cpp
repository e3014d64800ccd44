// The form's scrolling, buttons and badges.

#include "game/screens/subwindow/kits.h"

namespace quendrast {

using namespace windows;

namespace {

constexpr int SCROLL_BAR_WIDTH = 3;

// Drawing and touch both take their box from here, so they move together. For a box from 20 to 120
// the bar starts at 21 and is 98 high; expand lengthens it downwards.
Rect GetScrollBarArea(const Window& window, int expand) {
    const Edges& box = window.box;
    return {box.right + 2, box.top + 1, SCROLL_BAR_WIDTH, expand + box.bottom - box.top - 2};
}

}  // namespace

// ---- Lists ----

int SubForm::ScrollControl(int num, int showMax, int value) {
    // An empty list gives 0 before any key is read, and leaves scrollValue_ as it was.
    if (num < 1) return 0;
    StepVertically(value, num);
    ScrollUpdate(num, showMax, value);
    return value;
}

void SubForm::ScrollUpdate(int num, int showMax, int value) {
    if (num < 1) return;
    // Brings the selected row into view with the least movement. With value 7 and 5 rows showing,
    // the first row may lie between 3 and 7.
    scrollValue_ = Util::Clamp(scrollValue_, value - showMax + 1, value);
    // Then no blank rows are left below the end: for 9 entries, 5 showing, a first row of 7 goes
    // back to 4. The selection stays in view, as the last entry is then the bottom row. A list
    // shorter than the view starts at 0.
    if (scrollValue_ > 0 && scrollValue_ + showMax > num) scrollValue_ = std::max(num - showMax, 0);
}

void SubForm::DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand, int selectValueType) {
    // Two touch areas share one box here: the bar, which carries the list's measures, and the
    // background behind it.
    DrawScroll(g, wnd, num, showMax, expand, GameView::VALUE_SCROLL, selectValueType);
    AddTouch(g, GameView::ID_SCROLLBG, GetScrollBarArea(wnd, expand));
}

void SubForm::DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand, int value,
                         int selectValueType) {
    // Registers the touch area and draws nothing; the overload without a value type draws the bar.
    AddTouch(g, GameView::ID_VSCROLLBAR, GetScrollBarArea(wnd, expand), value,
             TouchOption::Create({num, showMax, selectValueType}));
}

void SubForm::DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand) {
    const Rect bar = GetScrollBarArea(wnd, expand);
    // The bar is told the index of the last entry, not the count, and is drawn 1 to the right of
    // its touch area.
    apdat_->DrawVerticalScroll(g, bar.X + 1, bar.Y, bar.Width, bar.Height, scrollValue_, num - 1, showMax);
}

void SubForm::DrawHorizontalScroll(Graphics& g, const WindowFrame& wnd, int y, int num, int showMax) {
    const Edges box = Window(wnd).box;
    // Inset by 3 on both sides, hence the 6 taken off the width.
    AppData::DrawHorizontallScroll(g, box.left + 3, y, box.right - box.left - 6, SCROLL_BAR_WIDTH, scrollValue_,
                                   num - 1, showMax);
}

// Returns the entries, not their positions. selectList_ runs parallel to list1_, which must be at
// least as long: marks on the last two of 4, 7, 9 give 7, 9.
Array<int> SubForm::GetSelectList() const {
    Array<int> marked;
    for (int i = 0; i < selectList_.Size(); i++) {
        if (selectList_[i]) marked.Add(list1_[i]);
    }
    return marked;
}

// ---- Buttons and badges ----

Rect SubForm::DrawCommand(Graphics& g, const String& text, float x, float y, int anchor, bool active, int margin,
                          bool cursor) {
    // The form passes itself and its loopCounter_ along. The two shorter overloads below end up
    // here with a margin of 1, and the one without an anchor passes 0.
    return apdat_->DrawCommand(g, text, x, y, anchor, active, margin, cursor, *this, loopCounter_);
}

Rect SubForm::DrawCommand(Graphics& g, const String& text, float x, float y, int anchor, bool active, bool cursor) {
    return DrawCommand(g, text, x, y, anchor, active, 1, cursor);
}

Rect SubForm::DrawCommand(Graphics& g, const String& text, float x, float y, bool active, bool cursor) {
    return DrawCommand(g, text, x, y, 0, active, 1, cursor);
}

void SubForm::DrawCommand(Graphics& g, const String& text, int x, int y, int anchor, bool active, int margin,
                          bool cursor, int color) {
    apdat_->DrawCommand(g, text, x, y, anchor, active, margin, cursor, *this, loopCounter_, color);
}

Rect SubForm::DrawCommand(const TextFormat& lf, Graphics& g, const String& text, int x, int y, int anchor, bool active,
                          int margin, bool cursor) {
    return apdat_->DrawCommand(&lf, g, text, x, y, anchor, active, margin, cursor, *this, loopCounter_);
}

Rect SubForm::DrawCommandFixed(Graphics& g, const String& text, int x, int y, int w, int anchor, bool active,
                               bool cursor) {
    apdat_->DrawCommandFixed(g, text, x, y, w, anchor, active, cursor, *this, loopCounter_);
    // The box is worked out here: one row above the text and one below it. With a font 12 high and
    // y at 40, it runs from 39 and is 14 high.
    return {x, y - 1, w, g.GetFont().GetHeight() + 2};
}

void SubForm::DrawWakuNum(Graphics& g, int centerX, int centerY, int num) {
    // A count below 1 draws no badge at all, frame included.
    if (num < 1) return;
    DrawScaled(g, UifSprite(RESUIF_WAKU_NUM), centerX, centerY, 0, CENTER_MIDDLE, 0.5f);
    GUtil::DrawNumImage(g, RESNUM_NUM33, u"", num, u"", centerX, centerY - 1, 0, CENTER_MIDDLE, num < 10 ? 75 : 50);
}

void SubForm::DrawInputValue(Graphics& g, int right, int top, int value) {
    GUtil::DrawNumImage(g, RESNUM_NUM12, value, right, top, 2, RIGHT);
}

void SubForm::SetColor(Graphics& g, bool first, int r1, int g1, int b1, int r2, int g2, int b2) {
    g.SetColor(first ? Rgb(r1, g1, b1) : Rgb(r2, g2, b2));
}

void SubForm::DrawSideFukidashi(Graphics& g, int x, int y, int w, int h, bool left) {
    apdat_->DrawSideFukidashi(g, x, y, w, h, left ? 1 : 0);
}

}  // namespace quendrast
