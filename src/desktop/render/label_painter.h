#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/render/batching_device.h"
#include "desktop/render/glyph_atlas.h"
#include "host/fonts.h"
#include "text/text_layout.h"

namespace morvo::desktop {

// A text on the screen, in pixels from the top left corner.
struct DrawnText {
    std::u16string text;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    host::Color color;
    // What it was drawn into: its scissor, or the whole screen where it had none.
    host::ClipRect clip;
    // The pixels that its glyphs' shapes reach, which lie inside the box above; empty where it shows no ink or where
    // it was not measured.
    host::ClipRect ink;
    // How high the tall letters of its type stand, in pixels, or its own tallest letter where that is taller: the
    // height at which a reader sees its letters, whatever letters a line holds. Measured with the ink; 0 where it was
    // not, or where the text holds no letter, such as a dash.
    float letterHeight = 0;
    // How many of the frame's shapes were drawn before it, where they were recorded.
    std::size_t shapesBefore = 0;
    // The index of the layout that drew it among those recorded, or -1 where no layout did.
    int layout = -1;
};

// A run of a line's letters drawn in another colour than its layout's own, as a term that a text marks: from its first
// character in the line's text to one past its last, and its colour.
struct ColouredRun {
    std::size_t start = 0;
    std::size_t end = 0;
    int color = 0;
};

// A line of a text that a layout broke into lines: its characters, a pictograph or a button being U+FFFC, and whether
// the text itself broke the line before it (a line feed) rather than the box's width; and the font of its first run of
// letters, which measures them as the layout did, none for a line of pictures alone; and its runs in other colours,
// each as long as its colour lasts on the line.
struct DrawnLine {
    std::u16string text;
    bool afterLineFeed = false;
    std::optional<Font> font;
    std::vector<ColouredRun> coloured;
};

// The lines of a layout as it was drawn, top to bottom, whether or not each showed, and the room beside its box that
// it lets a mark hang into; and the height of its letters, in the layout's pixels, as it was asked for and as it was
// drawn, which is less where the layout shrank its text to fit its box; and the width of the box at which it breaks
// its lines, in the layout's pixels, or -1 where it breaks them only at line feeds.
struct DrawnLayout {
    std::vector<DrawnLine> lines;
    float hangingRoom = 0;
    int askedHeight = 0;
    int drawnHeight = 0;
    float lineWidth = TextLayout::UNBOUNDED;
};

// Its blocks gathered into lines, which are those that share their vertical middle.
std::vector<DrawnLine> ListLines(const TextLayout& layout);

// The width at which it breaks its lines, as `DrawnLayout::lineWidth` has it.
float FindLineWidth(const TextLayout& layout);

// One primitive of a picture, a filled shape or a line that was drawn on the screen, other than a label's glyphs.
struct DrawnShape {
    // The pixels that its corners reach, in pixels from the screen's top left corner.
    host::ClipRect box;
    // Its scissor, or the whole screen where it had none.
    host::ClipRect clip;
    bool line = false;
    // Its picture, kept to the end of the frame, and three of its corners in screen pixels from the top left, which
    // tell which texels each pixel shows. For a picture with colours at its corners, the least alpha among them.
    std::shared_ptr<const host::Texture> texture;
    std::array<host::Vertex, 3> corners{};
    float alpha = 1;
};

// The host's fonts: VL Gothic, and the proportional VL PGothic for English.
class LabelPainter : public host::Fonts, private DrawWatcher, private TextLayout::DrawWatcher {
public:
    explicit LabelPainter(BatchingDevice& device) : device_(device), atlas_(device) {}

    const host::Typeface* FindTypeface(std::u16string_view name) override;
    float MeasureWidth(std::u16string_view text, const host::TextStyle& style) override;
    float MeasureInkRight(std::u16string_view text, const host::TextStyle& style) override;
    void DrawLabel(std::u16string_view text, float x, float y, const host::TextStyle& style,
                   const std::optional<host::ClipRect>& clip) override;
    host::Bitmap Render(std::u16string_view text, const host::TextStyle& style, int outlineWidth) override;

    // For tests and tools: keeps each label that is drawn on the screen inside its clip, until `ForgetTexts`.
    void SetRecording(bool recording) { recording_ = recording; }
    // Whether those labels also measure their ink, which takes each glyph's shape once, whether the other
    // primitives drawn on the screen are kept too, to see what covers a text, and whether the lines of each layout
    // drawn are kept, to see where they break. While measuring, a label with no scissor is kept even where it stands
    // wholly past the screen's edge, to see what the screen is too small to show.
    void SetMeasuringInk(bool measuring);
    const std::vector<DrawnText>& GetTexts() const { return texts_; }
    const std::vector<DrawnShape>& GetShapes() const { return shapes_; }
    const std::vector<DrawnLayout>& GetLayouts() const { return layouts_; }
    void ForgetTexts() {
        texts_.clear();
        shapes_.clear();
        layouts_.clear();
    }

private:
    const FontFace& FaceOf(const host::TextStyle& style) const;
    void Record(DrawnText text, const FontFace& face, const host::TextStyle& style,
                const std::optional<host::ClipRect>& clip);
    void Watch(const host::DrawCall& call) override;
    void BeginLayout(const TextLayout& layout) override;
    void EndLayout() override { layout_ = -1; }
    // Also sets its letters' height.
    void MeasureInk(DrawnText& text, const FontFace& face, const host::TextStyle& style);
    const host::ClipRect& InkBoxOf(const FontFace& face, char32_t character, const host::TextStyle& style);

    BatchingDevice& device_;
    GlyphAtlas atlas_;
    FontFace fixed_{u"Fonts/default", FIXED_FONT_FILE};
    FontFace proportional_{u"Fonts/default-en", PROPORTIONAL_FONT_FILE};
    bool recording_ = false;
    bool measuringInk_ = false;
    std::vector<DrawnText> texts_;
    std::vector<DrawnShape> shapes_;
    std::vector<DrawnLayout> layouts_;
    int layout_ = -1;  // the one being drawn
    // Glyph shapes as placed from the pen, by face, character, size and style: each is rasterised once.
    std::map<std::tuple<const FontFace*, char32_t, int, host::FontStyle>, host::ClipRect> inkBoxes_;
};

}  // namespace morvo::desktop
