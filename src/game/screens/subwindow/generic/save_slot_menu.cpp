// What to do with a saved game, asked by the title screen. The answer is the entry's place in the menu.

#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/subwindow/kits.h"
#include "game/state/save/save_box.h"

namespace quendrast::windows {
namespace {

void Init(SubForm& form) { form.menus_ = {{MENU_CONTINUE, true}, {MENU_NEWGAME, true}, {MENU_DELETE, true}}; }

// The new game's first auto-save replaces the slot's auto-saved game too, where it holds one.
void AskBeforeStartingOver(SubForm& form) {
    if (SaveBox{form.value1_, true}.HasGame()) {
        Ask(form, u"今のセーブデータと中断データに\n上書きされます");
    } else {
        Ask(form, u"今のセーブデータに\n上書きされます");
    }
}

void Update(SubForm& form) {
    if (TakeYes(form)) {
        form.Pop(form.select_);
        return;
    }
    const std::optional<SubForm::MenuEntry> entry = form.FrameMenu();
    if (!entry) return;
    switch (entry->id) {
        case MENU_NEWGAME: return AskBeforeStartingOver(form);
        case MENU_DELETE: Ask(form, u"今のセーブデータは\n消えてしまいます"); break;
        default: form.Pop(form.select_);
    }
}

void Draw(SubForm& form, Graphics& g) {
    form.DrawMenu(g, COLUMN_PLAIN);
    TapOutsideToGoBack();
}

}  // namespace

WindowType SaveSlotMenu() {
    return {.type = SubForm::TYPE_SAVE_MENU,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 0,
            .placement = Placement::Menu};
}

}  // namespace quendrast::windows
