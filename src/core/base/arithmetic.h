#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/base/exceptions.h"

namespace morvo {

// Integer division by a variable. The lowest value divided by -1 wraps, where the processor would trap.
template <std::integral A, std::integral B>
constexpr auto Div(A dividend, B divisor) -> decltype(dividend / divisor) {
    if (divisor == 0) ThrowDivideByZero();
    if constexpr (std::is_signed_v<B>) {
        if (divisor == -1) return decltype(dividend / divisor){0} - dividend;
    }
    return dividend / divisor;
}

template <std::integral A, std::integral B>
constexpr auto Mod(A dividend, B divisor) {
    return dividend - Div(dividend, divisor) * divisor;
}

template <std::integral A, std::integral B>
constexpr auto DivOrZero(A dividend, B divisor) -> decltype(dividend / divisor) {
    return divisor == 0 ? 0 : Div(dividend, divisor);
}

// Truncates toward zero. NaN gives 0, and a value out of range the nearest end of it.
template <std::integral Whole>
constexpr Whole Truncate(double value) {
    constexpr Whole LOWEST = std::numeric_limits<Whole>::min();
    constexpr Whole HIGHEST = std::numeric_limits<Whole>::max();
    if (value >= static_cast<double>(HIGHEST)) return HIGHEST;
    if (value <= static_cast<double>(LOWEST)) return LOWEST;
    return value == value ? static_cast<Whole>(value) : 0;
}

constexpr int ToInt(double value) { return Truncate<int>(value); }
constexpr std::int64_t ToLong(double value) { return Truncate<std::int64_t>(value); }

}  // namespace morvo
