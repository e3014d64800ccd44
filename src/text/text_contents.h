#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

class Graphics;

// A label with its own size, colours and style. It remembers which of them are only defaults, so that a widget can
// put its own settings in their place.
class TextContents {
public:
    enum class Styles { Plain, Bold, Shadow };

    // Implicit, so that an operation can take either a label or a bare text.
    TextContents(const char16_t* text) : text_(text) {}
    TextContents(const String& text) : text_(text) {}
    explicit TextContents(std::nullopt_t) {}
    TextContents(const String& text, int color);
    TextContents(const String& text, int color, int size);
    // A `color2` of 0 takes the style's own second colour.
    TextContents(const String& text, int color, Styles style, int color2);
    TextContents(const String& text, int color, Styles style, int color2, int size);
    // In the context's current colour and font size.
    TextContents(Graphics& g, const String& label);
    TextContents(Graphics& g, const String& label, Styles style, int color2 = 0);

    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int GetColor() const { return color_; }
    void SetColor(int color);
    Styles GetStyle() const;
    // Also resets the second colour to the style's own.
    void SetStyle(Styles style);
    bool IsBold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool IsShadow() const { return shadow_; }
    void SetShadow(bool shadow) { shadow_ = shadow; }

    bool IsSizeDefault() const { return sizeDefault_; }
    bool IsColorDefault() const { return colorDefault_; }
    bool IsStyleDefault() const { return styleDefault_; }

    String ToString() const { return text_.value_or(String()); }
    bool operator==(StringView text) const { return text_ == text; }

    void Draw(Graphics& g, float x, float y, int anchor) const;

    std::optional<String> text_;
    int color2_ = 0;    // of the outline
    int widthMax_ = 0;  // the font shrinks to fit this width; 0 is unlimited

private:
    static constexpr int BLACK = static_cast<int>(0xFF000000);

    int fontSize_ = 12;
    int color_ = BLACK;
    bool bold_ = false;
    bool shadow_ = false;
    bool sizeDefault_ = true;
    bool colorDefault_ = true;
    bool styleDefault_ = true;
};

}  // namespace morvo
