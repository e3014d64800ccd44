#pragma once

#include "core/base.h"

namespace morvo {

// The framework's logo, which desktop-store builds show for three seconds before the application draws.
class SplashScreen {
public:
    static Ref<SplashScreen> Start();
    void Draw();
    bool IsDisposed() const { return disposed_; }

private:
    std::int64_t beginTime_ = 0;
    int bkTargetFrameRate_ = 0;
    bool disposed_ = false;
};

}  // namespace morvo
