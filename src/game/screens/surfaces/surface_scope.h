#pragma once

#include "game/base.h"
#include "graphics/scopes.h"
#include "shell/touch/surface_base.h"

namespace quendrast {

// Draws within a surface, at a scale and in a font; afterwards the context counts the whole screen's pixels again.
class [[nodiscard]] SurfaceScope {
public:
    SurfaceScope(Graphics& g, const SurfaceBase& surface, float scale, const Font& font) : g_(g), font_(g.GetFont()) {
        g.SetRenderRect(surface.x_, surface.y_, surface.width_, surface.height_);
        g.Scale(scale);
        g.SetFont(font);
    }
    SurfaceScope(const SurfaceScope&) = delete;
    SurfaceScope& operator=(const SurfaceScope&) = delete;
    ~SurfaceScope() {
        g_.SetFont(font_);
        g_.Scale(100);
        g_.ClearRenderRect();
    }

private:
    Graphics& g_;
    Font font_;
};

}  // namespace quendrast
