/*
 * Holds the clips that drawing obeys and brings the device in line with them when something is
 * drawn. Setting the clip rectangle transforms it to device pixels, stores it and drops the render
 * cache; the next draw that misses the cache reaches UpdateGLClip, which flushes the meshes
 * collected under the old clip before the new one takes effect. The screen then clips by scissor,
 * an off-screen image by its stencil. A figure clip also lives in the stencil: it is drawn between
 * SetFigureClipBegin and SetFigureClipEnd and holds until ClearFigureClip.
 */
#include <cmath>
#include <limits>

#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/material.h"
#include "graphics/mesh_manager.h"
#include "graphics/offscreen.h"
#include "host/screen.h"

namespace morvo {
namespace {

std::optional<host::ClipRect> ToScissor(const std::optional<Rectangle>& clip) {
    if (!clip) return std::nullopt;
    return host::ClipRect{clip->left, clip->top, std::max(clip->Width(), 0), std::max(clip->Height(), 0)};
}

}  // namespace

// The clip rectangle

void Graphics::_setClip(float x, float y, float w, float h) {
    // The answer is not used: a clip set while clipping is off is kept for when it is turned on.
    CheckClip();
    auto toPixel = [](float value) { return ToInt(value + 0.01f); };
    clipRect_ = {x, y, w, h};
    // The edges are made whole, not the size: x = 9.995 and w = 20 give 10 and 30.
    clipRegion_ = {toPixel(x), toPixel(y), toPixel(x + w), toPixel(y + h)};
    ResetRenderCache();
}

bool Graphics::CheckClip() const {
    // Shared by all contexts, so the message appears at most once in a run.
    static bool warned = false;
    if (!clipEnable_ && !std::exchange(warned, true) && Config::PRINT) Log::Info(u"クリップが無効です");
    return clipEnable_;
}

void Graphics::SetClip(float x, float y, float w, float h) {
    RenderMatrixScope bracket(*this, x, y);
    const RectangleF area = GetTransRect(x, y, w, h);
    _setClip(area.left, area.top, area.Width(), area.Height());
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
    if (push) PushClip();
    RenderMatrixScope bracket(*this, x, y);
    const RectangleF area = GetTransRect(x, y, width, height);
    // Intersects in device pixels. A clip from 0 to 100 and a request from 80 to 150 leave 80 to
    // 100; one from 120 to 150 gives right - left = -20, which becomes an empty clip.
    const float left = std::max(area.left, clipRect_.x);
    const float top = std::max(area.top, clipRect_.y);
    const float right = std::min(area.right, clipRect_.x + clipRect_.width);
    const float bottom = std::min(area.bottom, clipRect_.y + clipRect_.height);
    _setClip(left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f));
}

void Graphics::ClearClip() { _setClip(renderRect_.left, renderRect_.top, renderRect_.Width(), renderRect_.Height()); }

void Graphics::PushClip() { clipStack_.Push(clipRect_); }

void Graphics::PushClip(float x, float y, float w, float h) {
    PushClip();
    SetClip(x, y, w, h);
}

void Graphics::PopClip() {
    // The stack holds device pixels, so the clip returns as it was even if the matrix has changed
    // since.
    if (const auto clip = clipStack_.Pop()) _setClip(clip->x, clip->y, clip->width, clip->height);
}

// On a screen with bars at its sides, the answer is relative to the area between them.
Rect Graphics::GetClip() const {
    const host::Screen& screen = host::Get().GetScreen();
    Box clip = clipRect_;
    // On a screen 1920 wide with a canvas of 1440, the bar takes 240, so a clip at 300 is reported
    // as 60.
    if (ApplicationService::Get().IsScreenLimited())
        clip.x -= (screen.GetWidth() - CanvasService::Get().GetWidth()) * 0.5f;
    if (Config::Platform() == Platforms::x86 && CanvasService::Get().GetDesktopAreaHeight() < screen.GetHeight()) {
        clip.y -= (screen.GetHeight() - CanvasService::Get().GetHeight()) * 0.5f;
    }
    return Rect(ToInt(clip.x), ToInt(clip.y), ToInt(clip.width), ToInt(clip.height));
}

RectF Graphics::GetRenderRect() const { return RectF(clipRect_.x, clipRect_.y, clipRect_.width, clipRect_.height); }

bool Graphics::SetClipEnable(bool enable) {
    clipEnable_ = enable;
    ResetRenderCache();
    return true;
}

void Graphics::PushClipEnable() { clipEnableStack_.Push(clipEnable_); }

bool Graphics::PushClipEnable(bool enable) {
    PushClipEnable();
    return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
    if (const auto enable = clipEnableStack_.Pop()) SetClipEnable(*enable);
}

// Image clip and culling

void Graphics::SetImageClip(float x, float y, float width, float height) { imageClip_ = {x, y, width, height}; }

