#pragma once

#include <string>
#include <string_view>

namespace morvo::desktop {

// The UTF-8 text with what a terminal would act on rather than show (line breaks, escape and the other control
// characters, bytes that are not UTF-8) written out as backslash escapes, so that a message naming an outside file or
// key stays one line that reads as it was written. Text that holds none of those comes back as it was, so escaping
// twice changes nothing.
std::string ToPrintableText(std::string_view text);

}  // namespace morvo::desktop
