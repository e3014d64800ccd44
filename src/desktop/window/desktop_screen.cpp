/*
 * Chooses the part of a screen that the game is laid out in, and works out the painted size from
 * the window's. SetResolution and SetWindowSize leave a fitted size in nextSize_, where a later
 * one replaces it. TakeUpNewSize then moves it into size_, which is what GetSize reports.
 */
#include "desktop/window/desktop_screen.h"

#include <algorithm>

#include "core/base.h"

namespace morvo::desktop {
namespace {

// Shapes, as width to height.
constexpr Size UPRIGHT{3, 4};
constexpr Size LEAST_LANDSCAPE{4, 3};
constexpr Size WIDEST_LANDSCAPE{5, 2};

bool IsWiderThan(Size a, Size b) {
    return static_cast<long long>(a.width) * b.height > static_cast<long long>(a.height) * b.width;
}

// As high as the screen, in that shape, in the middle.
Area Middle(Size screen, Size shape) {
    const int width = std::max(static_cast<int>(static_cast<long long>(screen.height) * shape.width / shape.height), 1);
    return {(screen.width - width) / 2, 0, width, screen.height};
}

}  // namespace

Area FitLayout(Size screen) {
    if (IsWiderThan(screen, WIDEST_LANDSCAPE)) return Middle(screen, WIDEST_LANDSCAPE);
    // Both bounds are strict: 3 by 4 and 4 by 3 keep the whole screen, while 1000 by 1000 gets 750
    // by 1000 from left 125.
    if (IsWiderThan(screen, UPRIGHT) && IsWiderThan(LEAST_LANDSCAPE, screen)) return Middle(screen, UPRIGHT);
    return {0, 0, screen.width, screen.height};
}

host::Orientation DesktopScreen::GetOrientation() const {
    return GetWidth() > GetHeight() ? host::Orientation::LandscapeLeft : host::Orientation::Portrait;
}

void DesktopScreen::SetResolution(int width, int height) {
    const Size asked{std::max(width, 1), std::max(height, 1)};
    // The width alone sets the ratio: 960 asked on a window 1920 wide gives 0.5, so a later window
    // of 2560 by 1440 is painted at 1280 by 720.
    resolutionRatio_ = static_cast<float>(asked.width) / GetNativeWidth();
    nextSize_ = Fit(asked);
}

void DesktopScreen::SetWindowSize(Size size) {
    // InputState divides by the native size, so a side of zero must not get in here.
    if (size.width < 1 || size.height < 1) return;
    const auto scaled = [this](int side) { return std::max(ToInt(side * resolutionRatio_), 1); };
    native_ = size;
    nextSize_ = Fit(Size{scaled(size.width), scaled(size.height)});
}

Size DesktopScreen::Fit(Size size) const {
    const int longest = std::max(size.width, size.height);
    if (longest <= largestSide_) return size;
    const auto shrunk = [&](int side) {
        return std::max(static_cast<int>(static_cast<long long>(side) * largestSide_ / longest), 1);
    };
    return {shrunk(size.width), shrunk(size.height)};
}

bool DesktopScreen::TakeUpNewSize() {
    const auto next = std::exchange(nextSize_, std::nullopt);
    return next && size_.exchange(*next) != *next;
}

}  // namespace morvo::desktop
