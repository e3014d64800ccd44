#pragma once

#include "game/base.h"
#include "graphics/graphics.h"

// The anchors that the drawing kit places things by.
namespace quendrast::anchors {

inline constexpr int TOP_LEFT = Graphics::ANCHOR_DEFAULT;
inline constexpr int TOP_CENTER = Graphics::ANCHOR_CENTER;
inline constexpr int TOP_RIGHT = Graphics::ANCHOR_RIGHT;
inline constexpr int MIDDLE_LEFT = Graphics::ANCHOR_MIDDLE;
inline constexpr int CENTERED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
inline constexpr int MIDDLE_RIGHT = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;

}  // namespace quendrast::anchors
