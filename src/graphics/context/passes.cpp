/*
 * Turns a primitive and the current modes into draws. GetRenderPass splits the render mode into
 * passes, and for each of them DrawShape holds a PassScope, shades the vertices and hands them to
 * Submit with a fitting material. Submit draws at once in GUI mode and otherwise adds the
 * primitive to the mesh builder of that material.
 */
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/mesh/material_manager.h"
#include "graphics/mesh_manager.h"

namespace morvo {

RenderPasses Graphics::GetRenderPass(Image* image) const {
    RenderPasses passes;
    // A forced material gets a single default pass, whatever the render mode says.
    if (renderForceMaterial_) {
        passes.Add({});
        return passes;
    }

    const int op = renderOperator_;
    const int src = renderSrcRatio_;
    const int dst = renderDstRatio_;
    if (renderIsReplace_ || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
        passes.Add({.colorRatio_ = src});
    } else if (src + dst == 255) {
        // Ratios such as 128 and 127 share out the whole 255, so one blend can do both sides.
        passes.Add({op, src, dst, 255, src});
    } else {
        // One blend cannot weigh the two sides freely: dim what is there, then add or subtract.
        if (dst < 255) passes.Add({op, 0, dst, 255, 255 - dst});
        // With 100 and 200, the first pass keeps 200 of the destination, using 255 - 200 = 55, and
        // this one puts 100 of the source on top.
        if (src > 0) passes.Add({op, src, 255, 255, src});
    }

    if (image && !IsRenderGUIMode() && image->GetAlphaType() == Image::ALPHATYPE_OPATRANS) {
        // The count is fixed beforehand because the loop lengthens the list. Two passes become
        // four: 0 and 1 for the opaque part, then 2 and 3 as their translucent copies.
        for (int i = 0, count = passes.Size(); i < count; i++) {
            passes[i].opaqueTransOrder_ = RenderPass::OPAQUE_PART;
            passes.Add(passes[i]);
            passes[count + i].opaqueTransOrder_ = RenderPass::TRANSLUCENT_PART;
        }
    }
    return passes;
}

// KEEP_MODE leaves the render mode untouched. A destination pass under a colour blend runs with
// BLEND_NONE, and Shade then sees that mode as well, since it reads it from the context.
Graphics::PassScope::PassScope(Graphics& g, const RenderPass& pass)
    : g_(g),
      pass_(pass),
      mode_(g, pass.RenderOperator, pass.RenderSrcRatio, pass.RenderDstRatio,
            pass.RenderOperator != RenderPass::KEEP_MODE),
      blend_(g, BLEND_NONE, 0, pass.IsDestinationPass() && g.blendMode_ == BLEND_COLOR) {}

host::Color Graphics::PassScope::Shade(host::Color color, bool textured) const {
    const host::Color& blend = g_.blendColor_;
    auto shade = [&](float value, float blendValue) {
        // The blend is mixed in before the pass dims the result: 0.2 blended with 1.0 at an alpha
        // of 0.5 gives 0.6, which a colour ratio of 128 brings to about 0.3.
        if (g_.blendMode_ == BLEND_COLOR && !textured) value = blendValue * blend.a + value * (1 - blend.a);
        value = value * pass_.colorRatio_ / 255;
        return g_.blendMode_ == BLEND_LIGHT ? value * blendValue * blend.a : value;
    };
    return {shade(color.r, blend.r), shade(color.g, blend.g), shade(color.b, blend.b),
            color.a * pass_.alphaRatio_ / 255};
}

void Graphics::SetMaterial(const Ref<Material>& material) {
    renderForceMaterial_ = material;
    ResetRenderCache();
}

Material& Graphics::GetPassMaterial(const RenderPass& pass, const Ref<Image>& image, float alpha,
                                    std::span<const host::Color> colors) {
    MaterialManager& materials = MaterialManager::GetInstance();
    // The forced material takes only the image; the pass, alpha and colours play no part.
    if (renderForceMaterial_) return *materials.GetMaterial(*renderForceMaterial_, image);
    return *materials.GetMaterial(*this, image,
                                  {.colors = colors, .alpha = alpha, .opaTransOrder = pass.opaqueTransOrder_});
}

void Graphics::Submit(Material& material, const Primitive& primitive) {
    if (primitive.indices.empty()) return;
    if (IsRenderGUIMode()) {
        host::DrawCall call = material.SetPass();
        call.primitive = primitive.kind;
        call.vertices = primitive.vertices;
        call.indices = primitive.indices;
        ApplyClip(call);
        GetDevice().Draw(call);
        LogDrawCall(primitive.logName);
        return;
    }
    MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
    // The builder may already hold other primitives, while these indices count from this
    // primitive's own first vertex, so the addition is announced before anything is added.
    builder.ReadyAddition();
    for (const host::Vertex& vertex : primitive.vertices) builder.AddVertex(vertex);
    builder.AddIndicies(primitive.indices);
}

void Graphics::DrawShape(const Primitive& primitive, int color) {
    UpdateGLClip();
    for (const RenderPass& pass : GetRenderPass()) {
        const PassScope scope(*this, pass);
        const host::Color shaded = scope.Shade(ArgbToColor(color), false);
        // The caller's vertices are overwritten in place, so after the call they hold the colour
        // of the last pass.
        for (host::Vertex& vertex : primitive.vertices) vertex.color = shaded;
        // A fully transparent pass is still submitted but does not enlarge the drawn area.
        if (shaded.a > 0) NoteDrawn(primitive.vertices);
        Submit(GetPassMaterial(pass, nullptr, shaded.a), primitive);
    }
    if (Config::COUNT_ENABLE) Config::drawShapeCount_++;
}

}  // namespace morvo
