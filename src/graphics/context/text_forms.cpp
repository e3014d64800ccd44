// The short forms of the text operations.

#include "graphics/graphics.h"

namespace morvo {

void Graphics::DrawString(std::int64_t value, float x, float y, int anchor) { DrawString(Concat(value), x, y, anchor); }

void Graphics::DrawString(const TextFormat& lf, std::int64_t value, float x, float y, int anchor) {
    DrawString(lf, Concat(value), x, y, anchor);
}

void Graphics::DrawString(const String& str, float x, float y, int anchor, std::optional<int> color) {
    DrawString(TextFormat{}, str, x, y, anchor, color);
}

void Graphics::DrawString2(const String& str, float x, float y, int anchor, std::optional<int> color) {
    DrawString2(TextFormat{}, str, x, y, anchor, color);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold(TextFormat{}, str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold2(TextFormat{}, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, true, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow(TextFormat{}, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow2(TextFormat{}, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, true, lf, str, x, y, color, anchor);
}

float Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
    return DrawText(TextFormat{}, str, x, y, width, anchor);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextBold(TextFormat{}, str, x, y, width, color, anchor);
}

float Graphics::DrawTextBold(const TextFormat& lf, const String& str, float x, float y, float width, int color,
                             int anchor) {
    return DrawDecoratedText(Decoration::Outline, lf, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextShadow(TextFormat{}, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const TextFormat& lf, const String& str, float x, float y, float width, int color,
                               int anchor) {
    return DrawDecoratedText(Decoration::Shadow, lf, str, x, y, width, color, anchor);
}

float Graphics::TextWidth(const String& str, float width) { return TextWidth(TextFormat{}, str, width); }

}  // namespace morvo
