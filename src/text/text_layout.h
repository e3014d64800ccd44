#pragma once

#include <cstdint>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "text/font.h"
#include "text/text_format.h"

namespace morvo {

class Graphics;
class Pictograph;
class Seb;

// Lays a text with inline markup out in a box and draws it, at once or like a typewriter. UI thread only.
//
// Markup: <co=rrggbb> or <co=r,g,b> colour, <si=n> size, <st=n> style, <bl=n> blink, <bo=colour> outline (each undone
// by its closing tag), <po=lcr tmb> alignment, <pic=key> pictograph, <btn=n> controller glyph, <br> line, <ff> page.
class TextLayout {
public:
    static constexpr float UNBOUNDED = -1;
    static constexpr int DEFAULT_CACHE_SIZE = 20;

    // A run of characters in one font and colour, or one pictograph, or one controller glyph.
    struct TextBlock {
        Font font_;
        int color_ = 0;
        String text_;
        float x_ = 0;
        float y_ = 0;
        float width_ = 0;
        int blink_ = 0;  // half period in frames; 0 is steady
        int blinkCnt_ = 0;
        int borderColor_ = -1;
        bool isBold_ = false;
        bool isButton_ = false;
        bool isPictograph_ = false;
        Array<String> pictographParam_;

        // How long the typewriter takes over this block.
        int GetSteps() const { return isButton_ || isPictograph_ ? 1 : static_cast<int>(text_.size()); }
    };

    // Shrinks text to fit in every language but Japanese.
    TextLayout();
    TextLayout(bool autoScale, bool localizeFontEnable);
    void Init();
    void Dispose();

    // Settings; they take effect at the next SetText

    void SetSize(float w, float h);
    // Cuts the box height down to whole lines.
    void AdjustSize();
    void SetColor(int color) { color_ = color; }
    int GetColor() const { return color_; }
    void SetAnchor(int anchor) { anchor_ = anchor; }
    int GetAnchor() const { return anchor_; }
    void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
    int GetLineSpace() const { return lineSpace_; }
    void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
    void SetGraphicsScale(float scale) { scaleRatio_ = scale; }
    // How far past the box's right edge what is drawn still shows, in pixels. A Japanese line may let a full stop,
    // comma or closing bracket hang into it where the room holds the mark's ink; otherwise the mark takes the
    // character before it to the next line.
    void SetHangingRoom(float pixels) { hangingRoom_ = pixels; }
    float GetHangingRoom() const { return hangingRoom_; }
    void SetFontSize(int size);
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    // Debug builds frame a text in red when it had to shrink below this size (-1: below its own font).
    void SetTextCheckSize(int size);

    // The text and its measures

    // Translates and lays out `text`, and restarts the typewriter.
    void SetText(const String& text);
    const String& GetText() const { return text_; }
    const Array<TextBlock>& GetTextBlocks() const { return textBlocks_; }
    int GetHeight() const;
    int GetLineHeight() const;
    int GetLineStep() const { return GetLineHeight() + lineSpace_; }
    int GetTextWidth() const;
    float GetTextWidthF() const { return textWidth_; }
    int GetRenderingFontSize() const;
    int GetRenderingRequestFontSize() const;
    int GetRenderingWidth() const { return ToInt(width_); }
    int GetRenderingHeight() const { return ToInt(height_); }
    float GetRenderingWidthF() const { return width_; }
    float GetRenderingHeightF() const { return height_; }

    // Typewriter

    // 1000 reveals a character every 50 ms; other languages than Japanese run half as fast again.
    void SetSpeed(int speed);
    int GetSpeed() const { return speed_; }
    // Call once an update.
    void Frame();
    void Flush();
    void Reset();
    bool IsEnd() const;
    int GetShownSteps() const;
    // The bottom of the text revealed so far.
    int GetNextHeight() const;

    // Draws what the typewriter has revealed, scrolled up by `scrollV` pixels inside the box.
    void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

    // One-call drawing and measuring, through a cache of layouts. Lines wrap only when `lineSpace` is above 0.

