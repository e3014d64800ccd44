#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/fonts.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace morvo::desktop {

inline constexpr const char* FIXED_FONT_FILE = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
inline constexpr const char* PROPORTIONAL_FONT_FILE = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

// What a text shows for a character that its typeface lacks, such as an emoji: a mark that both faces have, which
// stands out from the text about it.
inline constexpr char16_t STAND_IN_CHARACTER = u'〓';

// Marks that only shape the characters about them, such as the variation selector after an emoji, or join them. Where
// a face lacks one, it takes no room and shows nothing.
inline constexpr bool IsFormatMark(char32_t character) {
    return (character >= 0x200B && character <= 0x200F) || (character >= 0x2060 && character <= 0x2064) ||
           (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

// One character's coverage, rows from the top, placed relative to the pen at the top of the line.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// A font file, read through FreeType when first used.
class FontFace : public host::Typeface {
public:
    FontFace(std::u16string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    ~FontFace() override;

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::u16string& GetName() const override { return name_; }

    // As a share of the font size. It is unhinted, so a text's width grows evenly with its size. A character that the
    // face lacks takes the stand-in's shape and advance, unless it is a format mark.
    float GetAdvance(char32_t character) const;
    GlyphImage Rasterise(char32_t character, int size, host::FontStyle style) const;

private:
    FT_FaceRec_& Open() const;
    unsigned GlyphIndexOf(char32_t character) const;
    bool ShowsNothingFor(char32_t character) const;

    std::u16string name_;
    std::string file_;
    mutable FT_LibraryRec_* library_ = nullptr;
    mutable FT_FaceRec_* face_ = nullptr;
    mutable std::vector<float> advances_;  // by code unit; negative until known
};

}  // namespace morvo::desktop
