/*
 * Sets up a label and draws it at a position, shrinking its font when a width limit is set. The
 * constructors delegate to one another and go through the setters, so each value they are given
 * also loses its "default" mark. Draw then reads the resulting flags, colours and size without
 * changing the label.
 */
#include "text/text_contents.h"

#include "graphics/scopes.h"
#include "text/font.h"

namespace morvo {
namespace {

constexpr int SHADOW_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 64);
// The sizes below it are the presets, which are large.
constexpr int SMALLEST_SIZE = 3;

}  // namespace

TextContents::TextContents(const String& text, int color) : text_(text) { SetColor(color); }

TextContents::TextContents(const String& text, int color, int size) : TextContents(text, color) { SetFontSize(size); }

TextContents::TextContents(const String& text, int color, Styles style, int color2) : TextContents(text, color) {
    SetStyle(style);
    // This has to follow SetStyle, which overwrites color2_ with the style's own colour.
    if (color2 != 0) color2_ = color2;
}

TextContents::TextContents(const String& text, int color, Styles style, int color2, int size)
    : TextContents(text, color, style, color2) {
    SetFontSize(size);
}

TextContents::TextContents(Graphics& g, const String& label) : TextContents(label, g.GetColor(), g.GetFont().size_) {}

TextContents::TextContents(Graphics& g, const String& label, Styles style, int color2)
    : TextContents(label, g.GetColor(), style, color2, g.GetFont().size_) {}

void TextContents::SetFontSize(int size) {
    fontSize_ = size;
    sizeDefault_ = false;
}

void TextContents::SetColor(int color) {
    color_ = color;
    colorDefault_ = false;
}

// SetBold and SetShadow can leave both flags on; Bold then wins here, while Draw applies both.
TextContents::Styles TextContents::GetStyle() const {
    if (bold_) return Styles::Bold;
    return shadow_ ? Styles::Shadow : Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
    bold_ = style == Styles::Bold;
    shadow_ = style == Styles::Shadow;
    color2_ = bold_ ? BLACK : shadow_ ? SHADOW_COLOR : 0;
    styleDefault_ = false;
}

void TextContents::Draw(Graphics& g, float x, float y, int anchor) const {
    if (!text_) return;
    Font font = g.GetFont();
    font.SetSize(fontSize_);
    // Stops at the first size that fits, or at SMALLEST_SIZE even if the text is still too wide.
    while (widthMax_ > 0 && font.GetUnscaledHeight() > SMALLEST_SIZE && font.StringWidth(*text_) > widthMax_) {
        font.SetSize(font.GetUnscaledHeight() - 1);
        // Half a pixel down for each size lost keeps top-placed text near the middle of its old
        // line: from 12 to 9, y grows by 1.5.
        if (!(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM))) y += 0.5f;
    }

    FontScope sized(g, font.size_);
    // Three copies, drawn first so that the text covers them. They use the fixed shadow colour;
    // color2_ matters only to bold text.
    if (shadow_) {
        g.SetColor(SHADOW_COLOR);
        g.DrawString(*text_, x + 1, y, anchor);
        g.DrawString(*text_, x + 1, y + 1, anchor);
        g.DrawString(*text_, x, y + 1, anchor);
    }
    g.SetColor(color_);
    if (bold_) {
        g.DrawStringBold(*text_, x, y, color2_, anchor);
    } else {
        g.DrawString(*text_, x, y, anchor);
    }
}

}  // namespace morvo
