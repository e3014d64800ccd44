// The little graph of a regular programme's audience.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/schedule/family.h"
#include "game/screens/subwindow/schedule/timetable.h"

namespace quendrast::windows {
namespace {

// Fits the audiences of six broadcasts into a graph 26 pixels high, with the rival's beside them
// on request. MakePlot takes the figures and settles one scale for both lines, and its Plot then
// goes unchanged to the grid and to each series. DrawSeries places its dots and the ends of its
// lines through GetDot alone, so the two agree. The rival's line is drawn first and ours over it.
constexpr int POINTS = 6;
constexpr int POINT_PITCH = 9;
constexpr int WIDTH = 53;
constexpr int HEIGHT = 26;
constexpr float MAX_SCALE = 0.02f;  // pixels a viewer

struct Plot {
    Point origin;
    Array<std::int64_t> ours;
    Array<std::int64_t> rivals;
    float scale = MAX_SCALE;
    std::int64_t base = 0;  // the audience at the axis
};

// The window ends at the newest broadcast and stays within the stored figures: after 4 broadcasts
// it starts at 0, after 10 at 4, which shows 4 to 9.
int GetFirstShown(const Bangumi& programme) {
    return Util::Clamp(programme.housouNum_ - POINTS, 0, programme.regularSales_->Size() - POINTS);
}

// The very first broadcast leaves room to grow.
float GetHeadroom(int broadcast) { return broadcast == 0 ? HEIGHT * 0.75f : HEIGHT; }

// While there is a rival, it is the rival's line that fills the height.
Plot MakePlot(Bangumi& programme, Point origin, bool rival) {
    const int first = GetFirstShown(programme);
    Plot plot{origin, programme.regularSales_->Slice(first, POINTS), {}};
    // The smallest scale that a point asks for wins: a top of 2600 needs 26 / 2600 = 0.01, while
    // one of 1000 would allow 0.026 and leaves 0.02 in force. Tops of zero are passed over, as
    // they would divide by zero.
    for (int i = 0; i < POINTS; i++) {
        plot.rivals.Add(programme.GetRegularRivalSales(plot.ours[i]));
        const std::int64_t top = rival ? plot.rivals[i] : plot.ours[i];
        if (top > 0) plot.scale = std::min(plot.scale, GetHeadroom(first + i) / top);
    }
    // This needs the final scale, hence a second loop. The 0.1 keeps a quotient just below a whole
    // number from losing one when it is cut.
    for (int i = 0; i < POINTS; i++) {
        const std::int64_t excess = plot.ours[i] - ToLong(GetHeadroom(first + i) / plot.scale + 0.1f);
        if (plot.ours[i] > 0 && excess >= 0) programme.chartScroll_ = plot.base = excess;
    }
    return plot;
}

// A line at round thousands, about every eight pixels.
void DrawGrid(Graphics& g, const Plot& plot) {
    // At 0.005 pixels a viewer, eight pixels stand for 1600, which rounds up to a step of 2000. A
    // line is drawn at the pixel where the value passes a multiple of the step.
    const std::int64_t step = ToLong(8 / plot.scale + 0.1f + 999) / 1000 * 1000;
    const std::int64_t perPixel = ToLong(1 / plot.scale + 0.1f);
    for (int height = 1; height <= HEIGHT; height++) {
        const std::int64_t value = plot.base + height * perPixel;
        if (Div(value, step) != Div(value - perPixel, step)) {
            g.FillRect(plot.origin.X, plot.origin.Y - height, WIDTH, 1, Rgb(220, 220, 220));
        }
    }
}

PointF GetDot(const Plot& plot, int index, std::int64_t audience) {
    constexpr float MIDDLE_OF_COLUMN = 4;
    const int barWidth = std::clamp(ToInt(((plot.scale - MAX_SCALE) / 10 + MAX_SCALE) / MAX_SCALE * 8 + 0.1f), 3, 8);
    const float x = plot.origin.X + POINT_PITCH * index + MIDDLE_OF_COLUMN - barWidth % 2 - 1.5f;
    // An audience above zero stands at least a pixel off the axis: 0 gives 0, 1 gives 1, and 2600
    // at a scale of 0.01 gives 26.
    return {x, static_cast<float>(plot.origin.Y - ToInt(plot.scale * (1 / plot.scale + audience - 1) + 0.001f))};
}

void DrawSeries(Graphics& g, const Plot& plot, const Array<std::int64_t>& series, int color) {
    g.BeginLineGraph();
    const ScopeExit endGraph([&] { g.EndLineGraph(); });
    for (int i = 0; i < POINTS; i++) {
        // A broadcast without an audience of ours is left out of both lines, and the next segment
        // then rises from the axis.
        if (plot.ours[i] <= 0) continue;
        const PointF dot = GetDot(plot, i, series[i]);
        g.FillRect(dot.X - 1.5f, dot.Y - 1.5f, 3, 3, color);
        if (i == 0) continue;
        const PointF before = GetDot(plot, i - 1, plot.ours[i - 1] > 0 ? series[i - 1] : 0);
        g.DrawLine(before.X, before.Y, dot.X, dot.Y, 1, color);
    }
}

}  // namespace

void DrawRatingsGraph(Graphics& g, Bangumi& programme, Point origin, bool rival) {
    const Plot plot = MakePlot(programme, origin, rival);
    DrawGrid(g, plot);
    // An audience far above the rival's would otherwise run across the slots.
    const ClipScope inside(g, origin.X - 2, origin.Y - HEIGHT - 4, WIDTH + 2, HEIGHT + 7);
    if (rival) DrawSeries(g, plot, plot.rivals, RED);
    DrawSeries(g, plot, plot.ours, DARK_BLUE);
}

}  // namespace quendrast::windows
