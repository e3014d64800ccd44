/*
 * Supplies constexpr helpers for comparing, limiting and converting numbers, and double-precision
 * wrappers over the matching cmath functions.
 */
#pragma once

#include <cmath>
#include <type_traits>

namespace morvo {

// Everyday mathematics; angles in radians. Mixed arguments give their common type.
struct JMath {
    static constexpr double E = 2.718281828459045;
    static constexpr double PI = 3.141592653589793;

    // The lowest value of a signed integer type has no positive counterpart, so callers must keep
    // it out.
    template <class T>
    static constexpr T Abs(T a) {
        return a >= 0 ? a : -a;
    }
    template <class A, class B>
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        return a >= b ? a : b;
    }
    template <class A, class B>
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        return a <= b ? a : b;
    }

    // When the bounds cross, the lower one wins.
    template <class V, class L, class H, class T = std::common_type_t<V, L, H>>
    static constexpr T Clamp(V value, L min, H max) {
        // Clamp(5, 8, 3) is cut to 3 here and raised to 8 on the next line. A NaN value fails both
        // comparisons and comes back as NaN.
        const T capped = value > max ? max : value;
        return capped < min ? min : capped;
    }

    static double Ceil(double a) { return std::ceil(a); }
    static double Floor(double a) { return std::floor(a); }
    static double Cos(double a) { return std::cos(a); }
    static double Sin(double a) { return std::sin(a); }
    static double Tan(double a) { return std::tan(a); }
    static double Sqrt(double a) { return std::sqrt(a); }
    static constexpr double ToDegrees(double radians) { return radians * 180 / PI; }
    static constexpr double ToRadians(double degrees) { return degrees * PI / 180; }
};

}  // namespace morvo
