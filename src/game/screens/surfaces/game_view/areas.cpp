// Registering touch areas: who may, how far an area reaches, and how neighbours share an overlap.

#include "core/config.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/game_view/touch_values.h"
#include "game/ui/form_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

// These three widen an area beyond its margins, and GetReach applies them to the mouse box as well
// as to the finger's reach.
constexpr int LIST_SCROLL_MARGIN = 120;
constexpr int KNOB_END_MARGIN = 20;
constexpr int BOTTOM_BAR_DRAG_MARGIN = 240;

// Four edges rather than a corner and a size, so that one side can move while the opposite one
// stays put.
struct Edges {
    int left, top, right, bottom;

    Rect ToRect() const { return {left, top, right - left, bottom - top}; }
};

// The range test relies on ID_ARROWPRESS, ID_ARROWPRESS_L and ID_ARROWPRESS_R having consecutive
// numbers.
bool IsArrow(int id) {
    return id == GameView::ID_DLGPAGE || id == GameView::ID_ARROW ||
           (id >= GameView::ID_ARROWPRESS && id <= GameView::ID_ARROWPRESS_R);
}

bool IsMenu(const Ref<FormBase>& form) {
    const auto window = RefCast<SubForm>(form);
    return window && window->IsMenu();
}

bool IsDrawingTopForm() {
    const FormManager& forms = FormManager::GetInstance();
    return forms.GetCurrentForm() == forms.GetTopForm();
}

// Lower forms only draw, except a menu under its own sub-menu.
bool MayRegister() {
    const FormManager& forms = FormManager::GetInstance();
    return IsDrawingTopForm() || (IsMenu(forms.GetCurrentForm()) && IsMenu(forms.GetTopForm()));
}

// Ends the application once the dialog has been shown. This happens only with Config::PRINT set;
// otherwise a negative value is registered as it is.
void RejectNegative(int value) {
    Dialog(Dialog::DIALOG_INFO, u"GameTouch._addTouch", MyFormBase::LT(u"valueの値が不正です(value=<0>)", value))
        .Show();
    IApplication::GetInstance().Terminate();
}

// The option comes by reference so that a caller without one gets the new object back. If the
// screen passed one, the flag lands on that shared object and stays there after the call.
void AddFlag(Ref<TouchOption>& opt, int flag) {
    if (!opt) opt = TouchOption::Create();
    opt->flag |= flag;
}

// An option's margins replace the whole table row, so a non-empty list must hold four numbers in
// the order left, right, top, bottom. For ID_TITLEMENU, with 10 on each side, a box at 100, 50 of
// 40 by 20 gets the edges left 90, top 40, right 150 and bottom 80.
Edges AddMargins(int id, const Rect& box, const Ref<TouchOption>& opt, bool forFinger) {
    const auto margin = [&](int side) {
        if (!forFinger) return 0;
        return opt && !opt->margin.IsEmpty() ? opt->margin[side] : GameView::TOUCHPARAMS[id][side];
    };
    return {box.X - margin(GameView::TPARAM_LEFT), box.Y - margin(GameView::TPARAM_TOP),
            box.GetRight() + margin(GameView::TPARAM_RIGHT), box.GetBottom() + margin(GameView::TPARAM_BOTTOM)};
}

// A knob at the end of its track is easier to catch beyond that end.
void ExtendKnob(Edges& edges, int position, const Ref<TouchOption>& opt) {
    // With 10 rows in total and 4 visible, position 6 is the last one, and the bottom edge moves
    // down by 20. A list that fits entirely is at both ends at once and grows both ways. Without
    // arguments the last position is unknown, so just the top can grow.
    if (position <= 0) edges.top -= KNOB_END_MARGIN;
    if (!opt || opt->args.IsEmpty()) return;
    const ScrollArgs list(opt->args);
    if (position >= list.total - list.visible) edges.bottom += KNOB_END_MARGIN;
}

void AvoidDialogButtons(Edges& edges, int strip, const Vector<Ref<TouchComponent>>& areas) {
    for (const Ref<TouchComponent>& area : areas) {
        // Taken anew on each turn, because an earlier button may have moved an edge. Buttons count
        // only if they were registered before the strip.
        const Rect own = edges.ToRect();
        if (area->id != GameView::ID_DLGCMD && area->id != GameView::ID_DLGSEL) continue;
        if (!GameView::CheckHitRect(own.X, own.Y, own.Width, own.Height, area->x, area->y, area->width, area->height)) {
            continue;
        }
        if (strip == STRIP_UP) edges.top = area->y + area->height;
        if (strip == STRIP_DOWN) edges.bottom = area->y;
    }
}