    // `hangingRoom` as SetHangingRoom has it.
    static RectF Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, float w, float h,
                      int color, int lineSpace, int anchor, float hangingRoom = 0);
    static RectF Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                      int anchor);
    static RectF Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, int color, int anchor);
    static RectF Draw(Graphics& g, const String& text, float x, float y, int color, int anchor);
    static float StringWidthF(const TextFormat& lf, const Font& font, const String& text);
    static float StringWidthF(const Font& font, const String& text) { return StringWidthF({}, font, text); }
    static int StringWidth(const TextFormat& lf, const Font& font, const String& text);
    static int StringWidth(const Font& font, const String& text) { return StringWidth({}, font, text); }
    // Also empties the translation cache.
    static void ClearCache();
    static void SetCacheSize(int size);
    static int GetCacheSize();

    // Words and pictures that every layout knows

    static String Replace(const String& text, const String& args = {});
    static void SetReplaceWord(const String& from, const String& to);
    static Ref<Pictograph> AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                         int margin, int scale, bool enableColor);
    static Ref<Pictograph> GetPictograph(const String& key);
    static void RemovePictograph(const String& key);
    static void ClearPictographs();
    static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
    static bool IsPictographVisible() { return pictographVisible_; }
    static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
    static bool IsButtonVisible() { return buttonVisible_; }

    static String RemoveTag(StringView text);
    static String RemovePositionTag(StringView text);
    static String RemoveColorTag(StringView text);

    // Cleared while the outline or shadow copies of a text are drawn, so that its pictures appear once.
    static inline bool pictographVisible_ = true;
    static inline bool buttonVisible_ = true;

    // For tools that look at what is drawn: told as each layout starts to draw its blocks, and again when it is done.
    class DrawWatcher {
    public:
        virtual void BeginLayout(const TextLayout& layout) = 0;
        virtual void EndLayout() = 0;

    protected:
        ~DrawWatcher() = default;
    };
    static inline DrawWatcher* drawWatcher_ = nullptr;

    // Tells the watcher, if there is one, of one draw of a layout.
    class [[nodiscard]] WatchedDraw {
    public:
        explicit WatchedDraw(const TextLayout& layout) : watcher_(drawWatcher_) {
            if (watcher_) watcher_->BeginLayout(layout);
        }
        ~WatchedDraw() {
            if (watcher_) watcher_->EndLayout();
        }
        WatchedDraw(const WatchedDraw&) = delete;
        WatchedDraw& operator=(const WatchedDraw&) = delete;

    private:
        DrawWatcher* watcher_;
    };

    int color_ = 0;
    String text_;  // before translation
    float width_ = UNBOUNDED;
    float height_ = UNBOUNDED;
    int lineSpace_ = 0;
    int anchor_ = 0;
    int speed_ = 0;
    bool multiLine_ = true;

private:
    class Builder;
    class Cache;

    void StoreText(const String& text);
    Font GetLayoutFont(const Font& font) const;
    void LayOutToFit();
    void Rescale(float scale);
    void MakeTextBlocks();
    bool Overflows() const;
    // The box's width and the room beside it that a hanging mark may take, which only Japanese lines use.
    float GetShownWidth() const;
    int RevealedAfter(std::int64_t elapsed) const;
    void DrawSizeWarning(Graphics& g, float dx, float dy) const;

    Array<TextBlock> textBlocks_;
    Font font_;
    float textWidth_ = 0;
    float scaleRatio_ = 100;  // the graphics scale, in percent, that the blocks were measured for
    int requestFontSize_ = -1;
    int textCheckSize_ = 0;
    bool autoScale_ = false;
    bool localizeFontEnable_ = true;
    bool adjustFontSize_ = false;  // the font has been pinned to its pixel height
    bool overArea_ = false;
    float hangingRoom_ = 0;

    int length_ = 0;  // typewriter steps
    int pos_ = 0;     // thousandths of a step
    std::int64_t beginTime_ = 0;
    int timeOffset_ = 0;
    std::int64_t lastAppFrame_ = 0;
    int draw_ = 0;
};

}  // namespace morvo
