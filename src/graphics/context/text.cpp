#include <cmath>

#include "core/profiler.h"
#include "graphics/app_hooks.h"
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "host/screen.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

constexpr int MIN_FITTED_SIZE = 3;
constexpr int ANCHORS_LOWER = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
// Above this many dots an inch for each unit of outline, a ring less cannot be seen.
constexpr float FINE_OUTLINE_DPI = 150;

bool HasMarkup(const String& text) { return Graphics::PeekAutoTextLayout() && text.find(u'<') != String::npos; }

// Text in a box is centred in its line unless the anchor says otherwise.
int WithVerticalAnchor(int anchor) {
    return anchor & Graphics::ANCHORS_VERTICAL ? anchor : anchor | Graphics::ANCHOR_MIDDLE;
}

// A negative width makes a box that reaches to the left.
void NormalizeBox(float& x, float& width) {
    if (width < 0) x += width;
    width = std::abs(width);
}

int GetVisibleOutlineQuality() {
    if (!AppHooks::Get().isRunning() || Graphics::outlineQuality_ < 1) return Graphics::outlineQuality_;
    const float dpi =
        host::Get().GetScreen().GetDpi() * 100 / AppHooks::Get().getScaleRatio() / Graphics::outlineWidth_;
    return Graphics::outlineQuality_ - (dpi > FINE_OUTLINE_DPI ? 1 : 0);
}

}  // namespace

// Fits one text to the language: by its format where it has one, else by the general shrink.
class Graphics::TextScope {
public:
    TextScope(Graphics& g, const TextFormat& lf)
        : font_(g.font_), size_(g.font_.size_), usePreset_(g.font_.usePreset_), format_(lf) {
        if (Language::Japanese()) format_ = {};
        if (format_.GetFont() != -1) {
            if (format_.GetFont() != size_) font_.SetSize(format_.GetFont(), true);
        } else if (font_.IsNeedLocalizeScale()) {
            const int height = font_.usedSize_;
            font_.SetSize(font_.GetLocalizeScale(), true);
            shrink_ = height - font_.usedSize_;
            // The text calls inside this one must not shrink it again.
            Font::LockLocalizeSetting();
            locked_ = true;
        }
    }
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;
    ~TextScope() {
        if (locked_) Font::UnlockLocalizeSetting();
        if (font_.size_ != size_) font_.SetSize(size_, usePreset_);
    }

    // Applies the format, and keeps a shrunken text in the middle of its line. Returns the anchor to use.
    int Place(float& x, float& y, int anchor, bool inBox = false) const {
        const int formatted = format_.GetAnchor(inBox ? WithVerticalAnchor(anchor) : anchor);
        x = format_.GetX(x);
        y = format_.GetY(y);
        if (!((inBox ? anchor : formatted) & ANCHORS_LOWER)) y += shrink_ * 0.5f;
        return formatted;
    }

private:
    Font& font_;
    int size_;
    bool usePreset_;
    TextFormat format_;
    int shrink_ = 0;
    bool locked_ = false;
};

// Single lines

void Graphics::DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor,
                          std::optional<int> color) {
    ColorScope paint(*this, color.value_or(color_));
    const String text = Language::TranslateText(str, true);
    if (HasMarkup(text) || (lineSpacing_ != 0 && text.find(u'\n') != String::npos)) {
        return DrawString2(text, x, y, anchor);
    }

    const auto sample = Profiler::BeginSample(u"DrawString");
    const TextScope scope(*this, lf);
    anchor = scope.Place(x, y, anchor);
    if (font_.usedSize_ < 1) return;
    RenderMatrixScope bracket(*this, x, y);
    if (isGUI_) {
        DrawScreenString(text, x, y, anchor);
    } else if (render_) {
        QueueImageString(text, x, y, anchor);
    }
}

// Glyphs cannot be squeezed, so under an uneven scale they take the smaller factor and keep to their line's middle.
Graphics::GlyphFit Graphics::FitGlyphs() const {
    const float height = font_.usedSize_;
    const RectangleF cell = GetTransRect(0, 0, font_.GetWidth(), height);
    const float verticalScale = cell.Height() / height;
    const float scale = std::min(cell.Width() / font_.GetWidth(), verticalScale);
    return {ToInt(scale * height + 0.001f), (1 - scale / verticalScale) * 0.5f};
}

void Graphics::DrawScreenString(const String& text, float x, float y, int anchor) {
    const int height = font_.usedSize_;
    if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) x -= font_.StringWidthF(text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
    if (anchor & ANCHORS_LOWER) {
        y -= height * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
    } else if (fontScaleOffsetEnable_) {
        y += (DivOrZero(height * 100, font_.fontScale_) - height) / 2;
    }
    const GlyphFit fit = FitGlyphs();
    if (fit.size < 1) return;
    y += height * fit.drop;
    labelSize_ = fit.size;
    if (Config::COUNT_ENABLE) Config::drawStringCount_++;

    const String glyphs = Language::UnicodeToChanakya(text);
    if (font_.useFontTexture_) return DrawFontTexture(glyphs, x, y);

    if (glTextCount_ == std::ssize(glTextList_)) glTextList_.emplace_back();
    GLText& label = glTextList_[glTextCount_];
    screenMatrix_.MapPoints(x, y);
    label.x = x;
    label.y = y;
    label.text = glyphs;
    label.style = {font_.GetFont(), fit.size, font_.GetFontStyle(), GetTextColor()};
    label.clip = clipRegion_;
    if (glRender_) {
        glTextCount_++;
    } else {
        DrawLabel(label);
    }
}

