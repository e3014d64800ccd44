#include "desktop/render/label_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "desktop/render/device_texture.h"
#include "text/language.h"
#include "text/layout/markup.h"
#include "text/scan.h"

namespace morvo::desktop {
namespace {

// The font gives a half-width voicing mark the cell of a half-width kana, and inks only its left half, so that ｼﾞｵ
// reads as ｼﾞ and ｵ. After its kana the mark is set close, as a typesetter would: drawn this share of the size to the
// left, and taking this share in all.
constexpr float VOICING_MARK_PULL = 0.04f;
constexpr float VOICING_MARK_ADVANCE = 0.30f;

bool IsVoicingMark(char32_t c) { return c == U'\uFF9E' || c == U'\uFF9F'; }

bool IsHalfWidthKana(char32_t c) { return c >= U'\uFF66' && c <= U'\uFF9D'; }

// Calls `visit(character, x, y)` with the pen's place for each visible character; returns the widest line's width.
template <typename Visit>
float LayOut(std::u16string_view text, const FontFace& face, int size, Visit visit) {
    float x = 0;
    int y = 0;
    float widest = 0;
    char32_t before = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        const char32_t previous = std::exchange(before, character);
        if (character >> 10 == 0xD800 >> 10 && i + 1 < text.size() && text[i + 1] >> 10 == 0xDC00 >> 10) {
            character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        if (character == U'\n') {
            x = 0;
            y += size;
        }
        if (character < U' ') continue;
        if (IsVoicingMark(character) && IsHalfWidthKana(previous)) {
            visit(character, x - VOICING_MARK_PULL * size, y);
            x += VOICING_MARK_ADVANCE * size;
            widest = std::max(widest, x);
            continue;
        }
        visit(character, x, y);
        x += face.GetAdvance(character) * size;
        widest = std::max(widest, x);
    }
    return widest;
}

// What stands in a line for a pictograph or a button.
constexpr char16_t OBJECT = u'\uFFFC';

// A character that a reader takes the height of a text's letters from: a letter or a digit of the Latin, Greek or
// Cyrillic alphabets, or a kana or a kanji, full or half width. Marks, dashes and the long vowel's stroke stand lower.
bool IsLetter(char32_t c) {
    constexpr char32_t LONG_VOWEL = U'\u30FC', HALF_WIDTH_LONG_VOWEL = U'\uFF70';
    if (c < 0x80) return scan::IsAlphanumeric(static_cast<char16_t>(c));
    if (c == LONG_VOWEL || c == HALF_WIDTH_LONG_VOWEL) return false;
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return (within(0xC0, 0x52F) && c != U'×' && c != U'÷') || within(0x3041, 0x30FF) || within(0x3400, 0x9FFF) ||
           within(0xFF10, 0xFF19) || within(0xFF21, 0xFF3A) || within(0xFF41, 0xFF5A) || within(0xFF66, 0xFF9D);
}

// The letter whose height stands for the type of a letter of this script: a reader sees the size of a type from its
// tall letters, and "come on." stands as high as "Come on." though none of its letters rises above the others.
char32_t TallLetterOf(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (within(0x3041, 0x30FF) || within(0x3400, 0x9FFF)) return U'国';
    if (within(0xFF66, 0xFF9D)) return U'ﾀ';
    if (within(0xFF10, 0xFF5A)) return U'Ｈ';
    return U'H';
}

// The text as the layout read it, with its line breaks as line feeds and its tags in place.
String ShownText(const TextLayout& layout) {
    return scan::ReplaceAll(Language::UnicodeToChanakya(Language::TranslateText(layout.GetText())), u"<br>", u"\n");
}

// Where the tag that begins at `at` ends, or `at` where none does.
std::size_t SkipTag(StringView text, std::size_t at) {
    const std::size_t end = text.find(u'>', at);
    if (end == StringView::npos || end - at >= MarkupTag::MAX_LENGTH) return at;
    return MarkupTag::Parse(text.substr(at, end - at + 1)) ? end + 1 : at;
}

// Finds the blocks' characters in the shown text one after another, and tells for each line whether a line feed
// lies between it and the line before.
void FindLineFeeds(StringView shown, std::vector<DrawnLine>& lines) {
    std::size_t at = 0;
    bool lineFeed = false;
    for (DrawnLine& line : lines) {
        bool first = true;
        for (const char16_t character : line.text) {
            if (character == OBJECT) continue;
            while (at < shown.size() && shown[at] != character) {
                const std::size_t after = shown[at] == u'<' ? SkipTag(shown, at) : at;
                if (after != at) {
                    at = after;
                    continue;
                }
                lineFeed = lineFeed || shown[at] == u'\n';
                at++;
            }
            if (at == shown.size()) return;
            if (std::exchange(first, false)) line.afterLineFeed = lineFeed;
            lineFeed = false;
            at++;
        }
    }
}

bool IsDrawable(const host::TextStyle& style) { return style.size > 0 && style.size <= GlyphAtlas::MAX_FONT_SIZE; }

int CountLines(std::u16string_view text) { return 1 + static_cast<int>(std::ranges::count(text, u'\n')); }

float Snap(float coordinate) { return std::floor(coordinate + 0.5f); }

std::array<host::Vertex, 4> QuadOf(const GlyphAtlas::Glyph& glyph, float left, float top, const host::Color& color) {
    constexpr float TEXEL = 1.0f / GlyphAtlas::SIDE;
    const auto corner = [&](int right, int down) {
        return host::Vertex{left + right, top - down, 0, (glyph.x + right) * TEXEL, (glyph.y + down) * TEXEL, color};
    };
    return {corner(0, 0), corner(glyph.width, 0), corner(glyph.width, glyph.height), corner(0, glyph.height)};
}

// Raises the bitmap's alpha to the glyph's coverage.
void Stamp(host::Bitmap& bitmap, const GlyphImage& glyph, int left, int top, float opacity) {
    for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
            std::uint8_t& alpha = bitmap.FromTop(left + x, top + y).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(glyph.coverage[y * glyph.width + x] * opacity));
        }
    }
}

