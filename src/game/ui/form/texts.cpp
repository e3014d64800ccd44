// Numbers, money and translations as the screens write them.
#include "core/text/string_util.h"
#include "game/ui/my_form_base.h"
#include "graphics/graphics.h"
#include "text/font.h"
#include "text/language.h"

namespace quendrast {
namespace {

// Amounts count 万, so these are the amounts of one 億 and one 兆.
constexpr std::int64_t OKU = 10'000;
constexpr std::int64_t CHO = OKU * OKU;
constexpr int GROUP_DIGITS = 4;

constexpr int SMALLEST_FONT = 2;
constexpr int LINE_HEIGHT = 13;

// The x rule of a text format, as it was written.
String GetXField(const String& format) {
    // Takes what stands between the first comma and the second, or up to the end if there is no
    // second: "9,4,+2" and "9,4" both give "4", while "9" gives an empty string.
    const auto comma = format.find(u',');
    if (comma == String::npos) return {};
    const String rest = format.substr(comma + 1);
    return rest.substr(0, rest.find(u','));
}

}  // namespace

String MyFormBase::Unit(std::int64_t value, bool cs) {
    String text = Concat(value);
    // A minus sign is no digit, so it moves the stop by one: -123456 becomes -123,456 and not
    // -,123,456.
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = Length(text) - 3; cs && at > firstDigit; at -= 3) text.insert(at, 1, u',');
    return text;
}

String MyFormBase::Comma(std::int64_t value) { return Unit(value, true); }

String MyFormBase::UNI(const String& text, std::int64_t value, bool comma) { return Unit(value, comma) + text; }

String MyFormBase::Format(const String& str, int len, char16_t padding) {
    return StringUtil::FormatString(str, len, padding);
}

String MyFormBase::Format(std::int64_t v, int len, char16_t padding) {
    return StringUtil::FormatString(v, len, padding);
}

String MyFormBase::Replace(const String& text, const String& arg) { return StringUtil::Replace(text, arg); }

String MyFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

String MyFormBase::LT(const String& text) { return Language::TranslateText(text); }

String MyFormBase::LT(const String& text, std::int64_t arg) { return LT(text, Concat(arg)); }

// The text is translated before the argument goes in, so the lookup sees it with its placeholder.
String MyFormBase::LT(const String& text, const String& arg) { return Replace(LT(text), arg); }

bool MyFormBase::Jp() { return Language::Japanese(); }

bool MyFormBase::En() { return Language::English(); }

String MyFormBase::YEN(std::int64_t value, bool comma) { return YEN(LT(u"万"), value, comma); }

String MyFormBase::YEN(const String& text, std::int64_t value, bool comma) {
    const String number = Unit(value, comma);
    // Outside Japanese the unit text is dropped, whatever the caller passed, and a G follows the
    // number.
    if (!Jp()) return number + u"G";
    // The backslash is shown as the yen sign, which stands in front.
    return text == u"\\" ? text + number : number + text;
}

String MyFormBase::YENU(std::int64_t value, bool omit) { return YENU(value, LT(u"万"), omit); }

String MyFormBase::YENU(std::int64_t value, const String& text, bool omit) {
    String groups;
    // Zeros fill a group only if a higher one stands before it and omit is false: 100,000,005
    // gives 1兆0000億0005万, or 1兆5万 with omit. Both lambdas read groups as it is at the call, so the
    // order of the steps below counts.
    const auto fillsZeros = [&] { return !groups.empty() && !omit; };
    const auto digits = [&](std::int64_t group) { return Format(group, fillsZeros() ? GROUP_DIGITS : 0, u'0'); };

    const std::int64_t oku = value % CHO / OKU;
    const std::int64_t man = value % OKU;
    if (value >= CHO) groups = LT(u"<0>兆", value / CHO);
    if (fillsZeros() || oku > 0) groups += LT(u"<0>億", digits(oku));
    // Reached by amounts of less than one 億, so also by 0 and by negative ones of any size, which
    // are written ungrouped.
    if (groups.empty()) return Concat(value, text);
    return fillsZeros() || man > 0 ? groups + digits(man) + text : groups;
}

TextFormat MyFormBase::LF(const String& format) { return TextFormat::Create(format); }

TextFormat MyFormBase::LF(const std::optional<String>& format, Graphics& g, const String& text, int width) {
    if (Jp()) return {};
    const auto fits = [&](const TextFormat& lf) { return g.StringWidth(lf, text) <= width; };

    int size = g.GetFont().GetHeight();
    String x;
    if (format) {
        const TextFormat given = LF(*format);
        if (fits(given)) return given;
        // The given format did not fit, so the search starts one size below its font, or at the
        // current font's height if it names none.
        if (given.GetFont() != -1) size = given.GetFont() - 1;
        x = GetXField(*format);
    }
    TextFormat shrunk;
    // Each try offsets the text by half of what its size lacks to a full line: size 9 with x 4
    // gives "9,4,+2", as (13 - 9) / 2 is 2. If not even size 2 fits, that last try is returned and
    // the text is wider than width.
    for (; size >= SMALLEST_FONT; size--) {
        const int drop = (LINE_HEIGHT - size) / 2;
        shrunk = LF(Concat(size, u",", x, u",+", drop));
        if (fits(shrunk)) break;
    }
    return shrunk;
}

}  // namespace quendrast
