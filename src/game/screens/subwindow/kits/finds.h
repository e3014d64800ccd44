#pragma once

// The announcements of something found, in which the secretary and her helper cheer at it.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int FIND_CHEER_FRAME = 30;
inline constexpr int FIND_READY_FRAME = 80;

// One frame, with the chime at which the cheering starts. True when the player has acknowledged the find.
bool RunFind(SubForm& form);
// The backdrop just above the box. Returns its place.
Rect DrawFindBackdrop(Graphics& g, const Window& window);
// What goes over the backdrop once the find is drawn at `subject`: sparks, the onlookers, and `message` in the box.
void DrawFindCelebration(Graphics& g, const SubForm& form, const Window& window, const Rect& backdrop,
                         const Rect& subject, const String& message);

}  // namespace quendrast::windows
