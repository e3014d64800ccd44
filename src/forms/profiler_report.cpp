/*
 * Draws the profiler's last report as a dark, translucent panel: a heading with the mode and the
 * free and total memory, then a row for each log line with its duration in a second column. The
 * text size comes first, since the column is measured in the font that is then set.
 */
#include "forms/profiler_report.h"

#include "core/geometry/color.h"
#include "core/jsystem.h"
#include "core/profiler.h"
#include "graphics/scopes.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

constexpr int MARGIN = 10;
constexpr int COLUMN_GAP = 30;
// Indexed by the value of Profiler::GetMode(), so the order must follow that enum.
constexpr FixedArray<StringView, 3> MODE_NAMES{u"Normal", u"Unit", u"Flat"};

Color LineColor(const Profiler::Line& line, bool sampling) {
    if (line.indent.empty() && Profiler::GetMode() == Profiler::Modes::Normal) return {0, 255, 255};
    if (line.indent.empty() && Profiler::GetMode() == Profiler::Modes::Unit) return {255, 255, 0};
    const int grey = sampling ? 255 : 230;
    return {grey, grey, grey};
}

void DrawHeading(Graphics& g, int right, int y, bool sampling) {
    g.SetColor(255, 128, 255);
    g.DrawString(Concat(MODE_NAMES[static_cast<int>(Profiler::GetMode())], sampling ? u"" : u" [stop]"), MARGIN, y);
    JRuntime& runtime = JRuntime::GetRuntime();
    g.SetColor(255, 255, 255);
    g.DrawString(Concat(runtime.FreeMemory() / 1024, u"/", runtime.TotalMemory() / 1024, u" kb"), right, y,
                 Graphics::ANCHOR_RIGHT);
}

// Puts the durations behind the widest label, but no further right than leaves room for one. With
// a width of 300, a time 80 wide and labels up to 250, min(190, 250) + 30 gives 220, and 80
// remain.
int TimeColumn(Graphics& g, int width) {
    int widest = 0;
    for (const Profiler::Line& line : Profiler::GetLogs()) widest = std::max(widest, g.StringWidth(line.label));
    return std::min(width - g.StringWidth(u"000.00 ms") - COLUMN_GAP, widest) + COLUMN_GAP;
}

}  // namespace

void DrawProfilerReport(Graphics& g, int x, int y, int width, int height) {
    const bool sampling = Profiler::IsEnabled();
    Profiler::Unmeasured([&] {
        const Array<Profiler::Line>& lines = Profiler::GetLogs();
        // The heading and each line take 10 units, 1 of gap and 9 of text. For 20 lines in a
        // height of 420, 420 / 210 gives 2: a gap of 2 and a font of 18. The scale ratio caps this
        // for short reports.
        const float scale =
            std::min(height / (lines.Size() * 10 + 10.0f), IApplication::GetInstance().GetScaleRatio() / 100);
        const int gap = ToInt(scale);
        const int fontSize = ToInt(scale * 9);

        g.FillRect(x, y, width, height, Color(0, 0, 0, 128));
        const FontScope font(g, fontSize);
        DrawHeading(g, x + width, y + 1, sampling);
        const int timeColumn = TimeColumn(g, width);
        for (int i = 0; i < lines.Size(); i++) {
            const int lineY = y + 1 + (i + 1) * (gap + fontSize);
            if (i % 2 == 0) g.FillRect(x, lineY - gap / 2, width, fontSize + gap / 2 * 2, Color(0, 0, 0, 64));
            g.SetColor(LineColor(lines[i], sampling));
            g.DrawString(lines[i].label, MARGIN, lineY);
            g.DrawString(lines[i].duration, timeColumn, lineY);
        }
    });
}

}  // namespace morvo
