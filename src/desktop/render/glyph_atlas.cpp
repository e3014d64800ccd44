/*
 * Packs glyph images into rows on one texture and remembers where each landed, so a repeated
 * lookup skips rasterising and uploading. When no row has room, the texture, map and pen start
 * over together.
 */
#include "desktop/render/glyph_atlas.h"

#include <algorithm>

#include "desktop/render/batching_device.h"

namespace morvo::desktop {

const GlyphAtlas::Glyph& GlyphAtlas::Find(const FontFace& face, char32_t character, int size, host::FontStyle style) {
    const std::uint64_t key = std::uint64_t{character} << 32 | size << 2 | static_cast<int>(style);
    const auto& known = glyphs_[&face];
    if (const auto found = known.find(key); found != known.end()) return found->second;

    const Glyph glyph = Add(face.Rasterise(character, size, style));
    // Looks the face up again because Add may have cleared the map, which leaves `known` dangling.
    return glyphs_[&face][key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image) {
    // The empty glyph is cached too, so a blank is rasterised once; its zero width tells the label
    // painter to skip it.
    if (image.coverage.empty() || image.width > SIDE || image.height > SIDE) return {};
    if (penX_ + image.width > SIDE) {
        penX_ = 0;
        penY_ += std::exchange(rowHeight_, 0);
    }
    if (!texture_ || penY_ + image.height > SIDE) StartAfresh();

    std::vector<host::Pixel> pixels;
    for (std::uint8_t alpha : image.coverage) pixels.push_back({255, 255, 255, alpha});
    texture_->SetPixels(penX_, penY_, image.width, image.height, pixels);
    texture_->Apply();

    const Glyph glyph{image.left, image.top, image.width, image.height, penX_, penY_};
    penX_ += image.width;
    rowHeight_ = std::max(rowHeight_, image.height);
    return glyph;
}

void GlyphAtlas::StartAfresh() {
    texture_ = device_.CreateCoverageTexture(SIDE, SIDE);
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
}

}  // namespace morvo::desktop
