/*
 * Wraps double-precision trigonometry for callers that work in float degrees, and converts floats
 * to 4096ths with a range check.
 */
#include "core/math/fast_math.h"

#include "core/base.h"

namespace morvo {
namespace {

float Degrees(double radians) { return static_cast<float>(JMath::ToDegrees(radians)); }

}  // namespace

float FastMath::Sin(float degrees) { return static_cast<float>(JMath::Sin(JMath::ToRadians(degrees))); }

float FastMath::Cos(float degrees) { return static_cast<float>(JMath::Cos(JMath::ToRadians(degrees))); }

float FastMath::Tan(float degrees) {
    return std::isfinite(degrees) ? static_cast<float>(JMath::Tan(JMath::ToRadians(degrees))) : 0;
}

float FastMath::Asin(float a) {
    if (a < -1 || a > 1) throw ArithmeticException(Concat(u"asin OutOfRange:", a, u" / [-1, 1]"));
    // NaN fails both comparisons above, so it needs a test of its own.
    if (std::isnan(a)) throw ArgumentException();
    return Degrees(std::asin(double{a}));
}

float FastMath::Acos(float a) { return Degrees(std::acos(double{a})); }

float FastMath::Atan(float a) { return Degrees(std::atan(double{a})); }

// Adding 180 below the x axis folds opposite directions onto one line angle: (0, -1) gives -90 +
// 180 = 90, the same as (0, 1).
float FastMath::Atan2(float x, float y) { return Degrees(std::atan2(double{y}, double{x})) + (y < 0 ? 180 : 0); }

int FastMath::FloatToInnerInt(float value) {
    const float scaled = value * INNER_ONE;
    // The limit is a magnitude of 524288, since 524288 * 4096 is 2^31; 1.5 gives 6144.
    if (Abs(scaled) > 0x1p31f) throw ArgumentException();
    return ToInt(scaled);
}

}  // namespace morvo
