#include "shell/touch/touch_component.h"

#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

constexpr int PRIORITY_HELD = -10;
constexpr int PRIORITY_MIN = 0;
constexpr int PRIORITY_NORMAL = 1;
constexpr int PRIORITY_MAX = 2;
constexpr int PRIORITY_TOP = 3;

}  // namespace

Ref<TouchComponent> TouchComponent::Clone() const {
    Ref<TouchComponent> copy = MakeRef<TouchComponent>(*this);
    if (option) copy->option = MakeRef<TouchOption>(*option);
    copy->hasCount = 0;
    return copy;
}

void TouchComponent::SetPaint(int drawnX, int drawnY) {
    paintX = drawnX;
    paintY = drawnY;
}

void TouchComponent::SetPaint(int drawnX, int drawnY, int frame) {
    SetPaint(drawnX, drawnY);
    paintFrame = frame;
}

// A priority cannot be denied, so the raw flags count.
int TouchComponent::GetPriority() const {
    const int flag = option ? option->flag : 0;
    if (flag & TouchOption::FLAG_TOP_PRIORITY) return PRIORITY_TOP;
    if (flag & TouchOption::FLAG_MAX_PRIORITY) return PRIORITY_MAX;
    if (flag & TouchOption::FLAG_MIN_PRIORITY) return PRIORITY_MIN;
    return hasCount >= 1 ? PRIORITY_HELD : PRIORITY_NORMAL;
}

bool TouchComponent::Contains(int localX, int localY) const {
    return SurfaceBase::CheckHitPointRect(localX, localY, x, y, width, height);
}

// Where overlapping areas share out their margins, the box may reach past what is left of the area to a neighbour.
bool TouchComponent::ContainsForMouse(int localX, int localY) const {
    const Rect& box = !mouseBox.IsEmpty() ? mouseBox : picture;
    if (!Contains(localX, localY)) return false;
    return box.IsEmpty() || SurfaceBase::CheckHitPointRect(localX, localY, box.X, box.Y, box.Width, box.Height);
}

void SortByPriority(Array<Ref<TouchComponent>>& areas) {
    std::stable_sort(areas.begin(), areas.end(),
                     [](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); });
}

}  // namespace morvo
