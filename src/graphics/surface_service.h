#pragma once

#include <functional>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "core/geometry/size.h"
#include "core/service.h"

namespace morvo {

class NullSurfaceService;

// The touch surface being drawn, as the drawing folder's pack sees it. The shell registers its own, which reads the
// surface of the moment; while none is being drawn, and without the shell, these fail as a null reference does.
class SurfaceService : public Service<SurfaceService, NullSurfaceService> {
public:
    virtual ~SurfaceService() = default;
    // Its size in game units.
    virtual Size GetGameSize() = 0;
    // Whether a touch is on its area of `id` and `value`.
    virtual bool IsTouched(int id, int value) = 0;
    // Registers an area for this frame, as the surface registers its own; `onTap` runs when a touch that went down on
    // an area of the same id ends on it.
    virtual void AddTapArea(int id, const Rect& area, int value, std::function<void()> onTap) = 0;
};

class NullSurfaceService : public SurfaceService {
public:
    Size GetGameSize() override { ThrowNullReference(); }
    bool IsTouched(int, int) override { ThrowNullReference(); }
    void AddTapArea(int, const Rect&, int, std::function<void()>) override { ThrowNullReference(); }
};

}  // namespace morvo
