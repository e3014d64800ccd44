#pragma once

// The game's own window art, redrawn for the device's panels: the same pictures, colours and sizes, so that a panel
// reads as one of the game's windows. Measures are the game's pixels, which the screen shows `scale` times as large.

#include <imgui.h>

#include <algorithm>

namespace morvo::desktop::look {

// The colours of the game's palette that its windows are made of.
inline constexpr ImU32 FRAME_OUTLINE = IM_COL32(0, 51, 76, 255);
inline constexpr ImU32 TEAL0 = IM_COL32(14, 59, 71, 255);
inline constexpr ImU32 TEAL1 = IM_COL32(23, 107, 115, 255);
inline constexpr ImU32 TEAL2 = IM_COL32(42, 165, 160, 255);
inline constexpr ImU32 TEAL3 = IM_COL32(134, 224, 207, 255);
inline constexpr ImU32 CREAM0 = IM_COL32(138, 106, 76, 255);
inline constexpr ImU32 CREAM1 = IM_COL32(217, 189, 143, 255);
inline constexpr ImU32 CREAM2 = IM_COL32(245, 228, 191, 255);
inline constexpr ImU32 CREAM3 = IM_COL32(255, 248, 228, 255);
inline constexpr ImU32 RED1 = IM_COL32(184, 49, 63, 255);
inline constexpr ImU32 RED2 = IM_COL32(238, 90, 80, 255);
inline constexpr ImU32 RED3 = IM_COL32(255, 154, 128, 255);
inline constexpr ImU32 ORANGE3 = IM_COL32(255, 198, 115, 255);
inline constexpr ImU32 YELLOW3 = IM_COL32(255, 242, 154, 255);
inline constexpr ImU32 WHITE = IM_COL32(255, 255, 255, 255);
inline constexpr ImU32 GREY2 = IM_COL32(211, 218, 227, 255);
inline constexpr ImU32 INK0 = IM_COL32(27, 22, 40, 255);

// The texts of the game's windows.
inline constexpr ImU32 TITLE_TEXT = IM_COL32(245, 255, 241, 255);
inline constexpr ImU32 BODY_TEXT = IM_COL32(44, 21, 10, 255);

// The game's logical screen is this many of its pixels on its shorter side, and its text this tall.
inline constexpr float GAME_SIDE = 240;
inline constexpr float GAME_TEXT_HEIGHT = 12;

inline constexpr float TITLE_BAR_HEIGHT = 17;  // with its coral rule, below its outline
inline constexpr float FRAME_SIDE = 3;         // the body's rim, left, right and below
inline constexpr float HIGHLIGHT_HEIGHT = 18;  // what the chosen command sits on
inline constexpr float GLOVE_WIDTH = 14;
inline constexpr float GLOVE_HEIGHT = 9;

// How many screen pixels one of the game's pixels takes on a screen of this size.
inline float ScaleOf(ImVec2 display) { return std::min(display.x, display.y) / GAME_SIDE; }

// Draws on a list in the game's pixels, from an origin in screen pixels.
class Painter {
public:
    Painter(ImDrawList& list, ImVec2 origin, float scale) : list_(list), origin_(origin), scale_(scale) {}

    float GetScale() const { return scale_; }

    // Rectangles whose corners are cut round to this radius, as the game's art rounds them.
    void Fill(float x, float y, float w, float h, ImU32 color, float round = 0);
    void FillTop(float x, float y, float w, float h, ImU32 color, float round);
    void FillBottom(float x, float y, float w, float h, ImU32 color, float round);
    void FillFromTopToBottom(float x, float y, float w, float h, ImU32 top, ImU32 bottom);

    // A window of the game, `width` wide inside its outline and `height` tall with its title bar.
    // A title of more than one line needs a taller bar, by that many units.
    void Window(float width, float height, float tallerBar = 0);
    // The white sheet that holds a window's text.
    void Sheet(float x, float y, float w, float h);
    // The yellow plate that the chosen command sits on.
    void Highlight(float x, float y, float w);
    // A cream button of the game's own.
    void Plate(float x, float y, float w, float h);
    // A notice across the screen.
    void Notice(float w, float h);
    // The pointing glove of the game's commands, its fingertip at (x, y), pointing to the left.
    void Glove(float x, float y);

private:
    enum class Corners { ALL, TOP, BOTTOM };
    void FillRounded(float x, float y, float w, float h, ImU32 color, float round, Corners corners);
    void Span(float x, float y, float w, float h, ImU32 color);

    ImDrawList& list_;
    ImVec2 origin_;
    float scale_;
};

}  // namespace morvo::desktop::look
