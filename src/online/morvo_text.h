#pragma once

#include "core/base.h"

namespace morvo {

// Translates the texts of the service screens. An argument fills "<0>", "<1>"... from its tab-separated parts.
class MorvoText {
public:
    static String LT(const String& text);
    static String LT(const String& text, const String& argument);
    static String LT(const String& text, int number);
};

}  // namespace morvo
