/*
 * Hands the arguments to the device plugin and turns the Shift_JIS text that comes back into a
 * list of answers, one for each piece between spaces.
 */
#include "platform/editor_dialog.h"

#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "core/text/url_coding.h"
#include "platform/device_call.h"

namespace morvo {
namespace {

// The length is given because a view made from the literal alone would stop at the null character
// and be empty.
constexpr StringView NO_ANSWER(u"\0", 1);

// Quotes around the piece are dropped before decoding: "a%20b+c" in quotes becomes a b+c. A lone
// null character becomes an empty optional, which keeps its place in the list.
std::optional<String> ParsePiece(StringView piece) {
    while (piece.starts_with(u'"')) piece.remove_prefix(1);
    while (piece.ends_with(u'"')) piece.remove_suffix(1);
    if (piece == NO_ANSWER) return std::nullopt;
    // Only percent sequences are escapes here: a plus sign is itself.
    return URLDecoder::Decode(StringUtil::Replace(piece, u"+", u"%2B"));
}

}  // namespace

EditorDialog::Answer EditorDialog::ShowEngineDialog(const Array<String>& arguments) {
    if (!Config::ENGINE_EDITOR) return {};
    const auto printed = CallPlugin(&host::Plugin::RunEditorDialog, ToHostList(arguments));
    if (!printed) return {};
    const String text = JString::New(Bytes(*printed), u"Shift_JIS");
    if (text == NO_ANSWER) return {};
    Answer answer;
    for (const String& piece : StringUtil::Split(text, u" ", false, false, false)) answer.Add(ParsePiece(piece));
    return answer;
}

}  // namespace morvo
