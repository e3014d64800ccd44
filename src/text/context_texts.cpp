// The text service of the drawing contexts: each context's fonts, and its texts translated, fitted to the language,
// laid out and measured.

#include <utility>
#include <vector>

#include "graphics/context/state_stack.h"
#include "graphics/graphics.h"
#include "graphics/text_service.h"
#include "text/balloon.h"
#include "text/font.h"
#include "text/language.h"
#include "text/text_format.h"
#include "text/text_layout.h"
#include "text/text_services.h"

namespace morvo {
namespace {

// Place leaves y as it is for these anchors and shifts down by half the shrink for the others.
constexpr int ANCHORS_LOWER = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;

// Text in a box is centred in its line unless the anchor says otherwise.
int WithVerticalAnchor(int anchor) {
    return anchor & Graphics::ANCHORS_VERTICAL ? anchor : anchor | Graphics::ANCHOR_MIDDLE;
}

// One painter's text state: the current font, the stacks that bring earlier fonts and texture
// modes back, and the formats now open. Around each formatted text BeginFormat comes first, Place
// reads the innermost format, and EndFormat undoes it, so the calls must nest like brackets.
class ContextTexts final : public TextPainter {
public:
    // ---- The current font

    const Font& GetFont() const override { return font_; }

    Metrics GetMetrics() const override { return {font_.usedSize_, font_.fontScale_, font_.useFontTexture_}; }

    // The size is the caller's, so font_ adds just the typeface and the style.
    host::TextStyle GetTextStyle(int size, const host::Color& color) const override {
        return {font_.GetFont(), size, font_.GetFontStyle(), color};
    }

    int GetFontTextureScale() const override { return Font::GetFontTextureScale(); }

    void SetFont(const Font& font, float scale) override {
        // Copy overwrites the texture mode too, but that mode belongs to the painter and has its
        // own stack, so it is carried across the copy.
        const bool useFontTexture = font_.useFontTexture_;
        font_.Copy(font);
        font_.useFontTexture_ = useFontTexture;
        // Recomputes the pixel height, so a font that was saved under another font scale comes
        // back at the one requested now.
        font_.AdjustFontSize(scale);
    }

    void InitFont(bool useFontTexture, float scale) override {
        font_.Init();
        SetFont(font_, scale);
        // Has to come after SetFont, which puts the old mode back. Saved modes are dropped with
        // it, while the stack of fonts stays as it is.
        font_.useFontTexture_ = useFontTexture;
        useFontTextureStack_.Clear();
    }

    // The lock and the stack of shrink settings are shared by all fonts, so whatever an earlier
    // paint left in them is cleared here for every painter.
    void ResetForPaint() override {
        Font::UnlockLocalizeSetting();
        Font::ClearLocalizeSettings();
        TextLayout::SetPictographVisible(true);
        font_.Init();
    }

    void PushFont() override { fontStack_.Push(font_); }

    void PushFont(int size, float scale) override {
        // The resized copy is made first, so PushFont still saves the font as it was.
        Font font = font_;
        font.SetSize(size, true);
        PushFont();
        SetFont(font, scale);
    }

    void PopFont(float scale) override {
        // An empty stack leaves the current font in place.
        if (const auto font = fontStack_.Pop()) SetFont(*font, scale);
    }

    int GetFontDepth() const override { return fontStack_.Depth(); }

    void ClearFonts() override { fontStack_.Clear(); }

    void PushFontTexture(bool use) override { useFontTextureStack_.Push(std::exchange(font_.useFontTexture_, use)); }

    void PopFontTexture() override {
        // With nothing saved the mode stays as it is.
        font_.useFontTexture_ = useFontTextureStack_.Pop().value_or(font_.useFontTexture_);
    }

    // ---- Fitting a text to the language

    const TextFormat& GetNoFormat() const override { return noFormat_; }

    String Translate(const String& text) const override { return Language::TranslateText(text, true); }

    String ToGlyphs(const String& text) const override { return Language::UnicodeToChanakya(text); }

    // A format's own size wins; in Japanese no format applies.
    void BeginFormat(const TextFormat& lf) override {
        // Notes size_ and the preset flag, not the pixel height, so that EndFormat can restore a
        // preset as a preset.
        Format format{lf, font_.size_, font_.usePreset_};
        if (Language::Japanese()) format.format = {};
        // A size of -1 means that the format has none. Other sizes are set with presets on, so a
        // format size of 1 gives 24 pixels before the font scale.
        if (format.format.GetFont() != -1) {
            if (format.format.GetFont() != format.size) font_.SetSize(format.format.GetFont(), true);
        } else if (font_.IsNeedLocalizeScale()) {
            // At a font scale of 100, a 24 pixel text shrinks to 20 in a language with the 0.83
            // factor. The shrink is then 4, and Place moves the text down by 2.
            const int height = font_.usedSize_;
            font_.SetSize(font_.GetLocalizeScale(), true);
            format.shrink = height - font_.usedSize_;
            // The text calls inside this one must not shrink it again.
            Font::LockLocalizeSetting();
            // The lock is a single flag, not a counter. While it is set nested formats do not
            // shrink, so none of them takes it, and just the format that did releases it in
            // EndFormat.
            format.locked = true;
        }
        formats_.push_back(format);
    }

