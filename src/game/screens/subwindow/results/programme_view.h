#pragma once

// The pieces of the windows that show one programme.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast {
class Bangumi;
}

namespace quendrast::windows {

// The values of select2_ in a window with two buttons.
inline constexpr int BUTTON_LEFT = 0;
inline constexpr int BUTTON_RIGHT = 1;

// A programme counts its profit in yen.
inline constexpr int YEN_PER_MONEY = 10000;

// Lets the player retitle the window's programme.
void AskProgrammeTitle(SubForm& form);

// Whether a value of the programme is the best so far, as kept in a SAVEI_* slot. The first programme sets no records.
bool HoldsRecord(const Bangumi& programme, int slot, int value);
bool HoldsParamRecord(const Bangumi& programme, int param);

// The first `count` parameters, in rows of two cells that overlap by a pixel. Records blink.
void DrawParamGrid(Graphics& g, const SubForm& form, const Rect& firstRow, int count);
// The set and its people as they were at the end of the shoot.
void DrawRecordedSet(Graphics& g, const Bangumi& programme, const Rect& area, Point offset);
float DrawRating(Graphics& g, int rating, float right, float middle, int scale = 100);
// The bloopers that are left, at the start of the footer line.
void DrawBlooperCount(Graphics& g, const Window& window, const Bangumi& programme, bool labelled = true);
// A button on the footer line, which is highlighted while select2_ is `button`.
void DrawChoiceButton(Graphics& g, SubForm& form, const Window& window, const String& text, int left, int width,
                      int button, int touchFlag = 0);

}  // namespace quendrast::windows
