#pragma once

#include "core/math/jmath.h"

namespace morvo {

// Trigonometry in degrees, and the fixed-point "inner int": a value times 4096.
struct FastMath {
    static float Sin(float degrees);
    static float Cos(float degrees);
    static float Tan(float degrees);
    static float Asin(float a);
    static float Acos(float a);
    static float Atan(float a);
    // The angle of the line through the origin and (x, y), from 0 to 180.
    static float Atan2(float x, float y);

    static float Sqrt(float x) { return std::sqrt(x); }
    static constexpr float Abs(float a) { return a < 0 ? -a : a; }
    static constexpr float Add(float a, float b) { return a + b; }
    static constexpr float Sub(float a, float b) { return a - b; }
    static constexpr float Mul(float a, float b) { return a * b; }
    static constexpr float Div(float a, float b) { return a / b; }

    static int FloatToInnerInt(float value);
    static constexpr float InnerIntToFloat(int value) { return static_cast<float>(value) / INNER_ONE; }

private:
    static constexpr float INNER_ONE = 4096;
};

}  // namespace morvo
