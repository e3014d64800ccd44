/*
 * Keeps the current render mode, blend mode, image expansion, depth offset and render queue, each
 * with a stack that saves and restores it, next to helpers for colours and anchors. A push without
 * arguments saves the current value, and one with arguments saves first and then changes it.
 * Popping an empty stack leaves the value as it is. Render and blend modes are restored through
 * their setters, so that the render cache is reset again.
 */
#include "graphics/context/internals.h"
#include "graphics/mesh_manager.h"
#include "graphics/offscreen.h"

namespace morvo {
namespace {

constexpr float EDITOR_IMAGE_EXPAND = 0.2f;

// How far a box of this size starts before its anchor point.
template <class Number>
Number AnchorShift(Number size, int anchor, int centerBit, int endBit) {
    // The half is made whole even for floats, so a centred box stays on whole pixels if its anchor
    // is on one. The centre bit wins when both are set.
    if (anchor & centerBit) return static_cast<Number>(ToInt(size * 0.5));
    return anchor & endBit ? size : 0;
}

}  // namespace

// Colours and anchors

host::Color Graphics::ArgbToColor(int argb) {
    const ARGB parts = GetColorElements(argb);
    return {parts.R / 255.0f, parts.G / 255.0f, parts.B / 255.0f, parts.A / 255.0f};
}

int Graphics::ColorToArgb(const host::Color& color) {
    // Dividing by 255 and multiplying again can end just below the whole number; the small
    // addition keeps the channel from dropping by one.
    auto channel = [](float value) { return ToInt(value * 255 + 0.001f); };
    return GetColorOfRGB(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

Point Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
    // An anchor at x 200 with a width of 50 gives 150 for ANCHOR_RIGHT, 175 for ANCHOR_CENTER and
    // 200 otherwise.
    return Point(x - AnchorShift(width, anchor, ANCHOR_CENTER, ANCHOR_RIGHT),
                 y - AnchorShift(height, anchor, ANCHOR_MIDDLE, ANCHOR_BOTTOM));
}

PointF Graphics::GetAnchorPositionF(float x, float y, float width, float height, int anchor) {
    return PointF(x - AnchorShift(width, anchor, ANCHOR_CENTER, ANCHOR_RIGHT),
                  y - AnchorShift(height, anchor, ANCHOR_MIDDLE, ANCHOR_BOTTOM));
}

// Render and blend modes

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
    renderOperator_ = op;
    renderSrcRatio_ = srcRatio;
    // Callers that split 256 mean plain translucency, which takes one pass only.
    renderDstRatio_ = op == OP_ADD && srcRatio + dstRatio == 256 ? dstRatio - 1 : dstRatio;
    // This tests the adjusted ratio, so adding with 255 and 1 counts as replacing too, the 1
    // having become 0.
    renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && renderDstRatio_ == 0));
    ResetRenderCache();
}

// The adjusted ratios are saved. A split of 128 and 128 is stored as 128 and 127, whose sum of 255
// the setter does not adjust a second time.
void Graphics::PushRenderMode() { renderModeStack_.Push({renderOperator_, renderSrcRatio_, renderDstRatio_}); }

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
    PushRenderMode();
    SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
    if (const auto mode = renderModeStack_.Pop()) SetRenderMode(mode->op, mode->src, mode->dst);
}

void Graphics::SetBlendMode(int mode, int color) {
    // The check comes before any assignment, so a refused mode leaves the current one in place.
    if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException(Concat(u"No such blend mode: ", mode));
    blendMode_ = mode;
    blendRgba_ = color;
    blendColor_ = ArgbToColor(color);
    ResetRenderCache();
}

void Graphics::PushBlendMode() { blendModeStack_.Push({blendMode_, blendRgba_}); }

void Graphics::PushBlendMode(int mode, int color) {
    PushBlendMode();
    SetBlendMode(mode, color);
}

void Graphics::PopBlendMode() {
    if (const auto blend = blendModeStack_.Pop()) SetBlendMode(blend->mode, blend->color);
}

// Image expansion

void Graphics::SetImageExpand(float expand) {
    imageExpand_ = expand == DefaultImageExpand && Config::ENGINE_EDITOR ? EDITOR_IMAGE_EXPAND : expand;
}

void Graphics::PushImageExpand() { imageExpandStack_.Push(imageExpand_); }

void Graphics::PushImageExpand(float expand) {
    PushImageExpand();
    // The value is taken as given, without the editor's replacement for the default.
    imageExpand_ = expand;
}

void Graphics::PopImageExpand() { imageExpand_ = imageExpandStack_.Pop().value_or(imageExpand_); }

// Depth and queue

void Graphics::SetDepth(float depth) {
    GetMeshManager().SetDepth(ToInt(depthScale_ * (depthOffset_ + depth)));
    setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
    depthOffset_ = offset;
    // Setting a depth of 0 passes the new offset to the mesh manager at once.
    SetDepth(0);
}

void Graphics::PushDepthOffset() { depthOffsetStack_.Push(depthOffset_); }

void Graphics::PushDepthOffset(float offset) {
    PushDepthOffset();
    // Nested offsets add up, unlike in SetDepthOffset: pushing 2 and then 3 from 0 gives 5.
    depthOffset_ += offset;
    GetMeshManager().SetDepth(ToInt(depthScale_ * depthOffset_));
}

void Graphics::PopDepthOffset() { depthOffset_ = depthOffsetStack_.Pop().value_or(depthOffset_); }

int Graphics::GetDepthBits() const { return render_ ? Offscreen::GetDepthBits() : DepthBits; }

void Graphics::PushRenderQueue() { renderQueueStack_.Push(renderQueue_); }

void Graphics::PushRenderQueue(int queue) {
    PushRenderQueue();
    renderQueue_ = queue;
}

void Graphics::PopRenderQueue() { renderQueue_ = renderQueueStack_.Pop().value_or(renderQueue_); }

}  // namespace morvo
