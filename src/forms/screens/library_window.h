#pragma once

#include "graphics/graphics.h"

// The look that the framework's own screens share.
namespace morvo::library_window {

inline constexpr int MARGIN = 8;  // of the frame around a window
inline constexpr int TITLE_H = 21;
inline constexpr int BUTTON_LABEL_H = 16;
inline constexpr int BUTTON_GAP = 6;
inline constexpr int LINE_SPACE = 6;
inline constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

inline constexpr int FRAME_WINDOW = 0, FRAME_BUTTON = 1, FRAME_SELECTED_BUTTON = 2, FRAME_MARKED_BUTTON = 3;
inline constexpr int LAYER_TITLE_BAR = 9;

inline constexpr int SHADE_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 192);
inline constexpr int LIGHT_SHADE_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 128);
inline constexpr int TITLE_COLOR = Graphics::GetColorOfRGB(250, 250, 225);
inline constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(44, 21, 10);
inline constexpr int SELECTED_COLOR = Graphics::GetColorOfRGB(48, 181, 236);

// The frame, the title bar and the title.
void DrawWindow(Graphics& g, const Rect& window, const String& title);
void DrawButton(Graphics& g, const String& label, int x, int y, int width, bool selected);
// Lets a touch near the button select `index`.
void AddButtonTouch(Graphics& g, int touchId, int x, int y, int width, int index);
// Side by side around the place of a single button, `centredX`. Only a choice of several gets touch areas.
void DrawButtonRow(Graphics& g, const Array<String>& labels, int centredX, int y, int width, int selected, int touchId);

}  // namespace morvo::library_window
