/*
 * Computes animation positions from a frame number or a curve parameter. The Easing overloads
 * share one template, so integers and floats follow the same curve, and both Bezier forms evaluate
 * each axis separately. Lerp works in scaled integers instead of floats.
 */
#include "core/math/graph.h"

#include "core/math/fast_math.h"

namespace morvo {
namespace {

constexpr float PI = 3.1415927f;
constexpr int BEZIER_END = 4096;

// Ratings follow this curve, so its single-precision steps stay exactly as they are.
template <class T>
T Ease(T v0, T v1, int length, int frame, int edging) {
    if (frame < 0) return v0;
    // Together with the test above, this also keeps a length of 0 or less away from the division.
    if (frame >= length) return v1;

    const float t = static_cast<float>(frame) / static_cast<float>(length);
    // 314.15927 is 100 pi, so an edging of 100 adds sin(pi t) / pi. Halfway from 0 to 100 that is
    // 0.5 + 0.318, giving 81 for integers.
    const float bulge = static_cast<float>(edging) / 314.15927f * FastMath::Sin(t * PI * 180 / PI);
    const float eased = (t + bulge) * static_cast<float>(v1 - v0) + static_cast<float>(v0);
    if constexpr (std::is_integral_v<T>) {
        // An edging beyond 100 either way can overshoot the ends, and v0 may be the larger one,
        // hence the min and max.
        return JMath::Clamp(Truncate<T>(eased), std::min(v0, v1), std::max(v0, v1));
    } else {
        return JMath::Clamp(eased, std::min(v0, v1), std::max(v0, v1));
    }
}

template <class T>
T BezierAxis(T start, T control, T end, T t) {
    // The three weights add up to 4096 squared, which the division removes. At t = 2048 they are a
    // quarter, a half and a quarter.
    const T rest = BEZIER_END - t;
    return (rest * rest * start + 2 * rest * t * control + t * t * end) / (BEZIER_END * BEZIER_END);
}

}  // namespace

int Graph::Easing(int v0, int v1, int length, int frame, int edging) { return Ease(v0, v1, length, frame, edging); }

std::int64_t Graph::Easing(std::int64_t v0, std::int64_t v1, int length, int frame, int edging) {
    return Ease(v0, v1, length, frame, edging);
}

float Graph::Easing(float v0, float v1, int length, int frame, int edging) {
    return Ease(v0, v1, length, frame, edging);
}

FixedArray<int, 2> Graph::Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
    // Evaluated in 64 bits, because a coordinate of 128 times 4096 squared already exceeds an int.
    return {static_cast<int>(BezierAxis<std::int64_t>(x1, x2, x3, t)),
            static_cast<int>(BezierAxis<std::int64_t>(y1, y2, y3, t))};
}

FixedArray<float, 2> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3, float t) {
    return {BezierAxis(x1, x2, x3, t), BezierAxis(y1, y2, y3, t)};
}

int Graph::Lerp(int v1, int v2, int length, int frame) {
    constexpr std::int64_t SCALE = 100'000'000;
    const std::int64_t steps = std::min(frame, length - 1);
    if (steps < 1) return v1;

    // The distance is split into 1 + 2 + ... + length units. From 0 to 100 in 4 frames there are
    // 10 units of 10, and the steps of 4, 3 and 2 units give 40, 70 and 90.
    const std::int64_t unit = Div(v2 * SCALE - v1 * SCALE, (length + 1) * length / 2);
    const std::int64_t unitsGone = steps * length - steps * (steps - 1) / 2;
    return static_cast<int>((v1 * SCALE + unit * unitsGone) / SCALE);
}

}  // namespace morvo
