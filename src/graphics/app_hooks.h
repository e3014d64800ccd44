#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

// What the folders below the shell need of the running application. The application fills these
// in when it becomes the current one; until then, and without one, the plain defaults apply.
struct AppHooks {
    static AppHooks& Get();

    // Screen pixels for 100 logical ones.
    std::function<float()> getScaleRatio = [] { return 100.0f; };
    // The rendering resolution in percent of the device's.
    std::function<float()> getResolutionScaleRatio = [] { return 100.0f; };
    // Updates so far. Any thread.
    std::function<int()> getTotalFrames = [] { return 0; };
};

}  // namespace morvo
