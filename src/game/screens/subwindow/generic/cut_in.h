#pragma once

// The layout of an event cut-in, which the announcements of gifts and discoveries share.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// The frame from which the caption is uncovered and the window may be closed.
inline constexpr int CUT_IN_READY_FRAME = 17;

// The text under the picture, uncovered downwards from `top` as frame_ counts up, and then the next arrow.
void DrawCutInCaption(Graphics& g, const SubForm& form, const String& text, int top);

}  // namespace quendrast::windows
