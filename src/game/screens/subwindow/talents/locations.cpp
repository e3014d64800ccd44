// Locations to scout: the news of one, and the list from which the staff member at page_ is sent out.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/finds.h"
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {
namespace {

constexpr int ROWS = SubForm::SHOW_LIST_NUM_6;

// ---- A new one ----

void UpdateNewLocation(SubForm& form) {
    // Until RunFind reports the end nothing changes. The location takes its new state only then,
    // just before the window closes.
    if (!RunFind(form)) return;
    form.rokehan_->ChangeState(RokehanData::STATE_FINDED);
    form.Pop();
}

void DrawNewLocation(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"報告", .side = 11, .top = 97, .bottom = 5});
    const Rect backdrop = DrawFindBackdrop(g, window);
    const Rect photo = DrawFramedPicture(g, GameSprite(RESGAME_RBG00), backdrop.GetCenter().X, backdrop.Y + 8, BLACK,
                                         form.rokehan_->image_);
    DrawFindCelebration(
        g, form, window, backdrop, photo,
        Text(u"<co=003CFF>『<0>』</co>\nでロケハンが\nできるようになりました！", form.rokehan_->called_));
}

// ---- The list ----

void InitList(SubForm& form) {
    // Sized by the whole table and not by the shorter list on show, because FinishList hands it
    // over together with that table. It is made before the early exit, so it exists even if there
    // is nothing to list.
    form.newFlag_ = Array<bool>(Game().rokehanData_.Size());
    if (!RokehanData::GetRokehanList().IsEmpty()) return;
    // With nothing to scout the list closes itself, and the message takes its place.
    form.Pop();
    form.Push(u"実行できるロケハンがありません");
}

// The payment is tried last, so a trip refused for a full location or a tired scout costs nothing.
// The energy goes down only after the payment, and cannot fall below zero: a scout with 20 may
// take a trip that needs 20 and is left with 0.
void SendOut(SubForm& form, Character& scout, RokehanData& location) {
    if (location.value_ >= RokehanData::GetMax()) {
        form.Push(u"開拓率が最大です");
    } else if (scout.energy_ < location.energy_) {
        RunAs(scout, EventData::ID_RACK_ENERGY);
    } else if (PayMoney(form, location.cost_, REPORT_ROKEHAN)) {
        scout.energy_ -= location.energy_;
        SubForm& trip = OpenChild(form, SubForm::TYPE_ROKEHAN);
        trip.chara_ = &scout;
        trip.rokehan_ = &location;
    }
}

// A location that is fully scouted drops out of the list.
void UpdateList(SubForm& form) {
    // Both lists are read anew on each update, since a trip that has just ended can have changed
    // which locations are left.
    const auto locations = RokehanData::GetRokehanList();
    const auto staff = Character::GetStaffList();
    TakeChild(form);
    if (locations.IsEmpty()) {
        form.Pop();
        return;
    }
    // If the list has become shorter than the cursor's place, cursor and scroll both return to the
    // top. With the cursor at index 4 of 5 locations, the loss of one leaves index 4 outside. This
    // must come before ScrollControl and the indexing below.
    if (!locations.HasIndex(form.select_)) form.select_ = form.scrollValue_ = 0;
    form.ScrollControl(locations.Size(), ROWS);
    StepHorizontally(form.page_, staff.Size());
    // The drawing code reads chara_ without a check, so it is set on each update, after the page
    // has been stepped.
    form.chara_ = staff[form.page_];
    if (SelectPressed()) return SendOut(form, *form.chara_, *locations[form.select_]);
    CloseOnBack(form);
}

void FinishList(SubForm& form) { ClearNewMarks(Game().rokehanData_, form.newFlag_); }

