#pragma once

namespace morvo::host {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The surface that the application paints. Sizes are in pixels and change only between frames.
class Screen {
public:
    virtual ~Screen() = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual float GetDpi() const = 0;

    // From the next frame on, paints at this size and stretches the picture over the window.
    virtual void SetResolution(int width, int height) = 0;

    // The size before any `SetResolution`.
    virtual int GetNativeWidth() const = 0;
    virtual int GetNativeHeight() const = 0;

    // `Portrait` or `LandscapeLeft`, by the shape of the window.
    virtual Orientation GetOrientation() const = 0;

    // A desktop window keeps the shape that the player gave it, so these are only remembered.
    virtual void SetOrientation(Orientation orientation) = 0;
    virtual bool IsAutoRotationAllowed() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;

    virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace morvo::host
