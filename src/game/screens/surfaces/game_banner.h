#pragma once

#include "core/jrandom.h"
#include "game/base.h"
#include "shell/touch/surface_base.h"

namespace morvo {
class Image;
class JarInflater;
}  // namespace morvo

namespace quendrast {

// The advertising strip below the pad, which shows the maker's own banners until the ad network has loaded one. With
// advertising off, as it is shipped, the strip lies below the screen and loads nothing.
class GameBanner : public SurfaceBase {
public:
    static GameBanner& GetInstance();
    static void Dispose();

    void Draw(Graphics& g) override;
    void OnTouchEvent(const TouchEvent& e) override;
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}

    bool Visible() const;
    // Changes to another banner; on a failure none is on show.
    void Load();
    void Unload();

private:
    static constexpr int NO_BANNER = -1;

    GameBanner();

    void UpdateAdvertising();
    Array<int> ListCandidates(const JarInflater& archive) const;

    Ref<Image> image_;
    int current_ = NO_BANNER;
    std::int64_t currentBeginTime_ = 0;
    std::int64_t showBeginTime_;
    JRandom random_;
    bool useAdmob_ = true;
};

}  // namespace quendrast