// The part of the glyph's square that its coverage reaches.
host::ClipRect InkOf(const GlyphImage& glyph) {
    int left = glyph.width;
    int top = glyph.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.coverage[y * glyph.width + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    return {glyph.left + left, glyph.top + top, right - left, bottom - top};
}

}  // namespace

std::vector<DrawnLine> ListLines(const TextLayout& layout) {
    std::vector<DrawnLine> lines;
    float middle = NAN;
    for (const TextLayout::TextBlock& block : layout.GetTextBlocks()) {
        const bool object = block.isPictograph_ || block.isButton_;
        if (!object && block.text_.empty()) continue;
        const float blockMiddle = block.y_ + static_cast<float>(block.font_.GetHeight()) / 2;
        if (lines.empty() || std::abs(blockMiddle - middle) > 1) lines.emplace_back();
        middle = blockMiddle;
        DrawnLine& line = lines.back();
        if (!object && block.color_ != layout.GetColor()) {
            std::vector<ColouredRun>& runs = line.coloured;
            if (runs.empty() || runs.back().end != line.text.size() || runs.back().color != block.color_) {
                runs.push_back({line.text.size(), line.text.size(), block.color_});
            }
            runs.back().end += block.text_.size();
        }
        line.text += object ? String(1, OBJECT) : block.text_;
        if (!object && !line.font) line.font = block.font_;
    }
    FindLineFeeds(ShownText(layout), lines);
    return lines;
}

float FindLineWidth(const TextLayout& layout) {
    const float width = layout.GetRenderingWidthF();
    return layout.multiLine_ && width > 0 ? width : TextLayout::UNBOUNDED;
}

const host::Typeface* LabelPainter::FindTypeface(std::u16string_view name) {
    if (name == proportional_.GetName()) return &proportional_;
    return name == fixed_.GetName() || name == u"Fonts/default-ja" ? &fixed_ : nullptr;
}

const FontFace& LabelPainter::FaceOf(const host::TextStyle& style) const {
    return style.typeface == &proportional_ ? proportional_ : fixed_;
}

float LabelPainter::MeasureWidth(std::u16string_view text, const host::TextStyle& style) {
    return LayOut(text, FaceOf(style), std::max(style.size, 0), [](char32_t, float, int) {});
}

