// The broadcast policy of a regular programme. A change uses up the item that opened the window.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Both the number of rows and the range of the cursor. A row's index, select_ and the policy
// number are the same value.
constexpr int POLICIES = Bangumi::REGULAR_HOUSOU_HOUSHIN_END;
// The strip at the foot of the box, below the rule. It has to hold the note's two lines of
// ROW_HEIGHT.
constexpr int NOTE_HEIGHT = 36;

// The page_: what the foot of the box tells.
enum Page { EXPLANATION, MARKS };

bool CostsPoints(const Bangumi::HoushinCost& cost) { return cost.type == Bangumi::HOUSOU_HOUSHIN_COST_TYPE_POINT; }

// A cost below 1 is free and succeeds at once without touching money or points. Otherwise the
// result is that of the payment, and false makes Choose stop.
bool Pay(SubForm& form, const Bangumi::HoushinCost& cost) {
    if (cost.value < 1) return true;
    return CostsPoints(cost) ? PayPoints(form, cost.value) : PayMoney(form, cost.value, REPORT_ETC);
}

void Adopt(SubForm& form, Bangumi& programme, int policy) {
    programme.regularHousouHoushin_ = policy;
    if (policy == Bangumi::REGULAR_HOUSOU_HOUSHIN1) {
        // Raises the power to its initial value but never lowers it. With an initial value of 50,
        // a power of 30 becomes 50 and one of 70 stays.
        programme.regularPower_ = std::max(programme.regularPower_, programme.GetRegularInitPower());
    }
    // The placeholders count the arguments from 0, so <0> is the policy and <1> the programme,
    // although <1> comes first in the sentence.
    form.Push(Text(u"『<1>』の放送方針を<co=60,100,200>『<0>』</co>に変更しました",
                   Bangumi::REGULAR_HOUSOU_HOUSHIN_NAME[policy], programme.name_));
    Game().PlaySe(RESSOUND_SE_PINGPONG);
    // item_ may be null, in which case there is nothing to use up.
    if (form.item_) form.item_->AddStock(-1);
}

// The price is due for any choice, the policy in force included; only a change says so and uses the item.
void Choose(SubForm& form) {
    Bangumi& programme = *form.bangumi_;
    // Payment comes before any change. If it fails, the policy and the item stay as they are and
    // the window remains open.
    if (!Pay(form, programme.GetRegularHousouHoushinCost(form.select_))) return;
    if (form.select_ != programme.regularHousouHoushin_) Adopt(form, programme, form.select_);
    form.Pop();
}

void Update(SubForm& form) {
    StepVertically(form.select_, POLICIES);
    // One update handles one key at most: select comes before back, and back before the switch
    // between the two notes.
    if (SelectPressed()) return Choose(form);
    if (!CloseOnBack(form) && SoftKeyPressed(SOFT_KIRIKAE)) form.page_ = form.page_ == MARKS ? EXPLANATION : MARKS;
}

void DrawPrice(Graphics& g, const Bangumi::HoushinCost& cost, int right, int y) {
    // The same limit as in Pay, so a row without a price is one that costs nothing.
    if (cost.value < 1) return;
    if (!CostsPoints(cost))
        return DrawLabel(g, MoneyText(cost.value), right, y, GetPriceColor(cost.value), RIGHT_MIDDLE);
    // The digits are set from the right, and the left edge they return places the icon 2 before
    // them, however many digits there are.
    const float left = DrawDigits(g, GetPointPriceSheet(cost.value), cost.value, right, y, RIGHT_MIDDLE);
    DrawIcon(g, RESCOM_DATA, left - 2, y, 0, RIGHT_MIDDLE);
}

