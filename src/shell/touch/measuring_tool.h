#pragma once

#include <array>

#include "core/geometry/rect.h"
#include "core/vector.h"
#include "shell/input/host_input.h"

namespace morvo {

class Graphics;
class SurfaceBase;

// The editor's ruler. While Shift is held, the mouse draws and adjusts rectangles over a surface, which show their
// place and size in its logical pixels; the right button removes one.
class MeasuringTool {
public:
    void Update(SurfaceBase& surface);
    bool IsEmpty() const { return paintRects_.IsEmpty(); }
    // In the surface's own coordinates.
    void Draw(Graphics& g, SurfaceBase& surface) const;

private:
    using Corners = std::array<PointF, 2>;  // any two opposite ones
    struct Handle {
        int rect;
        int corner;  // clockwise from the top left

        bool operator==(const Handle&) const = default;
    };

    static Rect GetPaintRect(const Corners& points);
    static std::array<PointF, 4> GetPaintHandlePoint(const Corners& points);
    std::optional<Handle> GetSelectPaintPoint(PointF at) const;
    void Grab(PointF mouse, PointF inside);

    Vector<Corners> paintRects_;
    std::optional<int> currentPaintRect_;  // its second corner follows the mouse
    PressDetector left_;
    PressDetector right_;
};

}  // namespace morvo
