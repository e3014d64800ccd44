/*
 * Measures and draws single characters of a font file through FreeType. GetAdvance and Rasterise
 * both load the face through Open and choose the glyph through GlyphIndexOf, so a character's
 * width and its picture agree. The const methods share the open face, its one glyph slot and the
 * table of advances without a lock, so calls on one FontFace must not overlap.
 */
#include "desktop/render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morvo::desktop {
namespace {

// The share of the font size above the baseline, so that a full-width character fills its line.
constexpr float ASCENT = 0.86f;

constexpr std::size_t CACHED_CHARACTERS = 0x10000;

// Outline units are 1/64 pixel: at size 32, bold adds 96/64 = 1.5 pixels of width and 0.5 of
// height. The slant moves a point right by 0x3600/0x10000, about 0.21, of its height. GetAdvance
// knows no style, so neither changes the spacing.
void ApplyStyle(FT_Outline& outline, int size, host::FontStyle style) {
    constexpr FT_Matrix SLANT{0x10000, 0x3600, 0, 0x10000};
    if (style == host::FontStyle::Bold) FT_Outline_EmboldenXY(&outline, size * 3, size);
    if (style == host::FontStyle::Italic) FT_Outline_Transform(&outline, &SLANT);
}

}  // namespace

// Closing the library also frees the face that it opened.
FontFace::~FontFace() { FT_Done_FreeType(library_); }

FT_FaceRec_& FontFace::Open() const {
    if (face_) return *face_;
    // FreeType returns 0 for success. After a failure face_ stays null, so the next call tries
    // again, with the library it already has.
    if ((!library_ && FT_Init_FreeType(&library_)) || FT_New_Face(library_, file_.c_str(), 0, &face_)) {
        throw std::runtime_error("cannot read the font " + file_ + " (package fonts-vlgothic)");
    }
    advances_.assign(CACHED_CHARACTERS, -1);
    return *face_;
}

unsigned FontFace::GlyphIndexOf(char32_t character) const {
    FT_FaceRec_& face = Open();
    const FT_UInt index = FT_Get_Char_Index(&face, character);
    // Index 0 is FreeType's answer for a character that the face lacks.
    return index != 0 ? index : FT_Get_Char_Index(&face, STAND_IN_CHARACTER);
}

bool FontFace::ShowsNothingFor(char32_t character) const {
    return IsFormatMark(character) && FT_Get_Char_Index(&Open(), character) == 0;
}

float FontFace::GetAdvance(char32_t character) const {
    if (character < advances_.size() && advances_[character] >= 0) return advances_[character];

    FT_FaceRec_& face = Open();
    FT_Fixed units = 0;
    FT_Get_Advance(&face, GlyphIndexOf(character), FT_LOAD_NO_SCALE, &units);
    // Font units become a share of the size: 500 units of 1000 per em give 0.5, which is 10 pixels
    // at size 20.
    const float advance = ShowsNothingFor(character) ? 0 : static_cast<float>(units) / face.units_per_EM;
    // The size is asked again because Open may only now have made the table; characters above
    // 0xFFFF are measured at every call.
    if (character < advances_.size()) advances_[character] = advance;
    return advance;
}

GlyphImage FontFace::Rasterise(char32_t character, int size, host::FontStyle style) const {
    FT_FaceRec_& face = Open();
    if (ShowsNothingFor(character) || FT_Set_Pixel_Sizes(&face, 0, size) ||
        FT_Load_Glyph(&face, GlyphIndexOf(character), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    ApplyStyle(face.glyph->outline, size, style);
    if (FT_Render_Glyph(face.glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& bitmap = face.glyph->bitmap;
    GlyphImage image;
    image.left = face.glyph->bitmap_left;
    // At size 20 the baseline lies 17 rows down, so a glyph that rises 15 rows above it starts at
    // row 2.
    image.top = static_cast<int>(std::lround(size * ASCENT)) - face.glyph->bitmap_top;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    for (int row = 0; row < image.height; ++row) {
        // FreeType may pad its rows, so the step is the pitch while only the width is copied.
        const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), line, line + image.width);
    }
    return image;
}

}  // namespace morvo::desktop
