/*
 * Keeps the place of a window that shows people page by page: page_ picks an id from list1_, and
 * scrollValue_ picks a sheet from tabs_. A window's init fills both, its update turns them, and
 * its draw notes in newFlag_ and jobNewErase_ what was on show. The finish step then clears those
 * marks from the characters. Both arrays are indexed by character id, so they are sized to
 * characters_ and not to list1_.
 */
#include "game/screens/subwindow/staff/staff_page.h"

#include "game/screens/subwindow/kits.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {

void InitMainSheet(SubForm& form) {
    form.tabs_ = {CHARAPAGE_MAIN};
    form.newFlag_ = Array<bool>(Game().characters_.Size());
    form.jobNewErase_ = JTool::MakeArray<bool>(Game().characters_.Size(), Game().jobData_.Size());
}

void InitSheets(SubForm& form) {
    InitMainSheet(form);
    form.tabs_ = {CHARAPAGE_MAIN, CHARAPAGE_JOB, CHARAPAGE_SKILL};
    // The knowledge sheet is added once the event has happened, or if the system setting is on.
    if (Game().CheckAlreadyEvent(EventData::ID_MAIKAI_BANGUMI_KENSYOU) || SystemInt(SYSSAVEI_OPEN_HIGHSPEED) != 0) {
        form.tabs_.Add(CHARAPAGE_CHISIKI);
    }
}

void InitStaffPages(SubForm& form) {
    if (form.human_ && !form.chara_) form.chara_ = form.human_->GetCharacter();
    form.list1_ = IdsOf(Character::GetStaffList());
    if (form.chara_) form.page_ = Util::Search(form.list1_, form.chara_->id_, form.page_);
    InitSheets(form);
}

Character& GetShownPerson(const SubForm& form) { return *Game().characters_[form.list1_[form.page_]]; }

int GetShownSheet(const SubForm& form) { return form.tabs_[form.scrollValue_]; }

bool TurnStaffPages(SubForm& form) {
    if (form.list1_.IsEmpty()) {
        form.Pop();
        return false;
    }
    StepHorizontally(form.page_, form.list1_.Size());
    form.ScrollControl(form.tabs_.Size(), 1);
    return true;
}

bool ChooseOnStaffPages(SubForm& form) {
    // The order matters: an empty list stops the test before a sheet is looked up, and the sheet
    // is read after the pages have turned.
    return TurnStaffPages(form) && SelectPressed() && GetShownSheet(form) == CHARAPAGE_MAIN;
}

void DropShownPerson(SubForm& form) {
    if (form.list1_.Size() == 1) {
        form.Pop();
        return;
    }
    form.list1_ = Util::ArrayRemove(form.list1_, form.page_);
    // The next person moves into the gap. After the last of three, page 2 becomes page 1, the end
    // of the shorter list.
    form.page_ = std::min(form.page_, form.list1_.Size() - 1);
}

void ClearJobMarks(SubForm& form) {
    for (int person = 0; person < form.jobNewErase_.Size(); person++) {
        const Array<bool>& shown = form.jobNewErase_[person];
        for (int job = 0; job < shown.Size(); job++) {
            if (shown[job]) Game().characters_[person]->jobNew_[job] = false;
        }
    }
}

WindowType MakeStaffPageRow(int type, void (*init)(SubForm&), void (*update)(SubForm&),
                            void (*draw)(SubForm&, Graphics&)) {
    const auto finish = [](SubForm& form) {
        ClearNewMarks(Game().characters_, form.newFlag_);
        ClearJobMarks(form);
    };
    return {.type = type,
            .init = init,
            .update = update,
            .draw = draw,
            .finish = finish,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
