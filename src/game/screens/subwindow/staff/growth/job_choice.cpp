// The jobs that a staff member can change to with an item, and what each would do to their statuses.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"

namespace quendrast::windows {
namespace {

// Offers the jobs the person has found but does not hold, and moves them into the one that is
// picked. Init builds the list of job ids in list1_, and scrolling, drawing, the preview and the
// pick all index that one list with select_. chara_ must be set before Init runs, and item_ before
// a job is taken. The preview borrows the person's job for a moment to ask what a status would be,
// while TakeJob writes it for good.
constexpr int SHOWN_ROWS = SubForm::SHOW_JOBLIST_H;
constexpr int LIST_RIGHT = 117;
constexpr int PANEL_LEFT = 133;

void Init(SubForm& form) {
    const Character& person = *form.chara_;
    Vector<int> jobs(IdsOf(JobData::GetJobListStaff()));
    // The list may end up empty. The pick and the preview both test HasIndex before they read it,
    // so nothing can then be chosen.
    jobs.RemoveIf([&](int job) { return !person.jobFind_[job] || job == person.job_; });
    form.list1_ = jobs;
    // Indexed by person and then by job, so it is sized by both tables and not by the shorter
    // list1_.
    form.jobNewErase_ = JTool::MakeArray<bool>(Game().characters_.Size(), Game().jobData_.Size());
}

void TakeJob(SubForm& form, int job) {
    Character& person = *form.chara_;
    person.job_ = job;
    // A job never held stands at level 0 and starts at 1, while one left at level 4 is taken up
    // again at 4. GetLevelGain reads a table at level - 1, so a held job must not stay at 0.
    person.jobLevels_[job] = std::max(person.jobLevels_[job], 1);
    // Runs after job_ is written, so that GetJob() names the new job and not the one just left.
    RunAs(person, EventData::ID_JOB_CHANGED, person.GetJob()->name_);
    form.item_->AddStock(-1);
    form.Pop(1);
}

void Update(SubForm& form) {
    form.ScrollControl(form.list1_.Size(), SHOWN_ROWS);
    // Returns at once after a pick, so that the back key is not also handled on a form that
    // TakeJob has already popped.
    if (SelectPressed() && form.list1_.HasIndex(form.select_)) return TakeJob(form, form.list1_[form.select_]);
    CloseOnBack(form);
}

void DrawJob(Graphics& g, SubForm& form, const ListRow& row) {
    const Character& person = *form.chara_;
    const int job = form.list1_[row.index];
    const int right = row.rect.GetRight() - 4;
    DrawSelectionBar(g, row, 9, 12);
    AddTouch(g, GameView::ID_SLIST, row.rect, GameView::VALUE_SELECT | row.index,
             Margins(80, -18, 3, 3, TouchOption::FLAG_MARKER));

    const FontScopeIf small(g, Speaks(Languages::English), 10);
    DrawLabelIn(g, Game().jobData_[job]->name_, row.rect.X + 10, row.middle, 64, GetRowInk(row.selected), LEFT_MIDDLE);
    // A job with a level shows it here. At level 0 there is none to show, and the same place can
    // hold the word for an untried job.
    if (person.jobLevels_[job] > 0) {
        Game().DrawJobLevel(g, right, row.middle, person.jobLevels_[job], RIGHT_MIDDLE);
    } else if (ShowsUntriedWord(person.jobNew_[job])) {
        DrawLabelIn(g, u"初", right - 26, row.middle, 26, RED, RIGHT_MIDDLE);
    }
    DrawJobNewMark(g, form, person, job, row.rect.X + 6, row.rect.Y - 3);
}

void DrawJobs(Graphics& g, SubForm& form, const Window& window) {
    const Edges& box = window.box;
    const int count = form.list1_.Size();
    Game().DrawBox(g, box.left, box.top, LIST_RIGHT, box.bottom);
    Window listWindow = window;
    // The scroll bar is placed from the window's frame. This copy has its right edge pulled in to
    // 118, beside the list, and the caller's window keeps its own.
    listWindow.frame[WNDRET_BOX_RIGHT] = LIST_RIGHT + 1;
    DrawScrollBar(g, form, listWindow, count, SHOWN_ROWS);
    const Rect first{box.left, box.top + 6, LIST_RIGHT - box.left, ROW_HEIGHT};
    const Array<ListRow> rows = GetListRows(form, first, ROW_HEIGHT, count, SHOWN_ROWS);
    for (const ListRow& row : rows) DrawJob(g, form, row);
    DrawRowCursor(g, rows);
}

int GetStatusIn(Character& person, int job, int status) {
    // The status depends on the job held, so the other job is put in place for this one call. The
    // result is worked out before trial goes out of scope and gives the old job back. This is why
    // person cannot be const here.
    const ScopedValue trial(person.job_, job);
    return person.GetStatus(status);
}

void DrawPreview(Graphics& g, const SubForm& form, const Edges& box) {
    Character& person = *form.chara_;
    // The panel stops 38 short of the bottom, which leaves room for the figure and its balloon.
    Game().DrawBox(g, PANEL_LEFT, box.top, box.right, box.bottom - 38);
    int y = box.top + 16;
    for (const int status : Character::MAIN_STATUS) {
        const int now = person.GetStatus(status);
        DrawIcon(g, RESCOM_ICON_STATUS, PANEL_LEFT + 4, y, status);
        DrawDigits(g, RESNUM_NUM7, now, box.right - 42, y, RIGHT_MIDDLE);
        // With no job under the cursor, the present figures stand alone without an arrow.
        if (form.list1_.HasIndex(form.select_)) {
            const int then = GetStatusIn(person, form.list1_[form.select_], status);
            // The clamp makes any difference a frame from 0 to 2: 40 to 35 gives 0, no change
            // gives 1, and 35 to 40 gives 2.
            DrawIcon(g, RESCOM_STATUS_CHANGE_ARROW, box.right - 40, y, 1 + std::clamp(then - now, -1, 1));
            DrawDigits(g, GetChangeSheet(then - now), then, box.right - 5, y, RIGHT_MIDDLE);
        }
        y += 18;
    }
}

void DrawHeadings(Graphics& g, const Window& window) {
    const FontScopeIf small(g, Speaks(Languages::English), 11);
    const int y = window.headerY + 6;
    DrawLabel(g, u"転職職業", window.box.left + 10, y, DARK_BLUE, LEFT_MIDDLE);
    DrawLevelWord(g, LIST_RIGHT - 4, y, RIGHT_MIDDLE);
    DrawLabel(g, u"能力変化", (PANEL_LEFT + window.box.right) / 2, y, DARK_BLUE, CENTER_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Character& person = *form.chara_;
    const Window window = DrawStandardWindow(
        g, form, {.title = NameText(u"<0>さん 転職", person.name_), .top = 42, .bottom = 8, .flag = 0});
    const Edges& box = window.box;
    DrawLabelIn(g, Text(u"<0> Lv.<1>から", person.GetJob()->name_, person.GetJobLevel()), box.left, window.headerY - 16,
                box.width, BLACK, CENTER);
    DrawHeadings(g, window);
    DrawJobs(g, form, window);
    DrawPreview(g, form, box);

    Game().DrawHuman(g, box.right - 5, box.bottom, RESBODY_STAND_D,
                     Game().GetBodyFrame(RESBODY_STAND_D, form.loopCounter_), person.id_);
    const Rect balloon = GUtil::DrawFukiBtmBarR(g, box.right - 91, box.bottom - 36, 76, 23);
    DrawLabelIn(g, u"どきどき", balloon.X + 5, balloon.GetCenter().Y - 1.5f, balloon.Width - 10, DARK_BLUE,
                CENTER_MIDDLE);
}

}  // namespace

WindowType JobChoiceWindow() {
    return {.type = SubForm::TYPE_JOB_SELECT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = ClearJobMarks,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
