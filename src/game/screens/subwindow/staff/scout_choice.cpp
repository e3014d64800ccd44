// The choice of who goes scouting for locations.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"

namespace quendrast::windows {
namespace {

// The list of locations can switch to another scout, whom this window then shows.
void Update(SubForm& form) {
    if (const Ref<SubForm> locations = TakeChild(form)) form.page_ = locations->page_;
    RunOnce(EventData::ID_HAZIMETE_ROKEHAN_STAFF_SENTAKU);
    if (!TurnStaffPages(form) || CloseOnBack(form) || !SelectPressed()) return;
    SubForm& locations = OpenChild(form, SubForm::TYPE_ROKEHAN_LIST);
    locations.chara_ = &GetShownPerson(form);
    locations.page_ = form.page_;
}

void Draw(SubForm& form, Graphics& g) {
    const std::optional<Window> window =
        DrawStaffPage(g, form, {.title = u"ロケハン", .markedStatus = Character::STATUS_ENERGY});
    if (!window) return;
    DrawStaffPrompt(g, *window, u"ロケハンに行く人を選びます");
    DrawStaffButton(g, form, *window, u"決定");
}

}  // namespace

WindowType ScoutChoiceWindow() {
    WindowType row = MakeStaffPageRow(SubForm::TYPE_ROKEHAN_STAFF_SELECT, InitStaffPages, Update, Draw);
    row.finish = ClearJobMarks;
    return row;
}

}  // namespace quendrast::windows
