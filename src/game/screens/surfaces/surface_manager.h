#pragma once

#include "game/base.h"
#include "shell/touch/surface_manager_base.h"

namespace quendrast {

class GameBanner;
class GamePad;
class GameView;

// Places the game's touch surfaces on the screen: the view as a column 240 units wide, the pad's keys below it and
// the banner below those. On a screen that leaves no room for the pad, the view takes all of it. Where the device
// gives the game an area narrower than its screen, they stand in the middle, with the pad's front on either side.
class SurfaceManager : public SurfaceManagerBase {
public:
    // Makes the surfaces and loads their pictures, once.
    static void Setup();
    // Lets go of the surfaces and their pictures; the next `Setup` makes them again.
    static void Dispose();

    void AdjustSurfaceLayout() override;
    void Draw(Graphics& g) override;
    void DrawComponents(Graphics& g) override;

    void UpdateAdMobView();
    // The pixels that stay free below the pad.
    static int GetSafeAreaBottom();

    // For debugging: the view is no taller than the application's viewport.
    void SetLayoutMode(bool enable) { layoutMode_ = enable; }
    bool IsLayoutMode() const { return layoutMode_; }

    static inline Ptr<SurfaceManager> instance_;
    static inline Ptr<GameView> view_;
    static inline Ptr<GamePad> gpad_;
    static inline Ptr<GameBanner> gban_;

private:
    static Rect FindLayoutArea();
    void PlaceView(int side, const Rect& column, int bottom) const;
    void DrawBesideLayout(Graphics& g) const;

    bool layoutMode_ = false;
    bool showSafeArea_ = false;
    Rect layout_;  // in screen pixels
};

}  // namespace quendrast
