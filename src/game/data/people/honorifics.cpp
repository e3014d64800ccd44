#include "game/data/people/honorifics.h"

#include "core/text/string_util.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr StringView NAME_AND_HONORIFIC = u"<0>さん";
constexpr StringView NAME = u"<0>";

}  // namespace

bool EndsInHonorific(StringView name) {
    constexpr StringView HONORIFICS[] = {u"さん", u"くん", u"君", u"ちゃん", u"様", u"さま", u"殿", u"氏", u"先生"};
    return std::ranges::any_of(HONORIFICS, [name](StringView honorific) { return name.ends_with(honorific); });
}

String NameText(const String& text, const String& name) {
    String pattern = Language::TranslateText(text);
    if (EndsInHonorific(Language::TranslateText(name))) {
        pattern = StringUtil::Replace(pattern, NAME_AND_HONORIFIC, NAME);
    }
    return StringUtil::Replace(pattern, name);
}

}  // namespace quendrast
