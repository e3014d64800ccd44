#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullCanvasService;
class PaintTarget;
class ScreenRegion;

// What the folders below the shell ask of the canvas that the game is drawn on. The shell registers its own, which
// reads the canvas of the moment; without one, the device's whole screen, the plain back colour, a plain painting
// target, and no browser.
class CanvasService : public Service<CanvasService, NullCanvasService> {
public:
    virtual ~CanvasService() = default;
    // Its size in device pixels.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // The height of the area that a desktop screen gives the game, with bars above and below where it is shorter
    // than the screen.
    virtual int GetDesktopAreaHeight() = 0;
    // The colour shown behind the screens, 0xAARRGGBB.
    virtual int GetBackColor() = 0;
    // The frames of the button glyphs that confirm and cancel, which the player may swap: by default the A and the B
    // button's.
    virtual int GetJoystickKeyOK() = 0;
    virtual int GetJoystickKeyCancel() = 0;
    // The style of the button glyphs, from 1 on; 0 for none.
    virtual int GetJoystickButtonType() = 0;
    // Whether a game controller is connected.
    virtual bool HasController() = 0;
    // What layers paint through: the canvas, else a plain target.
    virtual PaintTarget& GetPaintTarget() = 0;
    // Opens an http or https page, or a store link, in the device's browser, from any thread; false where none opened.
    virtual bool OpenBrowser(const String& url) = 0;

    // ---- What the device's services show over the screens
    // The first of the canvas's surfaces; null without one.
    virtual Ptr<ScreenRegion> GetFirstSurface() = 0;
    // Takes down the banner advert that the canvas shows.
    virtual void RemoveBanner() = 0;
};

class NullCanvasService : public CanvasService {
public:
    int GetWidth() override;
    int GetHeight() override;
    int GetDesktopAreaHeight() override;
    int GetBackColor() override { return 0; }
    int GetJoystickKeyOK() override { return 0; }
    int GetJoystickKeyCancel() override { return 1; }
    int GetJoystickButtonType() override { return 1; }
    bool HasController() override { return false; }
    PaintTarget& GetPaintTarget() override;
    bool OpenBrowser(const String&) override { return false; }
    Ptr<ScreenRegion> GetFirstSurface() override { return nullptr; }
    void RemoveBanner() override {}
};

}  // namespace morvo