void Graphics::ClearImageClip() {
    // NaN in place of a rectangle means no image clip; the four are set together, so GetImageClip
    // tests x alone.
    constexpr float OPEN = std::numeric_limits<float>::quiet_NaN();
    SetImageClip(OPEN, OPEN, OPEN, OPEN);
}

void Graphics::PushImageClip() { imageClipStack_.Push(imageClip_); }

void Graphics::PushImageClip(float x, float y, float width, float height) {
    PushImageClip();
    SetImageClip(x, y, width, height);
}

void Graphics::PopImageClip() { imageClip_ = imageClipStack_.Pop().value_or(imageClip_); }

std::optional<RectF> Graphics::GetImageClip() const {
    if (std::isnan(imageClip_.x)) return std::nullopt;
    return RectF(imageClip_.x, imageClip_.y, imageClip_.width, imageClip_.height);
}

void Graphics::SetCulling(float x, float y, float width, float height) { culling_ = RectF(x, y, width, height); }

void Graphics::PushCulling() { cullingStack_.Push(culling_); }

void Graphics::PushCulling(float x, float y, float width, float height) {
    PushCulling();
    SetCulling(x, y, width, height);
}

void Graphics::PopCulling() {
    if (const auto culling = cullingStack_.Pop()) culling_ = *culling;
}

// The device follows the clip only when something is drawn, so a clip that is merely set costs nothing.

void Graphics::UpdateGLClip() {
    // During a figure clip the stencil belongs to that figure, and an unchanged clip needs no
    // flush.
    if (!clipEnable_ || useFigureClip_ || setFigureClip_ || clipRegionGL_ == clipRegion_) return;
    if (!isGUI_ && !offscreen_) return;
    FlushPending();
    if (offscreen_) {
        GLClear(true, false, true);
        WriteClipStencil(clipRegion_);
    }
    // Stored last: the flush still reads the old region, and the stencil clear resets it.
    clipRegionGL_ = clipRegion_;
}

// The screen changes its clip many times a frame, and a scissor costs nothing where a stencil must be filled.
void Graphics::ApplyClip(host::DrawCall& call) const {
    if (!isGUI_ || useFigureClip_ || call.state.stencil != host::StencilMode::Inside) return;
    call.state.stencil = host::StencilMode::Off;
    call.scissor = ToScissor(clipRegionGL_);
}

void Graphics::WriteClipStencil(const Rectangle& clip) {
    // Keeps UpdateGLClip from starting over while the rectangle is drawn into the stencil.
    ScopedValue writing(setFigureClip_, true);
    ScopedValue adding(isFigureClipMask_, false);
    ScopedValue unforced(renderForceMaterial_, nullptr);
    FillClipRect(clip.left, clip.top, std::max(clip.Width(), 0), std::max(clip.Height(), 0));
    // Must happen inside the scopes above, because the meshes are drawn under these flags.
    FlushPending();
}

// Meshes that were collected under the old clip must be drawn before it changes. The caller asked for no
// flush, so the depth that it has set stays in force.
void Graphics::FlushPending() {
    MeshManager& meshes = GetMeshManager();
    // Sets the value to itself in order to have it restored after the flush.
    ScopedValue depth(meshes.CurrentDepth, meshes.CurrentDepth);
    ScopedValue depthLayer(meshes.CurrentDepthLayer, meshes.CurrentDepthLayer);
    offscreen_ ? offscreen_->Flush() : FlushGLRender(true);
    ResetRenderCache();
}

void Graphics::SetFigureClipBegin(bool clear) {
    if (!CheckClip()) return;
    FlushPending();
    setFigureClip_ = true;
    isFigureClipMask_ = false;
    GLClear(true, false, true);
    // Without clear, the figure starts from the current clip rectangle; with it, from an empty
    // stencil.
    if (!clear) WriteClipStencil(clipRegion_);
}

void Graphics::SetFigureClipMode(bool clip) {
    if (!CheckClip()) return;
    FlushPending();  // meshes are sorted by material, but holes and areas must keep their order
    isFigureClipMask_ = !clip;
}

void Graphics::SetFigureClipEnd() {
    if (!CheckClip()) return;
    // The last shapes must reach the stencil while setFigureClip_ is still on.
    FlushPending();
    setFigureClip_ = isFigureClipMask_ = false;
    useFigureClip_ = true;
}

void Graphics::ClearFigureClip() {
    if (!CheckClip()) return;
    FlushPending();
    useFigureClip_ = false;
    // The stencil held the figure, so the next draw must set the rectangle anew.
    clipRegionGL_.reset();
}

// The GUI group

void Graphics::InitGUIGroup() { guiGroupRect_.reset(); }

void Graphics::EndGUIGroup() { guiGroupRect_.reset(); }

void Graphics::UpdateGUIGroup() {
    // While a figure clip is drawn or in use, the group keeps the rectangle from before.
    if (!useFigureClip_ && !setFigureClip_) guiGroupRect_ = clipRegion_;
}

std::optional<host::ClipRect> Graphics::GetGUIScissor() { return ToScissor(guiGroupRect_); }

}  // namespace morvo
