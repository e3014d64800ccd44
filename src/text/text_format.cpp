/*
 * Parses a comma-separated correction and applies it to a draw's position and anchor. Init stores
 * only the parts that are filled in, and ParseRule turns each coordinate into an operation with an
 * operand in tenths. GetXY and GetAnchor later combine these with the caller's values, which pass
 * through unchanged where no part was given.
 */
#include "text/text_format.h"

#include "core/math/numbers.h"
#include "text/scan.h"

namespace morvo {
namespace {

constexpr int HORIZONTAL_BITS = 0x07;
constexpr int VERTICAL_BITS = 0x70;

// `part` must not be empty, which Init checks. A leading minus is an operation, not a sign: "-5"
// subtracts 5 from the coordinate, and "+2.5" is kept as Add with 25 tenths.
TextFormat::Rule ParseRule(StringView part) {
    constexpr StringView SIGNS = u"+-*/";  // in the order of the operations after Set
    const std::size_t sign = SIGNS.find(part.front());
    auto operation = TextFormat::Operation::Set;
    if (sign != scan::NOT_FOUND) {
        // Positions 0 to 3 in SIGNS become Add to Divide, so the string and the enum must keep the
        // same order.
        operation = static_cast<TextFormat::Operation>(sign + 1);
        part.remove_prefix(1);
    }
    return {operation, ToInt(JFloat::ParseFloat(part) * 10)};
}

}  // namespace

void TextFormat::Init(StringView format) {
    *this = {};
    const auto nextPart = [&format] {
        const StringView part = scan::Before(format, u',');
        // Steps over the part and its comma; the minimum covers the last part, which has no comma.
        // Once the format is used up, further parts come out empty.
        format.remove_prefix(std::min(part.size() + 1, format.size()));
        return scan::Trim(part);
    };
    if (const StringView font = nextPart(); !font.empty()) font_ = JInteger::ParseInt(font);
    if (const StringView x = nextPart(); !x.empty()) x_ = ParseRule(x);
    if (const StringView y = nextPart(); !y.empty()) y_ = ParseRule(y);
    if (const StringView anchor = nextPart(); !anchor.empty()) anchor_ = JInteger::ParseInt(anchor);
}

float TextFormat::GetXY(float basis, const std::optional<Rule>& rule) {
    if (!rule) return basis;
    const float operand = static_cast<float>(rule->tenths) / 10;
    switch (rule->operation) {
        case Operation::Set: return operand;
        case Operation::Add: return basis + operand;
        case Operation::Subtract: return basis - operand;
        case Operation::Multiply: return operand * basis;
        default: return basis / operand;
    }
}

int TextFormat::GetAnchor(int anchor) const {
    // Tested first because -1 has every bit set and would replace both groups.
    if (anchor_ == -1) return anchor;
    for (int group : {HORIZONTAL_BITS, VERTICAL_BITS}) {
        // A group is replaced only if the format has bits in it: 0x10 over 0x21 clears 0x20, keeps
        // 0x01 and gives 0x11.
        if (anchor_ & group) anchor &= ~group;
    }
    return anchor | anchor_;
}

}  // namespace morvo
