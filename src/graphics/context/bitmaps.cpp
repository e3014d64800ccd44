// One textured quad. Thousands are drawn in a frame, so the usual way through here allocates nothing.

#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/image/piece_tables.h"
#include "graphics/image_atlas.h"
#include "graphics/mesh/blit.h"
#include "graphics/mesh_manager.h"

namespace morvo {
namespace {

// Sampling keeps this far inside the source, so that no neighbour in an atlas shows at its edges.
constexpr float TEXEL_INSET_START = 0.005f;
constexpr float TEXEL_INSET_END = 0.01f;
constexpr int GRAYSCALE_VALIDITY = 20;  // frames

// Turns a source given in the image's standard size into its real pixels. With 512 pixels for a
// standard 256, a start of 10 and a length of 30 become 20 and 60. A standard below 1 leaves both
// as they are.
void ScaleAxis(int pixels, int standard, float& start, float& length) {
    if (standard < 1) return;
    start = start * pixels / standard;
    length = length * pixels / standard;
}

// Cuts the part outside 0 to size. A start of -3 with length 10 becomes 0 and 7; in a size of 8, a
// start of 5 with length 10 keeps 3. A source wholly outside ends with a length of 0 or less,
// which DrawQuad rejects.
void ClampAxis(int size, float& start, float& length) {
    if (start < 0) length += std::exchange(start, 0.0f);
    if (start + length > size) length = size - start;
}

Ref<Image> MakeGrayscale(Image& image, const Rectangle& area) {
    Array<host::Color> pixels = image.GetPixels(area.left, area.top, area.Width(), area.Height());
    for (host::Color& pixel : pixels) pixel.r = pixel.g = pixel.b = (pixel.r + pixel.g + pixel.b) / 3;
    const Ref<Image> copy = Image::CreateImage(area.Width(), area.Height(), Image::Format::ARGB32);
    copy->SetPixels(0, 0, area.Width(), area.Height(), pixels);
    copy->SetExpiration(true, GRAYSCALE_VALIDITY);
    copy->SetName(image.name_.substr(0, image.name_.rfind(u'.')) + u"_grayscale");
    return copy;
}

}  // namespace

// Moves x and y from the image to its atlas page: in a region at (256, 128), x = 10 becomes 266.
// The page takes over the image's alpha type, because the drawing below reads it from the texture.
// The result is a reference to the argument or to the atlas's own, so it must not outlive them.
const Ref<Image>& ResolveTexture(const Ref<Image>& image, float& x, float& y) {
    if (!image->IsPacked()) return image;
    const AtlasRegion& region = *image->atlasRegion_;
    const Ref<Image>& page = region.Atlas->GetImage();
    page->CheckUse();
    page->SetAlphaType(image->GetAlphaType());
    x += region.X;
    y += region.Y;
    return page;
}

void Graphics::_drawBitmap(const Ref<Image>& image, float dx, float dy, float width, float height, float sx, float sy,
                           float swidth, float sheight) {
    Image& source = *image;
    source.CheckUse();
    Box src{sx, sy, swidth, sheight};
    if (!source.HasOptimize() || source.optimize_->IsSpriteForm()) {
        ScaleAxis(source.width_, source.standardWidth_, src.x, src.width);
        ScaleAxis(source.height_, source.standardHeight_, src.y, src.height);
    }
    // src stays relative to the image, as the grayscale copy needs it, while inTexture may move
    // into an atlas page.
    Box inTexture = src;
    const Ref<Image>& texture = ResolveTexture(image, inTexture.x, inTexture.y);
    if (!texture->image_) return;

    ScopedValue queue(renderQueue_, renderQueue_ + source.renderQueue_);
    RenderMatrixScope bracket(*this, dx, dy);
    // Built after the matrix scope, which may take dx and dy into the matrix and leave them 0.
    const Box dst{dx, dy, width, height};
    const bool hasTasks = isGUI_ && source.tasks_;
    if (hasTasks) RegisterTouchTasks(source, dst, inTexture);

    if (blendMode_ != BLEND_GRAYSCALE || texture->image_->IsRenderTarget()) {
        DrawQuad(source, texture, dst, inTexture);
    } else if (const Ref<Image> gray = GetGrayscaleCopy(image, src)) {
        DrawQuad(source, gray, dst, {0, 0, src.width, src.height});
    }
    if (hasTasks) DrawImageTasks(source, dst, inTexture);
}

Ref<Image> Graphics::GetGrayscaleCopy(const Ref<Image>& image, const Box& src) {
    // The 0.1 makes up for float error: 9.95 counts as 10, not 9.
    auto whole = [](float value) { return ToInt(value + 0.1f); };
    const Rectangle area{std::max(whole(src.x), 0), std::max(whole(src.y), 0),
                         std::min(whole(src.x) + whole(src.width), image->width_),
                         std::min(whole(src.y) + whole(src.height), image->height_)};
    if (area.Width() <= 0 || area.Height() <= 0) return nullptr;

    std::erase_if(grayscaleImages_, [](const GrayscaleImage& entry) { return entry.image->IsDisposed(); });
    for (const GrayscaleImage& entry : grayscaleImages_) {
        // The lock gives null once the source is gone, so a new image at the same address cannot
        // match an old copy.
        if (entry.area != area || entry.source.lock() != image) continue;
        entry.image->checkCount_ = Config::checkCount_;
        return entry.image;
    }
    return grayscaleImages_.emplace_back(GrayscaleImage{image, area, MakeGrayscale(*image, area)}).image;
}

void Graphics::DrawQuad(Image& image, const Ref<Image>& texture, const Box& dst, const Box& src) {
    Box texels = src;
    ClampAxis(texture->width_, texels.x, texels.width);
    ClampAxis(texture->height_, texels.y, texels.height);
    // Written as a negation so that NaN sizes are turned away too.
    if (!(texels.width > 0 && texels.height > 0)) return;

    constexpr float INSET = TEXEL_INSET_START + TEXEL_INSET_END;
    const float textureWidth = texture->width_;
    const float textureHeight = texture->height_;
    // v counts from the bottom. For y = 20 and height 30 in a texture 100 high, v starts at (100 -
    // 49.99) / 100 = 0.5001 and spans 29.985 / 100, which ends at 0.79995, just inside the top
    // edge of 0.8.
    const Box uv{(texels.x + TEXEL_INSET_START) / textureWidth,
                 (textureHeight - (texels.y + texels.height - TEXEL_INSET_END)) / textureHeight,
                 (texels.width - INSET) / textureWidth, (texels.height - INSET) / textureHeight};
    const float expand = imageExpand_;
    const Box quad{dst.x - expand / 2, dst.y - expand / 2, dst.width + expand, dst.height + expand};

    // Plain quads go straight to the device; whatever needs render passes, a local matrix or a
    // figure clip takes the longer way.
    const bool isPlain = IsRenderGUIMode() && renderIsReplace_ &&
                         (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) && !renderForceMaterial_ &&
                         localMatrixStack_.empty() && !useFigureClip_ && !setFigureClip_;
    isPlain ? DrawGUITexture(*texture, quad, uv) : DrawTextureQuad(texture, quad, uv);
    CountImageDraw(image, ToInt(texels.width * texels.height));
}

std::array<host::Vertex, 4> Graphics::GetImageCorners(const Box& quad, const Box& uv) {
    std::array<host::Vertex, 4> corners = GetTransRectGL(quad.x, quad.y, quad.width, quad.height);
    for (int i = 0; i < 4; i++) {
        host::Vertex& corner = corners[i];
        const bool right = i == 1 || i == 2;
        const bool top = i < 2;
        corner.u = right ? uv.x + uv.width : uv.x;
        corner.v = top ? uv.y + uv.height : uv.y;
        if (!beginFill_) continue;

        // Under a local matrix every quad is drawn at (0, 0), so the corner's place is taken after that matrix.
        float x = right ? quad.x + quad.width : quad.x;
        float y = top ? quad.y : quad.y + quad.height;
        if (CheckLocalMatrix()) {
            // Undoes the world matrix. At scale 200, with left 10 and origin 5, a corner at 50
            // gives 40 * 100 / 200 - 5 = 15.
            x = (corner.x - renderRect_.left) * 100 / scale_ - originX_;
            y = (GetFlipHeight() - corner.y - renderRect_.top) * 100 / scale_ - originY_;
        }
        // Quads of one fill that share a corner must land on the same point, or rounding could
        // open a seam; the first to arrive records where it went.
        if (const auto neighbour = GetGravityPoint(x, y)) {
            corner.x = neighbour->To.X;
            corner.y = neighbour->To.Y;
        } else {
            gravityPoints_.push_back({PointF(x, y), PointF(corner.x, corner.y)});
        }
    }
    NoteDrawn(corners);
    return corners;
}

void Graphics::DrawGUITexture(Image& texture, const Box& quad, const Box& uv) {
    UpdateGUIGroup();
    const auto corners = GetImageCorners(quad, uv);
    GetDevice().Draw({.primitive = host::Primitive::Quads,
                      .vertices = corners,
                      .state = texture.GetAlphaType() == Image::ALPHATYPE_OPAQUE ? UNBLENDED : host::PipelineState{},
                      .texture = texture.image_.get(),
                      .scissor = GetGUIScissor()});
    LogDrawCall(texture.name_);
}

void Graphics::DrawTextureQuad(const Ref<Image>& texture, const Box& quad, const Box& uv) {
    auto corners = GetImageCorners(quad, uv);
    RenderCache& cache = renderCache_;
    const int alphaType = texture->GetAlphaType();
    // A run of quads with the same texture, alpha type and queue goes straight into the builders
    // of the last one, with the colours worked out then. Whatever changes the clip or the mesh
    // manager must therefore reset this cache.
    if (cache.image == texture.get() && cache.alphaType == alphaType && cache.renderQueue == renderQueue_) {
        for (int i = 0; i < cache.count; i++) cache.meshes[i]->AddQuad(corners, cache.colors[i]);
        return;
    }

    // May flush and reset the cache, so the new entry is stored after it.
    UpdateGLClip();
    RenderCache fresh{texture.get(), alphaType, renderQueue_};
    for (const RenderPass& pass : GetRenderPass(texture.get())) {
        const PassScope scope(*this, pass);
        const host::Color color = scope.Shade({}, true);
        Material& material = GetPassMaterial(pass, texture, color.a);
        if (IsRenderGUIMode()) {
            for (host::Vertex& corner : corners) corner.color = color;
            Submit(material, {texture->name_, corners, MeshBuilder::QUAD_INDICES});
        } else {
            MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
            builder.AddQuad(corners, color);
            fresh.meshes[fresh.count] = &builder;
            fresh.colors[fresh.count++] = color;
        }
    }
    // In GUI mode the passes are submitted at once and leave no builders to reuse.
    if (!IsRenderGUIMode()) cache = fresh;
}

}  // namespace morvo