Rect CutToSurface(const Rect& rect, const SurfaceBase& surface, float scale) {
    // The scale is a percentage: a surface 300 pixels wide at scale 150 ends at 200 in drawing
    // units. The added hundredth keeps a quotient just short of a whole number from losing a unit.
    const auto logical = [scale](int pixels) { return ToInt(pixels * 100 / scale + 0.01f); };
    return Edges{std::max(rect.X, 0), std::max(rect.Y, 0), std::min(rect.GetRight(), logical(surface.width_)),
                 std::min(rect.GetBottom(), logical(surface.height_))}
        .ToRect();
}

// The origin stays where it is. With origin 100 and factor 1.5, a left edge at 140 goes to 160,
// and a width of 40 becomes 60.
Rect ScaleAbout(const Rect& rect, Point origin, double factor) {
    return {origin.X + ToInt(factor * (rect.X - origin.X)), origin.Y + ToInt(factor * (rect.Y - origin.Y)),
            ToInt(factor * rect.Width), ToInt(factor * rect.Height)};
}

bool CollidesWith(const TouchComponent& area, int id) {
    // Bit n stands for touch id n. The table's 0 or 1, shifted by the area's own id, says whether
    // it shares with its own kind; the option's bits add other ids. For ID_DLGSEL, which is 3, the
    // table gives 8, so the test holds for id 3 and fails for id 2.
    const int own = GameView::TOUCHPARAMS[area.id][GameView::TPARAM_COLLISION] << area.id;
    return ((own | (area.option ? area.option->collisionBits : 0)) >> id & 1) != 0;
}

// Two areas along one axis.
struct Overlap {
    // On equal starts `a` comes first. `second` is worked out from `first`, so `first` must stay
    // declared before it.
    Overlap(TouchComponent& a, TouchComponent& b, int TouchComponent::*start, int TouchComponent::*length)
        : first(b.*start < a.*start ? b : a), second(&first == &a ? b : a), start(start), length(length) {}

    int GetSize() const { return first.*start + first.*length - second.*start; }

    void Split() const {
        // An odd overlap leaves neither a gap nor a shared unit. If the first runs from 0 to 101
        // and the second starts at 80, the size is 21: the first gives up 10 and the second 11,
        // and they meet at 91.
        const int size = GetSize();
        first.*length -= size / 2;
        second.*start += size - size / 2;
        second.*length -= size - size / 2;
    }

    TouchComponent& first;
    TouchComponent& second;
    int TouchComponent::*start;
    int TouchComponent::*length;
};

}  // namespace

Ref<TouchComponent> GameView::AddTouch(int id, int value, const Ref<TouchOption>& opt) {
    return AddTouch(nullptr, id, 0, 0, GetInstance().GetGameWidth(), GetInstance().GetGameHeight(), value, opt);
}

Ref<TouchComponent> GameView::AddTouch(int id, const Ref<TouchOption>& opt) { return AddTouch(id, 0, opt); }

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value,
                                       const Ref<TouchOption>& opt) {
    return GetInstance()._addTouch(&g, id, x, y, w, h, value, opt);
}

Ref<TouchComponent> GameView::AddTouch(std::nullptr_t, int id, int x, int y, int w, int h, int value,
                                       const Ref<TouchOption>& opt) {
    return GetInstance()._addTouch(nullptr, id, x, y, w, h, value, opt);
}

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int id, const Ref<Image>& img, int x, int y, int u, int v, int w,
                                       int h, int value, const Ref<TouchOption>& opt) {
    // Drawn before anything is decided about touches, so a lower form shows its image even though
    // it gets no area.
    g.DrawImage(img, x, y, u, v, w, h);
    return AddTouch(g, id, x, y, w, h, value, opt);
}

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int id, int x, int y, const Ref<Seb>& seb, int frame, int value,
                                       const Ref<TouchOption>& opt) {
    const Rect bounds = seb->GetBRect(frame);
    if (IsArrow(id)) return GetInstance().AddArrow(g, id, {x, y}, bounds, frame, value, opt);
    const auto area = AddTouch(g, id, x + bounds.X, y + bounds.Y, bounds.Width, bounds.Height, value, opt);
    // Replaces the box corner stored by _addTouch with the sprite's own reference point, from
    // which the frame's bounds are offset.
    if (area) area->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
    return area;
}

bool GameView::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x1 + w1 >= x2 && x2 + w2 >= x1 && y1 + h1 >= y2 && y2 + h2 >= y1;
}

