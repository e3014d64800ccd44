#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/render/batching_device.h"
#include "desktop/render/glyph_atlas.h"
#include "host/fonts.h"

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
};

// The host's fonts: VL Gothic, and the proportional VL PGothic for English.
class LabelPainter : public host::Fonts {
public:
    explicit LabelPainter(BatchingDevice& device) : device_(device), atlas_(device) {}

    const host::Typeface* FindTypeface(std::u16string_view name) override;
    float MeasureWidth(std::u16string_view text, const host::TextStyle& style) override;
    void DrawLabel(std::u16string_view text, float x, float y, const host::TextStyle& style,
                   const std::optional<host::ClipRect>& clip) override;
    host::Bitmap Render(std::u16string_view text, const host::TextStyle& style, int outlineWidth) override;

    // For tests and tools: keeps each label that is drawn on the screen inside its clip, until `ForgetTexts`.
    void SetRecording(bool recording) { recording_ = recording; }
    // Whether those labels also measure their ink, which takes each glyph's shape once.
    void SetMeasuringInk(bool measuring) { measuringInk_ = measuring; }
    const std::vector<DrawnText>& GetTexts() const { return texts_; }
    void ForgetTexts() { texts_.clear(); }

private:
    const FontFace& FaceOf(const host::TextStyle& style) const;
    void Record(DrawnText text, const FontFace& face, const host::TextStyle& style,
                const std::optional<host::ClipRect>& clip);
    host::ClipRect MeasureInk(std::u16string_view text, float x, float y, const FontFace& face,
                              const host::TextStyle& style);

    BatchingDevice& device_;
    GlyphAtlas atlas_;
    FontFace fixed_{u"Fonts/default", FIXED_FONT_FILE};
    FontFace proportional_{u"Fonts/default-en", PROPORTIONAL_FONT_FILE};
    bool recording_ = false;
    bool measuringInk_ = false;
    std::vector<DrawnText> texts_;
    // Glyph shapes as placed from the pen, by face, character, size and style, for recording alone.
    std::map<std::tuple<const FontFace*, char32_t, int, host::FontStyle>, host::ClipRect> inkBoxes_;
};

}  // namespace morvo::desktop
