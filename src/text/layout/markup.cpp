/*
 * Reads one bracketed tag into a kind and a raw value, converts that value on request to a number,
 * colour, anchor bits or list, and strips tags from text. The strippers do not go through Parse:
 * they test what stands between the brackets by patterns of their own, so the two sets differ. For
 * example, br is stripped but not parsed, and ff is parsed but not stripped.
 */
#include "text/layout/markup.h"

#include "core/text/string_util.h"
#include "graphics/graphics.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// By MarkupTag::Kind.
constexpr FixedArray<StringView, 14> TAG{u"<co=>", u"</co>", u"<si=>",  u"</si>", u"<st=>", u"</st>",  u"<bl=>",
                                         u"</bl>", u"<po=>", u"<pic=>", u"<bo=>", u"</bo>", u"<btn=>", u"<ff>"};

// Of each group's letters, the last one that is present wins.
constexpr std::pair<char16_t, int> ANCHOR_LETTERS[] = {
    {u'l', Graphics::ANCHOR_LEFT}, {u'c', Graphics::ANCHOR_CENTER}, {u'r', Graphics::ANCHOR_RIGHT},
    {u't', Graphics::ANCHOR_TOP},  {u'm', Graphics::ANCHOR_MIDDLE}, {u'b', Graphics::ANCHOR_BOTTOM},
};

template <class Test>
String RemoveTagsIf(StringView text, Test removes) {
    return scan::RewriteTags(
        text, [&](StringView inside) { return removes(inside) ? std::optional(String()) : std::nullopt; });
}

// An empty value fails, so a tag that ends right after its equals sign stays in the text.
bool IsValue(StringView value, StringView punctuation) {
    return !value.empty() && std::ranges::all_of(value, [punctuation](char16_t c) {
        return scan::IsAlphanumeric(c) || scan::Contains(punctuation, c);
    });
}

}  // namespace

std::optional<MarkupTag> MarkupTag::Parse(StringView candidate) {
    const std::size_t equals = candidate.find(u'=');
    const std::size_t valueStart = equals == scan::NOT_FOUND ? candidate.size() - 1 : equals + 1;
    // The value is cut out before the lookup: co=ff0000 is sought as co= and found at index 0,
    // Kind::Color. TAG and Kind must therefore keep the same order.
    const int index = TAG.IndexOf(Concat(candidate.substr(0, valueStart), u">"));
    if (index < 0) return std::nullopt;
    // The value is a view into `candidate`, whose characters must outlive the tag.
    return MarkupTag{static_cast<Kind>(index), candidate.substr(valueStart, candidate.size() - 1 - valueStart)};
}

int MarkupTag::GetNumber() const { return scan::ToDecimal(value).value_or(0); }

int MarkupTag::GetColor() const {
    int rgb = scan::ToHexadecimal(value).value_or(0);
    if (scan::Contains(value, u',')) {
        auto parts = scan::Cut(value, u',');
        // Pads or trims to three parts, so that the channel indexes stay in range.
        parts.resize(3);
        const auto channel = [&parts](int index) { return scan::ToDecimal(parts[index]).value_or(0); };
        // For 25,825,255 the 825 is 0x339: its 3 merges into the red 0x19, giving 0x1B39FF.
        rgb = channel(0) << 16 | channel(1) << 8 | channel(2);
    }
    return rgb | Graphics::BLACK;
}

int MarkupTag::GetAnchor(int anchor) const {
    for (const auto& [letter, bit] : ANCHOR_LETTERS) {
        const int group =
            bit & Graphics::ANCHORS_HORIZONTAL ? Graphics::ANCHORS_HORIZONTAL : Graphics::ANCHORS_VERTICAL;
        // The loop follows the table, not the value, so "rl" and "lr" both align to the right.
        if (scan::Contains(value, letter)) anchor = (anchor & ~group) | bit;
    }
    return anchor;
}

Array<String> MarkupTag::GetValues() const {
    return value.empty() ? Array<String>{String()} : StringUtil::Split(value, u",");
}

String TextLayout::RemoveTag(StringView text) {
    return RemoveTagsIf(text, [](StringView inside) {
        constexpr FixedArray<StringView, 8> NAMES{u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"};
        if (inside.starts_with(u'/')) inside.remove_prefix(1);
        const StringView name = scan::Before(inside, u'=');
        // A bare name passes as it is, which covers closing tags once their slash is gone; a name
        // with an equals sign also needs a well-formed value.
        return NAMES.Contains(name) && (name == inside || IsValue(inside.substr(name.size() + 1), u"-+,"));
    });
}

String TextLayout::RemovePositionTag(StringView text) {
    return RemoveTagsIf(text, [](StringView inside) {
        return inside == u"/po" || (inside.starts_with(u"po=") && IsValue(inside.substr(3), u""));
    });
}

String TextLayout::RemoveColorTag(StringView text) {
    return RemoveTagsIf(text, [](StringView inside) {
        // The comma admits decimal triples beside plain hexadecimal.
        return inside == u"/co" || (inside.starts_with(u"co=") && IsValue(inside.substr(3), u","));
    });
}

}  // namespace morvo
