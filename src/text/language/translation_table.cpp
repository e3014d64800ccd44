/*
 * Turns the rows of a translation table into exact keys, so that a lookup is a plain search that
 * parses no markup. AddWithVariants does the work up front: it brings a source into one spelling,
 * derives others from it and enters each with the same translation. A text to be looked up has to
 * be prepared alike, with yen signs, lower-case colours and, for line breaks, WithBreakTags.
 */
#include "text/language/translation_table.h"

#include <algorithm>
#include <array>

#include "text/language.h"

namespace morvo {
namespace {

using Rgb = std::array<int, 3>;

constexpr StringView COLOR_TAG = u"co=";
constexpr std::size_t HEX_COLOR_DIGITS = 6;

bool IsUpperHexDigit(char16_t c) { return scan::IsDigit(c) || (c >= u'A' && c <= u'F'); }
bool IsLowerHexDigit(char16_t c) { return scan::IsDigit(c) || (c >= u'a' && c <= u'f'); }

std::optional<Rgb> ParseDecimalColor(StringView value) {
    const auto parts = scan::Cut(value, u',');
    Rgb rgb;
    if (parts.size() != rgb.size()) return std::nullopt;
    for (std::size_t i = 0; i < rgb.size(); i++) {
        if (!scan::ConsistsOf(scan::Trim(parts[i]), scan::IsDigit)) return std::nullopt;
        rgb[i] = scan::ToDecimal(parts[i]).value_or(0);
    }
    return rgb;
}

String ToHexColor(const Rgb& rgb) {
    String color;
    for (int channel : rgb) {
        String digits;
        // The lowest digit comes out first, so each goes in front: 10 gives "a", and the size
        // check pads it to "0a". A channel over 255 gets a third digit, as 256 gives "100".
        for (; channel > 0 || digits.size() < 2; channel >>= 4) digits.insert(0, 1, u"0123456789abcdef"[channel & 15]);
        color += digits;
    }
    return color;
}

// Offers the value of each colour tag to `rewrite`.
template <class Rewrite>
String RewriteColors(StringView text, Rewrite rewrite) {
    return scan::RewriteTags(text, [&](StringView inside) -> std::optional<String> {
        if (!inside.starts_with(COLOR_TAG)) return std::nullopt;
        const std::optional<String> value = rewrite(inside.substr(COLOR_TAG.size()));
        return value ? std::optional(Concat(u"<", COLOR_TAG, *value, u">")) : std::nullopt;
    });
}

String WithHexColors(StringView text) {
    return RewriteColors(text, [](StringView value) -> std::optional<String> {
        // Tested before the decimal form, so a value without commas, such as "255", stays
        // hexadecimal. Lower case matches what WithLowerCaseColors makes of a text.
        if (scan::ConsistsOf(value, IsUpperHexDigit)) return scan::ToLower(value);
        const auto rgb = ParseDecimalColor(value);
        return rgb ? std::optional(ToHexColor(*rgb)) : std::nullopt;
    });
}

String WithDecimalColors(StringView text) {
    return RewriteColors(text, [](StringView value) -> std::optional<String> {
        // Digits after the sixth are dropped: "ff800080" becomes "255,128,0".
        if (value.size() < HEX_COLOR_DIGITS || !scan::ConsistsOf(value, IsLowerHexDigit)) return std::nullopt;
        const int rgb = *scan::ToHexadecimal(value.substr(0, HEX_COLOR_DIGITS));
        return Concat(rgb >> 16, u",", rgb >> 8 & 0xFF, u",", rgb & 0xFF);
    });
}

}  // namespace

String WithYenSigns(StringView text) {
    String result(text);
    std::ranges::replace(result, u'\\', u'\u00A5');
    return result;
}

String WithBreakTags(StringView text) {
    // The pair goes first, or its "\r" would be left in front of the tag.
    return scan::ReplaceAll(scan::ReplaceAll(text, u"\r\n", u"<br>"), u"\n", u"<br>");
}

const String* TranslationTable::Find(StringView source) const {
    const auto row = rows_.find(source);
    return row == rows_.end() ? nullptr : &row->second;
}

void TranslationTable::Add(String source, String translation) {
    rows_.try_emplace(std::move(source), std::move(translation));
}

void TranslationTable::AddWithVariants(StringView source, StringView translation, bool yenSigns) {
    // The text that is looked up keeps its own position tag, so neither side of a row has one.
    String key = WithHexColors(scan::AfterPositionTag(source));
    String result(translation);
    if (!scan::LeadingPositionTag(result).empty()) {
        result = Language::AdjustMacroScope(scan::AfterPositionTag(scan::AfterPositionTag(result)));
    }
    if (yenSigns) {
        // Done before the variants are derived, so that they carry the yen signs too.
        key = WithYenSigns(key);
        result = WithYenSigns(result);
    }
    const String variant = WithDecimalColors(Language::AdjustMacroScope(key));
    // A source with the colour FF8000 is entered with ff8000 and with 255,128,0. Where a variant
    // equals an earlier key, Add leaves the first row alone.
    Add(key, result);
    Add(variant, result);
    Add(scan::ReplaceAll(variant, u"\uFF5E", u"\u301C"), result);
}

// Appends missing closing tags in the order of opening: an open "co" and then an open "si" get the
// closer of "co" first. A closer without an opener is passed over.
String Language::AdjustMacroScope(StringView src) {
    std::vector<StringView> open;
    for (std::size_t at = src.find(u'<'); at != scan::NOT_FOUND; at = src.find(u'<', at + 1)) {
        const StringView tag = src.substr(at);
        for (StringView closer : {u"</co>", u"</si>", u"</st>"}) {
            if (tag.substr(1).starts_with(closer.substr(2, 2)) && tag.substr(3).starts_with(u'=')) {
                open.push_back(closer);
            } else if (tag.starts_with(closer)) {
                const auto last = std::find(open.rbegin(), open.rend(), closer);
                // base() points one past the element of a reverse iterator, so next() is needed to
                // erase the match itself.
                if (last != open.rend()) open.erase(std::next(last).base());
            }
        }
    }
    String closed(src);
    for (StringView closer : open) closed += closer;
    return closed;
}

}  // namespace morvo