    // Needs an open format, as back() on an empty vector is undefined.
    int Place(float& x, float& y, int anchor, bool inBox) const override {
        const Format& format = formats_.back();
        const int formatted = format.format.GetAnchor(inBox ? WithVerticalAnchor(anchor) : anchor);
        x = format.format.GetX(x);
        y = format.format.GetY(y);
        // In a box the caller's own anchor decides, so a text that was given the middle anchor
        // only by default is still shifted.
        if (!((inBox ? anchor : formatted) & ANCHORS_LOWER)) y += format.shrink * 0.5f;
        return formatted;
    }

    void EndFormat() override {
        // A copy, because the entry is gone after pop_back.
        const Format format = formats_.back();
        formats_.pop_back();
        if (format.locked) Font::UnlockLocalizeSetting();
        if (font_.size_ != format.size) font_.SetSize(format.size, format.usePreset);
    }

    // ---- Widths

    int StringWidth(const TextFormat& lf, const String& text) const override { return font_.StringWidth(lf, text); }

    float StringWidthF(const TextFormat& lf, const String& text) const override { return font_.StringWidthF(lf, text); }

    int StringWidthAt(const String& text, int height) const override {
        // Sizes a copy and leaves the current font alone. The height is taken in pixels, so 1 does
        // not mean the medium preset.
        Font fitted = font_;
        fitted.SetSize(height, false);
        return fitted.StringWidth(text);
    }

    // ---- Texts with markup

    void DrawMarkup(Graphics& g, const TextFormat& lf, const String& text, float x, float y, int color,
                    int anchor) override {
        TextLayout::Draw(lf, g, text, x, y, color, anchor);
    }

    float DrawBox(Graphics& g, const String& text, float x, float y, float width, int size, int color, int lineSpacing,
                  int anchor) override {
        return TextLayout::Draw(g, text, x, y, width, static_cast<float>(size), color, lineSpacing, anchor).Width;
    }

    String RemoveColorTags(const String& text) const override { return TextLayout::RemoveColorTag(text); }

    // The flag is static and so shared by all painters. The former value is returned for the
    // caller to put back.
    bool ShowButtons(bool show) override { return std::exchange(TextLayout::buttonVisible_, show); }

    bool ShowPictographs(bool show) override { return std::exchange(TextLayout::pictographVisible_, show); }

    // ---- Texts queued on an image

    QueuedFont CopyFont(int size) const override {
        // A copy of its own, so later changes to font_ do not reach a text that is still queued.
        const Ref<Font> copy = MakeRef<Font>(font_);
        copy->SetSize(size, false);
        return {copy, copy->usedSize_};
    }

    void PushQueuedFont(const Font& font, float scale, float contextScale) override {
        Font sized = font;
        // The 0.01 makes up for a product that float rounding leaves just under a whole number.
        sized.SetSize(ToInt(scale * static_cast<float>(sized.usedSize_) + 0.01f), false);
        // Saves the current font, so each call is matched by one PopFont.
        PushFont();
        SetFont(sized, contextScale);
    }

    // Turns the shrink off for every font until EndQueuedTexts, so the two calls must be paired.
    void BeginQueuedTexts() override { Font::PushLocalizeSetting(false); }

    void EndQueuedTexts() override { Font::PopLocalizeSetting(); }

private:
    // A text fitted to its format or its language, and what to restore after it.
    struct Format {
        TextFormat format;
        // As size_ was before, perhaps a preset.
        int size;
        bool usePreset;
        // Pixels of height lost to the language; 0 when the format gave the size.
        int shrink = 0;
        bool locked = false;
    };

    Font font_;
    StateStack<Font> fontStack_;
    StateStack<bool> useFontTextureStack_;
    std::vector<Format> formats_;  // innermost last
    TextFormat noFormat_;
};

class TextFolderService final : public TextService {
public:
    std::unique_ptr<TextPainter> MakePainter() const override { return std::make_unique<ContextTexts>(); }

    bool IsEnglish() const override { return Language::English(); }

    bool HasLanguagePacks() const override { return !Language::GetLanguagePackFolders().IsEmpty(); }

    void SetUseResourceLanguage(bool use) const override { Language::SetUseResourceLanguage(use); }

    void MaskBalloon(Balloon& balloon, int x, int y, int width, int height) const override {
        balloon.AddMask(x, y, width, height);
    }

    void DrawBalloon(Graphics& g, Balloon& balloon, float x, float y, float scale,
                     const Matrix& matrix) const override {
        // Multiplies the balloon's own scale instead of replacing it: 2 drawn at 0.5 gives 1.
        ScopedValue scaled(balloon.scale2_, balloon.scale2_ * scale);
        balloon.Draw(g, x, y, matrix);
    }
};

}  // namespace

void RegisterTextServices() {
    // Static, so the registered pointer stays valid after this function returns, and a repeated
    // call registers the same object.
    static TextFolderService service;
    TextService::Register(&service);
}

void WithdrawTextServices() { TextService::Register(nullptr); }

}  // namespace morvo
