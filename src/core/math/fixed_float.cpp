/*
 * Builds hundredths from separate whole and fractional parts, and converts them to and from text.
 * Compose joins unsigned magnitudes and applies the sign last, because a whole part of 0 cannot
 * carry one: (0, -5) becomes -5, which is -0.05.
 */
#include "core/math/fixed_float.h"

#include "core/math/jmath.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"

namespace morvo {
namespace {

template <class Whole>
std::int64_t Compose(Whole whole, int hundredths, bool negative) {
    const std::int64_t magnitude = JMath::Abs(whole) * 100 + JMath::Abs(hundredths);
    return negative ? -magnitude : magnitude;
}

}  // namespace

FixedFloat::FixedFloat(int whole, int hundredths)
    : value_(Compose(whole, hundredths % 100, whole < 0 || hundredths < 0)) {}

// The sign comes from the argument alone: setting 0 on -1.25 gives 0.25.
void FixedFloat::SetInteger(int whole) { value_ = Compose(whole, GetDecimal(), whole < 0); }

void FixedFloat::SetDecimal(int hundredths) { value_ = Compose(value_ / 100, hundredths, hundredths < 0); }

String FixedFloat::ToString() const {
    const String hundredths = StringUtil::FormatString(JMath::Abs(GetDecimal()), 2, u'0');
    return Concat(value_ < 0 ? u"-" : u"", JMath::Abs(value_ / 100), u".", hundredths);
}

FixedFloat FixedFloat::Parse(StringView text) {
    const Array<String> pieces = StringUtil::Split(text, u".");
    if (pieces.IsEmpty()) throw FormatException();
    const int whole = JInteger::ParseInt(pieces[0]);
    const int hundredths = pieces.Size() > 1 ? JInteger::ParseInt(pieces[1]) : 0;
    // The sign is read from the text because "-0" parses to 0. More than two digits keep their
    // last two: "1.234" gives 1.34.
    return FromValue(Compose(whole, hundredths % 100, pieces[0].starts_with(u'-') || hundredths < 0));
}

std::optional<FixedFloat> FixedFloat::TryParse(StringView text) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace morvo
