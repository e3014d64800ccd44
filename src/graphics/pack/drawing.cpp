/*
 * Draws a pack's animations by number, in two families. The DrawSeb functions draw at whatever
 * depth the Graphics already has, while the RenderSeb functions set the depth first and then go
 * through DrawSeb. Overloads without a frame use the animation's current one. The anchored
 * variants end in DrawSeb too, with a temporary offset on the animation that lasts for just that
 * draw.
 */
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"

namespace morvo {
namespace {

// A group's depth is relative to the caller's: a group at 2 under a depth of 5 is drawn at 7.
// GetLast() is inclusive, and the depth of the last group stays set on g afterwards.
template <class DrawLayer>
void ForEachGroupLayer(Graphics& g, Seb& animation, float depth, int frame, DrawLayer draw) {
    for (const DepthInfo& group : animation.GetDepthInfo(frame, 1, 0)) {
        g.SetDepth(group.depth + depth);
        for (int layer = group.start; layer <= group.GetLast(); layer++) draw(layer);
    }
}

}  // namespace

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int id) {
    seb[id]->Draw(g, x, y, img, &CustomImages, Seb::ALL_LAYERS);
}

// Callers pass running counters here, so a large frame is wrapped and never read as a mirrored one.
void ResourceManager::DrawSeb(Graphics& g, float x, float y, int id, int frame, int layer) {
    Seb& animation = *seb[id];
    // With 5 frames, frame 13 draws frame 3. The check also keeps an animation without frames from
    // dividing by zero.
    if (animation.maxFrame_ > 0) animation.DrawFrame(g, x, y, img, &CustomImages, frame % animation.maxFrame_, layer);
}

// Unlike an animation's own anchors, an axis without an anchor bit is aligned too.
PointF ResourceManager::GetSebAnchorPosition(float x, float y, int id, int frame, int anchor) const {
    // Subtracting the box's corner cancels where the artwork lies around its own origin: for x 0
    // and a box.X of -8, alignment starts from 8.
    const Rect box = seb[id]->GetBRect(frame);
    return Graphics::GetAnchorPositionF(x - box.X, y - box.Y, box.Width, box.Height, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int id, int anchor) {
    seb[id]->PushThisFrameRender();
    DrawSebAnchor(g, x, y, id, seb[id]->GetCurFrame(), anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int id, int frame, int anchor) {
    DrawSebAnchor(g, x, y, id, frame, Seb::ALL_LAYERS, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int id, int frame, int layer, int anchor) {
    Seb& animation = *seb[id];
    if (animation.maxFrame_ == 0) return;
    // Measured at the origin because DrawSeb adds x and y itself. The frame is wrapped here as
    // DrawSeb wraps it, so the box belongs to the frame drawn.
    const PointF offset = GetSebAnchorPosition(0, 0, id, frame % animation.maxFrame_, anchor);
    animation.SetOffset(offset.X, offset.Y);
    // The animation is shared by all who draw this id, so the offset must go even when drawing
    // throws.
    ScopeExit clear([&] { animation.ClearOffset(); });
    DrawSeb(g, x, y, id, frame, layer);
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int id) {
    RenderSeb(g, x, y, depth, id, seb[id]->GetCurFrame());
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int id, int frame) {
    ForEachGroupLayer(g, *seb[id], depth, frame, [&](int layer) { DrawSeb(g, x, y, id, frame, layer); });
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int id, int frame, int layer) {
    g.SetDepth(depth);
    DrawSeb(g, x, y, id, frame, layer);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int anchor) {
    RenderSebAnchor(g, x, y, depth, id, seb[id]->GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int frame, int anchor) {
    // Each layer is aligned by the box of the whole frame, which keeps the layers in place
    // relative to each other.
    ForEachGroupLayer(g, *seb[id], depth, frame, [&](int layer) { DrawSebAnchor(g, x, y, id, frame, layer, anchor); });
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int frame, int layer,
                                      int anchor) {
    g.SetDepth(depth);
    DrawSebAnchor(g, x, y, id, frame, layer, anchor);
}

}  // namespace morvo
