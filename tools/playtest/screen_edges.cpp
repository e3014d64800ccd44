/*
 * Works between two pixel grids, the painted screen's and the window's, to find letters that end
 * up too small and soft keys that the window cuts. A WindowPlacement links the two:
 * FindTextsTooSmallOnTheWindow takes texts forward to window pixels, while ShownPart takes the
 * window's edges back to painted pixels. ListDrawnSoftKeys reports boxes in painted pixels, so
 * FindSoftKeysPastTheEdge needs its shown part in painted pixels too.
 */
#include "playtest/screen_edges.h"

#include <algorithm>
#include <cmath>

#include "game/screens/surfaces/game_pad.h"
#include "shell/canvas.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

int Whole(float value) { return static_cast<int>(std::lround(value)); }

// Rounds the two edges and subtracts, instead of rounding the width, so that boxes sharing an edge
// still share it after scaling. At scale 1.5 a box at 1 with width 1 runs from 2 to 3 and is 1
// wide; rounding its width of 1.5 would give 2 and overlap the next box.
ClipRect OnWindow(const ClipRect& box, const WindowPlacement& placement) {
    const int left = Whole(placement.left + box.left * placement.scaleX);
    const int top = Whole(placement.top + box.top * placement.scaleY);
    return {left, top, Whole(placement.left + (box.left + box.width) * placement.scaleX) - left,
            Whole(placement.top + (box.top + box.height) * placement.scaleY) - top};
}

// The text as the window shows it, in the window's pixels.
DrawnText OnWindow(DrawnText text, const WindowPlacement& placement) {
    text.x = placement.left + text.x * placement.scaleX;
    text.y = placement.top + text.y * placement.scaleY;
    text.width *= placement.scaleX;
    text.height *= placement.scaleY;
    text.letterHeight *= placement.scaleY;
    text.clip = OnWindow(text.clip, placement);
    if (text.ink.width > 0 && text.ink.height > 0) text.ink = OnWindow(text.ink, placement);
    return text;
}

// Shared edges count as inside, so a key flush with the edge of the shown part isn't reported.
bool Inside(const ClipRect& inner, const ClipRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The label that the pad shows on a key, as `GamePad` picks it: the site key is the left one, and the key in the
// middle stands for the third or else the fourth.
std::u16string LabelOf(int id) {
    const morvo::Canvas& canvas = morvo::Canvas::GetInstance();
    // Ids other than the two below go to the canvas unchanged, as soft key numbers.
    int soft = id;
    if (id == GamePad::ID_WEB) soft = morvo::SOFT_KEY_1;
    if (id == GamePad::ID_SOFTM) soft = canvas.GetSoftLabel(morvo::SOFT_KEY_3) ? morvo::SOFT_KEY_3 : morvo::SOFT_KEY_4;
    const morvo::Canvas::SoftLabel label = canvas.GetSoftLabel(soft);
    return label ? morvo::Language::TranslateSoftLabel(*label) : std::u16string();
}

// The keys that show a label of the current screen's.
bool IsSoftKey(int id) { return id <= GamePad::ID_SOFTM || id == GamePad::ID_WEB; }

}  // namespace

// The painted size is taken as at least 1, which avoids a division by zero. The origin keeps its
// default of 0, 0; a screen painted 240 wide on a window 720 wide gets a scaleX of 3.
WindowPlacement PlaceOnWindow(const morvo::host::Screen& screen) {
    return {
        .scaleX = static_cast<float>(screen.GetNativeWidth()) / static_cast<float>(std::max(screen.GetWidth(), 1)),
        .scaleY = static_cast<float>(screen.GetNativeHeight()) / static_cast<float>(std::max(screen.GetHeight(), 1)),
        .windowWidth = screen.GetNativeWidth(),
        .windowHeight = screen.GetNativeHeight()};
}

// Inverts the placement for the window's edges and clamps the result to the painted screen. With
// scale 2, left -40, a window 400 wide and a screen 240 wide, the shown part runs from 20 to 220.
// Where window and screen don't overlap, the size becomes 0 instead of negative. Both scales are
// divisors, so neither may be 0.
ClipRect ShownPart(const WindowPlacement& placement, int screenWidth, int screenHeight) {
    const auto painted = [](float windowPixel, float origin, float scale) { return (windowPixel - origin) / scale; };
    const int left = std::max(0, Whole(painted(0, placement.left, placement.scaleX)));
    const int top = std::max(0, Whole(painted(0, placement.top, placement.scaleY)));
    const int right = std::min(
        screenWidth, Whole(painted(static_cast<float>(placement.windowWidth), placement.left, placement.scaleX)));
    const int bottom = std::min(
        screenHeight, Whole(painted(static_cast<float>(placement.windowHeight), placement.top, placement.scaleY)));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

std::vector<TextFault> FindTextsTooSmallOnTheWindow(const std::vector<DrawnText>& texts,
                                                    const WindowPlacement& placement) {
    // Scaled copies are judged, so the caller's texts stay in painted pixels: letters painted 10
    // high at a scaleY of 0.5 count as 5.
    std::vector<DrawnText> shown;
    shown.reserve(texts.size());
    for (const DrawnText& text : texts) shown.push_back(OnWindow(text, placement));
    return FindSmallTexts(shown);
}

std::vector<DrawnSoftKey> ListDrawnSoftKeys() {
    const GamePad& pad = GamePad::GetInstance();
    const float scale = pad.scaleRatio_ / 100;
    std::vector<DrawnSoftKey> keys;
    for (int i = 0; i < pad.GetComponentLength(); i++) {
        const Ref<TouchComponent> area = pad.GetComponent(i);
        // Null components, keys without a screen label and keys with an empty picture are passed
        // over. A soft key whose label is empty is still listed.
        if (!area || !IsSoftKey(area->id) || area->picture.Width <= 0 || area->picture.Height <= 0) continue;
        const Rect& picture = area->picture;
        const int left = Whole(static_cast<float>(pad.x_) + static_cast<float>(picture.X) * scale);
        const int top = Whole(static_cast<float>(pad.y_) + static_cast<float>(picture.Y) * scale);
        keys.push_back({LabelOf(area->id),
                        {left, top, Whole(static_cast<float>(pad.x_) + (picture.X + picture.Width) * scale) - left,
                         Whole(static_cast<float>(pad.y_) + (picture.Y + picture.Height) * scale) - top}});
    }
    return keys;
}

std::vector<TextFault> FindSoftKeysPastTheEdge(const std::vector<DrawnSoftKey>& keys, const ClipRect& shown) {
    std::vector<TextFault> faults;
    for (const DrawnSoftKey& key : keys) {
        if (Inside(key.box, shown)) continue;
        // The fault carries the key's box as its ink and the shown part as its clip, so comparing
        // the two tells which side is cut and by how much.
        const DrawnText text{.text = key.label,
                             .x = static_cast<float>(key.box.left),
                             .y = static_cast<float>(key.box.top),
                             .width = static_cast<float>(key.box.width),
                             .height = static_cast<float>(key.box.height),
                             .clip = shown,
                             .ink = key.box};
        faults.push_back({.kind = TextFault::Kind::KeyCut, .text = text, .byScreen = true});
    }
    return faults;
}

}  // namespace quendrast::playtest
