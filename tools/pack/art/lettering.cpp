/*
 * Turns a line of text into a picture by setting glyphs side by side along a pen that moves right.
 * Letter picks the source of each glyph: a strip picture from the library when the style has
 * `font`, or else a FreeType face. Both sources give pixels with y counted down from the top of
 * the line, so the loop that draws them treats them alike.
 */
#include "pack/art/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace quendrast::pack {
namespace {

constexpr const char* TYPEFACE_FILE = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
constexpr int DEFAULT_SIZE = 12;

struct Glyph {
    std::vector<Point> pixels;
    int advance = 0;
};

// A `font NAME PICTURE "letters"` is a strip of letters, with an empty column between each two.
Glyph FromPixelFont(Library& library, const Statement& style, char16_t letter) {
    const Statement& font = library.GetSection(style, "font", *style.Option("font")).heading;
    if (letter == u' ') return {{}, 3};
    const auto wanted = FromUtf8(font.Word(2)).find(letter);
    if (wanted == String::npos) style.Fail("the font " + font.Word(0) + " has no \"" + ToUtf8({&letter, 1}) + "\"");

    const Picture& strip = library.GetPicture(font, font.Word(1));
    Glyph glyph;
    // `current` counts the letters already passed and `column` the inked columns of the present
    // one. The first empty column after ink ends a letter; further ones find `column` at 0 and
    // count nothing, so a gap may be wider than one.
    std::size_t current = 0;
    for (int x = 0, column = 0; x < strip.GetBounds().Width && current <= wanted; x++) {
        bool inked = false;
        for (int y = 0; y < strip.GetBounds().Height; y++) {
            inked |= strip.IsSolid(x, y);
            if (strip.IsSolid(x, y) && current == wanted) glyph.pixels.emplace_back(column, y);
        }
        // A letter three columns wide ends at `column` 2 and advances 4: its width and one empty
        // column.
        if (inked && current == wanted) glyph.advance = column + 2;
        current += !inked && column > 0;
        column = inked ? column + 1 : 0;
    }
    return glyph;
}

// The typeface of a thread, closed with it.
class Typeface {
public:
    explicit Typeface(const Statement& user) {
        if (FT_Init_FreeType(&freetype_) || FT_New_Face(freetype_, TYPEFACE_FILE, 0, &face_))
            user.Fail("install fonts-vlgothic");
    }
    // FT_Done_FreeType also closes the faces opened through the library, so face_ needs no call of
    // its own.
    ~Typeface() { FT_Done_FreeType(freetype_); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    FT_Face Get() const { return face_; }

private:
    FT_Library freetype_ = nullptr;
    FT_Face face_ = nullptr;
};

Glyph FromTypeface(const Statement& style, char16_t letter) {
    thread_local const Typeface typeface(style);
    const FT_Face face = typeface.Get();
    const int size = style.IntOption("size", DEFAULT_SIZE);
    if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
        style.Fail("cannot draw \"" + ToUtf8({&letter, 1}) + "\"");
    }
    const FT_GlyphSlotRec& slot = *face->glyph;
    // The baseline lies 7/8 of the size down, rounded: 11 for size 12.
    const int baseline = (size * 7 + 4) / 8;
    Glyph glyph{{}, static_cast<int>(slot.advance.x / 64)};
    for (int y = 0; y < static_cast<int>(slot.bitmap.rows); y++) {
        for (int x = 0; x < static_cast<int>(slot.bitmap.width); x++) {
            // A row takes `pitch` bytes, with the leftmost pixel in the high bit: x = 10 is bit
            // 0x20 of byte 1.
            if (slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] & 0x80 >> x % 8) {
                glyph.pixels.emplace_back(slot.bitmap_left + x, baseline - slot.bitmap_top + y);
            }
        }
    }
    return glyph;
}

}  // namespace

Picture Letter(Library& library, const Statement& style, const std::string& text, Pixel color) {
    const int weight = style.Has("bold") ? 1 : 0;
    Picture line;
    int pen = 0;
    for (const char16_t letter : FromUtf8(text)) {
        const Glyph glyph = style.Has("font") ? FromPixelFont(library, style, letter) : FromTypeface(style, letter);
        for (const Point& pixel : glyph.pixels) {
            for (int extra = 0; extra <= weight; extra++) line.Set(pen + pixel.X + extra, pixel.Y, color);
        }
        pen += glyph.advance + weight + style.IntOption("gap", 0);
    }
    return line;
}

}  // namespace quendrast::pack
