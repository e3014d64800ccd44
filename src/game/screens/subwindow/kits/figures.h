#pragma once

// The digits, icons and lettering of the windows about staff and programmes.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int GRAY = GUtil::COLOR_LIGHT_GRAY;
inline constexpr int PURE_BLACK = Rgb(0, 0, 0);
inline constexpr int PURE_BLUE = Rgb(0, 0, 255);
inline constexpr int PURE_RED = Rgb(255, 0, 0);
inline constexpr int COST_ORANGE = Rgb(255, 101, 53);

// Black for a price that the station can pay.
int GetPriceColor(std::int64_t price, int tooDear = RED);
int GetRowInk(bool selected);

// ---- Numbers on a RESNUM_* sheet. They return the x at which they start ----

float DrawDigits(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor);
// After a plus sign.
float DrawGain(Graphics& g, int sheet, std::int64_t value, float x, float y, int anchor);
// The sheet of a programme parameter's value.
int GetParamSheet(int param);
// The sheet of a price in research points, by whether the station has them.
int GetPointPriceSheet(int points);
// The sheet of a status that has risen, fallen or stayed.
int GetChangeSheet(int change);

// ---- Icons and people ----

void DrawIcon(Graphics& g, int comSprite, float x, float y, int frame = 0, int anchor = LEFT_MIDDLE);
void DrawParamIcon(Graphics& g, int param, float x, float y, int anchor = LEFT_MIDDLE);
// Side by side, centred on (x, y).
void DrawIconAndLabel(Graphics& g, int comSprite, int frame, const String& text, int x, int y, int color);
// The word "Lv" that stands before a job level.
void DrawLevelWord(Graphics& g, float x, float y, int anchor);
// The head and shoulders of a list row.
void DrawPortrait(Graphics& g, int charaId, float x, float y);
// The frame in which a RESBODY_* pose ends.
int GetLastPoseFrame(int pose);
// The icon of a staff status, its name and its value, in a row whose icon stands 20 to the left of `nameX`.
void DrawStatusRow(Graphics& g, int status, int value, int nameX, int valueRight, int middle, int sheet = RESNUM_NUM7);

// Over a table of talents: their name, `indent` from the edge, a middle column and their fee.
void DrawTalentHeadings(Graphics& g, const Window& window, int indent, const String& middle);

// The button that closes a window at the end of its animation. A tap anywhere presses it.
void DrawAcknowledgement(Graphics& g, SubForm& form, const Window& window);

// ---- Lettering and washes ----

void DrawOutlinedLabel(Graphics& g, const String& text, float x, float y, int color, int anchor);
// In the current font, with an outline and a faint shadow.
void DrawHeadline(Graphics& g, const String& text, float x, float y, int color, int outline, int shadow, int anchor);
// The word for a theme in a boom, in a span that starts at x.
void DrawBoomWord(Graphics& g, float x, float y, float width, int anchor);
// Beside a booming theme's name the word stands just after it, so the name leaves it this much room.
float GetBoomWordRoom(const Graphics& g);
// The word just after a name that ends at `nameRight`.
void DrawBoomWordAfter(Graphics& g, float nameRight, float y);
// Whether a name and the word after it both keep their type in `room`. Where they do not, the word takes turns with
// the name in the name's place.
bool FitsBoomWordAfter(const Graphics& g, const String& name, float room);

// A booming theme's name from `x`, its middle on `y`, in `room`: the boom's word blinks after it on `boomTurn`, or
// takes turns with a name too long to leave it room. `drawName(width)` draws the name within that width, as its
// window draws its names, and returns how wide it came out.
template <typename DrawName>
void DrawBoomingName(Graphics& g, const String& name, float x, float y, float room, bool boomTurn, DrawName drawName) {
    if (FitsBoomWordAfter(g, name, room)) {
        const float width = drawName(room - GetBoomWordRoom(g));
        if (boomTurn) DrawBoomWordAfter(g, x + width, y);
    } else if (boomTurn) {
        DrawBoomWord(g, x, y, room, LEFT_MIDDLE);
    } else {
        drawName(room);
    }
}
// Covers an area with a colour, half transparently.
void Wash(Graphics& g, const Rect& area, int color = WHITE);
// The same for all of the screen below the top bar.
void WashScreen(Graphics& g, int color);

}  // namespace quendrast::windows
