#pragma once

#include <memory>
#include <unordered_map>

#include "desktop/render/font_face.h"
#include "host/texture.h"

namespace morvo::desktop {

// The glyphs in use, packed in rows on one texture, so that any run of labels is a single batch.
class BatchingDevice;

class GlyphAtlas {
public:
    static constexpr int SIDE = 1024;

    // Larger text is refused, so that every glyph fits.
    static constexpr int MAX_FONT_SIZE = 512;

    struct Glyph {
        int left = 0;  // from the pen, at the top of the line
        int top = 0;
        int width = 0;
        int height = 0;
        int x = 0;  // on the texture, whose rows hold the glyph from its top
        int y = 0;
    };

    explicit GlyphAtlas(BatchingDevice& device) : device_(device) {}

    // A full atlas starts afresh, so draw each glyph before asking for the next.
    const Glyph& Find(const FontFace& face, char32_t character, int size, host::FontStyle style);
    host::Texture* GetTexture() const { return texture_.get(); }

private:
    Glyph Add(const GlyphImage& image);
    void StartAfresh();

    BatchingDevice& device_;
    std::shared_ptr<host::Texture> texture_;
    std::unordered_map<const FontFace*, std::unordered_map<std::uint64_t, Glyph>> glyphs_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace morvo::desktop
