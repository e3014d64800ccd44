#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/bitmap.h"
#include "host/graphics_device.h"

namespace morvo::host {

// A packaged font. It lives as long as the host.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual const std::u16string& GetName() const = 0;
};

enum class FontStyle { Normal, Bold, Italic };

struct TextStyle {
    const Typeface* typeface = nullptr;  // null: the built-in one
    int size = 12;                       // pixels: the height of a line, and the width of a full-width character
    FontStyle style = FontStyle::Normal;
    Color color{0, 0, 0, 1};
};

// Measures and draws text, with the same advances for both. A line feed starts a new line. UI thread only.
class Fonts {
public:
    virtual ~Fonts() = default;

    // By resource name, such as "Fonts/default" or "Fonts/default-ja"; null when there is none.
    virtual const Typeface* FindTypeface(std::u16string_view name) = 0;

    // The width of the widest line, in pixels.
    virtual float MeasureWidth(std::u16string_view text, const TextStyle& style) = 0;

    // How far right of the pen the shapes of the glyphs of a line reach, in pixels, where its advance may leave blank
    // room after a full stop; 0 for a text that shows no ink.
    virtual float MeasureInkRight(std::u16string_view text, const TextStyle& style) = 0;

    // Draws on the device's current target, ignoring depth and stencil. (x, y) is the text's top left corner in
    // target pixels from the top, whatever the clip.
    virtual void DrawLabel(std::u16string_view text, float x, float y, const TextStyle& style,
                           const std::optional<ClipRect>& clip) = 0;

    // The text as a picture, grown by `outlineWidth` pixels on every side.
    virtual Bitmap Render(std::u16string_view text, const TextStyle& style, int outlineWidth) = 0;
};

}  // namespace morvo::host
