#pragma once

// What windows do with keys, and how they open and hear from other windows.

#include "game/screens/subwindow/window_type.h"
#include "shell/input/keys.h"

namespace quendrast::windows {

// ---- Keys. A press is taken by the first to ask for it ----

bool SelectPressed();
bool KeyRepeats(int key);
bool SoftKeyPressed(int label);
// Closes the window if the back soft key was pressed, and says so.
bool CloseOnBack(SubForm& form);
// For WindowType::backKey: the back key confirms.
void BackSelects(SubForm& form);
// The developers' fast-forward key is held.
bool DebugSkipHeld();

// -1, 0 or 1. Of two keys that are held, up and left win.
int VerticalStep();
int HorizontalStep();
// For the windows that look at right before left, so that right wins when both are held.
int HorizontalStepRightFirst();
// For the windows that take both arrows in one frame, so that together they cancel out.
int HorizontalStepBothKeys();
// `value` brought into 0 to count - 1 by going round; 0 without a count.
int Wrap(int value, int count);
// Move a value through `count` places with up and down, or left and right, round the ends. True if a key acted.
bool StepVertically(int& value, int count);
bool StepHorizontally(int& value, int count);

// ---- Animations that can be sped up. `slot` is the SAVEI_* that remembers the switch ----

SoftKeys SkipSoftKeys(int slot);
// For WindowType::liveSoftKeys, with the common switch SAVEI_SKIP.
SoftKeys CommonSkipSoftKeys(const SubForm& form);
// Lets the soft key flip the switch, and returns whether it is on.
bool UpdateSkipSwitch(int slot);
// The same, returning this frame's number of steps: three while the switch is on or select is held, else one.
int TakeSkipSteps(int slot);

// ---- Announcements ----

// For WindowType::init: the window opens to the happy jingle.
void PlayFanfare(SubForm& form);
// What select does before an announcement is ready.
enum class EarlySelect { Ignored, Skips };
// Counts frame_, and from `readyFrame` on moves the next arrow. True when the player has acknowledged it.
bool RunAnnouncement(SubForm& form, int readyFrame, EarlySelect early = EarlySelect::Ignored);
void AnimateNextArrow();
// Begins the next stage of an animation, from its frame 0.
void EnterMode(SubForm& form, int mode);

// ---- Other windows. One is set up only after this update, so its subject can be filled in after the call ----

SubForm& Open(SubForm& form, int type);
// The same, keeping it in dialog_ for its answer.
SubForm& OpenChild(SubForm& form, int type);
// Asks a yes-or-no question, with the cursor on ANSWER_*. It is kept in dialog_. A question opens on yes only where
// yes gives up nothing that cannot be had again: money, a person, a show, knowledge or progress.
inline constexpr int ANSWER_NONE = -1;
inline constexpr int ANSWER_YES = 0;
inline constexpr int ANSWER_NO = 1;
void Ask(SubForm& form, const String& question, int dialogId = -1, int preselected = ANSWER_NO);
// The child that has just closed, or null. The form forgets it.
Ref<SubForm> TakeChild(SubForm& form);
// Takes the child, and tells whether there was one and it answered yes.
bool TakeYes(SubForm& form);

// True if the station can pay. Otherwise they tell the player that it cannot.
bool RequireMoney(SubForm& form, std::int64_t price);
bool RequirePoints(SubForm& form, int points);
// The same, and they pay. `report` is the REPORT_* that the money is booked under.
bool PayMoney(SubForm& form, std::int64_t price, int report);
bool PayPoints(SubForm& form, int points);

// Opens the text entry; an empty entry is refused with the caption as the missing item. `entered` gets the entry
// without the spaces at its ends, and is not called if the player goes back or enters only spaces.
void AskText(SubForm& form, const String& caption, const String& text, int maxLength,
             std::function<void(SubForm&, const String&)> entered);
// The most characters that a station's name may have.
inline constexpr int STATION_NAME_LENGTH = 18;
void AskStationName(SubForm& form, const String& name, std::function<void(SubForm&, const String&)> entered);

// ---- Touches, for WindowType::touch. Both return false for a touch that was theirs ----

// The title bar's arrows turn page_ on a click, without pressing left or right. `effect` sends a spark off the arrow.
bool TouchPageArrows(SubForm& form, const TouchEvent& e, int pages, bool effect = false);
// The scroll bar of a grid, whose cursor moves by whole rows.
bool TouchGridScrollBar(SubForm& form, const TouchEvent& e);

}  // namespace quendrast::windows
