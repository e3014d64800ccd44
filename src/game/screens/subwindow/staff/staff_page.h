#pragma once

// The windows that show one person a page. The people are list1_, and the sheets on each of them are tabs_: left and
// right turn to another person, up and down to another sheet.

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"
#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

inline constexpr int CHARAPAGE_MAIN = 0;
inline constexpr int CHARAPAGE_JOB = 1;
inline constexpr int CHARAPAGE_SKILL = 2;
inline constexpr int CHARAPAGE_CHISIKI = 3;  // knowledge

// ---- Set-up, input and closing ----

// Gives the people of list1_ all their sheets, or only the main one.
void InitSheets(SubForm& form);
void InitMainSheet(SubForm& form);
// Lists the staff with all sheets, at the page of the window's chara_ or human_ if it has one.
void InitStaffPages(SubForm& form);

Character& GetShownPerson(const SubForm& form);
int GetShownSheet(const SubForm& form);
// Turns the pages. With nobody to show it closes the window instead, and answers false.
bool TurnStaffPages(SubForm& form);
// The same; true if select was pressed on the main sheet.
bool ChooseOnStaffPages(SubForm& form);
// Takes the shown person out of the list, and closes the window after the last.
void DropShownPerson(SubForm& form);

// For WindowType::finish: takes the new mark off the jobs that were on show.
void ClearJobMarks(SubForm& form);
// A window that can be left by the back key, and that takes the new mark off the people whom it showed as well.
WindowType MakeStaffPageRow(int type, void (*init)(SubForm&), void (*update)(SubForm&),
                            void (*draw)(SubForm&, Graphics&));

// ---- Drawing (staff_sheets.cpp) ----

struct StaffPageStyle {
    String title;
    int flag = WNDFLAG_BOX;
    bool salary = true;
    // What a pulsing frame draws the eye to: any Character::STATUS*, or -1.
    int markedStatus = -1;
    // Shown as a deduction from the stamina, if there is one.
    std::optional<int> staminaCost{};
};

// Answers the window if it shows the main sheet, whose last line and footer are the caller's to fill.
std::optional<Window> DrawStaffPage(Graphics& g, SubForm& form, const StaffPageStyle& style);
void DrawStaffPrompt(Graphics& g, const Window& window, const String& text);
void DrawStaffButton(Graphics& g, SubForm& form, const Window& window, const String& text, int color = BLACK);
// Draws the mark of a job that is new to the person, and notes it for ClearJobMarks().
void DrawJobNewMark(Graphics& g, SubForm& form, const Character& person, int job, int x, int y);

}  // namespace quendrast::windows
