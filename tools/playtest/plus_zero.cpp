#include "playtest/plus_zero.h"

namespace quendrast::playtest {
namespace {

bool IsPlus(char16_t c) { return c == u'+' || c == u'＋'; }

int DigitOf(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'０' && c <= u'９') return c - u'０';
    return -1;
}

// A comma or point between two digits belongs to the number.
bool IsInsideNumber(const std::u16string& text, std::size_t at) {
    const bool separator = text[at] == u',' || text[at] == u'.';
    return separator && at + 1 < text.size() && DigitOf(text[at + 1]) >= 0;
}

// The number after the sign at `sign`, which is nothing when every digit is 0; false where no number follows.
bool IsPlusNothingAt(const std::u16string& text, std::size_t sign) {
    bool anyDigit = false;
    for (std::size_t at = sign + 1; at < text.size(); at++) {
        const int digit = DigitOf(text[at]);
        if (digit > 0) return false;
        if (digit == 0) {
            anyDigit = true;
        } else if (!IsInsideNumber(text, at)) {
            break;
        }
    }
    return anyDigit;
}

bool ShowsPlusNothing(const std::u16string& text) {
    for (std::size_t at = 0; at < text.size(); at++) {
        if (IsPlus(text[at]) && IsPlusNothingAt(text, at)) return true;
    }
    return false;
}

}  // namespace

std::vector<TextFault> FindPlusZeros(const std::vector<morvo::desktop::DrawnText>& texts) {
    std::vector<TextFault> faults;
    for (const morvo::desktop::DrawnText& text : texts) {
        if (ShowsPlusNothing(text.text)) faults.push_back({.kind = TextFault::Kind::PlusZero, .text = text});
    }
    return faults;
}

}  // namespace quendrast::playtest
