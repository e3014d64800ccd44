#pragma once

// What the window shows of the painted screen: the size at which its letters reach the player's eye, and the soft keys
// that its edge cuts.

#include <vector>

#include "desktop/render/label_painter.h"
#include "host/screen.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

// How the painted screen stands in the window: each painted pixel covers `scaleX` by `scaleY` of the window's pixels,
// and the painted screen's top left corner lies at `left`, `top` of the window.
struct WindowPlacement {
    float scaleX = 1;
    float scaleY = 1;
    float left = 0;
    float top = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

// The painted screen stretched over the whole window.
WindowPlacement PlaceOnWindow(const morvo::host::Screen& screen);

// The part of the painted screen that the window shows, in painted pixels.
morvo::host::ClipRect ShownPart(const WindowPlacement& placement, int screenWidth, int screenHeight);

// Each text whose letters stand less high on the window than a player can read, whatever size it was painted at.
std::vector<TextFault> FindTextsTooSmallOnTheWindow(const std::vector<morvo::desktop::DrawnText>& texts,
                                                    const WindowPlacement& placement);

// A soft key of the pad as it was drawn in the last frame: its label as shown and the pixels of its picture on the
// painted screen.
struct DrawnSoftKey {
    std::u16string label;
    morvo::host::ClipRect box;
};

std::vector<DrawnSoftKey> ListDrawnSoftKeys();

// Each soft key that stands past the edge of the part shown, or that the edge cuts.
std::vector<TextFault> FindSoftKeysPastTheEdge(const std::vector<DrawnSoftKey>& keys,
                                               const morvo::host::ClipRect& shown);

}  // namespace quendrast::playtest
