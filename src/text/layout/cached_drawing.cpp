// Draws and measures a text in one call, keeping the layouts of the texts that are on screen.

#include "core/profiler.h"
#include "graphics/application_service.h"
#include "graphics/graphics.h"
#include "text/language.h"
#include "text/layout/measures.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// The box in which a text is measured: wide enough never to shrink it.
constexpr float MEASURE_WIDTH = 1000;
// Measured layouts are made at this fixed scale, so a width does not depend on the scale of the
// Graphics that draws the text.
constexpr float MEASURE_SCALE = 100;

// Draw and StringWidthF fill the fields by position, so a change of their order has to be made
// there too.
struct LayoutKey {
    bool operator==(const LayoutKey&) const = default;

    float width;
    float height;
    int color;
    int lineSpace;
    int anchor;
    int fontSize;
    float scaleRatio;
    float hangingRoom;
    String text;  // last, since it is the dearest to compare
};

}  // namespace

// What was used in this frame or the last is never evicted: the cache grows instead.
class TextLayout::Cache {
public:
    static Cache& Get() {
        static Cache cache;
        return cache;
    }

    int GetSize() const { return entries_.Size(); }
    void Reset(int size) { entries_ = Array<Entry>(size); }

    // The caller shares the layout, since drawing it may clear the cache.
    Ref<TextLayout> Find(LayoutKey key, bool mayShrink) {
        const std::size_t hash = std::hash<String>()(key.text);
        for (Entry& entry : entries_) {
            // Comparing hashes first spares the comparison of unlike texts. The whole key still
            // decides, since two texts can share a hash.
            if (entry.hash == hash && entry.layout && entry.key == key) {
                entry.lastAccess = ApplicationService::Get().GetTotalFrames();
                return entry.layout;
            }
        }
        const Ref<TextLayout> layout = MakeLayout(key, mayShrink);
        // The slot is taken after the layout is made, so no reference into the array is held while
        // the text is laid out.
        TakeEntry() = {hash, std::move(key), ApplicationService::Get().GetTotalFrames(), layout};
        return layout;
    }

private:
    struct Entry {
        std::size_t hash = 0;
        LayoutKey key{};
        int lastAccess = 0;
        Ref<TextLayout> layout;
    };

    static Ref<TextLayout> MakeLayout(const LayoutKey& key, bool mayShrink) {
        auto layout = MakeRef<TextLayout>(true, mayShrink);
        layout->SetSize(key.width, key.height);
        layout->SetFontSize(key.fontSize);
        layout->color_ = key.color;
        layout->lineSpace_ = key.lineSpace;
        // A line space of 0 makes a single line, which is how StringWidthF measures.
        layout->multiLine_ = key.lineSpace > 0;
        layout->anchor_ = key.anchor;
        // Drawing lays a text out again when this differs from the scale of the Graphics. With the
        // scale in the key, a layout found here already fits.
        layout->scaleRatio_ = key.scaleRatio;
        layout->hangingRoom_ = key.hangingRoom;
        layout->StoreText(key.text);
        layout->Flush();
        return layout;
    }

    Entry& TakeEntry() {
        Ptr<Entry> oldest;
        for (Entry& entry : entries_) {
            if (!entry.layout) return entry;
            // In frame 100 the bound starts at 99: entries last used in frames 97 and 95 replace
            // each other in turn and 95 is taken, while one from frame 99 stays.
            if (entry.lastAccess < (oldest ? oldest->lastAccess : ApplicationService::Get().GetTotalFrames() - 1))
                oldest = &entry;
        }
        if (oldest) return *oldest;
        entries_.Add({});
        return entries_[entries_.Size() - 1];
    }

    Array<Entry> entries_ = Array<Entry>(DEFAULT_CACHE_SIZE);
};

RectF TextLayout::Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, float w, float h,
                       int color, int lineSpace, int anchor, float hangingRoom) {
    const auto sample = Profiler::BeginSample(u"TextLayout");
    if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
    if (!lf.IsEmpty() && !Language::Japanese()) {
        x = ToWholeWidth(lf.GetX(x));
        y = ToWholeWidth(lf.GetY(y));
        anchor = lf.GetAnchor(anchor);
    }
    // Worked out after the format is applied, since that may change the anchor.
    const bool hangsFromTop = !(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM));
    const bool hasFormatFont = lf.font_ != -1;
    const Font font = g.GetFont().Localize(lf);
    // A text that was shrunk for the language stays centred on its line.
    if (hangsFromTop && !hasFormatFont) y += (g.GetFont().GetHeight() - font.GetHeight()) * 0.5f;
    // The offset can be switched off here but not on, and this has to happen before the layout is
    // made.
    ScopedValue offset(g.fontScaleOffsetEnable_, g.fontScaleOffsetEnable_ && hangsFromTop);

    const auto layout = Cache::Get().Find(
        {w, h, color, lineSpace, anchor, font.size_, g.scale_, hangingRoom, Replace(text)}, hasFormatFont);
    const auto& blocks = layout->textBlocks_;
    if (blocks.IsEmpty()) return {0, y, 0, h};
    // Makes up for a text that was shrunk to fit: with a font 24 high that is rendered at 16, y
    // moves down by 2.
    if (anchor & Graphics::ANCHOR_MIDDLE) y += (font.GetHeight() - layout->GetRenderingFontSize()) * 0.25f;
    layout->Draw(g, x, y);

    // The last block need not reach furthest right, as a text can have several lines. Blocks at 10
    // and 5 with widths 30 and 20 give a left of 5 and a width of 35.
    float left = blocks[0].x_;
    float right = left;
    for (const TextBlock& block : blocks) {
        left = std::min(left, block.x_);
        right = std::max(right, block.x_ + block.width_);
    }
    return {left, y, right - left, h};
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                       int anchor) {
    return Draw({}, g, text, x, y, w, h, color, lineSpace, anchor);
}

RectF TextLayout::Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, int color, int anchor) {
    // Without a height, no run is left out for lying off the box.
    return Draw(lf, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::GetLineSpace(), anchor);
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor) {
    return Draw({}, g, text, x, y, color, anchor);
}

float TextLayout::StringWidthF(const TextFormat& lf, const Font& font, const String& text) {
    const Font used = font.Localize(lf);
    LayoutKey key{MEASURE_WIDTH,
                  static_cast<float>(used.GetHeight()),
                  Graphics::BLACK,
                  0,
                  Graphics::ANCHOR_DEFAULT,
                  used.size_,
                  MEASURE_SCALE,
                  0,
                  Replace(text)};
    // The Ref that Find returns keeps the layout alive until the width is read.
    return Cache::Get().Find(std::move(key), lf.font_ != -1)->textWidth_;
}

int TextLayout::StringWidth(const TextFormat& lf, const Font& font, const String& text) {
    return ToWholeWidth(StringWidthF(lf, font, text));
}

// A cache that has grown keeps its size, since it is reset to the size it has now.
void TextLayout::ClearCache() { SetCacheSize(GetCacheSize()); }

void TextLayout::SetCacheSize(int size) {
    Cache::Get().Reset(size);
    // Layouts hold translated text, so the translations are dropped together with them.
    Language::ClearCache();
}

int TextLayout::GetCacheSize() { return Cache::Get().GetSize(); }

}  // namespace morvo
