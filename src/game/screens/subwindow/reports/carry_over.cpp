// Spending the best score on advantages for a new game. The choice stays in each option's term_.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {
namespace {

// Lets the player trade the high score for options before a new game. The list window switches
// simple options on and off in place, and opens the amount window as a child for those bought in
// steps. The child works on its own form and hands the steps back as its result, which the list
// stores in term_ on a later update. No balance is stored in the list: it is worked out anew from
// the high score and every term_. Opening the list clears the choices, and closing it leaves them
// in place.
constexpr SoftKeys KEYS{SOFT_RESET, SOFT_MODORU};

// For a switch, term_ is just 0 or 1; for other options it is the number of steps bought.
bool IsSwitch(const HikitsugiData& option) { return option.type_ == HikitsugiData::TYPE_SONOMAMA; }

// An option that isn't taken must count as nothing, whatever GetCost() would give for it.
int GetSpent(const HikitsugiData& option) { return option.term_ == 0 ? 0 : option.GetCost(); }

void Refuse(SubForm& form) { form.Push(u"ｸﾘｱﾎﾟｲﾝﾄが足りません"); }

// ---- How much of an option. The answer is the number of steps ----

struct Amount {
    SubForm& form;

    int& PointsLeft() const { return form.value1_; }
    int& OptionId() const { return form.value2_; }
    int& Steps() const { return form.value3_; }
    // What this option may use at most: the points left, plus those it already takes up itself.
    int& PointsAvailable() const { return form.value4_; }
    const HikitsugiData& Option() const { return *Game().hikitsugiData_[OptionId()]; }
};

void UpdateAmount(SubForm& form) {
    const Amount amount{form};
    const HikitsugiData& option = amount.Option();
    if (const int step = HorizontalStep()) {
        // A maxValue_ of 0 means no limit. Otherwise, a maximum of 50 in steps of 10 allows 5
        // steps.
        const int most =
            option.maxValue_ == 0 ? std::numeric_limits<int>::max() : Div(option.maxValue_, option.addValue_);
        amount.Steps() = Util::Clamp(amount.Steps() + step, 0, most);
    }
    if (SoftKeyPressed(SOFT_RESET)) amount.Steps() = 0;
    // Comes after both the step and the reset, so that the check below judges the amount now
    // shown.
    amount.PointsLeft() = amount.PointsAvailable() - option.GetCost(amount.Steps());

    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (amount.PointsLeft() < 0) {
        Refuse(form);
    } else {
        // Only the result goes back; the option itself is changed by UpdateOptions.
        form.Pop(amount.Steps());
    }
}

void DrawAmount(SubForm& form, Graphics& g) {
    const Amount amount{form};
    const Window window = DrawStandardWindow(g, form, {.title = u"確認", .height = 130, .top = 8});
    const Edges& box = window.box;
    const int x = box.CenterX();
    DrawLabelIn(g, amount.Option().name_, box.left, box.top + 14, box.width, BLACK, CENTER_MIDDLE);
    DrawStepArrows(g, form, x - 50, x + 50, box.top + 40);
    g.DrawRect2(x - 40, box.top + 30, 80, 23, Rgb(247, 221, 177));
    // Takes the steps from the form, since term_ still holds the amount from before this window.
    DrawLabelIn(g, amount.Option().GetValueText(amount.Steps()), x - 39, box.top + 42, 78, BLUE, CENTER_MIDDLE);

    // The steps aren't limited by the points, so the balance can fall below 0 here. It then turns
    // red, and the refusal comes when the amount is selected.
    const String left = Text(amount.PointsLeft() < 0 ? u"<co=234,52,52><0></co>" : u"<co=28,37,239><0></co>",
                             AppData::CommaSeparate(amount.PointsLeft()));
    DrawLabelIn(g, Text(u"残りｸﾘｱﾎﾟｲﾝﾄ <0>", left), box.left, box.top + 70, box.width, BLACK, CENTER_MIDDLE);
    DrawFooterButton(g, form, window, u"決定", 5);
}

// ---- The options. The start button is one more stop of the cursor, between the last and the first ----

constexpr int ROWS = SubForm::SHOW_LIST_NUM_4;
constexpr int STARTED = 1;
// In select2_.
constexpr int ON_LIST = 0;
constexpr int ON_START = 1;

// With a high score of 500 and two options taken for 200 and 100, 200 are left.
int GetPointsLeft() {
    int left = static_cast<int>(Game().GetHighScore());
    for (const Ptr<HikitsugiData> option : HikitsugiData::GetHikitsugiData()) left -= GetSpent(*option);
    return left;
}

// Serves as the list's init and as its reset, and takes a form only to fit the first.
void DropAll(SubForm&) {
    for (const Ptr<HikitsugiData> option : HikitsugiData::GetHikitsugiData()) option->term_ = 0;
}

void MoveCursor(SubForm& form, int count) {
    // With 6 options the stops 0 to 5 are the options and 6 is the start button.
    int stop = form.select2_ == ON_START ? count : form.select_;
    StepVertically(stop, count + 1);
    form.select2_ = stop == count ? ON_START : ON_LIST;
    // On the start button select_ keeps the last option, so it remains a valid index and the list
    // doesn't jump.
    if (stop < count) form.select_ = stop;
    form.ScrollUpdate(count, ROWS);
}

void Choose(SubForm& form, HikitsugiData& option) {
    if (!IsSwitch(option)) {
        const Amount amount{OpenChild(form, SubForm::TYPE_HIKITSUGI_VALUE)};
        amount.OptionId() = option.id_;
        // An option not yet taken opens at one step instead of none.
        amount.Steps() = std::max(option.term_, 1);
        // Its own cost is given back first, since the new amount replaces the old one. With 200
        // left and 150 spent on this option, 350 are available.
        amount.PointsLeft() = amount.PointsAvailable() = GetPointsLeft() + GetSpent(option);
    } else if (option.term_ != 0) {
        // Dropping a switch frees points, so unlike taking one it needs no check.
        option.term_ = 0;
    } else if (option.cost_ <= GetPointsLeft()) {
        option.term_ = 1;
    } else {
        Refuse(form);
    }
}

void UpdateOptions(SubForm& form) {
    const auto options = HikitsugiData::GetHikitsugiData();
    // Must come before the cursor moves, for select_ has to be the option that the child was
    // opened for.
    if (const Ref<SubForm> amount = TakeChild(form); amount && amount->result_ != ANSWER_NONE) {
        options[form.select_]->term_ = amount->result_;
    }
    MoveCursor(form, options.Size());
    if (SoftKeyPressed(SOFT_RESET)) DropAll(form);
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (form.select2_ == ON_START) {
        form.Pop(STARTED);
    } else {
        Choose(form, *options[form.select_]);
    }
}

void DrawOption(Graphics& g, const ListRow& row, const HikitsugiData& option, int pointsLeft) {
    const Rect& rect = row.rect;
    const bool chosen = option.term_ != 0;
    const int right = rect.GetRight() - 7;
    if (chosen) g.FillRect(rect.X + 2, row.middle - 8.5f, rect.Width - 5, 17, Rgb(240, 175, 72));
    DrawSelectionBar(g, row, 4, 8);
    DrawLabelIn(g, option.name_, rect.X + 7, row.middle, rect.Width - 44, BLACK, LEFT_MIDDLE);
    if (!chosen) {
        // The mark after the price shows that it is where the cost starts, as more steps cost
        // more. Red means that even this is more than the points left.
        DrawLabelIn(g, IsSwitch(option) ? Concat(option.cost_) : Text(u"<0>～", option.cost_), right - 30, row.middle,
                    30, pointsLeft < option.cost_ ? RED : DARK_BLUE, RIGHT_MIDDLE);
    } else if (IsSwitch(option)) {
        UifSprite(RESUIF_ICON_CHECK_BOX)->DrawAnchor(g, right, row.middle, 1, RIGHT_MIDDLE);
    } else {
        DrawLabel(g, option.GetValueText(), right, row.middle, BLACK, RIGHT_MIDDLE);
    }
    DrawRowCursor(g, row);
    // The touch takes the cursor off the start button too, or the tap would start the game.
    AddTouch(g, GameView::ID_SLIST, {rect.X + 4, rect.Y, rect.Width - 14, rect.Height},
             GameView::VALUE_SELECT | row.index,
             TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT2 | ON_LIST));
}