void LabelPainter::DrawLabel(std::u16string_view text, float x, float y, const host::TextStyle& style,
                             const std::optional<host::ClipRect>& clip) {
    if (!IsDrawable(style)) return;
    const FontFace& face = FaceOf(style);
    const bool makesPixels = device_.GetBackend().MakesPixels();
    const float top = device_.GetTargetHeight() - Snap(y);

    const float width = LayOut(text, face, style.size, [&](char32_t character, float penX, int penY) {
        if (!makesPixels) return;
        const GlyphAtlas::Glyph& glyph = atlas_.Find(face, character, style.size, style.style);
        if (glyph.width == 0) return;
        const auto quad = QuadOf(glyph, Snap(x) + Snap(penX) + glyph.left, top - penY - glyph.top, style.color);
        device_.Draw(
            {.primitive = host::Primitive::Quads, .vertices = quad, .texture = atlas_.GetTexture(), .scissor = clip});
    });
    if (recording_ && !device_.GetTarget()) {
        Record({std::u16string(text), x, y, width, static_cast<float>(CountLines(text) * style.size), style.color},
               face, style, clip);
    }
}

void LabelPainter::SetMeasuringInk(bool measuring) {
    measuringInk_ = measuring;
    device_.SetWatcher(measuring ? this : nullptr);
    TextLayout::drawWatcher_ = measuring ? this : nullptr;
}

void LabelPainter::BeginLayout(const TextLayout& layout) {
    if (!recording_ || device_.GetTarget()) return;
    layout_ = static_cast<int>(layouts_.size());
    // A size that the text asks for itself is no shrinking.
    const int drawn = layout.GetRenderingFontSize();
    const int asked = scan::Contains(layout.GetText(), u"<si=") ? drawn : layout.GetRenderingRequestFontSize();
    layouts_.push_back({ListLines(layout), layout.GetHangingRoom(), asked, drawn, FindLineWidth(layout)});
}

// What can cover a text puts colours of its own on the screen: a mask or a pass that only darkens does not, and the
// glyphs are the texts' own.
void LabelPainter::Watch(const host::DrawCall& call) {
    const host::PipelineState& state = call.state;
    const bool glyphs = call.texture && call.texture == atlas_.GetTexture();
    if (!recording_ || glyphs || device_.GetTarget()) return;
    if (!state.colorWrite || state.sourceColor == host::BlendFactor::Zero) return;
    const bool line = call.primitive == host::Primitive::Lines;
    const std::size_t corners = call.primitive == host::Primitive::Quads ? 4 : line ? 2 : 3;
    const std::size_t count = call.indices.empty() ? call.vertices.size() : call.indices.size();
    std::shared_ptr<const host::Texture> texture;
    if (call.texture) texture = static_cast<DeviceTexture*>(call.texture)->shared_from_this();
    const float height = static_cast<float>(device_.GetTargetHeight());
    const host::ClipRect screen{0, 0, device_.GetScreen().GetWidth(), device_.GetScreen().GetHeight()};
    // A line lights the pixels within half a pixel of it.
    const float reach = line ? 0.5f : 0;

    for (std::size_t first = 0; first + corners <= count; first += corners) {
        DrawnShape shape{.clip = call.scissor.value_or(screen), .line = line, .texture = texture};
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (std::size_t i = 0; i < corners; ++i) {
            host::Vertex vertex = call.vertices[call.indices.empty() ? first + i : call.indices[first + i]];
            if (call.matrix) vertex = *call.matrix * vertex;
            vertex.y = height - vertex.y;
            if (i < shape.corners.size()) shape.corners[i] = vertex;
            if (state.vertexColor) shape.alpha = std::min(shape.alpha, vertex.color.a);
            left = std::min(left, vertex.x - reach), right = std::max(right, vertex.x + reach);
            top = std::min(top, vertex.y - reach), bottom = std::max(bottom, vertex.y + reach);
        }
        if (!std::isfinite(left + top + right + bottom) || shape.alpha <= 0) continue;
        const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
        shape.box = {pixel(left), pixel(top), pixel(right) - pixel(left), pixel(bottom) - pixel(top)};
        if (shape.box.width > 0 && shape.box.height > 0) shapes_.push_back(std::move(shape));
    }
}

