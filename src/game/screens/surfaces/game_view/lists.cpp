// The areas that the view adds by itself once every form has drawn.

#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/game_view/touch_values.h"
#include "game/screens/surfaces/surface_scope.h"

namespace quendrast {
namespace {

constexpr int EDGE_ROW_MARGIN = 10;
constexpr int DOWN_STRIP_HEIGHT = 240;
constexpr int IDLE_BAR_SHIFT = 20;

}  // namespace

void GameView::EndTouchRegist(Graphics& g) {
    const bool markable = std::ranges::any_of(
        components_, [](const Ref<TouchComponent>& area) { return area->Check(TouchOption::FLAG_MARKER); });
    ExtendScrollingList();
    if (markable) AddTouch(ID_UNMARKER, TouchOption::Create(TouchOption::FLAG_THROUGH));
    {
        // After every surface has drawn, the view is entered once more for the markers, wherever it stands.
        const SurfaceScope inView(g, *this, scaleRatio_, font_);
        DrawDelayed(g);
    }
    loopFrame_ = (loopFrame_ + 1) % std::numeric_limits<int>::max();
    SurfaceBase::EndTouchRegist(g);
}

// A finger that has reached an edge row finds a strip beyond it, which scrolls the list for as long as it rests there.
void GameView::ExtendScrollingList() {
    Array<Ref<TouchComponent>> rows;
    Ref<TouchComponent> bar;
    for (const Ref<TouchComponent>& area : components_) {
        if (area->id == ID_SLIST) rows.Add(area);
        if (IsScrollBar(area->id)) bar = area;
    }

    if (!rows.IsEmpty()) {
        const auto number = [](const Ref<TouchComponent>& row) { return NumberOf(row->value); };
        const TouchComponent& first = **std::ranges::min_element(rows, {}, number);
        const TouchComponent& last = **std::ranges::max_element(rows, {}, number);
        const int top = first.y;
        const int bottom = last.y + last.height;
        int left = first.x, right = first.x;
        bool onTopRow = false, onBottomRow = false;
        for (const Ref<TouchComponent>& row : rows) {
            const bool atTop = row->y == top;
            const bool atBottom = row->y + row->height == bottom;
            if (!atTop && !atBottom) continue;
            if (atTop) row->y -= EDGE_ROW_MARGIN;
            row->height += EDGE_ROW_MARGIN * (atTop + atBottom);
            left = std::min(left, row->x);
            right = std::max(right, row->x + row->width);
            onTopRow |= atTop && CheckTouch(ID_SLIST, row->value);
            onBottomRow |= atBottom && CheckTouch(ID_SLIST, row->value);
        }

        const auto addStrip = [&](int strip, bool onEdgeRow, int y, int height) {
            const int value = bar->value | strip;
            if (!onEdgeRow && !CheckTouch(ID_VSCROLLBTN, value)) return;
            AddTouchComponent(ID_VSCROLLBTN, left, y, right - left, height, value,
                              TouchOption::Create(bar->option->args));
        };
        if (bar) addStrip(STRIP_UP, onTopRow, 0, first.y);
        if (bar) addStrip(STRIP_DOWN, onBottomRow, last.y + last.height, DOWN_STRIP_HEIGHT);
    }

    // A bar with nothing to scroll makes way for the rows.
    if (!bar) return;
    if (const ScrollArgs list(bar->option->args); list.visible < list.total) return;
    bar->option->flag |= TouchOption::FLAG_MIN_PRIORITY;
    bar->x += IDLE_BAR_SHIFT;
    for (const Ref<TouchComponent>& row : rows) row->width += IDLE_BAR_SHIFT;
}

}  // namespace quendrast