Ref<TouchComponent> GameView::_addTouch(Ptr<Graphics> g, int id, int x, int y, int w, int h, int value,
                                        Ref<TouchOption> opt) {
    if (id == ID_DLGCMD) AddFlag(opt, TouchOption::FLAG_SAME_ID);
    // Drawing comes before the check on who may register, since lower forms must still show their
    // widgets. The box that goes on from here is the part that takes touches.
    Rect box = g ? DrawWidget(*g, id, {x, y, w, h}, value, opt) : Rect(x, y, w, h);
    if (!MayRegister() || (opt && opt->Check(TouchOption::FLAG_CANCEL_COMPONENT))) return nullptr;
    if (value < 0 && Config::PRINT) RejectNegative(value);

    const Point origin = g ? Point(g->GetOriginX(), g->GetOriginY()) : Point(0, 0);
    // From here on the box includes the drawing origin, which GetReach, ToAreaUnits and SetPaint
    // count on.
    box.X += origin.X;
    box.Y += origin.Y;
    if (g && opt) Decorate(*g, id, box, value, *opt, origin);
    if (!GetRegistTouch()) return nullptr;

    // GetReach may create the option or add a flag to it, so it has to run before the area is made
    // with that option.
    const Rect reach = ToAreaUnits(g, id, GetReach(id, box, value, opt, true), opt);
    const auto area = AddTouchComponent(id, reach.X, reach.Y, reach.Width, reach.Height, value, opt);
    area->SetPaint(box.X, box.Y);
    area->mouseBox = ToAreaUnits(g, id, GetReach(id, box, value, opt, false), opt);
    // Sharing changes the finger's rectangle and leaves mouseBox as it was set above.
    SplitOverlaps(*area);
    return area;
}

// `rect` is in the units of the view and includes the origin.
Rect GameView::ToAreaUnits(Ptr<Graphics> g, int id, Rect rect, const Ref<TouchOption>& opt) const {
    const float scale = g ? g->GetScale() : scaleRatio_;
    // The cut comes before the scaling, because its limits are worked out in the units of the
    // drawing scale.
    if (TOUCHPARAMS[id][TPARAM_SCREEN] && !(opt && opt->Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT))) {
        rect = CutToSurface(rect, *this, scale);
    }
    const Point origin = g ? Point(g->GetOriginX(), g->GetOriginY()) : Point(0, 0);
    if (scale != scaleRatio_) rect = ScaleAbout(rect, origin, double{scale} / scaleRatio_);
    return rect;
}

// What an area reaches besides its box: the margins for a finger, and where a drag or a list wants more room.
Rect GameView::GetReach(int id, const Rect& box, int value, Ref<TouchOption>& opt, bool forFinger) {
    Edges edges = AddMargins(id, box, opt, forFinger);
    const bool dragged = (IsScrollBar(id) || id == ID_TRACKBAR) && CheckFirstTouch(id, value);
    // An area being dragged may have no option yet; AddFlag then makes one, which reaches
    // _addTouch through the reference.
    if (dragged) AddFlag(opt, TouchOption::FLAG_TOP_PRIORITY);

    switch (id) {
        case ID_MAINMENU:
            // The table already gives 0 on the side between main menu and sub-menu, so this case
            // and the next matter when an option brings its own margins.
            if (!IsDrawingTopForm()) edges.right = box.GetRight();
            break;
        case ID_SUBMENU:
            if (GetComponentId(ID_MAINMENU)) edges.left = box.X;
            break;
        case ID_SLIST:
            if (addScrollMargin_) edges.right += LIST_SCROLL_MARGIN;
            break;
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
            // `value` names the touch value that holds the scroll position, and Get reads the
            // position itself.
            if (!dragged) ExtendKnob(edges, Get(value), opt);
            break;
        case ID_VSCROLLBTN: AvoidDialogButtons(edges, NumberOf(value), components_); break;
        case ID_BOTTOMBAR:
            // While held, the bar reaches up to the top and 240 below itself, so the finger may
            // stray from it. The cut to the surface still follows, unless the option cancels it.
            if (CheckFirstTouch(id)) edges = {edges.left, 0, edges.right, edges.bottom + BOTTOM_BAR_DRAG_MARGIN};
            break;
        case ID_TRACKBAR:
            if (dragged) edges = {0, 0, GetGameWidth(), GetGameHeight()};
            break;
    }
    return edges.ToRect();
}

// Runs for each new area against those already registered and may shrink either of the two. One
// side asking for it is enough.
void GameView::SplitOverlaps(TouchComponent& a) {
    for (const Ref<TouchComponent>& other : components_) {
        TouchComponent& b = *other;
        if (&a == &b || !(CollidesWith(a, b.id) || CollidesWith(b, a.id))) continue;
        if (a.GetPriority() != b.GetPriority()) continue;
        if (!CheckHitRect(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height)) continue;

        const Overlap across(a, b, &TouchComponent::x, &TouchComponent::width);
        const Overlap down(a, b, &TouchComponent::y, &TouchComponent::height);
        // The cut goes along the axis with the smaller overlap, except that rows of one column are
        // always parted vertically, however narrow they are. Rows at 0 and 20, each 20 high with
        // margins of 10, reach from -10 to 30 and from 10 to 50; they overlap by 20 and end up
        // meeting at 20.
        const bool sameColumn = a.x == b.x && a.width == b.width;
        const bool sameRow = a.y == b.y && a.height == b.height;
        (sameRow || (across.GetSize() < down.GetSize() && !sameColumn) ? across : down).Split();
    }
}

}  // namespace quendrast
