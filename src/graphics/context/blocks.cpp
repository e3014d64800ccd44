// When meshes are begun, ended and drawn: paints, immediate blocks and the flush of an image context.

#include "core/profiler.h"
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/mesh/blit.h"
#include "graphics/mesh_manager.h"

namespace morvo {
namespace {

template <class Action>
void ForEachManager(const Graphics& g, int meshId, Action action) {
    for (int id = 0; id < g.meshManList_.Size(); id++) {
        if (g.meshManList_[id] && (meshId == Graphics::ALL_MESHES || meshId == id)) action(*g.meshManList_[id]);
    }
}

bool HasTriangles(const Graphics& g) {
    return std::ranges::any_of(g.meshManList_, [](const auto& meshes) { return meshes && meshes->HasTriangles(); });
}

void RenderMeshes(const Graphics& g, const host::Matrix4& matrix) {
    ForEachManager(g, Graphics::ALL_MESHES, [&](MeshManager& meshes) {
        meshes.EndMesh();
        meshes.RenderMesh(matrix);
    });
}

}  // namespace

// Mesh managers

void Graphics::SetCurrentMeshManager(int id) {
    // Going from 2 slots to id 5 leaves 2 to 4 empty, which ForEachManager skips. Slot 0 must be
    // filled already, because new managers are made as its siblings.
    if (id >= meshManList_.Size()) meshManList_.Resize(id + 1);
    if (!meshManList_[id]) meshManList_[id] = meshManList_[0]->CreateSibling();
    meshId_ = id;
    // The cache points at builders of the manager that was current until now.
    ResetRenderCache();
}

void Graphics::BeginMeshes(int meshId) {
    ForEachManager(*this, meshId, [](MeshManager& meshes) { meshes.BeginMesh(); });
}

void Graphics::EndMeshes(int meshId) { EndEachMeshManager(meshId, &MeshManager::EndMesh); }

void Graphics::EndAlterMeshes(int meshId) { EndEachMeshManager(meshId, &MeshManager::EndAlterRender); }

void Graphics::EndEachMeshManager(int meshId, void (MeshManager::*end)()) {
    ForEachManager(*this, meshId, std::mem_fn(end));
    // Marks are cleared on all managers, even when a single one was ended, and not before every
    // chosen one has ended.
    ForEachManager(*this, ALL_MESHES, [](MeshManager& meshes) { meshes.ClearChangeMarks(); });
}

void Graphics::BeginMeshRecord() {
    MeshManager& meshes = GetMeshManager();
    meshes.meshRecord_ = MakeRef<MeshRecord>();
    meshes.meshRecordList_.push_back(meshes.meshRecord_);
}

// The record stops being the current one but stays in meshRecordList_.
Ref<MeshRecord> Graphics::EndMeshRecord() { return std::exchange(GetMeshManager().meshRecord_, nullptr); }

// Immediate blocks

void Graphics::BeginGLRender(bool clipEnable) {
    if (!isGUI_) return;
    if (glRender_) {
        // Draws what the enclosing block has collected while its matrix and clip flag still hold.
        FlushGLRender();
    } else {
        BeginMeshes();
        glTextCount_ = 0;
        glRender_ = true;
    }
    glRenderCount_++;
    glMatrix_ = {};
    PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
    if (!glRender_) return;
    PopClipEnable();
    // An inner block's meshes wait for the outermost end, unless force closes all levels: of two
    // begins and two ends, the second end flushes.
    if (--glRenderCount_ > 0 && !force) return;
    // Runs after the flush, which does nothing once glRender_ is false.
    ScopeExit leave([&] {
        glRenderCount_ = 0;
        glRender_ = false;
    });
    FlushGLRender();
}

void Graphics::FlushGLRender(bool meshOnly) {
    if (!glRender_) return;
    const auto sample = Profiler::BeginSample(u"FlushGLRender");
    const bool drawsMeshes = HasTriangles(*this);
    RenderMeshes(*this, glMatrix_ * host::Matrix4::Of(0, 0, cameraDepth_ * -100 / MeshManager::DEPTH_MAX));
    // Texts come after the meshes and so lie over them. With meshOnly they stay queued for a later
    // flush.
    if (!meshOnly) DrawQueuedTexts();
    if (drawsMeshes) GLClear(true, false, false);
    BeginMeshes();
}

void Graphics::DrawQueuedTexts() {
    const int count = std::exchange(glTextCount_, 0);
    for (int i = 0; i < count; i++) DrawLabel(glTextList_[i]);
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
    if (color == -1) color = BLACK;
    if (IsImageContext()) {
        // Meshes collected so far must be drawn first, or they would show up over the cleared
        // colour.
        FlushToImage();
        if (clearColor) render_->EraseColor(color);
        return;
    }
    host::ClearCall call{.depth = clearDepth, .stencil = clearStencil};
    if (clearColor) call.color = ArgbToColor(color);
    GetDevice().Clear(call);
    LogDrawCall(u"* GLClear");
    if (clearStencil && !isGUI_) {
        // Off the screen the stencil holds the clip, so the next draw has to write it again.
        clipRegionGL_.reset();
        ResetRenderCache();
    }
}

void Graphics::BeginFill() {
    // Fills nest, and the outermost alone clears the gravity points, so that inner ones still meet
    // the corners placed before them.
    if (beginFillCount_++ != 0) return;
    beginFill_ = true;
    ClearGravityPoints();
    BeginGLRender(true);
}

void Graphics::EndFill() {
    if (--beginFillCount_ != 0) return;
    beginFill_ = false;
    EndGLRender();
}

// An ordinary texture cannot be drawn into, so the work is done on a copy and read back.
void Graphics::FlushToImage() {
    if (!HasTriangles(*this) || !IsImageContext()) return;
    ScopeExit restart([&] { BeginMeshes(); });
    const Ref<host::Texture> texture = render_->image_;
    if (!texture) return;

    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    const auto copy = GetDevice().CreateRenderTarget(width, height, texture->GetFormat(), host::TextureFilter::Point);
    const host::TargetScope target(GetDevice(), copy);
    // The copy starts with the texture's present pixels, so that the meshes are drawn over them
    // and untouched parts survive the read back.
    Blit(*texture, width, height);
    RenderMeshes(*this, {});
    texture->SetPixels(0, 0, width, height, copy->GetPixels(0, 0, width, height));
    texture->Apply();
    render_->alphaType_ = Image::ALPHATYPE_UNKNOWN;
}

}  // namespace morvo
