#pragma once

#include "core/geometry/rect.h"
#include "text/graphics_font/graphics_font.h"

namespace morvo {

// A text in marker colours: a red body, a black outer and a white inner outline, on blue.
class MarkerPicture {
public:
    // What is not pure blue within `area`, with a margin.
    MarkerPicture(Image& screenshot, const Rect& area, int margin);

    bool IsEmpty() const { return pixels_.IsEmpty(); }
    // Blurs the stair steps of slanted edges.
    void Smooth();
    // In the colours that `data` asks for, trimmed.
    Ref<Image> Convert(const GraphicsFont::Data& data) const;

private:
    void SmoothLine(const Array<host::Color>& reference, int first, int step, int length);

    int width_ = 0;
    int height_ = 0;
    Array<host::Color> pixels_;
};

}  // namespace morvo
