// All the staff in one table. Left and right change its columns, and a row leads to that person's level-up.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {
namespace {

constexpr int CLISTPAGE_MAIN = 0;
constexpr int CLISTPAGE_STATUS = 1;
constexpr int CLISTPAGE_NENNPOU = 2;  // salary

constexpr int SHOWN_ROWS = SubForm::SHOW_CHARALIST_H;
// From the left edge of the box.
constexpr int NAME_X = 30;
constexpr int JOB_X = 126;

void Init(SubForm& form) {
    // A list that is already there is kept, people and order alike; only an empty one is filled
    // with all the staff.
    if (form.list1_.IsEmpty()) form.list1_ = IdsOf(Character::GetStaffList());
    // Must come after the list is filled, as it looks for the person's id there, and before
    // ScrollUpdate, which then works with the row chosen here.
    if (form.chara_) form.select_ = Util::Search(form.list1_, form.chara_->id_, form.select_);
    form.ScrollUpdate(form.list1_.Size(), SHOWN_ROWS);
    form.tabs_ = {CLISTPAGE_MAIN, CLISTPAGE_STATUS, CLISTPAGE_NENNPOU};
}

void Update(SubForm& form) {
    // Left and right move tab_, a place in tabs_; the page id itself is read from tabs_ when
    // drawing. Up and down are left to ScrollControl.
    StepHorizontally(form.tab_, form.tabs_.Size());
    form.ScrollControl(form.list1_.Size(), SHOWN_ROWS);
    // Select on an empty table has no row to look up, and falls through to the back key.
    if (SelectPressed() && form.list1_.HasIndex(form.select_)) {
        Open(form, SubForm::TYPE_LEVELUP_CHARA).chara_ = Game().characters_[form.list1_[form.select_]];
        form.Pop();
    } else {
        CloseOnBack(form);
    }
}

// Headings and cells both take their columns from here, so they stay in line. The 38 pixels off
// the width are 29 on the left, for the portrait, and 9 on the right.
Array<Rect> GetStatusColumns(const Edges& box) {
    return GUtil::SplitRectH({box.left + 29, box.top, box.width - 38, box.height}, 0, Character::MAIN_STATUS.Size());
}

void DrawHeadings(Graphics& g, const Window& window, int pageId) {
    const FontScopeIf small(g, Speaks(Languages::English), 10);
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    // The status columns take the whole width beside the portrait, so on this page there is no
    // heading for the name, and DrawCells leaves the name out as well.
    if (pageId == CLISTPAGE_STATUS) {
        const Array<Rect> columns = GetStatusColumns(box);
        for (int i = 0; i < columns.Size(); i++) {
            // The column's place is only an index into MAIN_STATUS; the status found there picks
            // the name. DrawCells goes the same way, which keeps each number under its heading.
            DrawLabelIn(g, Character::STATUSNAME[Character::MAIN_STATUS[i]], columns[i].X, y, columns[i].Width,
                        DARK_BLUE, CENTER_MIDDLE);
        }
        return;
    }
    DrawLabel(g, u"名前", box.left + NAME_X, y, DARK_BLUE, LEFT_MIDDLE);
    if (pageId == CLISTPAGE_NENNPOU) return DrawLabel(g, u"年俸", box.right - 10, y, DARK_BLUE, RIGHT_MIDDLE);
    DrawLabel(g, u"職業", box.left + JOB_X, y, DARK_BLUE, LEFT_MIDDLE);
    DrawLevelWord(g, box.right - 12, y, CENTER_MIDDLE);
}

void DrawCells(Graphics& g, const Edges& box, const ListRow& row, int pageId, const Character& person) {
    if (pageId == CLISTPAGE_STATUS) {
        const Array<Rect> columns = GetStatusColumns(box);
        for (int i = 0; i < columns.Size(); i++) {
            Character::DrawStatusNum(g, person.GetStatus(Character::MAIN_STATUS[i]), columns[i].GetCenter().X,
                                     row.middle, RESNUM_NUM7, CENTER_MIDDLE);
        }
        return;
    }
    const int ink = GetRowInk(row.selected);
    const int right = row.rect.GetRight();
    DrawLabelIn(g, person.name_, box.left + NAME_X, row.middle, 90, ink, LEFT_MIDDLE);
    // The salary page stops after the amount, which takes the place of the job and the level.
    if (pageId == CLISTPAGE_NENNPOU)
        return DrawLabel(g, MoneyText(person.cost_), right - 10, row.middle, ink, RIGHT_MIDDLE);
    DrawLabelIn(g, person.GetJob()->name_, box.left + JOB_X, row.middle, 60, ink, LEFT_MIDDLE);
    // Centred 12 pixels from the right of the row, as the heading is from the right of the box.
    Game().DrawJobLevel(g, right - 12, row.middle, person.GetJobLevel(), CENTER_MIDDLE);
}

void DrawCharaList(Graphics& g, SubForm& form, const Window& window, int pageId) {
    DrawScrollBar(g, form, window, form.list1_.Size(), SHOWN_ROWS);
    DrawHeadings(g, window, pageId);
    for (const ListRow& row : GetListRows(form, window, form.list1_.Size(), SHOWN_ROWS)) {
        // row.index counts in the whole list, not among the rows in view, so it stays right after
        // scrolling.
        const Character& person = *Game().characters_[form.list1_[row.index]];
        DrawSelectionBar(g, row, 29, 38);
        AddRowTouch(g, row, 0, 10);
        DrawPortrait(g, person.id_, row.rect.X + 17, row.middle + 6.5f);
        DrawCells(g, window.box, row, pageId, person);
        // The cursor is left out while the window isn't Active(), though the selection bar is
        // still drawn.
        if (row.selected && form.Active()) DrawCursor(g, row.rect.X - 12, row.middle);
    }
}

void Draw(SubForm& form, Graphics& g) {
    // The number of pages shown is that of the column sets, not of the people.
    const Window window =
        DrawStandardWindow(g, form, {.title = u"スタッフ一覧", .page = form.tab_, .pages = form.tabs_.Size()});
    DrawCharaList(g, form, window, form.tabs_[form.tab_]);
    DrawFooter(g, window, u"選んで詳細を確認します");
}

}  // namespace

WindowType StaffTableWindow() {
    // There is no finish step, because the table keeps no notes of new marks to clear.
    return {.type = SubForm::TYPE_STAFF_LIST,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