void LabelPainter::MeasureInk(DrawnText& text, const FontFace& face, const host::TextStyle& style) {
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    int tallest = 0;
    LayOut(text.text, face, style.size, [&](char32_t character, float penX, int penY) {
        const host::ClipRect& shape = InkBoxOf(face, character, style);
        if (shape.width == 0 || shape.height == 0) return;
        const int glyphLeft = static_cast<int>(Snap(text.x) + Snap(penX)) + shape.left;
        const int glyphTop = static_cast<int>(Snap(text.y)) + penY + shape.top;
        left = std::min(left, glyphLeft);
        top = std::min(top, glyphTop);
        right = std::max(right, glyphLeft + shape.width);
        bottom = std::max(bottom, glyphTop + shape.height);
        if (IsLetter(character)) {
            tallest = std::max({tallest, shape.height, InkBoxOf(face, TallLetterOf(character), style).height});
        }
    });
    text.ink = left > right ? host::ClipRect{} : host::ClipRect{left, top, right - left, bottom - top};
    text.letterHeight = static_cast<float>(tallest);
}

const host::ClipRect& LabelPainter::InkBoxOf(const FontFace& face, char32_t character, const host::TextStyle& style) {
    const auto key = std::tuple(&face, character, style.size, style.style);
    auto found = inkBoxes_.find(key);
    if (found == inkBoxes_.end()) {
        found = inkBoxes_.emplace(key, InkOf(face.Rasterise(character, style.size, style.style))).first;
    }
    return found->second;
}

// Glyphs are placed as they are drawn, at whole pixels from the pen.
float LabelPainter::MeasureInkRight(std::u16string_view text, const host::TextStyle& style) {
    if (!IsDrawable(style)) return 0;
    const FontFace& face = FaceOf(style);
    int right = 0;
    LayOut(text, face, style.size, [&](char32_t character, float penX, int) {
        const host::ClipRect& shape = InkBoxOf(face, character, style);
        if (shape.width > 0 && shape.height > 0) {
            right = std::max(right, static_cast<int>(Snap(penX)) + shape.left + shape.width);
        }
    });
    return static_cast<float>(right);
}

void LabelPainter::Record(DrawnText text, const FontFace& face, const host::TextStyle& style,
                          const std::optional<host::ClipRect>& clip) {
    const host::ClipRect area =
        clip.value_or(host::ClipRect{0, 0, device_.GetScreen().GetWidth(), device_.GetScreen().GetHeight()});
    const bool visible = text.x < area.left + area.width && text.x + text.width > area.left &&
                         text.y < area.top + area.height && text.y + text.height > area.top;
    // A text that its scissor hides is hidden on purpose, as a list's rows beyond its box; one that only the screen's
    // edge hides is lost to the player, which is what measuring looks for.
    if (!visible && (clip || !measuringInk_)) return;
    text.clip = area;
    text.shapesBefore = shapes_.size();
    text.layout = layout_;
    if (measuringInk_) MeasureInk(text, face, style);
    texts_.push_back(std::move(text));
}

host::Bitmap LabelPainter::Render(std::u16string_view text, const host::TextStyle& style, int outlineWidth) {
    if (!IsDrawable(style)) return {};
    const int margin = std::max(outlineWidth, 0);
    host::Bitmap bitmap(static_cast<int>(std::ceil(MeasureWidth(text, style))) + 2 * margin,
                        CountLines(text) * style.size + 2 * margin);
    host::Pixel ink = ToPixel(style.color);
    const float opacity = std::exchange(ink.a, 0) / 255.0f;
    std::ranges::fill(bitmap.pixels, ink);

    const FontFace& face = FaceOf(style);
    LayOut(text, face, style.size, [&](char32_t character, float penX, int penY) {
        const GlyphImage glyph = face.Rasterise(character, style.size, style.style);
        const int left = static_cast<int>(Snap(penX)) + glyph.left;
        for (int dy = 0; dy <= 2 * margin; ++dy) {
            for (int dx = 0; dx <= 2 * margin; ++dx) Stamp(bitmap, glyph, left + dx, penY + glyph.top + dy, opacity);
        }
    });
    return bitmap;
}

}  // namespace morvo::desktop
