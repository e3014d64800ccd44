// What to do with the regular programme at place value1_ of the history. The timetable acts on the answer.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Offers to remake, replace or end a regular programme and returns the choice as a single number.
// A result equal to value1_ means a remake and ANSWER_END_REGULAR an end; otherwise it is what the
// picker window gave. Update first takes back a child, the question or the picker, and handles the
// menu's own keys only if that has not settled the matter.
enum Choice { REMAKE, REPLACE, CANCEL, CHOICES };

// Both lists are indexed by Choice and have to keep its order.
constexpr FixedArray NAMES{u"作り直す", u"番組を変更する", u"打ち切る"};
constexpr FixedArray NOTES{u"ジャンルとテーマと放送回数を引き継いで番組を作り直します",
                           u"ﾚｷﾞｭﾗｰ放送を打ち切って\n他の番組をﾚｷﾞｭﾗｰ放送します", u"ﾚｷﾞｭﾗｰ放送を打ち切ります"};
constexpr int PITCH = 24;
constexpr int CANCEL_QUESTION = 300;

void ChooseRemake(SubForm& form) {
    // Either obstacle leaves the menu open, so another choice can still be made; want of staff is
    // told first.
    if (Game().GetStaffNum() == 0) {
        Game().ExecEvent(EventData::ID_NGMAKE_EMPTY);
    } else if (Game().bangumi_) {
        form.Push(u"他の番組を制作中です");
    } else {
        form.Pop(form.value1_);
    }
}

void Choose(SubForm& form) {
    if (form.select_ == REMAKE) return ChooseRemake(form);
    if (form.select_ == CANCEL) return Ask(form, u"レギュラー番組を打ち切りますか？", CANCEL_QUESTION);
    OpenChild(form, SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER).value1_ =
        Game().bangumiList_[form.value1_]->GetRegularZikantai();
}

void Update(SubForm& form) {
    if (const Ref<SubForm> child = TakeChild(form)) {
        const bool question = child->dialogId_ == CANCEL_QUESTION;
        // Only the question can be turned down and lead back to the menu. The picker's result is
        // passed on as it is and closes this window too.
        if (!question || child->result_ == ANSWER_YES) {
            form.Pop(question ? ANSWER_END_REGULAR : child->result_);
            return;
        }
    }
    form.ScrollControl(CHOICES, CHOICES);
    if (SelectPressed()) return Choose(form);
    CloseOnBack(form);
}

// What stands beside a choice; `side` is 0 for its left and 1 for its right.
void DrawOrnament(Graphics& g, const ListRow& row, int side, int x) {
    constexpr int PROGRAMME_ICON = 1;
    constexpr int ARMS_UP = 4;
    if (row.index == REPLACE) return DrawIcon(g, RESCOM_ICON_NENMATSU, x, row.middle, PROGRAMME_ICON, CENTER_MIDDLE);

    const int floor = row.rect.GetBottom() + 8;
    // The figure stands 8 units below the row and is cut 6 above the row's foot, so its lowest 14
    // units are hidden. Adding `side` to a pose relies on the two poses being neighbours by
    // number.
    const ClipScope waist(g, 0, 0, SCREEN_SIZE, row.rect.GetBottom() - 6);
    if (row.index == CANCEL) {
        Game().DrawHuman(g, x, floor, RESBODY_S_KANASHIMI_R + side, 0, side == 0 ? CHARA_HISYO : CHARA_SYATYOU,
                         Character::BODY_TEST, -1, 0, -1, 100, std::nullopt, true);
    } else if (const auto staff = Character::GetStaffList(); staff.HasIndex(side)) {
        // With fewer than two on the staff, the side without a member stays empty.
        Game().DrawHuman(g, x, floor, RESBODY_S_YOROKOBU_R + side, ARMS_UP, staff[side]->id_);
    }
}

void Draw(SubForm& form, Graphics& g) {
    const Window window =
        DrawStandardWindow(g, form, {.title = u"番組再編", .width = 200, .height = 147, .top = 8, .bottom = 8});
    const Edges& box = window.box;
    DrawBoxRule(g, window, 36);
    const Array<ListRow> rows = GetListRows(form, {box.left, box.top + 4, box.width, PITCH}, PITCH, CHOICES, CHOICES);
    for (const ListRow& row : rows) {
        DrawSelectionBar(g, row, 7, 14);
        const float width = DrawLabelIn(g, NAMES[row.index], row.rect.X + 10, row.middle, row.rect.Width - 20,
                                        row.index == CANCEL ? RED : BLACK, CENTER_MIDDLE);
        // A label drawn 60 wide puts the ornaments 50 to either side of the middle, 20 beyond its
        // ends.
        const int reach = ToInt(width / 2) + 20;
        DrawOrnament(g, row, 0, box.CenterX() - reach);
        DrawOrnament(g, row, 1, box.CenterX() + reach);
        AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
    }
    if (form.Active()) DrawRowCursor(g, rows);
    DrawBoxNote(g, window, NOTES[form.select_]);
}

}  // namespace

WindowType ReorganisationWindow() {
    return {
        .type = SubForm::TYPE_BANGUMI_SAIHEN_MENU, .update = Update, .draw = Draw, .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows
