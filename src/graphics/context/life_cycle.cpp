/*
 * Sets up, resets and tears down a drawing context for the screen, an image or an offscreen. The
 * constructors share Init, which takes the size from the target, or from the host's screen without
 * one. ResetRender brings modes, stacks and clips back to their defaults for a new paint, while
 * BeginState and EndState undo just the pushes made between them. A context made directly on an
 * image is listed in that image's contexts_, and LeaveImage flushes it and takes it off the list.
 */
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/mesh_manager.h"
#include "graphics/offscreen.h"
#include "graphics/text_service.h"
#include "host/screen.h"

namespace morvo {

Graphics::Graphics()
    : isGUI_(true), meshManList_{MakeRef<MeshManager>(*this, nullptr, true)}, text_(TextService::Get().MakePainter()) {
    Init(nullptr);
}

Graphics::Graphics(const Ref<Image>& target) : text_(TextService::Get().MakePainter()) {
    Init(target);
    meshManList_.Add(MakeRef<MeshManager>(*this, nullptr, true));
    // The image now knows this context by its address, so LeaveImage must remove it before the
    // context is gone.
    target->contexts_.push_back(this);
}

// Such a context is not added to the image's contexts_, so LeaveImage does nothing for it. Only a
// dynamic one remembers the offscreen itself.
Graphics::Graphics(Offscreen& offscreen, bool dynamic)
    : offscreen_(dynamic ? &offscreen : nullptr), text_(TextService::Get().MakePainter()) {
    Init(offscreen.GetImage());
    meshManList_.Add(MakeRef<MeshManager>(*this, &offscreen, dynamic));
}

Graphics::~Graphics() {
    if (current_ == this) current_ = nullptr;
    LeaveImage();
}

void Graphics::Init(const Ref<Image>& target) {
    // This must come before render_ changes, because LeaveImage flushes to, and signs off from,
    // the image that render_ still names.
    if (target != render_) LeaveImage();
    render_ = target;
    const host::Screen& screen = host::Get().GetScreen();
    width_ = target ? target->width_ : screen.GetWidth();
    height_ = target ? target->height_ : screen.GetHeight();
    renderRect_ = clipRegion_ = {0, 0, width_, height_};
    clipRect_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};

    SetImageExpand(DefaultImageExpand);
    ClearImageClip();
    linearFilter_ = true;
    ResetMatrices();
    SetRenderMode();
    ClearGravityPoints();
    text_->InitFont(DefaultUseFontTexture, scale_);
}

void Graphics::ResetRender() {
    ResetStacks();
    guiGroupRect_.reset();
    text_->ResetForPaint();
    fontScaleOffsetEnable_ = true;

    SetImageExpand(DefaultImageExpand);
    ClearImageClip();
    ClearCulling();
    ResetMatrices();
    // ClearRenderRect runs with clipping on; afterwards clipping stays on only for a GUI context.
    clipEnable_ = true;
    ClearRenderRect();
    clipEnable_ = isGUI_;
    clipRegionGL_.reset();
    setFigureClip_ = useFigureClip_ = isFigureClipMask_ = false;

    SetRenderMode();
    SetBlendMode(BLEND_NONE, 0);
    SetColor(BLACK);
    flipmode_ = FLIP_NONE;
    renderQueue_ = 0;
    meshId_ = 0;
    depthOffset_ = 0;
    cameraDepth_ = 0;
}

// The stacks are emptied without restoring what they saved, so the current values stay until
// ResetRender sets them.
void Graphics::ResetStacks() {
    renderModeStack_.Clear();
    blendModeStack_.Clear();
    originStack_.Clear();
    text_->ClearFonts();
    clipStack_.Clear();
    clipEnableStack_.Clear();
    renderQueueStack_.Clear();
    imageClipStack_.Clear();
    cullingStack_.Clear();
    imageExpandStack_.Clear();
    depthOffsetStack_.Clear();
    stackState_.Clear();
    ClearAutoTextLayouts();
    // A paint that failed inside a fill block must not spoil the following ones.
    beginFill_ = false;
    beginFillCount_ = 0;
}

void Graphics::Dispose(bool keep) {
    if (keep) return;
    // The pending drawing has to reach the image before the mesh managers are dropped below.
    LeaveImage();
    ResetRenderCache();
    meshManList_ = {nullptr};
    meshId_ = 0;
}

// A context on an offscreen also has render_ set, so the image's own list decides.
bool Graphics::IsImageContext() const { return render_ && std::ranges::count(render_->contexts_, this) > 0; }

// What was drawn still reaches the image.
void Graphics::LeaveImage() {
    if (!IsImageContext()) return;
    // The destructor comes through here, and an exception leaving it would end the program. A
    // failed flush is therefore noted, and the context is still taken off the list.
    try {
        if (host::IsInstalled()) FlushToImage();
    } catch (const std::exception& error) {
        Faults::Note(error);
    }
    std::erase(render_->contexts_, this);
}

// Only the depths of the stacks are recorded, not the values, so a value changed without a push is
// not brought back by EndState.
void Graphics::BeginState() {
    stackState_.Push({.Clip = clipStack_.Depth(),
                      .Font = text_->GetFontDepth(),
                      .RenderMode = renderModeStack_.Depth(),
                      .Matrix = static_cast<int>(localMatrixStack_.size()),
                      .BlendMode = blendModeStack_.Depth(),
                      .ClipEnable = clipEnableStack_.Depth(),
                      .Origin = originStack_.Depth(),
                      .RenderQueue = renderQueueStack_.Depth(),
                      .ImageClip = imageClipStack_.Depth(),
                      .Culling = cullingStack_.Depth(),
                      .ImageExpand = imageExpandStack_.Depth()});
}

void Graphics::EndState() {
    // Each loop uses the ordinary pop, which also restores the saved value. If two clips were
    // pushed at the mark and five are now, PopClip runs three times. A stack already below its
    // mark is left alone, and without a mark nothing happens.
    const auto mark = stackState_.Pop();
    if (!mark) return;
    while (clipStack_.Depth() > mark->Clip) PopClip();
    while (text_->GetFontDepth() > mark->Font) PopFont();
    while (renderModeStack_.Depth() > mark->RenderMode) PopRenderMode();
    while (std::ssize(localMatrixStack_) > mark->Matrix) PopMatrix();
    while (blendModeStack_.Depth() > mark->BlendMode) PopBlendMode();
    while (clipEnableStack_.Depth() > mark->ClipEnable) PopClipEnable();
    while (originStack_.Depth() > mark->Origin) PopOrigin();
    while (renderQueueStack_.Depth() > mark->RenderQueue) PopRenderQueue();
    while (imageClipStack_.Depth() > mark->ImageClip) PopImageClip();
    while (cullingStack_.Depth() > mark->Culling) PopCulling();
    while (imageExpandStack_.Depth() > mark->ImageExpand) PopImageExpand();
}

}  // namespace morvo