void Graphics::DrawLabel(const GLText& label) {
    ScopedValue clip(clipRegion_, label.clip);
    UpdateGUIGroup();
    host::Get().GetFonts().DrawLabel(label.text, label.x, label.y, label.style, GetGUIScissor());
    LogDrawCall(u"* DrawString");
}

// Labels know no render modes, so the colour stands in for the two that it can.
host::Color Graphics::GetTextColor() const {
    host::Color color = ArgbToColor(color_);
    if (renderSrcRatio_ >= 255) return color;
    const float ratio = renderSrcRatio_ / 255.0f;
    if (renderOperator_ == OP_REPL) return {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
    if (renderOperator_ == OP_ADD) color.a *= ratio;
    return color;
}

void Graphics::QueueImageString(const String& text, float x, float y, int anchor) {
    const GlyphFit fit = FitGlyphs();
    if (fit.size < 1) return;
    Font font = font_;
    font.SetSize(fit.size, false);
    const int density = offscreen_ ? offscreen_->useDensity_ : 1;
    render_->AddTextRenderTask({text, density * x, density * (y + font.usedSize_ * fit.drop), anchor, color_, font});
}

void Graphics::DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor,
                           std::optional<int> color) {
    ColorScope paint(*this, color.value_or(color_));
    TextLayout::Draw(lf, *this, str, x, y, color_, anchor);
}

void Graphics::DrawChars(StringView data, float x, float y, int off, int len) {
    if (off < 0 || len < 0 || len > Length(data) - off) ThrowArgumentOutOfRange(off + len, Length(data));
    DrawString(String(data.substr(off, len)), x, y);
}

// Outlines and shadows

// Calls `draw` with the offset of each copy: all round for an outline, right and down for a shadow.
template <class Draw>
void Graphics::ForEachCopy(Decoration decoration, int quality, Draw draw) {
    const int first = decoration == Decoration::Outline ? -1 : 0;
    for (int ring = 1; ring <= quality + 1; ring++) {
        const float distance = outlineWidth_ * ring / (quality + 1);
        for (int row = first; row <= 1; row++) {
            for (int column = first; column <= 1; column++) {
                if (row != 0 || column != 0) draw(column * distance, row * distance);
            }
        }
    }
}

void Graphics::DrawDecoratedString(Decoration decoration, bool markup, const TextFormat& lf, const String& str, float x,
                                   float y, int color, int anchor) {
    const String text = markup ? str : Language::TranslateText(str, true);
    markup = markup || HasMarkup(text);
    const TextScope scope(*this, lf);
    anchor = scope.Place(x, y, anchor);
    auto draw = [&](const String& shown, float dx, float dy, int shownColor) {
        markup ? DrawString2(shown, x + dx, y + dy, anchor, shownColor)
               : DrawString(shown, x + dx, y + dy, anchor, shownColor);
    };

    const bool outline = decoration == Decoration::Outline;
    const String plain = markup ? TextLayout::RemoveColorTag(text) : text;
    if (outline && font_.useFontTexture_) {
        ScopedValue outlined(FontTextureBold_, true);
        draw(plain, 0, 0, color);
    } else {
        ScopedValue buttons(TextLayout::buttonVisible_, TextLayout::buttonVisible_ && !outline);
        ForEachCopy(decoration, outline && !markup ? GetVisibleOutlineQuality() : outlineQuality_,
                    [&](float dx, float dy) { draw(plain, dx, dy, color); });
    }
    draw(text, 0, 0, color_);
}

// Boxes

float Graphics::DrawText(const TextFormat& lf, const String& str, float x, float y, float width, int anchor) {
    NormalizeBox(x, width);
    const TextScope scope(*this, lf);
    int boxAnchor = scope.Place(x, y, anchor, true);
    int size = font_.usedSize_;
    if (anchor & ANCHORS_LOWER) {
        for (Font fitted = font_; size > MIN_FITTED_SIZE && width < fitted.StringWidth(str);) {
            fitted.SetSize(--size, false);
        }
        const bool middle = anchor & ANCHOR_MIDDLE;
        boxAnchor &= ~(middle ? ANCHOR_MIDDLE : ANCHOR_BOTTOM);
        y -= size * (middle ? 0.5f : 1);
    }
    return TextLayout::Draw(*this, str, x, y, width, size, color_, lineSpacing_, boxAnchor).Width;
}

float Graphics::DrawDecoratedText(Decoration decoration, const TextFormat& lf, const String& str, float x, float y,
                                  float width, int color, int anchor) {
    if (decoration == Decoration::Shadow) NormalizeBox(x, width);
    const TextScope scope(*this, lf);
    const int boxAnchor = scope.Place(x, y, anchor, true);
    const int size = font_.usedSize_;
    if (anchor & ANCHORS_LOWER) y -= anchor & ANCHOR_MIDDLE ? size / 2 : size;
    auto draw = [&](float dx, float dy, int shownColor) {
        return TextLayout::Draw(*this, str, x + dx, y + dy, width, size, shownColor, lineSpacing_, boxAnchor).Width;
    };

    const int textColor = color_;
    {
        ScopedValue pictographs(TextLayout::pictographVisible_, false);
        ForEachCopy(decoration, outlineQuality_, [&](float dx, float dy) { draw(dx, dy, color); });
    }
    return draw(0, 0, textColor);
}

float Graphics::TextWidth(const TextFormat& lf, const String& str, float width) {
    const TextScope scope(*this, lf);
    width = std::abs(width);
    float measured = font_.StringWidthF(str);
    Font fitted = font_;
    for (int size = font_.usedSize_; width < measured && size > MIN_FITTED_SIZE; fitted.SetSize(--size, false)) {
        measured = fitted.StringWidth(str);
    }
    return measured;
}

}  // namespace morvo
