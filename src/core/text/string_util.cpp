/*
 * Decodes bytes of unknown encoding, fills placeholders, and splits, unescapes and pads text.
 * Splitting is the base for much of the rest: placeholder arguments, number lists and file lines
 * all pass through it with different flags. Filling a template translates each argument, replaces
 * its numbered placeholder and then, if the switch is on, collapses an honorific that the
 * insertion doubled.
 */
#include "core/text/string_util.h"

#include "core/io/input_stream.h"
#include "core/language_service.h"
#include "core/math/numbers.h"
#include "core/text/matched_text.h"

namespace morvo {
namespace {

constexpr MatchedText HONORIFIC = u"さん"_matched;

// The length of the honorific, with any closing colour tag, that another follows at the front of the text; or 0.
std::size_t DoubledHonorificAt(StringView text) {
    for (const MatchedText first : {u"さん</co>"_matched, HONORIFIC}) {
        if (first.IsPrefixOf(text) && HONORIFIC.IsPrefixOf(text.substr(first.Size()))) return first.Size();
    }
    return 0;
}

String WithSingleHonorifics(StringView text) {
    String result;
    while (!text.empty()) {
        const std::size_t doubled = DoubledHonorificAt(text);
        // The first honorific is copied, with its closing tag if it has one, and the second is
        // skipped: u"さん</co>さん" becomes u"さん</co>". Elsewhere the text moves on by one unit.
        result += text.substr(0, doubled ? doubled : 1);
        text.remove_prefix(doubled ? doubled + HONORIFIC.Size() : 1);
    }
    return result;
}

bool HasDoubledHonorific(StringView text) { return WithSingleHonorifics(text).size() != text.size(); }

// Counts the backslashes at the end. An odd number leaves one that protects what follows, while an
// even number is made of escaped pairs. If the piece is nothing but backslashes, the npos plus one
// wraps to 0 and they all count.
bool EndsInEscape(StringView text) { return (text.size() - (text.find_last_not_of(u'\\') + 1)) % 2 == 1; }

void RequireText(StringView text) {
    // An empty text is found at position 0 again and again without using up the input, so the
    // loops in Replace and Split would not end.
    if (text.empty()) throw ArgumentException(u"cannot search for an empty text");
}

int Utf8Length(StringView text) { return static_cast<int>(ToUtf8(text).size()); }

}  // namespace

String StringUtil::GetString(const Bytes& bytes) {
    try {
        return JString::New(bytes, GetCode(bytes));
    } catch (const IndexOutOfRangeException&) {
        return JString::New(bytes);  // it ended on a lead byte, so it is no Shift_JIS either
    }
}

String StringUtil::GetCode(const Bytes& bytes) {
    return IsValidUtf8({reinterpret_cast<const char*>(bytes.begin()), reinterpret_cast<const char*>(bytes.end())})
               ? u"UTF-8"
               : u"Shift_JIS";
}

String StringUtil::Replace(StringView value, StringView args) {
    String text(value);
    int number = 0;
    // Empty arguments are kept, so that the numbers match the positions: in "a\t\tb" the last
    // argument fills "<2>".
    for (const String& argument : Split(args, u"\t", false, false, false)) {
        const String translated = LanguageService::Get().Translate(argument);
        // Tested before the insertion, so that a double already present in the text or in the
        // translation is left alone.
        const bool mayDouble = SanSanRemove && !HasDoubledHonorific(text) && !HasDoubledHonorific(translated);
        text = Replace(text, Concat(u"<", number++, u">"), translated);
        if (mayDouble) text = WithSingleHonorifics(text);
    }
    return text;
}

String StringUtil::Replace(StringView value, StringView oldText, StringView newText) {
    RequireText(oldText);
    String result;
    for (auto at = value.find(oldText); at != StringView::npos; at = value.find(oldText)) {
        result.append(value.substr(0, at)).append(newText);
        // Searching goes on behind the match, so the new text may contain the old one without
        // being replaced again.
        value.remove_prefix(at + oldText.size());
    }
    return result.append(value);
}

Array<String> StringUtil::Split(StringView text, StringView separator, bool trim, bool excludeZeroLength, bool escape) {
    RequireText(separator);
    Array<String> parts;
    String part;
    for (bool more = !text.empty(); more;) {
        const StringView piece = text.substr(0, text.find(separator));
        more = piece.size() < text.size();
        if (more) text.remove_prefix(piece.size() + separator.size());

        // The separator is protected: its backslash is dropped and the part goes on growing. With
        // a comma as separator, "a\,b,c" gives "a,b" and "c".
        if (escape && more && EndsInEscape(piece)) {
            part.append(piece.substr(0, piece.size() - 1)).append(separator);
            continue;
        }
        part += piece;
        // Unescaping comes before trimming, so a line feed or tab written as an escape at either
        // end is trimmed too.
        if (escape) part = Escape(part);
        if (trim) part = StringEx::Trim(part);
        if (!part.empty() || !excludeZeroLength) parts.Add(std::exchange(part, {}));
    }
    return parts;
}

Array<int> StringUtil::SplitIntegers(StringView text, StringView separator) {
    Array<int> numbers;
    for (const String& part : Split(text, separator, true)) numbers.Add(JInteger::ParseInt(part));
    return numbers;
}

Array<String> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
    // The text is read as UTF-8, without its byte-order mark. A line feed at the very end yields
    // one more, empty line unless zeroSkip is set.
    return Split(JString::New(stream.ReadUpTo(std::numeric_limits<int>::max())), u"\n", false, zeroSkip, false);
}

String StringUtil::Escape(StringView text) {
    String result;
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] != u'\\') {
            result += text[i];
        } else if (++i < text.size()) {
            result += text[i] == u't' ? u"\t" : text[i] == u'n' ? u"\n" : text[i] == u'\\' ? u"\\" : u"";
        }
    }
    return result;
}

String StringUtil::FormatString(StringView value, int width, char16_t padding, bool left) {
    const int missing = std::max(width - Utf8Length(value), 0);
    const int paddingWidth = Utf8Length({&padding, 1});
    // Rounds up, so the width is reached even if the padding does not fit evenly: 2 missing bytes
    // with a 3-byte padding character give (2 + 2) / 3 = 1 character, one byte over.
    const String fill((missing + paddingWidth - 1) / paddingWidth, padding);
    return left ? Concat(value, fill) : Concat(fill, value);
}

String StringUtil::ToWideString(StringView text) {
    String wide(text);
    for (char16_t& unit : wide) {
        // Both ranges run in the same order, so one fixed distance maps them: U+0041 becomes
        // U+FF21.
        if (unit >= u'!' && unit <= u'~') unit += u'！' - u'!';
    }
    return wide;
}

}  // namespace morvo
