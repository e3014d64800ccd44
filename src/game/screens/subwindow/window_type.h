#pragma once

// The table of sub-windows. A window is one source file in its family's folder: its set-up, input and drawing, and a
// function that returns its row. To add one, give it a SubForm::TYPE_* and add its row to the list of its family.

#include "game/base.h"
#include "game/state/constants/display.h"

namespace morvo {
class Graphics;
class TouchEvent;
}  // namespace morvo

namespace quendrast {
class SubForm;
}

namespace quendrast::windows {

// The SOFT_* labels of the two soft keys.
struct SoftKeys {
    int left = SOFT_NONE;
    int right = SOFT_NONE;
};

// How a window is placed on a screen that is larger or smaller than the 240 x 240 that it is laid out for.
enum class Placement {
    Centred,
    Menu,      // stays in its corner of the studio screen
    Tall,      // centred, and moved up if it would pass the bottom
    Planning,  // covers the top bar rather than hang just below it
    Lowered,   // 20 lower on the smallest screen
};

struct WindowType {
    int type = -1;

    // Runs each time the window is pushed, on whatever its fields held before.
    void (*init)(SubForm&) = nullptr;
    // One frame of input. The soft keys are labelled afterwards, unless the window has closed.
    void (*update)(SubForm&) = nullptr;
    // Also registers the touch areas. The origin is at the window's place.
    void (*draw)(SubForm&, Graphics&) = nullptr;
    // Runs when the window leaves the stack, before its script goes on: the place to clear the new marks it showed.
    void (*finish)(SubForm&) = nullptr;

    SoftKeys softKeys{};
    // For labels that depend on the window's state, in place of softKeys.
    SoftKeys (*liveSoftKeys)(const SubForm&) = nullptr;
    // What the device's back key does. Without it, the key presses a soft key that is labelled to go back, and with no
    // such label it does nothing.
    void (*backKey)(SubForm&) = nullptr;
    // Sees each touch before the game view does, and returns false to keep it.
    bool (*touch)(SubForm&, const TouchEvent&) = nullptr;
    // Over the studio: whether it stands on the info bar, which then makes way for it while it is on top.
    bool (*coversInfoBar)(SubForm&) = nullptr;

    int offsetY = 13;  // over the studio screen
    Placement placement = Placement::Centred;
    // How far it moves up on a display with a notch; by default 10 if offsetY is above 9.
    std::optional<int> notchLift{};
};

// Null for a number without a row.
Ptr<const WindowType> FindWindowType(int type);

// The families.
Array<WindowType> GenericWindows();   // talks, dialogs, news, settings and the menus
Array<WindowType> StaffWindows();     // hiring, training, level-ups and challenges
Array<WindowType> MakingWindows();    // planning a programme, its set and its cast
Array<WindowType> ResultWindows();    // reviews, broadcast results and a programme's pages
Array<WindowType> ScheduleWindows();  // the regular slots and the back numbers
Array<WindowType> CompanyWindows();   // the shop, publicity, investments and trophies
Array<WindowType> TalentWindows();    // talents, agencies, requests and locations
Array<WindowType> ReportWindows();    // announcements, rank-ups, achievements and the ending

}  // namespace quendrast::windows