// The header's name stands on its line whole: the word before the gauge gives way to a long one, which then goes a
// pixel smaller before it would shrink. It keeps a space from what follows it, which would otherwise read as a part of
// it.
void DrawScout(Graphics& g, const Window& window, const Character& scout, int energyNeeded) {
    constexpr int NAME_LEFT = 21;  // a pixel clear of the figure
    constexpr int NAME_TYPE = 12;
    constexpr int LABEL_RIGHT = 80;  // from the box's right
    constexpr int NAME_GAP = 4;
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    const int nameLeft = box.left + NAME_LEFT;
    const int gaugeLeft = box.right - LABEL_RIGHT + 1;
    Game().DrawHuman(g, box.left + 11, box.top, RESBODY_BUSTUP, DIR_LEFT, scout.id_);
    const FontScope type(g, NAME_TYPE);
    const String name = MyFormBase::LT(scout.name_);
    int labelWidth = 0;
    {
        // The label must be measured in the very size it is drawn in further down, or the test of
        // the room would be wrong. The inner block ends this font before the name is measured in
        // its own.
        const FontScope small(g, Speaks(Languages::English) ? 9 : 10);
        labelWidth = g.StringWidth(MyFormBase::LT(u"ｽﾀﾐﾅ"));
    }
    // With the box from 10 to 230 and a label 24 wide, the name has 230 - 80 - 24 - 4 - 31 = 91
    // pixels beside the label and 151 - 4 - 31 = 116 without it. A name of 100 drops the label and
    // keeps its size, while one of 120 is also set a pixel smaller.
    const int besideLabel = box.right - LABEL_RIGHT - labelWidth - NAME_GAP - nameLeft;
    const bool labelStays = g.StringWidth(name) <= besideLabel;
    if (labelStays) {
        const FontScope small(g, Speaks(Languages::English) ? 9 : 10);
        DrawLabel(g, u"ｽﾀﾐﾅ", box.right - LABEL_RIGHT, y, RED, RIGHT_MIDDLE);
    }
    const int nameWidth = labelStays ? besideLabel : gaugeLeft - NAME_GAP - nameLeft;
    {
        const FontScopeIf smaller(g, g.StringWidth(name) > nameWidth, NAME_TYPE - 1);
        DrawLabelIn(g, scout.name_, nameLeft, y, nameWidth, BLACK, LEFT_MIDDLE);
    }
    // Room between the gauge and a figure of three digits.
    Game().DrawPowerGauge(g, gaugeLeft, y, scout.energy_, scout.GetStatus(Character::STATUS_ENERGY));
    DrawLabel(g, Concat(scout.energy_), box.right - 19, y, scout.energy_ < energyNeeded ? RED : BLACK, RIGHT_MIDDLE);
    DrawLabel(g, Concat(-energyNeeded), box.right, y, RED, RIGHT_MIDDLE);
}

void DrawProgress(Graphics& g, int right, int y, const RokehanData& location) {
    // A full location shows the MAX icon instead of a bar. The magnifier is drawn last, so that it
    // lies over the left end of either.
    if (location.value_ < RokehanData::GetMax()) {
        Game().DrawYoubouGaugeBar(g, right - 30, y - 5, location.value_, RokehanData::GetMax());
    } else {
        DrawIcon(g, RESCOM_MAX, right - 28, y);
    }
    DrawIcon(g, RESCOM_ICON_MUSHIMEGANE, right - 31, y, 0, CENTER_MIDDLE);
}

void DrawRow(Graphics& g, SubForm& form, const ListRow& row, const RokehanData& location) {
    const Array<Rect> cells = GUtil::SplitRectH(row.rect, 0, {7, 98, 51, 43});
    // The whole row turns grey if the scout lacks the energy for it. The cost still turns red when
    // the money is short, which wins over the grey.
    const int ink = form.chara_->energy_ < location.energy_ ? GUtil::COLOR_DARK_GRAY : BLACK;
    DrawSelectionBar(g, row, 7, 14);
    AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
    // The width that the name really took is kept, because the mark for a new location is placed 3
    // pixels behind it.
    const float nameWidth =
        DrawLabelIn(g, location.name_, cells[1].X + 2, row.middle, cells[1].Width - 4, ink, LEFT_MIDDLE);
    DrawLabelIn(g, MoneyText(location.cost_), cells[2].X + 2, row.middle, cells[2].Width - 4,
                Game().CheckMoney(location.cost_) ? ink : RED, RIGHT_MIDDLE);
    DrawProgress(g, cells[3].GetRight(), row.middle, location);
    // After the name, where it covers nothing.
    DrawNewMark(g, form, location, cells[1].X + 5 + nameWidth, row.middle - HeightOf(ComSprite(RESCOM_NEW)) / 2);
}

void DrawList(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = u"どこでロケハンしますか？", .page = form.page_, .pages = Game().GetStaffNum()});
    const auto locations = RokehanData::GetRokehanList();
    // If the cursor points at no location, the energy needed counts as 0, and the scout's own
    // figure is not shown in red.
    DrawScout(g, window, *form.chara_, locations.HasIndex(form.select_) ? locations[form.select_]->energy_ : 0);
    const Array<ListRow> rows = GetListRows(form, window, locations.Size(), ROWS);
    // The rows cover only what is in sight, and the index in each leads back to its place in the
    // full list.
    for (const ListRow& row : rows) DrawRow(g, form, row, *locations[row.index]);
    if (form.Active()) DrawRowCursor(g, rows);
    if (locations.Size() > ROWS) DrawScrollBar(g, form, window, locations.Size(), ROWS);
    DrawFooter(g, window, u"何か見つかるかも？", BLACK);
}

}  // namespace

WindowType NewLocationWindow() {
    return {.type = SubForm::TYPE_NEW_ROKEHAN,
            .init = PlayFanfare,
            .update = UpdateNewLocation,
            .draw = DrawNewLocation,
            .backKey = BackSelects};
}

WindowType LocationListWindow() {
    return {.type = SubForm::TYPE_ROKEHAN_LIST,
            .init = InitList,
            .update = UpdateList,
            .draw = DrawList,
            .finish = FinishList,
            .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows
