#pragma once

#include "game/base.h"

namespace quendrast {

// How MyFormBase::DrawWindow draws a window.
inline constexpr int WNDFLAG_LEFT_ARW = 1;
inline constexpr int WNDFLAG_RIGHT_ARW = 2;
inline constexpr int WNDFLAG_BOX = 4;  // with the inner box
inline constexpr int WNDFLAG_NONE_ARW = 8;
inline constexpr int WNDFLAG_NONE_RING = 16;
inline constexpr int WNDFLAG_HIDE = 32;  // only work out the geometry
inline constexpr int WNDFLAG_TITLE_RED = 64;

// Where it has put the content area below the title bar, and the inner box. A size counts both edges.
inline constexpr int WNDRET_TOP = 0;
inline constexpr int WNDRET_RIGHT = 1;
inline constexpr int WNDRET_BOTTOM = 2;
inline constexpr int WNDRET_LEFT = 3;
inline constexpr int WNDRET_WIDTH = 4;
inline constexpr int WNDRET_HEIGHT = 5;
inline constexpr int WNDRET_BOX_TOP = 6;
inline constexpr int WNDRET_BOX_RIGHT = 7;
inline constexpr int WNDRET_BOX_BOTTOM = 8;
inline constexpr int WNDRET_BOX_LEFT = 9;
inline constexpr int WNDRET_BOX_WIDTH = 10;
inline constexpr int WNDRET_BOX_HEIGHT = 11;
inline constexpr int WNDRET_BOX_END = 12;

using WindowFrame = FixedArray<int, WNDRET_BOX_END>;

}  // namespace quendrast
