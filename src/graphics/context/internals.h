#pragma once

// What the source files of Graphics share.

#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "graphics/image.h"
#include "graphics/scopes.h"
#include "host/fonts.h"

namespace morvo {

// A label that waits for the flush of its immediate block.
struct Graphics::GLText {
    float x = 0;  // target pixels
    float y = 0;
    String text;
    host::TextStyle style;
    Rectangle clip;
};

// Makes the local matrices act about a primitive's own position.
class Graphics::RenderMatrixScope : public GraphicsScope<&Graphics::EndRenderMatrix> {
public:
    RenderMatrixScope(Graphics& g, float& x, float& y) : GraphicsScope(g, g.BeginRenderMatrix(x, y)) {}
};

// Holds the modes of one pass, and works out its vertex colours.
class Graphics::PassScope {
public:
    PassScope(Graphics& g, const RenderPass& pass);

    // A texture's colour blend is left to its material.
    host::Color Shade(host::Color color, bool textured) const;

private:
    const Graphics& g_;
    const RenderPass& pass_;
    RenderModeScope mode_;
    BlendModeScope blend_;
};

inline void LogDrawCall(StringView name) {
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(name);
}

// Whether there is an image to draw.
inline bool RequireImage(const Ref<Image>& image) {
    if (!image && Config::PRINT) Log::Info(u"[drawImage] image=null");
    return image != nullptr;
}

// Adds a draw of `area` source pixels to the statistics, and marks the image as used in this frame.
inline void CountImageDraw(Image& image, int area) {
    if (Config::COUNT_ENABLE) {
        Config::drawImageCount_++;
        Config::drawImageArea_ += area;
        if (image.checkCount_ != Config::checkCount_) Config::drawSourceImageArea_ += image.width_ * image.height_;
    }
    image.checkCount_ = Config::checkCount_;
}

// The image whose texture holds the pixels of `image`; a source position is moved along.
const Ref<Image>& ResolveTexture(const Ref<Image>& image, float& x, float& y);

}  // namespace morvo