void DrawPolicy(Graphics& g, const SubForm& form, const ListRow& row) {
    const Bangumi& programme = *form.bangumi_;
    const int policy = row.index;
    const Rect& rect = row.rect;
    // Marks the policy in force, but only while the programme is a regular. It is filled before
    // the selection bar so that the bar stays visible on top.
    if (policy == programme.regularHousouHoushin_ && programme.IsRegular()) {
        g.FillRect(rect.X + 5, row.middle - 8.5f, rect.Width - 10, 17, Rgb(240, 175, 72));
    }
    DrawSelectionBar(g, row, 7, 14);
    AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
    DrawPolicyIcon(g, policy, rect.X + 10, row.middle);
    // The other policies' names leave 18 for the icon at 10. The name of REGULAR_HOUSOU_HOUSHIN0
    // starts where that icon would.
    const int indent = policy == Bangumi::REGULAR_HOUSOU_HOUSHIN0 ? 10 : 28;
    DrawLabel(g, Bangumi::REGULAR_HOUSOU_HOUSHIN_NAME[policy], rect.X + indent, row.middle, BLACK, LEFT_MIDDLE);
    DrawPrice(g, programme.GetRegularHousouHoushinCost(policy), rect.GetRight() - 10, row.middle);
}

// The colour of a mark tells gain from loss and its sign up from down, so a lower upkeep is a good minus.
void DrawEffect(Graphics& g, const Rect& cell, int policy, int effect) {
    // The size of the number is how many marks are drawn, and its sign tells gain from loss. Zero
    // shows the effect's name with no marks.
    const int advantage = Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS[policy][effect];
    // REGULAR_HOUSOU_HOUSHIN_BONUS1 is the effect whose direction is reversed. There an advantage
    // of 2 gives true != true, so two minuses from the gain sheet, while -1 gives one plus from
    // the loss sheet. For the other effects a gain is a plus.
    const bool rises = (advantage > 0) != (effect == Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS1);
    const Ref<Seb>& sheet = NumSprite(advantage > 0 ? RESNUM_NUM18 : RESNUM_NUM19);
    const int sign = rises ? GUtil::NUM_FRAME_PLUS : GUtil::NUM_FRAME_MINUS;
    const int y = cell.GetCenter().Y;
    DrawLabelIn(g, Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS_NAME[effect], cell.X, y, 68, BLUE, CENTER_MIDDLE);
    for (int i = 0; i < std::abs(advantage); i++) {
        // The name takes 68 from the left of the cell, so marks starting at 70 stay clear of it.
        sheet->DrawAnchor(g, cell.X + 70 + i * (WidthOf(sheet, sign) + 1), y, sign, LEFT_MIDDLE);
    }
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"番組の放送方針", .bottom = 8});
    DrawHeader(g, window, form.bangumi_->name_, BLACK);
    DrawBoxRule(g, window, NOTE_HEIGHT);
    const Array<ListRow> rows = GetListRows(form, window, POLICIES, POLICIES);
    for (const ListRow& row : rows) DrawPolicy(g, form, row);
    // All the rows are drawn first, so that no later row covers the cursor.
    if (form.Active()) DrawRowCursor(g, rows);

    const Rect note(window.box.left + 5, window.box.bottom - NOTE_HEIGHT, window.box.width - 10, 2 * ROW_HEIGHT);
    if (form.page_ == EXPLANATION)
        return DrawParagraph(g, Bangumi::REGULAR_HOUSOU_HOUSHIN_EXPLAIN[form.select_], note, BLACK, 4);
    int effect = 0;
    // The cells are filled line by line: effects 0 and 1 above, 2 and 3 below. The bonus tables
    // therefore need at least four effects for every policy.
    for (const Rect& line : GUtil::SplitRectV(note, 0, {ROW_HEIGHT, ROW_HEIGHT})) {
        for (const Rect& cell : GUtil::SplitRectH(line, 0, 2)) DrawEffect(g, cell, form.select_, effect++);
    }
}

}  // namespace

// There is no init, so the opener has to set bangumi_, which Update and Draw dereference
// unchecked. item_ is optional.
WindowType PolicyWindow() {
    return {.type = SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_KIRIKAE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
