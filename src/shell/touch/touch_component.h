#pragma once

#include <limits>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "shell/touch/touch_option.h"

namespace morvo {

class SurfaceBase;
class ScreenWidget;

// A rectangle of a surface that takes touches. Areas are registered anew in every paint; two with the same key are
// the same area from frame to frame.
class TouchComponent {
public:
    static constexpr int NOT_PAINTED = std::numeric_limits<int>::max();

    static std::int64_t GetKey(int id, int value) {
        return static_cast<std::int64_t>(id) << 32 | static_cast<std::uint32_t>(value);
    }
    static int GetId(std::int64_t key) { return static_cast<int>(key >> 32); }
    static int GetValue(std::int64_t key) { return static_cast<int>(key); }

    // A copy with an option of its own.
    Ref<TouchComponent> Clone() const;
    void Init() { *this = {}; }
    // Records where the area's picture was drawn.
    void SetPaint(int drawnX, int drawnY);
    void SetPaint(int drawnX, int drawnY, int frame);

    std::int64_t GetKey() const { return GetKey(id, value); }
    bool Check(int bit) const { return option && option->Check(bit); }
    int GetPriority() const;
    bool Contains(int localX, int localY) const;
    // A mouse pointer is exact, so a press of it counts only where the area is drawn, and never beyond the area.
    bool ContainsForMouse(int localX, int localY) const;

    Ptr<SurfaceBase> surface_;
    int id = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int value = 0;
    Ref<TouchOption> option;
    int paintX = NOT_PAINTED;
    int paintY = NOT_PAINTED;
    int paintFrame = 0;
    // Where the area's own picture lies, in the units of the area; the rest of the area is the margin that it takes
    // around it. Null when the registering code does not tell.
    Rect picture = Rect::Null;
    // Whether the picture shows at a point of its box, in the units of the area, where it has see-through pixels; a
    // touch where it does not show is one on the margin. Called only for a touch; null where all of the box shows.
    using ShowsAtMethod = bool (*)(const TouchComponent& area, float x, float y);
    ShowsAtMethod pictureShowsAt = nullptr;
    // Where a mouse press counts, in the units of the area: the area without the margins that it takes for a finger.
    // Null when the registering code does not tell; then the picture counts, where it is known, else the whole area.
    Rect mouseBox = Rect::Null;
    // A finger's tap anywhere, which a mouse, being exact, never takes: the mouse goes on to what lies under it.
    bool fingerOnly = false;
    int hasCount = 0;  // an area that is held on to ranks below all others
    // The widget that was being drawn when the area was registered.
    std::weak_ptr<ScreenWidget> component;
};

// Lowest first; areas of one priority keep their order.
void SortByPriority(Array<Ref<TouchComponent>>& areas);

}  // namespace morvo
