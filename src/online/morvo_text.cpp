/*
 * Translates a text first and fills its placeholders afterwards, so the arguments are not
 * translated and a translation has to carry the markers itself.
 */
#include "online/morvo_text.h"

#include "core/text/string_util.h"
#include "text/language.h"

namespace morvo {

String MorvoText::LT(const String& text) { return Language::TranslateText(text); }

String MorvoText::LT(const String& text, const String& argument) { return StringUtil::Replace(LT(text), argument); }

String MorvoText::LT(const String& text, int number) { return LT(text, Concat(number)); }

}  // namespace morvo
