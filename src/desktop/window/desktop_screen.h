#pragma once

#include <algorithm>
#include <atomic>
#include <optional>

#include "desktop/window/window.h"
#include "host/screen.h"

namespace morvo::desktop {

// A part of the screen, in pixels from its top left corner.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(float x, float y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    bool operator==(const Area&) const = default;
};

// Where the game lays itself out on a screen of this size: the whole screen where its shape suits one of the game's
// two layouts, and otherwise the middle, as tall as the screen, in the nearest shape in which the layout stands
// whole. The upright layout needs at least 4 high for 3 wide to hold its windows with the bars below them and its
// soft keys at their full height; a squarer screen shows it in the middle, between the game's backdrop. The landscape
// layout needs at least 4 wide for 3 high to keep its soft keys beside its bottom bar, and is given no more than 5
// wide for 2 high.
Area FitLayout(Size screen);

// The window as the application's screen. A new size waits until the frame loop takes it up between two frames.
// The painted size is never larger than the device's largest texture (`largestSide`): a wider window, across several
// monitors, shows the picture enlarged.
class DesktopScreen : public host::Screen {
public:
    DesktopScreen(Window& window, int largestSide)
        : window_(window),
          largestSide_(std::max(largestSide, 1)),
          native_(window.GetFirstSize()),
          size_(Fit(window.GetFirstSize())) {}

    int GetWidth() const override { return GetSize().width; }
    int GetHeight() const override { return GetSize().height; }
    int GetNativeWidth() const override { return GetNativeSize().width; }
    int GetNativeHeight() const override { return GetNativeSize().height; }
    Size GetSize() const { return size_; }
    Size GetNativeSize() const { return native_; }

    // The size that the window asks for now, which the game takes up at its next frame. What the device draws over
    // the game follows it at once, as the game may be held up by a panel that waits for an answer.
    Size GetComingSize() const { return nextSize_.value_or(size_); }

    // The part of the window, in its pixels, that the game lays itself out in; what lies beside it takes no press.
    Area GetNativeLayoutArea() const { return FitLayout(GetNativeSize()); }

    // A monitor is further from the eye than a phone, so its pixels count as those of a phone of medium density.
    float GetDpi() const override { return 160; }

    host::Orientation GetOrientation() const override;
    void SetOrientation(host::Orientation orientation) override { orientation_ = orientation; }
    bool IsAutoRotationAllowed() const override { return orientation_ == host::Orientation::AutoRotation; }
    void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    bool IsFullscreen() const override { return fullscreen_; }
    void SetKeepAwake(bool keepAwake) override { window_.SetKeepAwake(keepAwake); }
    void SetResolution(int width, int height) override;

    // The painted size keeps its ratio to the window's.
    void SetWindowSize(Size size);

    // Returns whether the size changed.
    bool TakeUpNewSize();

private:
    // The size in the same shape, made small enough for the device where it is not.
    Size Fit(Size size) const;

    Window& window_;
    int largestSide_;
    std::atomic<Size> native_;
    std::atomic<Size> size_;
    std::optional<Size> nextSize_;
    float resolutionRatio_ = 1;
    host::Orientation orientation_ = host::Orientation::AutoRotation;
    bool fullscreen_ = false;
};

}  // namespace morvo::desktop
