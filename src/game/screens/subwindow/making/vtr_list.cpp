// The list of locations at which the planned programme can shoot its VTR.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/production.h"

namespace quendrast::windows {
namespace {

// Lists the choice of no VTR first and the possible locations after it, in pages kept in qlist1_.
// A press closes the window with the location's id or with RESULT_NO_VTR, and a location that is
// not enabled cannot be chosen. Such a location is still listed, in red, and the panel at the
// bottom says what it lacks; for an enabled one the panel shows the effects on the programme. The
// panel and the cost notice follow the cursor, so the player sees the outcome before choosing.
constexpr int PLACES = SubForm::SHOW_LIST_NUM_5;
// An entry is this one, or a location's id.
constexpr int NO_VTR = -2;

// Anything below 0, NO_VTR included, gives null, so callers have to look at the entry itself where
// the difference matters.
Ptr<RokehanData> GetLocation(int entry) { return entry < 0 ? nullptr : Game().rokehanData_[entry]; }

void Init(SubForm& form) {
    // The list is never empty, as this entry is there even without a single location.
    Array<int> entries{NO_VTR};
    entries.AddAll(IdsOf(RokehanData::GetRokehanVTRList()));
    form.qlist1_ = Paginate(entries, PLACES);
}

void Choose(SubForm& form, int entry) {
    const Ptr<RokehanData> location = GetLocation(entry);
    // NO_VTR is only meant for the list itself, so the caller gets the constant from production.h
    // instead of -2, while a location with the id 3 gives 3. The location is null in this case, so
    // the next line cannot close the window again.
    if (entry == NO_VTR) form.Pop(RESULT_NO_VTR);
    // A press on a location that is not enabled does nothing, and the window stays open.
    if (location && location->IsEnable()) form.Pop(entry);
}

void Update(SubForm& form) {
    MovePagedCursor(form);
    // Returns even when the press chose nothing, so the back key is not looked at in the same
    // update.
    if (SelectPressed()) return Choose(form, GetPagedEntry(form));
    CloseOnBack(form);
}

// Talents who have not been found yet are silhouettes. Busts are drawn small enough to stay in their row.
constexpr int BUST_SCALE = 75;

void DrawPerformers(Graphics& g, const Rect& cell, const RokehanData& location) {
    const int feet = cell.GetBottom() - 2;
    // Cuts off whatever would be drawn below the feet line, which keeps the busts from reaching
    // into the next row.
    const ClipScope aboveFeet(g, 0, 0, SCREEN_SIZE, feet);
    // Set up for two talents: they stand at 10 left and 10 right of the cell's centre. A third
    // would follow another 20 to the right.
    int x = cell.GetCenter().X - 10;
    for (const int id : location.vtrChara_) {
        const Character& talent = *Game().characters_[id];
        if (talent.state_ != Character::STATE_UNFINDED) {
            talent.Draw(g, x, feet, RESBODY_BUSTUP, DIR_RIGHT, BUST_SCALE);
        } else {
            // Lasts for this one silhouette, so talents drawn after it keep their colours.
            const BlendModeScope dark(g, Graphics::BLEND_COLOR, GUtil::COLOR_DARK_GRAY);
            DrawIcon(g, RESCOM_MANNEQUIN, x, cell.Y, 0, CENTER);
        }
        x += 20;
    }
}

void DrawEffects(Graphics& g, const Edges& box, const RokehanData& location) {
    constexpr int PITCH = 40;
    constexpr int LARGE_SHARE = 50;
    constexpr int SMALL_ARROW = 10;
    constexpr int LARGE_ARROW = 12;
    DrawLabel(g, u"番組に与える影響", box.CenterX(), box.bottom - 26, BLUE, CENTER_MIDDLE);
    const Vector<ParamValue> effects = location.GetVTREikyou();
    const int y = box.bottom - 10;
    // Centres the whole row of effects: three of them start at 3 * 40 / 2 = 60 left of the centre,
    // and the next two follow at -20 and +20.
    int x = box.CenterX() - effects.Size() * PITCH / 2;
    for (const ParamValue& effect : effects) {
        // A value of 50 gets the large arrow and 49 the small one, which is also set 2 lower.
        const bool large = effect.value >= LARGE_SHARE;
        DrawParamIcon(g, effect.param, x, y);
        DrawIcon(g, RESCOM_PARAM_UP_DOWN, x + 22, large ? y : y + 2, large ? LARGE_ARROW : SMALL_ARROW);
        x += PITCH;
    }
}

void DrawPanel(Graphics& g, const Edges& box, const RokehanData& location) {
    if (location.IsEnable()) return DrawEffects(g, box, location);
    // Reached only for a location that is not enabled. If its value_ is already at the maximum,
    // what is missing is a talent to appear; otherwise it has to be developed further first.
    const bool scouted = location.value_ >= RokehanData::GetMax();
    DrawParagraph(g, scouted ? u"VTRに出演できるﾀﾚﾝﾄがいません" : u"開拓率を100%にすると選択できます",
                  {box.left + 5, box.bottom - 32, box.width - 10, 28}, BLACK, 4);
}

void DrawEntry(Graphics& g, const ListRow& row, Ptr<const RokehanData> location) {
    const Array<Rect> cells = GUtil::SplitRectH(row.rect, 0, {7, 101, 40, 51});
    // The row without a VTR has no location and is never refused.
    const bool refused = location && !location->IsEnable();
    const int ink = refused ? RED : GetRowInk(row.selected);
    DrawLabelIn(g, location ? location->name_ : u"VTRなし", cells[1].X + 2, row.middle, cells[1].Width - 4, ink,
                LEFT_MIDDLE);
    // Without a VTR there is neither a price nor a cast to show.
    if (!location) return;
    DrawLabelIn(g, refused ? u"-" : MoneyText(location->GetVTRCost()), cells[3].X, row.middle, cells[3].Width, ink,
                RIGHT_MIDDLE);
    DrawPerformers(g, cells[2], *location);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = u"どこでVTR撮影しますか？", .bottom = 5, .page = form.page_, .pages = form.qlist1_.Size()});
    const Edges& box = window.box;
    DrawLabel(g, u"撮影ロケ地", box.left, window.headerY + 6, DARK_BLUE, LEFT_MIDDLE);
    DrawLabel(g, u"出演", box.right - 81, window.headerY + 6, DARK_BLUE, CENTER_MIDDLE);
    DrawLabel(g, u"費用", box.right - 10, window.headerY + 6, DARK_BLUE, RIGHT_MIDDLE);
    DrawBoxRule(g, window, 36);

    const Array<ListRow> rows = GetListRows(form, window, PLACES, PLACES);
    for (const ListRow& row : rows) {
        DrawSelectionBar(g, row, 7, 14);
        if (IsFilledPlace(form, row.index)) AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
        const int entry = form.qlist1_[form.page_][row.index];
        // DrawEntry takes a null location for the row without a VTR, so empty places must be left
        // out before the call.
        if (entry != EMPTY_PLACE) DrawEntry(g, row, GetLocation(entry));
    }
    if (form.Active()) DrawRowCursor(g, rows);

    const Ptr<RokehanData> location = GetLocation(GetPagedEntry(form));
    if (location) DrawPanel(g, box, *location);
    // Counts the location under the cursor and not the one in the plan, so the notice shows what
    // the programme would cost with this choice.
    DrawCostNotice(g, form, window, GetPlanCost(form.genru_, form.theme_, location, form.list2_));
}

}  // namespace

WindowType VtrListWindow() {
    return {.type = SubForm::TYPE_VTR_ROKEHAN_LIST,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_NONE, SOFT_MODORU},
            .placement = Placement::Planning};
}

}  // namespace quendrast::windows
