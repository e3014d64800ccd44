#pragma once

#include "core/base.h"
#include "text/text_format.h"

namespace morvo {

class Graphics;

namespace host {
class Typeface;
enum class FontStyle;
}  // namespace host

// A size and a style of the current language's typeface. A small value: copy it freely.
class Font {
public:
    // With presets on, these three sizes stand for HEIGHT[size]; every other size is a pixel height.
    static constexpr int SIZE_SMALL = 0;
    static constexpr int SIZE_MEDIUM = 1;
    static constexpr int SIZE_LARGE = 2;
    static constexpr FixedArray<int, 3> HEIGHT = {12, 24, 30};
    static constexpr FixedArray<int, 3> WIDTH = {6, 12, 15};

    static constexpr int STYLE_PLAIN = 0;
    static constexpr int STYLE_BOLD = 1;
    static constexpr int STYLE_ITALIC = 2;

    static constexpr int FACE_SYSTEM = 0;
    static constexpr int FACE_MONOSPACE = 1;
    static constexpr int FACE_PROPORTIONAL = 2;

    Font();
    // A new font with the size and style of `font`, at the font scale that is requested now.
    static Font Derive(const Font& font);

    void Init();
    // Takes over size, style and texture mode, keeping this font's own face and scale.
    void Set(const Font& font);
    void Copy(const Font& font) { *this = font; }
    // A disposed font measures every text as 0.
    void Dispose() { disposed_ = true; }
    bool Equals(const Font& font) const { return face_ == font.face_ && size_ == font.size_ && style_ == font.style_; }

    void Draw(Graphics& g, const String& text, float x, float y) const;

    // Size, style and face

    void SetSize(int size, bool usePreset = true);
    int GetSize() const { return size_; }
    int GetHeight() const { return usedSize_; }
    // The pixel height before the font scale, with a preset resolved.
    int GetUnscaledHeight() const;
    float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
    float GetOffset() const { return requestFontOffset_ * static_cast<float>(usedSize_) / 12; }
    void SetStyle(int style);
    int GetStyle() const { return style_; }
    void SetFace(int face) { face_ = face; }
    int GetFace() const { return face_; }
    void AdjustFontSize(float scaleRatio);
    void UpdateFontScale();

    // Widths in logical pixels. The text is translated first; the forms ending in 2 interpret markup.

    int StringWidth(const String& text) const { return StringWidth({}, text); }
    int StringWidth(const TextFormat& lf, const String& text) const;
    float StringWidthF(const String& text) const { return StringWidthF({}, text); }
    float StringWidthF(const TextFormat& lf, const String& text) const;
    int StringWidth2(const String& text) const { return StringWidth2({}, text); }
    int StringWidth2(const TextFormat& lf, const String& text) const;
    // Without a format this measures plainly, like StringWidthF.
    float StringWidthF2(const String& text) const { return StringWidthF({}, text); }
    float StringWidthF2(const TextFormat& lf, const String& text) const;
    // The width of exactly these characters at this size: no translation, markup, format or shrink.
    float MeasureRun(StringView text) const;
    // How far right of the pen the ink of exactly these characters reaches, which for a full stop is well short of
    // its advance; a font drawn from textures has no shapes to tell, and gives the advance.
    float MeasureInkRight(StringView text) const;

    // The shrink that lets longer translations fit where the Japanese text stood

    // This font at the size that the format gives it or, failing that, the shrink.
    Font Localize(const TextFormat& lf) const;
    bool IsNeedLocalizeScale() const;
    int GetLocalizeScale() const;
    static void LockLocalizeSetting();
    static void UnlockLocalizeSetting();
    static void PushLocalizeSetting(bool scale);
    static void PopLocalizeSetting();
    static void ClearLocalizeSettings();

    // Settings of all fonts

    static void SetScale(int scale) { requestFontScale_ = scale; }
    static void SetOffset(float offset) { requestFontOffset_ = offset; }
    static int GetFontTextureScale();

    // The host's typeface for the current language; null asks for the host's built-in one.
    const host::Typeface* GetFont() const;
    host::FontStyle GetFontStyle() const;

    static inline int requestFontScale_ = 100;  // percent
    static inline float requestFontOffset_ = 0;
    // While set, StringWidthF takes its text as already translated.
    static inline bool LT_DISABLE_TEXTLAYOUT = false;
    // While set, texts are drawn in the host's built-in typeface.
    static inline bool FONT_CANCEL = false;

    int size_ = SIZE_SMALL;
    int style_ = STYLE_PLAIN;
    int face_ = FACE_PROPORTIONAL;
    int usedSize_ = 0;  // pixel height, font scale included
    bool usePreset_ = true;
    float scale_ = 1;
    int fontScale_ = requestFontScale_;
    bool useFontTexture_ = false;

private:
    // The plain width of a text that is translated already, with the format's size or the shrink.
    float MeasureTranslated(const TextFormat& lf, const String& translated) const;
    // The pixel height at the screen's resolution, `ratio` percent of the logical one; 0 once disposed.
    int GetMeasuredSize(float ratio) const;

    bool disposed_ = false;
};

// Keeps the texts of a scope from being shrunk for the language.
class [[nodiscard]] NoLocalizeScope {
public:
    NoLocalizeScope() { Font::PushLocalizeSetting(false); }
    NoLocalizeScope(const NoLocalizeScope&) = delete;
    NoLocalizeScope& operator=(const NoLocalizeScope&) = delete;
    ~NoLocalizeScope() { Font::PopLocalizeSetting(); }
};

}  // namespace morvo
