#pragma once

#include <memory>

#include "core/base.h"
#include "core/service.h"
#include "host/fonts.h"

namespace morvo {

class Balloon;
class Font;
class Graphics;
class Matrix;
class NullTextService;
class TextFormat;

// The texts of one drawing context: its current font and the stack of fonts, translating a text and fitting it to
// the language, laying it out and measuring it. The context places and draws the glyphs itself. Each context owns
// the painter that the text service made for it.
class TextPainter {
public:
    // What the context reads of its current font to place glyphs.
    struct Metrics {
        int height;     // pixels in use, the font scale included
        int fontScale;  // percent
        bool useFontTexture;
    };

    TextPainter() = default;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    virtual ~TextPainter() = default;

    // ---- The current font. The context changes it only by copying into it, and the font-texture mode belongs to
    // the context: no change of font changes it. `scale` is the context's, in percent.
    virtual const Font& GetFont() const = 0;
    virtual Metrics GetMetrics() const = 0;
    // The host's style for the glyphs of the current font at `size` target pixels.
    virtual host::TextStyle GetTextStyle(int size, const host::Color& color) const = 0;
    // The pixel size, in percent, at which a text is rendered into an image.
    virtual int GetFontTextureScale() const = 0;
    virtual void SetFont(const Font& font, float scale) = 0;
    // A new default font, drawn from textures where `useFontTexture` holds; no saved texture mode is left.
    virtual void InitFont(bool useFontTexture, float scale) = 0;
    // What each paint starts from: the default font, pictographs shown, and the shrink for the language neither
    // switched nor locked by a region.
    virtual void ResetForPaint() = 0;
    virtual void PushFont() = 0;
    // Saves the current font and takes it at `size`, with the presets.
    virtual void PushFont(int size, float scale) = 0;
    virtual void PopFont(float scale) = 0;
    virtual int GetFontDepth() const = 0;
    virtual void ClearFonts() = 0;
    virtual void PushFontTexture(bool use) = 0;
    virtual void PopFontTexture() = 0;

    // ---- Fitting a text to the language
    // The format that changes nothing.
    virtual const TextFormat& GetNoFormat() const = 0;
    virtual String Translate(const String& text) const = 0;
    // The characters that the font draws for a text, which differ from its own in some scripts.
    virtual String ToGlyphs(const String& text) const = 0;
    // Sets the current font to the format's size or, where the format gives none, shrinks it for the language,
    // until the matching EndFormat. Calls nest; the texts drawn inside a shrunken one are not shrunk again.
    virtual void BeginFormat(const TextFormat& lf) = 0;
    // Applies the innermost format to a position, and keeps a shrunken text in the middle of its line. Returns the
    // anchor to use; `inBox` is for a text in a box, which is centred in its line unless the anchor says otherwise.
    virtual int Place(float& x, float& y, int anchor, bool inBox) const = 0;
    virtual void EndFormat() = 0;

    // ---- Widths in logical pixels; the text is translated first
    virtual int StringWidth(const TextFormat& lf, const String& text) const = 0;
    virtual float StringWidthF(const TextFormat& lf, const String& text) const = 0;
    // In the current font at `height` pixels, with no preset.
    virtual int StringWidthAt(const String& text, int height) const = 0;

    // ---- Texts with markup
    virtual void DrawMarkup(Graphics& g, const TextFormat& lf, const String& text, float x, float y, int color,
                            int anchor) = 0;
    // A text laid out in a box of `width`, its lines `size` pixels high; returns the width laid out.
    virtual float DrawBox(Graphics& g, const String& text, float x, float y, float width, int size, int color,
                          int lineSpacing, int anchor) = 0;
    virtual String RemoveColorTags(const String& text) const = 0;
    // Whether button glyphs and pictographs are drawn; each returns the value before.
    virtual bool ShowButtons(bool show) = 0;
    virtual bool ShowPictographs(bool show) = 0;

    // ---- Texts queued on an image
    // A copy of the current font at `size` pixels, with no preset, for a text queued on an image.
    struct QueuedFont {
        Ref<const Font> font;
        int height;  // the copy's pixels in use
    };
    virtual QueuedFont CopyFont(int size) const = 0;
    // Saves the current font and takes a queued text's, `scale` times its size. PopFont goes back.
    virtual void PushQueuedFont(const Font& font, float scale, float contextScale) = 0;
    // Keeps queued texts, which were fitted to their language when they were queued, from being shrunk again,
    // until the matching EndQueuedTexts.
    virtual void BeginQueuedTexts() = 0;
    virtual void EndQueuedTexts() = 0;
};

// What the drawing folder needs of the text folder, which stands above it: each context's texts, the balloons queued
// on images, and the language that the pack's lists follow. The text folder registers its own as the framework is set
// up.
class TextService : public Service<TextService, NullTextService> {
public:
    virtual ~TextService() = default;

    virtual std::unique_ptr<TextPainter> MakePainter() const = 0;

    // ---- The language
    virtual bool IsEnglish() const = 0;
    // Whether language packs are installed.
    virtual bool HasLanguagePacks() const = 0;
    // Whether the pack's files are looked up in the language's folder first.
    virtual void SetUseResourceLanguage(bool use) const = 0;

    // ---- Balloons queued on an image
    // Keeps a balloon out of this rectangle.
    virtual void MaskBalloon(Balloon& balloon, int x, int y, int width, int height) const = 0;
    // Draws a queued balloon `scale` times its size, with the tip of its tail at (x, y); `matrix` maps its clip and
    // masks to the screen.
    virtual void DrawBalloon(Graphics& g, Balloon& balloon, float x, float y, float scale,
                             const Matrix& matrix) const = 0;
};

// Without the text folder there are no fonts, so no context can be made; the language is not English, no packs are
// installed, and no balloon is queued to be masked or drawn.
class NullTextService : public TextService {
public:
    std::unique_ptr<TextPainter> MakePainter() const override { ThrowNullReference(); }
    bool IsEnglish() const override { return false; }
    bool HasLanguagePacks() const override { return false; }
    void SetUseResourceLanguage(bool) const override {}
    void MaskBalloon(Balloon&, int, int, int, int) const override {}
    void DrawBalloon(Graphics&, Balloon&, float, float, float, const Matrix&) const override {}
};

}  // namespace morvo
