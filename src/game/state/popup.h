#pragma once

#include "game/base.h"
#include "game/data/script.h"
#include "game/state/constants/display.h"
#include "game/state/fwd.h"

namespace quendrast {

// A notice bar that slides in at the foot of the studio screen.
struct PopupMessage {
    Ref<TextLayout> layout;
    int start = -1;          // the animation's clock, which runs once the wait is over
    int id = POPUP_ASSIST;   // the style of the bar
    int length = POPLENGTH;  // ticks at full height
    int key = -1;            // its group
    int wait = 0;
    bool isAnimation = true;  // slides, rather than appearing at once
    int character = -1;       // who is shown in a POPUP_CHARA bar
    Array<int> arg;           // kept for whoever added it
};

// A script line and a notice that wait for their turn. These are saved with the game.
struct PopupScript {
    ScriptLine script;
    int popId = POPUP_ASSIST;
    String message;  // empty for none
    int charaId = -1;
    int wait = 0;
};

}  // namespace quendrast
