#include "game/screens/subwindow/generic/family.h"

#include "game/screens/subwindow/sub_form_types.h"

namespace quendrast::windows {
namespace {

// A category's menu as a window of its own. It cannot be opened, as the main menu unrolls its categories itself.
WindowType CategoryMenu(int type, int leftKey = SOFT_NONE) {
    return {.type = type, .softKeys = {leftKey, SOFT_MODORU}, .offsetY = 3, .placement = Placement::Menu};
}

}  // namespace

Array<WindowType> GenericWindows() {
    return {
        TalkWindow(),
        DialogWindow(),
        SaveWindow(),
        WaitWindow(),
        CutInWindow(),
        NewsWindow(),
        FanLetterWindow(),
        SettingsWindow(),
        ManualWindow(),
        SaveSlotMenu(),
        MainMenu(),
        CategoryMenu(SubFormTypes::TYPE_BANGUMI_MENU),
        CategoryMenu(SubFormTypes::TYPE_STAFF_MENU),
        CategoryMenu(SubFormTypes::TYPE_INFO_MENU),
        CategoryMenu(SubFormTypes::TYPE_ACTION_MENU),
        CategoryMenu(SubFormTypes::TYPE_SYSTEM_MENU, SOFT_SITE),
    };
}

}  // namespace quendrast::windows