void DrawOptions(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"強くてニューゲーム"});
    const auto options = HikitsugiData::GetHikitsugiData();
    const int pointsLeft = GetPointsLeft();
    const bool onStart = form.select2_ == ON_START;
    DrawLabel(g, Text(u"残りｸﾘｱﾎﾟｲﾝﾄ <0>", AppData::CommaSeparate(pointsLeft)), window.box.left + 7, window.headerY + 6,
              BLACK, LEFT_MIDDLE);
    DrawLabel(g, u"費用", window.box.right - 7, window.headerY + 6, BLACK, RIGHT_MIDDLE);
    DrawBoxRule(g, window, 36);
    DrawScrollBar(g, form, window, options.Size(), ROWS);

    for (ListRow& row : GetListRows(form, window, options.Size(), ROWS)) {
        // Drawn before the selection is cleared, so the last option's explanation stays up while
        // the cursor is on the start button.
        if (row.selected) DrawBoxNote(g, window, options[row.index]->explain_);
        row.selected &= !onStart;
        DrawOption(g, row, *options[row.index], pointsLeft);
    }
    g.SetColor(BLACK);
    const Rect start = form.DrawCommand(g, u"ｹﾞｰﾑ開始", SCREEN_CENTER, window.footerY, CENTER, true, 10, onStart);
    // Sets select2_ alone, so a tap on the button leaves the list's own selection as it was.
    AddTouch(g, GameView::ID_DLGSEL, start, GameView::VALUE_SELECT2 | ON_START, Margins(50, 50, 5, 20));
}

}  // namespace

WindowType CarryOverWindow() {
    return {.type = SubForm::TYPE_HIKITSUGI,
            .init = DropAll,
            .update = UpdateOptions,
            .draw = DrawOptions,
            .softKeys = KEYS};
}

// Needs no init, because Choose fills in the form as soon as it has opened it.
WindowType CarryOverAmountWindow() {
    return {.type = SubForm::TYPE_HIKITSUGI_VALUE, .update = UpdateAmount, .draw = DrawAmount, .softKeys = KEYS};
}

}  // namespace quendrast::windows
