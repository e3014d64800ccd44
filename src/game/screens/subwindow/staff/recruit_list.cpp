// The ways of advertising for staff. The studio screen runs the drive that is started here.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {
namespace {

constexpr int SHOWN_ROWS = SubForm::SHOW_RECRUIT_H;

// A row is a place in list1_, and the entry there is the id that indexes recruitData_. The row
// must exist, so callers check for an empty list first.
const RecruitData& GetMethod(const SubForm& form, int row) { return *Game().recruitData_[form.list1_[row]]; }

void Init(SubForm& form) {
    form.list1_ = FoundIds(Game().recruitData_);
    // Sized to the whole of recruitData_ rather than to the rows listed, because Finish passes it
    // to ClearNewMarks together with that table.
    form.newFlag_ = Array<bool>(Game().recruitData_.Size());
    RunOnceAfter(EventData::ID_KOYOU_UNAGASHJITA, EventData::ID_KOYOUGAMEN_HIRAITA);
}

// The drive has been paid for, so it goes ahead even if its announcement fails.
void StartDrive(SubForm& form, const RecruitData& method) {
    // Without enough money nothing is saved or charged, and the list stays open.
    if (!RequireMoney(form, method.cost_)) return;
    Game().SubMoney(method.cost_, REPORT_STAFF);
    // The id, the elapsed time and the length together describe the running drive, so all three
    // are set before the script runs. The length is kept in frames: a method of 2 weeks gives 2 *
    // ONE_WEEK_FRAME.
    SaveInt(SAVEI_RECRUIT_ID) = method.id_;
    SaveInt(SAVEI_RECRUIT_TIME) = 0;
    SaveInt(SAVEI_RECRUIT_TIMEMAX) = method.weeks_ * ONE_WEEK_FRAME;
    try {
        Game().ExecuteScript(method.execsScript_, true, method.name_);
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
    form.Pop();
}

void Update(SubForm& form) {
    form.ScrollControl(form.list1_.Size(), SHOWN_ROWS);
    // HasIndex turns select away when the list is empty. Starting a drive returns at once, so the
    // back key isn't also read in that call.
    if (SelectPressed() && form.list1_.HasIndex(form.select_)) return StartDrive(form, GetMethod(form, form.select_));
    CloseOnBack(form);
}

void Finish(SubForm& form) { ClearNewMarks(Game().recruitData_, form.newFlag_); }

// The president is already on the telephone.
void DrawHeadings(Graphics& g, const SubForm& form, const Window& window) {
    DrawLabel(g, u"募集方法", window.box.left + 40, window.headerY + 6, DARK_BLUE, LEFT_MIDDLE);
    DrawLabel(g, u"費用", window.box.right - 10, window.headerY + 6, DARK_BLUE, RIGHT_MIDDLE);
    // The strip ends at headerY + 13, five pixels above the point where the figure is placed, so
    // nothing of the figure is drawn over the box below.
    const ClipScope aboveBox(g, 0, window.headerY - 20, SCREEN_SIZE, 33);
    Game().DrawHuman(g, window.box.left + 15, window.headerY + 18, RESBODY_SIT_R,
                     Blinks(form.loopCounter_, 8) ? SIT_CALL1 : SIT_CALL2, CHARA_SYATYOU);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"何で探しますか"});
    const Edges& box = window.box;
    const int count = form.list1_.Size();
    DrawScrollBar(g, form, window, count, SHOWN_ROWS);
    DrawHeadings(g, form, window);
    const Array<ListRow> rows = GetListRows(form, {box.left, box.top + 8, box.width, 16}, 18, count, SHOWN_ROWS);
    for (const ListRow& row : rows) {
        const RecruitData& method = GetMethod(form, row.index);
        const int ink = GetRowInk(row.selected);
        DrawSelectionBar(g, row, 9, 20);
        // The name may take up to half the box. The width that comes back is what it really took,
        // and places the new mark 3 pixels after it.
        const float nameWidth =
            DrawLabelIn(g, method.name_, box.left + 10, row.middle, box.width / 2, ink, LEFT_MIDDLE);
        // A price out of reach is red even on the selected row, where the rest takes the row's
        // ink.
        DrawLabel(g, MoneyText(method.cost_), box.right - 10, row.middle,
                  Game().CheckMoney(method.cost_) ? ink : PURE_RED, RIGHT_MIDDLE);
        // Beside the name, where it covers none of it.
        const Ref<Seb>& newMark = ComSprite(RESCOM_NEW);
        // Taking off the sprite's own top offset centres it on the row. With a height of 10, an
        // offset of -4 and a middle of 100, it is placed at 99 and covers 95 to 105.
        DrawNewMark(g, form, method, box.left + 10 + nameWidth + 3,
                    row.middle - HeightOf(newMark) / 2 - newMark->GetBRect(0).Y);
        AddRowTouch(g, row, 10, 22, TouchOption::FLAG_MARKER);
    }
    DrawRowCursor(g, rows);
    // The guard is needed because GetMethod would look up a row that an empty list doesn't have.
    if (count > 0) DrawFooter(g, window, GetMethod(form, form.select_).explain_);
}

}  // namespace

WindowType RecruitListWindow() {
    return {.type = SubForm::TYPE_RECRUIT_SELECT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = Finish,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
