/*
 * Brackets a paint: a context is opened, reset and made the current one, and closed again at the
 * end. Meshes are begun and ended only outside GUI mode. Altering static meshes skips BeginMeshes
 * and has its own end call, so the two pairs must not be mixed.
 */
#include "graphics/paint_target.h"

#include "graphics/graphics.h"

namespace morvo {

Ptr<Graphics> PaintTarget::BeginPaint(Ptr<Graphics> g, int meshId) {
    g = OpenContext(g);
    if (!g) return nullptr;
    if (!g->IsRenderGUIMode()) g->BeginMeshes(meshId);
    PrepareContext(*g, meshId);
    return g;
}

Ptr<Graphics> PaintTarget::BeginAlterStaticRender(Ptr<Graphics> g, int meshId) {
    g = OpenContext(g);
    if (g) PrepareContext(*g, meshId);
    return g;
}

void PaintTarget::EndPaint(Graphics& g, int meshId) {
    if (!g.IsRenderGUIMode()) g.EndMeshes(meshId);
    CloseContext(g);
}

void PaintTarget::EndAlterStaticRender(Graphics& g, int meshId) {
    if (!g.IsRenderGUIMode()) g.EndAlterMeshes(meshId);
    CloseContext(g);
}

void PaintTarget::ResetContext(Graphics& g) { g.ResetRender(); }

void PaintTarget::CloseContext(Graphics& g) { g.EndGLRender(true); }

void PaintTarget::PrepareContext(Graphics& g, int meshId) {
    ResetContext(g);
    // ResetRender sets meshId_ to 0, so the mesh manager is chosen after it.
    if (meshId != Graphics::ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
    Graphics::current_ = &g;
}

}  // namespace morvo
