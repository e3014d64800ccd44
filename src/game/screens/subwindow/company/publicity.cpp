// The ways to advertise, whose ids are list1_. They win fans, and buzz for the programme in production.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/company/overview.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/reports/fan_table.h"
#include "game/sim/maps/map.h"

namespace quendrast::windows {
namespace {

// Lists the ways to advertise and, on a selection, pays for one and applies it. Init fills list1_
// with ids, and the rest of the code turns a row index into a record through it. Advertise takes
// the money first, then raises the buzz of a programme in development, rolls a change of fans for
// each segment and reports the outcome by an event. The rolled changes are handed to a fan change
// window, and the fan counts are only read here.
constexpr int ROWS = SubForm::SHOW_PUBLICITY_H;
constexpr int TROPHY_BUZZ = 3;
constexpr int BONUS_MAX = 20;

// The index is not checked here, so callers must pass a row that list1_ holds.
PublicityData& GetMethod(const SubForm& form, int index) { return *Game().publicityData_[form.list1_[index]]; }

// This trophy, on show in the office, makes every advertisement work better.
bool HasBooster() { return Game().map_->CountBuildings(ChipModel::ID_TROPY_P3) > 0; }

// The bonus is capped but the parameter gets the whole buzz. With a notability of 5 and the
// trophy, buzz is 8: a bonus of 15 stops at 20, while PARAM_WADAI is still raised by 8.
void Promote(Bangumi& programme, const PublicityData& method) {
    const int buzz = method.notability_[0] + (HasBooster() ? TROPHY_BUZZ : 0);
    programme.publicityBonus_ = std::min(programme.publicityBonus_ + buzz, BONUS_MAX);
    programme.publicityDecreaseFrame_ = 0;
    programme.publicityNum_++;
    programme.ParamUp(Bangumi::PARAM_WADAI, buzz, false);
    if (programme.phase_ == Bangumi::PHASE_KIKAKU && programme.GetKankyakuNum(false, false) >= 1) {
        programme.UpdateSendenKoukokuKankyakuNum();
    }
}

// A little further from zero, by chance.
int Scatter(int change) {
    // The size is worked on without its sign, which the return puts back. A change of 0 stays 0,
    // so chance alone cannot touch a segment that the method leaves out.
    const int size = std::abs(change);
    if (size == 0) return 0;
    // The bound for the roll is never below 2. A size of 4 gives 2, 8 gives 4, 9 drops back to 2,
    // and 20 gives 5.
    const int extra = AppData::SRandom(size <= 3 ? 2 : size <= 8 ? size / 2 : size / 4);
    return change > 0 ? change + extra : change - extra;
}

// A method wins fewer fans the nearer they are to all that it can reach. A reach of 0 sets no limit.
int Saturate(int gain, int fans, int reach) {
    // With 60 fans and a reach of 80 this is 75, so a gain of 7 is halved to 3. From 50 to 74 the
    // halving is left to chance, and a gain of 1 halves to 0.
    const int percent = DivOrZero(fans * 100, reach);
    if (percent >= 100) return 0;
    return percent >= 75 || (percent >= 50 && AppData::SRandom(2) == 0) ? gain / 2 : gain;
}

// The result is indexed by segment. The order matters: scatter, then saturation, then the booster,
// and the clamp last, so that no earlier step can push a total out of range.
Array<int> RollFanChanges(const PublicityData& method) {
    Array<int> changes;
    for (int segment = 0; segment < Character::CUSTOMER_END; segment++) {
        const int fans = Game().fan_[segment];
        int change = Scatter(method.effect_[segment][0]);
        if (change > 0) change = Saturate(change, fans, method.effect_[segment][1]);
        // Added after the halving, so the extra fan is not halved away. Losses, and gains that
        // saturation has brought to 0, get nothing.
        if (change > 0 && HasBooster()) change += AppData::SRandom(2);
        // Keeps the new total between 0 and FANS_MAX: with 30 fans, a change of -50 becomes -30.
        changes.Add(Util::Clamp(change, -fans, FANS_MAX - fans));
    }
    return changes;
}

void Advertise(SubForm& form, const PublicityData& method) {
    // Comes before every other effect, so a payment that does not go through changes nothing.
    if (!PayMoney(form, method.cost_, REPORT_PUBLICITY)) return;
    if (const Ref<Bangumi>& programme = Game().bangumi_; programme && programme->state_ == Bangumi::STATE_DEVELOP) {
        Promote(*programme, method);
    }
    const Array<int> changes = RollFanChanges(method);
    // This is the row and not the id of the method. Init clamps it, as the list may have another
    // length by then.
    SaveInt(SAVEI_LAST_SENDEN_KOUKOKU) = form.select_;
    const bool noticed = std::ranges::any_of(changes, [](int change) { return change != 0; });
    Game().ExecEvent(noticed ? EventData::ID_PUBLICITY_EXEC : EventData::ID_PUBLICITY_NOCHANGE, method.name_);
    // The changes are indexed by segment, as the opened window receives them. When every change is
    // 0, only the event is run.
    if (noticed) Open(form, SubForm::TYPE_FAN_CHANGE).list1_ = changes;
}

void Init(SubForm& form) {
    form.list1_ = FoundIds(Game().publicityData_);
    // One flag for each record of the whole table, not for each listed row.
    form.newFlag_ = Array<bool>(Game().publicityData_.Size());
    RunOnceAfter(EventData::ID_SENDEN_UNAGASHITA, EventData::ID_SENDENKOUKOKU_GAMENHIRAITA);
    form.select_ = Util::Clamp(SaveInt(SAVEI_LAST_SENDEN_KOUKOKU), 0, form.list1_.Size() - 1);
    form.ScrollUpdate(form.list1_.Size(), ROWS);
}

void Update(SubForm& form) {
    form.ScrollControl(form.list1_.Size(), ROWS);
    // The index test keeps an empty list, or a cursor outside it, away from GetMethod.
    if (form.list1_.HasIndex(form.select_) && SelectPressed()) return Advertise(form, GetMethod(form, form.select_));
    // Going back is tried first, so a window that has just been closed does not open the overview.
    if (CloseOnBack(form) || !SoftKeyPressed(SOFT_SUBSCR)) return;
    SubForm& overview = Open(form, SubForm::TYPE_ZENTAI);
    overview.arg1_ = OVERVIEW_READ_ONLY;
    overview.page_ = OVERVIEW_FANS;
}

void Finish(SubForm& form) { ClearNewMarks(Game().publicityData_, form.newFlag_); }

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"宣伝方法"});
    DrawScrollBar(g, form, window, form.list1_.Size(), ROWS);
    DrawColumnHeadings(g, window, u"宣伝方法", u"費用");
    const Array<ListRow> rows = GetListRows(form, window, form.list1_.Size(), ROWS);
    for (const ListRow& row : rows) {
        const PublicityData& method = GetMethod(form, row.index);
        const int ink = GetRowInk(row.selected);
        DrawSelectionBar(g, row, 9, 18);
        AddRowTouch(g, row, 0, 10, TouchOption::FLAG_MARKER);
        const float nameWidth = DrawLabelIn(g, method.name_, row.rect.X + 10, row.middle, 120, ink, LEFT_MIDDLE);
        // The price turns red when the money does not suffice, even on the selected row.
        DrawLabel(g, MoneyText(method.cost_), row.rect.GetRight() - 10, row.middle,
                  Game().CheckMoney(method.cost_) ? ink : PURE_RED, RIGHT_MIDDLE);
        // After the name, where it covers nothing.
        DrawNewMark(g, form, method, row.rect.X + 13 + nameWidth, row.middle - HeightOf(ComSprite(RESCOM_NEW)) / 2);
        if (row.selected) DrawFooter(g, window, method.explain_, BLUE);
    }
    DrawRowCursor(g, rows);
}

}  // namespace

WindowType PublicityWindow() {
    return {.type = SubForm::TYPE_PUBLICITY_SELECT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = Finish,
            .softKeys = {SOFT_SUBSCR, SOFT_MODORU}};
}

}  // namespace quendrast::windows
