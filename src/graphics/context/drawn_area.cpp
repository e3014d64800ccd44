// The box that a part of a paint covered on the screen.
#include "graphics/context/internals.h"

namespace morvo {

void Graphics::BeginDrawnArea() {
    drawnArea_.reset();
    gathersDrawnArea_ = true;
}

Rectangle Graphics::EndDrawnArea() {
    gathersDrawnArea_ = false;
    const std::optional<RectangleF> area = std::exchange(drawnArea_, std::nullopt);
    if (!area) return {};
    // The pixels whose centres it covers.
    const auto from = [](float edge) { return ToInt(std::ceil(edge - 0.5f)); };
    const auto to = [](float edge) { return ToInt(std::floor(edge + 0.5f)); };
    return {from(area->left), from(area->top), to(area->right), to(area->bottom)};
}

// The corners are the device's: y counts upward from the bottom while the meshes are dynamic.
void Graphics::NoteDrawn(std::span<const host::Vertex> corners) {
    if (!gathersDrawnArea_ || !isGUI_ || corners.empty()) return;
    const float flipHeight = GetFlipHeight();
    RectangleF box{corners[0].x, flipHeight - corners[0].y, corners[0].x, flipHeight - corners[0].y};
    for (const host::Vertex& corner : corners) {
        const float y = flipHeight - corner.y;
        box.Set(std::min(box.left, corner.x), std::min(box.top, y), std::max(box.right, corner.x),
                std::max(box.bottom, y));
    }
    if (clipEnable_ && !useFigureClip_) {
        box.Set(std::max(box.left, static_cast<float>(clipRegion_.left)),
                std::max(box.top, static_cast<float>(clipRegion_.top)),
                std::min(box.right, static_cast<float>(clipRegion_.right)),
                std::min(box.bottom, static_cast<float>(clipRegion_.bottom)));
    }
    if (box.Width() <= 0 || box.Height() <= 0) return;
    if (!drawnArea_) {
        drawnArea_ = box;
        return;
    }
    drawnArea_->Set(std::min(drawnArea_->left, box.left), std::min(drawnArea_->top, box.top),
                    std::max(drawnArea_->right, box.right), std::max(drawnArea_->bottom, box.bottom));
}

}  // namespace morvo
