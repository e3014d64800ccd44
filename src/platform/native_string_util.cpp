/*
 * Reads and writes nested lists by recursion, one separator to a level. Reading splits at the
 * outermost separator and hands the pieces inwards until Unescape makes the elements; writing
 * follows the nesting of the array type down to Escape. Both rely on Split passing over whatever
 * follows a backslash.
 */
#include "platform/native_string_util.h"

namespace morvo {
namespace {

using List = NativeStringUtil::List;

bool NeedsEscape(char16_t c) { return NativeStringUtil::ESCAPES.find(c) != StringView::npos; }

// The result type of `read` sets the element type, so each reader serves as the step of the next
// one out. Empty text still gives one piece, and so a list with one absent element.
template <class Read>
auto ReadPieces(StringView text, char16_t separator, Read read) {
    Array<decltype(read(text))> pieces;
    for (const String& piece : NativeStringUtil::Split(text, separator)) pieces.Add(read(piece));
    return pieces;
}

// `separators` runs from this level inwards.
template <class T>
String WriteLevel(const Array<T>& items, StringView separators) {
    String text;
    for (int i = 0; i < items.Size(); i++) {
        if (i > 0) text += separators.front();
        if constexpr (std::is_same_v<T, NativeStringUtil::Element>) {
            text += NativeStringUtil::Escape(items[i]);
        } else {
            // Drops the separator just used. With ",&" the lists [a, b] and [c] become
            // "a"&"b","c".
            text += WriteLevel(items[i], separators.substr(1));
        }
    }
    return text;
}

}  // namespace

String NativeStringUtil::Escape(const Element& element) {
    if (!element) return {};
    // A quotation mark inside needs no backslash, because Unescape drops the outer pair by
    // position.
    String text = u"\"";
    for (char16_t c : *element) {
        if (NeedsEscape(c)) text += u'\\';
        text += c;
    }
    return text + u'"';
}

NativeStringUtil::Element NativeStringUtil::Unescape(StringView text) {
    // Empty text is an absent element, while a bare pair of quotation marks is a present but empty
    // one.
    if (text.empty()) return std::nullopt;
    String element;
    // The bounds leave out the quotation marks. In text from Escape the special character met here
    // is the backslash, and ++i takes the one it protects: "a\,b" gives a,b.
    for (int i = 1; i < Length(text) - 1; i++) element += text[NeedsEscape(text[i]) ? ++i : i];
    return element;
}

Array<String> NativeStringUtil::Split(StringView text, char16_t separator) {
    Array<String> pieces;
    int start = 0;
    for (int i = 0; i < Length(text); i++) {
        if (text[i] == u'\\') {
            // The backslash stays in the piece, since the inner levels still have to split and
            // unescape it.
            i++;
        } else if (text[i] == separator) {
            pieces.Add(String(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // Added even when empty, so n separators give n + 1 pieces.
    pieces.Add(String(text.substr(start)));
    return pieces;
}

List NativeStringUtil::GetStrArray(StringView text) { return ReadPieces(text, u',', Unescape); }

Array<List> NativeStringUtil::GetStrArray2(StringView text) { return ReadPieces(text, u'&', GetStrArray); }

Array<Array<List>> NativeStringUtil::GetStrArray3(StringView text) { return ReadPieces(text, u'@', GetStrArray2); }

String NativeStringUtil::GetString(const List& list) { return WriteLevel(list, u","); }

String NativeStringUtil::GetString(const Array<List>& lists) { return WriteLevel(lists, u",&"); }

String NativeStringUtil::GetString(const Array<Array<List>>& lists) { return WriteLevel(lists, u",&@"); }

}  // namespace morvo
