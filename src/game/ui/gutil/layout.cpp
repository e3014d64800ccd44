// Rectangle arithmetic, a colour conversion and the curves of animations. Nothing here draws.
#include <algorithm>

#include "core/math/graph.h"
#include "game/ui/gutil.h"

namespace quendrast {

// Works out rectangles, a packed colour and positions over time from its arguments alone, so no
// order of calls matters. ContractRect is ExpandRect with a negative size, the even split builds a
// list of widths for the general one, and the parabola takes its speed and its acceleration from
// SetVStop and SetAStop, which have to agree on the same time.
Rect GUtil::ExpandRect(const Rect& rect, int size) {
    return {rect.X - size, rect.Y - size, rect.Width + 2 * size, rect.Height + 2 * size};
}

Rect GUtil::ContractRect(const Rect& rect, int size) { return ExpandRect(rect, -size); }

// The widths are taken as given and are not cut to fit rect. No space follows the last column.
Array<Rect> GUtil::SplitRectH(const Rect& rect, int space, const Array<int>& width) {
    Array<Rect> columns;
    int x = rect.X;
    for (const int w : width) {
        columns.Add({x, rect.Y, w, rect.Height});
        x += w + space;
    }
    return columns;
}

Array<Rect> GUtil::SplitRectH(const Rect& rect, int space, int num) {
    return SplitRectH(rect, space, Array<int>(num, DivOrZero(rect.Width, num)));
}

Array<Rect> GUtil::SplitRectV(const Rect& rect, int space, const Array<int>& height) {
    Array<Rect> rows;
    int y = rect.Y;
    for (const int h : height) {
        rows.Add({rect.X, y, rect.Width, h});
        y += h + space;
    }
    return rows;
}

int GUtil::Hsv2rgb(float hue, float saturation, float value) {
    const float turn = std::clamp(hue, 0.0f, 360.0f) / 359;
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float v = std::clamp(value, 0.0f, 1.0f);
    // A hue of 359 or more wraps to 0, which keeps sector within 0 to 5.
    const float sixths = turn >= 1 ? 0 : turn * 6;
    const int sector = ToInt(sixths);
    const float along = sixths - sector;

    // Each channel goes through these levels in turn, two sectors behind the one before.
    const float low = v * (1 - s);
    const FixedArray<float, 6> levels{v, v * (1 - s * along), low, low, v * (1 - s * (1 - along)), v};
    // Hue 120 at full saturation and value gives sector 2: red reads level 2 (0), green level 0
    // (255) and blue level 4 (1).
    const auto channel = [&](int lead) { return ToInt(levels[(sector + lead) % 6] * 255); };
    return channel(0) << 16 | channel(4) << 8 | channel(2);
}

// Climbs to dis at half the time, then falls. With dis 10 and time 20 the height is 10 at counts 9
// and 10, 0 at 19 and about -2.2 at 20, which limitPy holds at 0.
float GUtil::GetParabolaValue(float dis, int time, int nowCnt, bool limitPy) {
    const int half = time / 2;
    const float height = SetVStop(dis, half) * nowCnt + SetAStop(dis, half) * nowCnt * (nowCnt + 1) * 0.5f;
    return limitPy ? std::max(height, 0.0f) : height;
}

float GUtil::SetVStop(float dis, int t) { return t == 1 ? 0 : 2 * dis / (t - 1); }

float GUtil::SetAStop(float dis, int t) { return t == 0 || t == 1 ? 0 : -2 * dis / (t * (t - 1)); }

int GUtil::GetYamanariH(int frame, int limit, int h, int easing) {
    const int half = limit / 2;
    return frame < half ? Graph::Easing(0, h, half, frame, easing) : Graph::Easing(h, 0, half, frame - half, -easing);
}

// Item index starts span frames after the one before: at frame 12 with span 5, item 2 is at 2 and
// item 3 still waits at 0.
int GUtil::GetAnimationFrame(int frame, int span, int index) { return std::max(frame - span * index, 0); }

// Progress shows at once: width 50 with 1 of 1000 works out at 0 and becomes 1. A gauge 1 wide
// stays empty until val reaches max.
int GUtil::GetGaugeFill(int width, std::int64_t val, std::int64_t max) {
    int fill = static_cast<int>(DivOrZero(width * val, max));
    if (val > 0) fill = std::max(fill, 1);
    return fill == width && val < max ? width - 1 : fill;
}

}  // namespace quendrast
