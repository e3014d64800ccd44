// The table of regular programmes. It carries out what its child windows decide, and also serves as a picker.

#include "game/screens/subwindow/schedule/timetable.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Runs the table of regular programmes: the cursor selects a slot, a child window opens on it, and
// CarryOut applies the child's answer once Update takes the child back. Answers name programmes by
// their place in the history, bangumiList_, while bangumiHyou_ is indexed by slot, so the two
// kinds of number must not be mixed. Place and EndRegular change the slots; Remake leaves them as
// they are. The picker shares the drawing but only returns a slot.
int CountSlots() { return Game().bangumiHyou_.Size(); }

// The history index of the programme that the information window showed last.
int GetShownIndex(const SubForm& information) { return information.list1_[information.page_]; }

// The staff go over a programme that has left its slot, for what can be learnt from it.
void Review(SubForm& form, const Ref<Bangumi>& programme) {
    Game().ExecEvent(EventData::ID_MAIKAI_BANGUMI_KENSYOU);
    Open(form, SubForm::TYPE_ITEM_HENGE).bangumi_ = programme;
}

void EndRegular(SubForm& form, const Ref<Bangumi>& programme) {
    RunOnce(EventData::ID_HAZIMETE_UCHIKIRI);
    // Without staff there is nobody to hold the review, but the slot is emptied all the same.
    if (Game().GetStaffNum() > 0) Review(form, programme);
    Game().bangumiHyou_[programme->GetRegularZikantai()] = nullptr;
}

// The original keeps its slot until the remake is published.
void Remake(SubForm& form, const Ref<Bangumi>& original) {
    SubForm& plan = Open(form, SubForm::TYPE_BANGUMI_SEISAKU);
    plan.genru_ = original->GetGenru();
    plan.theme_ = original->GetTheme();
    plan.rokehan_ = original->GetRokehan();
    plan.text2_ = original->name_;
    plan.list2_ = {original->GetTalentList().FirstElement()->id_};
    plan.bangumiBase_ = original;
}

void Place(SubForm& form, const Ref<Bangumi>& programme, int slot) {
    constexpr int NEVER_REGULAR = std::numeric_limits<int>::max();
    // The former holder is kept aside, as the slot is overwritten here and the review needs it at
    // the end.
    const Ref<Bangumi> replaced = std::exchange(Game().bangumiHyou_[slot], programme);
    programme->GetGenru()->findZikantaiBonus_[slot] = true;
    // The largest int marks a programme that has not had a slot yet. The power is set before the
    // announcement, whose End takes one off it; a programme that returns keeps what it has left.
    if (programme->regularPower_ == NEVER_REGULAR) programme->regularPower_ = programme->GetRegularInitPower();

    SubForm& announcement = Open(form, SubForm::TYPE_BANGUMI_HYOU2);
    announcement.bangumi_ = programme;
    announcement.value1_ = slot;
    if (!replaced || Game().GetStaffNum() == 0) return;
    RunOnce(EventData::ID_HAZIMETE_BANGUMI_HENKOU_UCHIKIRI);
    Review(form, replaced);
}

// True if the frame ends with the window that this opened. After an ending the table still takes this frame's keys.
bool CarryOut(SubForm& form, const SubForm& child) {
    const auto& history = Game().bangumiList_;
    const int answer = child.result_;
    // Here the child is the picker for an empty slot, whose list1_ OpenSlot does not fill, so
    // GetShownIndex has to wait until after this branch.
    if (child.type_ == SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER) {
        Place(form, history[answer], form.select_);
        return true;
    }
    const Ref<Bangumi> shown = history[GetShownIndex(child)];
    if (answer == ANSWER_END_REGULAR) {
        EndRegular(form, shown);
        return false;
    }
    // For a programme at place 7, the answer 7 means a remake, and 2 puts programme 2 in its slot.
    // That slot is taken from the programme shown and not from the cursor, as page_ may have moved
    // on.
    if (answer == GetShownIndex(child)) {
        Remake(form, shown);
    } else {
        Place(form, history[answer], shown->GetRegularZikantai());
    }
    return true;
}

void OpenSlot(SubForm& form) {
    const Ref<Bangumi>& programme = Game().bangumiHyou_[form.select_];
    if (!programme) {
        OpenChild(form, SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER).value1_ = form.select_;
        return;
    }
    SubForm& information = OpenChild(form, SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO);
    information.bangumi_ = programme;
    // ListRegulars skips empty slots, so the page has to be looked up: with places 4 and 7 in the
    // first and third slots, the list is 4, 7 and the third slot opens on page 1.
    information.list1_ = ListRegulars();
    information.page_ = information.list1_.IndexOf(Game().bangumiList_.IndexOf(programme));
}

void InitTimetable(SubForm&) { RunOnce(EventData::ID_BANGUMIHYOU_DOUNYUU2); }

void UpdateTimetable(SubForm& form) {
    if (const Ref<SubForm> child = TakeChild(form); child && child->result_ != ANSWER_NONE && CarryOut(form, *child)) {
        return;
    }
    StepVertically(form.select_, CountSlots());
    if (SelectPressed()) return OpenSlot(form);
    if (!CloseOnBack(form) && SoftKeyPressed(SOFT_KIRIKAE)) {
        form.mode_ = form.mode_ == SHOWS_TOPICS ? SHOWS_SPONSORS : SHOWS_TOPICS;
    }
}

void UpdatePicker(SubForm& form) {
    StepVertically(form.select_, CountSlots());
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (Game().bangumiHyou_[form.select_]) {
        // An empty slot cannot be picked; the press has no effect there.
        form.Pop(form.select_);
    }
}

}  // namespace

Array<int> ListRegulars() {
    Array<int> regulars;
    for (const Ref<Bangumi>& programme : Game().bangumiHyou_) {
        if (programme) regulars.Add(Game().bangumiList_.IndexOf(programme));
    }
    return regulars;
}

WindowType TimetableWindow() {
    return {.type = SubForm::TYPE_BANGUMI_HYOU,
            .init = InitTimetable,
            .update = UpdateTimetable,
            .draw = DrawTimetable,
            .softKeys = {SOFT_KIRIKAE, SOFT_MODORU},
            .offsetY = 0,
            .notchLift = 4};
}

WindowType SlotPickerWindow() {
    return {.type = SubForm::TYPE_BANGUMI_HYOU_SELECT,
            .update = UpdatePicker,
            .draw = DrawTimetable,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 0,
            .notchLift = 4};
}

}  // namespace quendrast::windows
