// The list of achievements, and the report that pays for the newly completed ones.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"
#include "game/state/calendar_dates.h"

namespace quendrast::windows {
namespace {

// ---- The list ----

enum { PAGE_OPEN, PAGE_COMPLETED, PAGE_END };
constexpr int LIST_ROWS = SubForm::SHOW_LIST_NUM_5;

// Fetched anew on each call, since completing an achievement changes what the pages hold. An index
// is good only for the result that it was made for.
Vector<Ptr<ZissekiData>> GetPage(const SubForm& form) {
    return form.page_ == PAGE_OPEN ? ZissekiData::GetFindZissekiList() : ZissekiData::GetClearZissekiList();
}

void ClearIfReached(ZissekiData& achievement) {
    if (Game().CheckTermScript(achievement.clearTermScript_)) achievement.ChangeState(ZissekiData::STATE_CLEAR);
}

void InitList(SubForm& form) {
    for (ZissekiData& achievement : Game().zissekiData_) {
        // Looks at those not yet found as well, so an achievement can be completed before it was
        // ever listed. Those at STATE_CLEAR or beyond are left alone, or their reward could fall
        // due again.
        if (achievement.state_ < ZissekiData::STATE_CLEAR) ClearIfReached(achievement);
    }
    // Comes after the check above, so that what has just been completed is reported at once.
    if (ZissekiData::GetHousyuuNum() > 0) OpenChild(form, SubForm::TYPE_GET_ZISSEKI);
    RunOnce(EventData::ID_ZISSEKI_GAMEN_HIRAITA);
}

// The rewards may have completed more achievements, or opened the next of a series.
void LookAgain() {
    for (ZissekiData& achievement : Game().zissekiData_) {
        // The branches exclude each other, so an achievement found in this pass is not tested for
        // completion before a later one.
        if (achievement.IsFound()) {
            ClearIfReached(achievement);
        } else if (achievement.state_ == ZissekiData::STATE_UNFINDED &&
                   Game().CheckTermScript(achievement.findTermScript_)) {
            achievement.Find();
        }
    }
}

void UpdateList(SubForm& form) {
    if (TakeChild(form)) LookAgain();
    // The pages differ in length, so the cursor and the list go back to the top before
    // ScrollControl gets the new page's size.
    if (StepHorizontally(form.page_, PAGE_END)) form.select_ = form.scrollValue_ = 0;
    form.ScrollControl(GetPage(form).Size(), LIST_ROWS);
    CloseOnBack(form);
}

// The progress of the selected goal, in a balloon on the heading's line above the list: over the selected row's
// neighbour it would hide that goal, as the hint below names only the selected one.
Rect GetProgressBalloon(Graphics& g, const Array<ListRow>& rows, const String& progress) {
    // The text has to be measured in the font that DrawProgressBalloon writes in. The 10 added to
    // its width are the margins of 5 on either side there, so the two functions must change
    // together.
    FontScope small(g, 10);
    // Needs at least one row; DrawList calls this only when a row is selected.
    const Rect& top = rows[0].rect;
    return {top.X, top.Y - ROW_HEIGHT, g.StringWidth(progress) + 10, 20};
}

void DrawProgressBalloon(Graphics& g, const Rect& balloon, const String& progress) {
    FontScope small(g, 10);
    GUtil::DrawFukiBtmBar(g, balloon.X, balloon.Y, balloon.Width, balloon.Height);
    DrawParagraph(g, progress, {balloon.X + 5, balloon.Y + 4, balloon.Width - 10, 10}, DARK_BLUE, 0);
}

// The heading keeps to the room beside the balloon.
void DrawHeading(Graphics& g, const Window& window, const String& heading, const std::optional<Rect>& balloon) {
    // A balloon that starts inside the box leaves the heading's line free, and the usual header
    // fits.
    if (!balloon || balloon->Y >= window.box.top) return DrawHeader(g, window, heading);
    const int left = balloon->GetRight() + 4;
    DrawLabelIn(g, heading, left, window.headerY + 6, window.box.right - left, DARK_BLUE, CENTER_MIDDLE);
}

void DrawList(SubForm& form, Graphics& g) {
    const bool open = form.page_ == PAGE_OPEN;
    const Window window = DrawStandardWindow(
        g, form, {.title = open ? u"実績 未達成" : u"実績 達成", .bottom = 8, .page = form.page_, .pages = PAGE_END});
    const auto achievements = GetPage(form);
    const Array<ListRow> rows = GetListRows(form, window, achievements.Size(), LIST_ROWS);
    // An empty page has no selected row, and then there is no balloon either.
    const auto selected = std::ranges::find(rows, true, &ListRow::selected);
    std::optional<Rect> balloon;
    // Worked out ahead of the heading, which has to make room for it, but drawn further down
    // together with its row.
    if (open && selected != rows.end())
        balloon = GetProgressBalloon(g, rows, achievements[selected->index]->GetGenzaiText());

    DrawHeading(g, window, open ? u"色々な実績を集めよう！" : Text(u"達成 <0>ｺ", ZissekiData::GetTasseiNum()), balloon);
    DrawBoxRule(g, window, 36);
    DrawScrollBar(g, form, window, achievements.Size(), LIST_ROWS);
    for (const ListRow& row : rows) {
        const ZissekiData& achievement = *achievements[row.index];
        DrawSelectionBar(g, row, 4, 14);
        AddRowTouch(g, row, 4, 14);
        achievement.DrawName(g, row.rect);
        if (open) achievement.DrawHousyuu(g, row.rect);
        if (!row.selected) continue;

        DrawRowCursor(g, row);
        // Holds year * 100 + month: 1203 is split into year 12 and month 3.
        const int date = achievement.clearDate_;
        DrawBoxNote(
            g, window,
            open ? achievement.GetHintText() : Translate(u"<0>年<1>月達成", DateArguments(date / 100, date % 100)));
        if (balloon) DrawProgressBalloon(g, *balloon, achievement.GetGenzaiText());
    }
}

// ---- The report. frame2_ counts the steps of the counting ----

enum { MODE_ANNOUNCED, MODE_COUNTING, MODE_COUNTED };
constexpr int REPORT_ROWS = SubForm::SHOW_LIST_NUM_3;
// The steps that each achievement gets in the count. A popped-up amount lasts as long, so it is
// gone by the time the next one appears.
constexpr int STEPS_EACH = 20;
// Frames before a press is taken, so that the press which ended one stage does not confirm the
// next as well.
constexpr int READY_FRAME = 10;

// The running total of money or of research points, and the amount that is popping up beside it.
struct Tally {
    SubForm& form;
    bool money;

    int& Total() const { return money ? form.value1_ : form.value2_; }
    int& PopTime() const { return form.qlist1_[money ? 0 : 1][0]; }
    int& PopAmount() const { return form.qlist1_[money ? 0 : 1][1]; }
    // STEPS_EACH - PopTime() is the number of steps since the amount popped up, so the total hops
    // only while the amount is beside it.
    int GetHop() const { return PopTime() > 0 ? GUtil::GetYamanariH(STEPS_EACH - PopTime(), 10, 4, 0) : 0; }
};

bool IsPayment(const ScriptLine& line) { return line[0] == SCR_MONEY || line[0] == SCR_KENKYUU_POINT; }

// Tally needs both rows, each with a time and an amount, before anything is drawn or counted.
void InitReport(SubForm& form) { form.qlist1_ = JTool::MakeArray<int>(2, 2); }

void CountReward(SubForm& form, const Script& reward, int step) {
    // Takes the first payment wherever it stands in the script, and only counts it for show;
    // PayRewards does the paying. A reward without a payment still takes up its steps.
    const auto payment = std::ranges::find_if(reward, IsPayment);
    if (payment == reward.end()) return;
    const Tally tally{form, (*payment)[0] == SCR_MONEY};
    // The amount pops up on step 1 and joins the total on step 5. Steps are counted one at a time
    // even when skipping, so neither can be missed or met twice.
    if (step == 1) {
        tally.PopTime() = STEPS_EACH;
        tally.PopAmount() = (*payment)[1];
    } else if (step == 5) {
        Game().PlaySe(RESSOUND_NYUKIN);
        tally.Total() += (*payment)[1];
    }
}

void RunDownPops(SubForm& form) {
    for (const bool money : {true, false}) {
        int& popTime = Tally{form, money}.PopTime();
        popTime = std::max(popTime - 1, 0);
    }
}

void StepCounting(SubForm& form, const Vector<Ptr<ZissekiData>>& waiting) {
    // Comes first, so that an amount set in this step keeps its full time.
    RunDownPops(form);
    // With three waiting, steps 1 to 19 belong to index 0, 20 to 39 to index 1 and 40 to 59 to
    // index 2. Step 60 gives index 3, which ends the count.
    const int index = ++form.frame2_ / STEPS_EACH;
    // The list follows the count; the cursor stays, so the list goes back to it once the count is over.
    form.scrollValue_ = Util::Clamp(index - (REPORT_ROWS - 1), 0, waiting.Size() - REPORT_ROWS);
    if (index < waiting.Size()) return CountReward(form, *waiting[index]->execScript_, form.frame2_ % STEPS_EACH);
    form.mode_ = MODE_COUNTED;
    // Starts the wait for READY_FRAME again, and also the cheering in DrawReport, which goes by
    // the same counter.
    form.frame_ = 0;
    PlayFanfare(form);
}

// A reward that begins with money or points is just that. Any other is run as the script that it is.
void PayRewards(const Vector<Ptr<ZissekiData>>& waiting) {
    // Payments are added up, so that the game is handed one amount of money and one of points for
    // the whole report.
    std::int64_t money = 0;
    int points = 0;
    for (const Ptr<ZissekiData> achievement : waiting) {
        // Comes before the test for an empty reward, as such an achievement has to stop waiting
        // too.
        achievement->ChangeState(ZissekiData::STATE_GET);
        if (achievement->execScript_->IsEmpty()) continue;
        const ScriptLine& first = (*achievement->execScript_)[0];
        if (first[0] == SCR_MONEY) money += first[1];
        if (first[0] == SCR_KENKYUU_POINT) points += first[1];
        // Runs inside the loop, ahead of the summed payments. Money or points further down in such
        // a script are not added to the sums here.
        if (!IsPayment(first)) Game().ExecuteScript(achievement->execScript_, false);
    }
    if (money > 0) Game().AddMoney(money, REPORT_ETC);
    if (points > 0) Game().AddPoint(points);
}

// Leads from the announcement through the count to the final totals. A press ends the first and
// the last of these, and nothing is paid before that last press.
void UpdateReport(SubForm& form) {
    const auto waiting = ZissekiData::GetHousyuuZissekiList();
    const int steps = UpdateSkipSwitch(SAVEI_SKIP_ZISSEKI) ? 3 : 1;
    ScrollTable(form, waiting.Size(), REPORT_ROWS);
    if (form.mode_ == MODE_COUNTING) {
        // The mode is tested on each turn because the count can end in the middle of a skip: with
        // two waiting and 38 steps done, step 40 ends it and a third step must not follow.
        for (int i = 0; i < steps && form.mode_ == MODE_COUNTING; i++) StepCounting(form, waiting);
        return;
    }
    AnimateNextArrow();
    // The last amount to pop up would otherwise stay beside its total once the counting is over.
    for (int i = 0; i < steps; i++) RunDownPops(form);
    // Skipping shortens this wait too: at 3 frames an update, READY_FRAME is passed on the fourth.
    form.frame_ += steps;
    if (form.frame_ < READY_FRAME || !SelectPressed()) return;
    if (form.mode_ == MODE_ANNOUNCED) {
        form.mode_ = MODE_COUNTING;
        form.frame_ = 0;
    } else {
        PayRewards(waiting);
        form.Pop();
    }
}

// The key switches the same setting that UpdateReport reads.
SoftKeys GetReportKeys(const SubForm&) { return SkipSoftKeys(SAVEI_SKIP_ZISSEKI); }

void DrawTally(Graphics& g, const Tally& tally, int centreX, int y) {
    // A kind of payment that no reward has brought stays hidden. The very first amount is hidden
    // as well until it joins its total on step 5.
    if (tally.Total() <= 0) return;
    const Ref<Seb>& icon = ComSprite(tally.money ? RESCOM_ICON_MONEY : RESCOM_DATA);
    const String money = MoneyText(tally.Total());
    const int width =
        tally.money ? g.StringWidth(money) : GUtil::GetFig(tally.Total()) * WidthOf(NumSprite(RESNUM_NUM12));
    // Icon, gap and number are centred as one: widths of 12 and 40 make 54 with the gap, so they
    // start 27 pixels left of the centre.
    const int left = centreX - (WidthOf(icon) + 2 + width) / 2;
    const int x = left + WidthOf(icon) + 2;

    icon->DrawAnchor(g, left, y, 0, LEFT_MIDDLE);
    if (tally.money) {
        g.SetColor(BLACK);
        g.DrawStringBold(money, x, y - tally.GetHop(), WHITE, LEFT_MIDDLE);
    } else {
        GUtil::DrawNumImage(g, RESNUM_NUM12, tally.Total(), x, y - tally.GetHop(), 0, LEFT_MIDDLE);
    }
    if (tally.PopTime() > 0) {
        GUtil::DrawNumImage(g, RESNUM_UP, GUtil::NUM_PLUS, tally.PopAmount(), u"", x + width + 2, y, 0, LEFT_MIDDLE);
    }
}

// Each slides in from the right as its turn comes.
void DrawCountedRows(Graphics& g, const SubForm& form, const Edges& box, const Vector<Ptr<ZissekiData>>& waiting) {
    ClipScope inside(g, box.left, box.top, box.width - 1, box.height);
    const Rect first(box.left, box.top + 8, box.width, ROW_HEIGHT);
    for (ListRow& row : GetListRows(form, first, ROW_HEIGHT, waiting.Size(), REPORT_ROWS)) {
        const int time = form.frame2_ - STEPS_EACH * row.index;
        // Later rows are due later still, so the first one that is not due ends the loop. At step
        // 45 rows 0, 1 and 2 have been moving for 45, 25 and 5 steps, and row 3 is not drawn.
        if (time <= 0) break;
        row.rect.X = Graph::Easing(first.GetRight(), first.X, 16, time, 50);
        waiting[row.index]->DrawName(g, row.rect);
        waiting[row.index]->DrawHousyuu(g, row.rect);
    }
}

void DrawReport(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"報告", .top = 94, .bottom = 8});
    const Edges& box = window.box;
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_BG0);
    const Rect picture(box.left + (box.width - WidthOf(backdrop)) / 2, window.top + 7, WidthOf(backdrop),
                       HeightOf(backdrop));
    backdrop->Draw(g, picture.X, picture.Y, 0);
    const int cheer = form.mode_ == MODE_COUNTED ? form.frame_ : -1;
    DrawHappy(g, CHARA_HISYO, picture.X + 20, picture.GetBottom() - 1, cheer);
    DrawHappy(g, CHARA_SYATYOU, picture.GetRight() - 20, picture.GetBottom() - 1, cheer);
    // A press has no effect during the count, so the arrow is left out then.
    if (form.mode_ != MODE_COUNTING) {
        TapAnywhereElse();
        DrawNextArrow(g, window.right - 8, window.bottom - 5);
    }

    // The same list that UpdateReport counts through, so a row's index here matches the index of
    // the count.
    const auto waiting = ZissekiData::GetHousyuuZissekiList();
    if (form.mode_ == MODE_ANNOUNCED) {
        return DrawParagraph(g, Text(u"実績を<co=003CFF><0>ｺ</co>\n達成しました！", waiting.Size()),
                             GUtil::ContractRect(box.ToRect(), 8), BLACK, 8);
    }
    DrawTally(g, {form, true}, picture.GetCenter().X, picture.Y + 20);
    DrawTally(g, {form, false}, picture.GetCenter().X, picture.Y + 40);
    if (form.mode_ == MODE_COUNTED) DrawTableScroll(g, form, window, waiting.Size(), REPORT_ROWS);
    DrawCountedRows(g, form, box, waiting);
}

}  // namespace

WindowType AchievementListWindow() {
    return {.type = SubForm::TYPE_ZISSEKI_LIST,
            .init = InitList,
            .update = UpdateList,
            .draw = DrawList,
            .softKeys = {.right = SOFT_MODORU}};
}

// InitList opens this on top of the list when rewards are waiting.
WindowType AchievementRewardWindow() {
    return {.type = SubForm::TYPE_GET_ZISSEKI,
            .init = InitReport,
            .update = UpdateReport,
            .draw = DrawReport,
            .liveSoftKeys = GetReportKeys,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
