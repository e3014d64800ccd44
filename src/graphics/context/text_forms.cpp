// The short forms of the text operations.

#include "graphics/graphics.h"
#include "graphics/text_service.h"

namespace morvo {

// The number becomes text first and then takes the String overload, which supplies the format. No
// colour is passed, so the optional reaches the full form unset.
void Graphics::DrawString(std::int64_t value, float x, float y, int anchor) { DrawString(Concat(value), x, y, anchor); }

void Graphics::DrawString(const TextFormat& lf, std::int64_t value, float x, float y, int anchor) {
    DrawString(lf, Concat(value), x, y, anchor);
}

// An unset colour is handed on unset, so the full form decides what it means. Here the anchor
// comes before the colour, while the Bold and Shadow forms take the colour first; ints fit both
// places, so swapped arguments still compile.
void Graphics::DrawString(const String& str, float x, float y, int anchor, std::optional<int> color) {
    DrawString(text_->GetNoFormat(), str, x, y, anchor, color);
}

// Has to forward to DrawString2, since going through DrawString would lose the forced markup.
void Graphics::DrawString2(const String& str, float x, float y, int anchor, std::optional<int> color) {
    DrawString2(text_->GetNoFormat(), str, x, y, anchor, color);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold(text_->GetNoFormat(), str, x, y, color, anchor);
}

// The four decorated string forms that take a format all end in DrawDecoratedString and differ
// only in its first two arguments, the decoration and the markup flag. A change to the drawing
// itself therefore belongs there.
void Graphics::DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold2(text_->GetNoFormat(), str, x, y, color, anchor);
}

// The true is the markup flag, the one difference from DrawStringBold.
void Graphics::DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, true, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow(text_->GetNoFormat(), str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow2(text_->GetNoFormat(), str, x, y, color, anchor);
}

// Combines the shadow of DrawStringShadow with the markup flag of DrawStringBold2.
void Graphics::DrawStringShadow2(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, true, lf, str, x, y, color, anchor);
}

float Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
    return DrawText(text_->GetNoFormat(), str, x, y, width, anchor);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextBold(text_->GetNoFormat(), str, x, y, width, color, anchor);
}

// DrawDecoratedText takes no markup flag, unlike DrawDecoratedString. Its result is the laid out
// width and has to be returned up through each short form.
float Graphics::DrawTextBold(const TextFormat& lf, const String& str, float x, float y, float width, int color,
                             int anchor) {
    return DrawDecoratedText(Decoration::Outline, lf, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextShadow(text_->GetNoFormat(), str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const TextFormat& lf, const String& str, float x, float y, float width, int color,
                               int anchor) {
    return DrawDecoratedText(Decoration::Shadow, lf, str, x, y, width, color, anchor);
}

// Goes through this class's own overload with a format, whereas the StringWidth forms below ask
// the text service directly.
float Graphics::TextWidth(const String& str, float width) { return TextWidth(text_->GetNoFormat(), str, width); }

int Graphics::StringWidth(const String& text) const { return text_->StringWidth(text_->GetNoFormat(), text); }

int Graphics::StringWidth(const TextFormat& lf, const String& text) const { return text_->StringWidth(lf, text); }

// Asks the service for its float measure instead of converting the int from StringWidth.
float Graphics::StringWidthF(const String& text) const { return text_->StringWidthF(text_->GetNoFormat(), text); }

float Graphics::StringWidthF(const TextFormat& lf, const String& text) const { return text_->StringWidthF(lf, text); }

}  // namespace morvo
