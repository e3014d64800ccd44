#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvo {

// The UTF-8 text with what a terminal would act on rather than show (line breaks, escape and the other control
// characters, the marks that reorder or break a line, bytes that are not UTF-8) written out as backslash escapes, so
// that a message naming an outside file or key stays one line that reads as it was written. Text that holds none of
// those comes back as it was, so escaping twice changes nothing.
std::string ToPrintableText(std::string_view text);

// The most characters of an outside text that a line quotes.
inline constexpr std::size_t MAX_QUOTED_CHARACTERS = 60;

// The UTF-8 text cut after `most` characters, with "…" and its whole length in bytes in place of the rest, so that
// a line that quotes it stays short.
std::string AbridgeText(std::string_view text, std::size_t most = MAX_QUOTED_CHARACTERS);

}  // namespace morvo
