// The info bar's entry for a programme on air: its ratings, its viewers and their chart.
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/paint.h"

namespace quendrast::studio {

namespace {

constexpr int CHART_LEFT = 141;
constexpr int CHART_TOP = 4;  // within the row
constexpr int CHART_WIDTH = 93;
constexpr int CHART_HEIGHT = 26;
constexpr int BARS_LEFT = 143;
constexpr int BAR_PITCH = 9;
constexpr int BAR_WIDTH = 8;
constexpr int GRID_WIDTH = 89;
constexpr int GRID_UNIT = 1000;
constexpr float FIRST_SCALE = 0.02F;        // pixels a viewer
constexpr int LABEL_FONT = 9;               // the least whose digits still read in a square window
constexpr int LABEL_HEIGHT = 9;             // its digits and their outline
constexpr int GRID_SPACING = LABEL_HEIGHT;  // the least distance of two lines, in pixels: room for each one's label
constexpr int LABEL_DROP = 5;               // from a line to the bottom of its label, whose middle is on the line
constexpr int LABEL_OUTLINE = 1;
constexpr int LABEL_ROOM = 3;  // between the first bar and a label beside it, so that the two do not read as one
// The scroll bar beside the entries stands over the chart's right end; the count and the labels keep clear of it.
constexpr int VIEWERS_RIGHT = BESIDE_SCROLL_BAR;
constexpr int LABELS_RIGHT = BESIDE_SCROLL_BAR;  // where the labels end once the chart has moved on
constexpr int EDGE_ROOM = 1;                     // between a label and the chart's top or left edge
constexpr int SLIDE_TICKS = 6;     // that the labels take, once the second point has begun, to reach the right
constexpr int SLIDE_STEPS = 1000;  // of their way there
constexpr int FLOOR_DROP = 2;      // from the bars' foot to the top of the floor's label, between them and the frame
// The chart's top keeps the room that the label of a line at the tallest bar's top takes above it, so that no bar
// reaches the edge, and each line has room for its label.
constexpr int TALLEST_BAR = CHART_HEIGHT - (LABEL_HEIGHT - LABEL_DROP);
constexpr float FIRST_BAR_HEIGHT = TALLEST_BAR * 0.75F;  // leaves the later ones room to rise
constexpr int BAR_ROOM = 2;  // between a bar and a label beside it, so that the two do not read as one

// A line of the chart's grid, and the audience at it.
struct Line {
    int y;
    std::int64_t viewers;
};

struct BarColors {
    int light;
    int face;
    int shade;
};

constexpr BarColors PAST_BAR{Rgb(50, 243, 100), Rgb(33, 212, 66), Rgb(19, 134, 36)};
constexpr BarColors CURRENT_BAR{Rgb(50, 100, 243), Rgb(33, 66, 212), Rgb(19, 36, 134)};

// The area can give no more, and the player is able to do something about it.
bool IsAtCeiling(int rating) {
    return Game().IsEnableSetsubiToushiMenu() &&
           rating >= Game().areaData_[SaveInt(SAVEI_LAST_AREA)]->limitShityouritsu_;
}

void DrawAlarm(Graphics& g, float x, int y, int anchor) {
    if (Blink(AppData::drawCounter_)) Com(RESCOM_SURPRISE)->DrawAnchor(g, x, y, 0, anchor);
}

// The label and its value stand or go together.
void DrawRating(const InfoRow& row, const String& label, int rating, int y) {
    const bool alarm = IsAtCeiling(rating);
    const float labelX = row.X(6) + (MyFormBase::En() ? 8 : 18);
    const String value = MyFormBase::LT(u"<0>.<1>%", Concat(rating / 10, u"\t", rating % 10));
    constexpr int VALUE_RIGHT = 120;
    constexpr int ALARM_GAP = 2;  // keeps the mark off the value's last letter at the smaller scales too
    if (!row.Shows(row.TextBox(label, labelX, y, LEFT_MIDDLE)) ||
        !row.Shows(row.TextBox(value, row.X(VALUE_RIGHT), y, RIGHT_MIDDLE))) {
        return;
    }
    row.g.DrawString(label, labelX, y, LEFT_MIDDLE, GUtil::COLOR_DARK_BLUE);
    row.g.DrawString(value, row.X(VALUE_RIGHT), y, RIGHT_MIDDLE, alarm ? GUtil::COLOR_RED : GUtil::COLOR_BLACK);
    if (alarm) DrawAlarm(row.g, row.X(VALUE_RIGHT + ALARM_GAP), y, LEFT_MIDDLE);
}

// The count glides from one point's audience to the next.
std::int64_t GetViewersNow(const Bangumi& bangumi) {
    const int point = bangumi.chartIndex_;
    if (point == 0) return bangumi.chartSale_.IsEmpty() ? 0 : bangumi.chartSale_[0];
    const std::int64_t previous = bangumi.chartSaleMax_[point - 1];
    if (!bangumi.chartSaleMax_.HasIndex(point)) return previous;
    return Graph::Easing(previous, bangumi.chartSaleMax_[point], bangumi.GetChartTime(), bangumi.chartTime_, 25);
}

void DrawViewers(const InfoRow& row, const Bangumi& bangumi) {
    const bool alarm = IsAtCeiling(bangumi.GetShityouritsuHeikin());
    const String text = MyFormBase::LT(u"<0>人", MyFormBase::Comma(GetViewersNow(bangumi)));
    // Under the chart, its tallest letters two pixels clear of the bars' feet.
    constexpr int VIEWERS_BOTTOM = 42;
    if (!row.Shows(row.TextBox(text, row.X(VIEWERS_RIGHT), row.y + VIEWERS_BOTTOM, RIGHT_BOTTOM))) return;
    row.g.DrawString(text, row.X(VIEWERS_RIGHT), row.y + VIEWERS_BOTTOM, RIGHT_BOTTOM,
                     alarm ? GUtil::COLOR_RED : GUtil::COLOR_BLACK);
    // A pixel clear of the count's first letter, which it would read as a part of, and standing on the count's foot:
    // where the bar is the screen's last row, a mark hung lower would press against the screen's edge.
    constexpr int ALARM_RIGHT = VIEWERS_RIGHT - 3;
    if (alarm) DrawAlarm(row.g, row.X(ALARM_RIGHT - row.g.StringWidth(text)), row.y + VIEWERS_BOTTOM, RIGHT_BOTTOM);
}

// The finished bars set the scale. A growing bar that would leave the chart scrolls it instead.
void FitChart(Bangumi& bangumi) {
    float& scale = bangumi.chartScale_;
    if (std::isnan(scale) || scale <= 0) scale = FIRST_SCALE;
    for (int point = 0; point < bangumi.chartSale_.Size(); point++) {
        const std::int64_t viewers = bangumi.chartSale_[point];
        if (viewers > 0 && point < bangumi.chartIndex_) {
            scale = std::min(scale, (point == 0 ? FIRST_BAR_HEIGHT : TALLEST_BAR) / viewers);
        }
    }
    bangumi.chartScroll_ = 0;
    for (int point = 0; point < bangumi.chartSale_.Size(); point++) {
        const std::int64_t room = ToLong((point == 0 ? FIRST_BAR_HEIGHT : TALLEST_BAR) / scale + 0.1F);
        if (bangumi.chartSale_[point] >= room) bangumi.chartScroll_ = bangumi.chartSale_[point] - room;
    }
}

int GetLabelHeight() { return IsHighQuality() ? LABEL_HEIGHT : HeightOf(Game().resNum_->seb[RESNUM_NUM6]); }

// A bar of the chart, in the row's own pixels before the squeeze.
struct Bar {
    int x;
    int top;
    int width;
    int height;

    // As drawn, squeezed about its left edge.
    RectF In(const InfoRow& row) const {
        return {row.X(x), static_cast<float>(top), row.X(static_cast<float>(width)), static_cast<float>(height)};
    }
};

// Nothing for a point whose bar has no height yet.
std::optional<Bar> GetBar(const InfoRow& row, const Bangumi& bangumi, int point) {
    const float scale = bangumi.chartScale_;
    const int width =
        std::clamp(ToInt(((scale - FIRST_SCALE) / 10 + FIRST_SCALE) / FIRST_SCALE * BAR_WIDTH + 0.1F), 3, BAR_WIDTH);
    const int height = ToInt(scale * (1 / scale + (bangumi.chartSale_[point] - bangumi.chartScroll_ - 1)) + 0.001F);
    if (height <= 0) return std::nullopt;
    return Bar{BARS_LEFT + BAR_PITCH * point + (BAR_WIDTH - width) / 2, row.y + CHART_TOP + CHART_HEIGHT - height,
               width, height};
}

int GetShownPoints(const Bangumi& bangumi) { return std::min(bangumi.chartIndex_ + 1, bangumi.chartSale_.Size()); }

bool Overlap(const RectF& a, const RectF& b) {
    return a.X < b.GetRight() && b.X < a.GetRight() && a.Y < b.GetBottom() && b.Y < a.GetBottom();
}

// The bars are drawn after the labels, and a bar where a label stands would cut it; one that it touches reads as a part
// of it.
bool MeetsABar(const InfoRow& row, const Bangumi& bangumi, const RectF& box) {
    const RectF room(box.X - BAR_ROOM, box.Y - BAR_ROOM, box.Width + 2 * BAR_ROOM, box.Height + 2 * BAR_ROOM);
    for (int point = 0; point < GetShownPoints(bangumi); point++) {
        const auto bar = GetBar(row, bangumi, point);
        if (bar && Overlap(bar->In(row), room)) return true;
    }
    return false;
}

struct GridLabel {
    std::int64_t thousands;
    String text;
    float x;
    int bottom;
    int anchor;
    float width;  // before the squeeze
    RectF patch;  // as drawn: the chart's own white under it, so that the lines stop at its edges, not run through it
};

// The labels start beside the first bar, a gap clear of it at any squeeze, and get out of the way of the second.
GridLabel PlaceGridLabel(const InfoRow& row, const Bangumi& bangumi, std::int64_t thousands, int bottom) {
    const String text = MyFormBase::LT(u"<0>k", thousands);
    const float width = IsHighQuality() ? row.g.StringWidthF(text) + 2 * LABEL_OUTLINE
                                        : (Util::GetNumFigures(thousands) + 1) * GlyphWidth(RESNUM_NUM6);
    const int height = GetLabelHeight();
    // The squeeze narrows a drawing about the point where it is drawn, so a label that ends at x begins at x less its
    // squeezed width.
    const float drawn = row.X(width);
    const float besideFirstBar = row.X(BARS_LEFT + BAR_WIDTH) + LABEL_ROOM;
    const bool fromLeft = bangumi.chartIndex_ == 0;
    float x = besideFirstBar;
    if (bangumi.chartIndex_ >= 1) {
        const float end = row.X(LABELS_RIGHT);
        const float slid = static_cast<float>(
            Ease(0, SLIDE_STEPS, SLIDE_TICKS, bangumi.chartIndex_ == 1 ? bangumi.chartUpdate_ + 1 : SLIDE_TICKS, 80));
        const float start = std::min(besideFirstBar + drawn, end);
        x = start + (end - start) * slid / SLIDE_STEPS;
    }
    const RectF patch(fromLeft ? x : x - drawn, static_cast<float>(bottom - height), drawn, static_cast<float>(height));
    return {thousands, text, x, bottom, fromLeft ? LEFT_BOTTOM : RIGHT_BOTTOM, width, patch};
}

void DrawGridLabel(const InfoRow& row, const GridLabel& label) {
    if (!row.Shows(label.patch)) return;
    row.g.FillRect(label.patch.X, label.patch.Y, label.width, label.patch.Height, GUtil::COLOR_WHITE);
    if (IsHighQuality()) {
        row.g.SetColor(GUtil::COLOR_WHITE);
        row.g.DrawStringBold(label.text, label.x, label.bottom, GUtil::COLOR_BLACK, label.anchor);
    } else {
        DrawNumber(row.g, RESNUM_NUM6, label.thousands, label.x, label.bottom, label.anchor, {}, u":");
    }
}

// A label stands on its own line, or nowhere: moved up or down it would name another line's height. So one that would
// reach past the chart's edge, or run into the label below it, is left out, and no label is cut or covered. So is one
// that a bar would cut: beside the last bars there is no room for a long number.
struct LabelColumn {
    int height;
    int top;
    int floor;  // the top of the label placed last, or the chart's bottom

    std::optional<int> Fit(int line) const {
        const int labelBottom = line + LABEL_DROP;
        if (labelBottom > floor || labelBottom - height < top) return std::nullopt;
        return labelBottom;
    }
    void Take(int labelBottom) { floor = labelBottom - height; }
};

// True where any label was drawn.
bool DrawLabels(const InfoRow& row, const Bangumi& bangumi, const Vector<Line>& lines) {
    const int chartBottom = row.y + CHART_TOP + CHART_HEIGHT;
    const FontScope font(row.g, LABEL_FONT);
    LabelColumn labels{GetLabelHeight(), row.y + CHART_TOP + EDGE_ROOM, chartBottom};
    bool drawn = false;
    for (const Line& line : lines) {
        const auto bottom = labels.Fit(line.y);
        if (!bottom) continue;
        const GridLabel label = PlaceGridLabel(row, bangumi, line.viewers / GRID_UNIT, *bottom);
        if (MeetsABar(row, bangumi, label.patch)) continue;
        labels.Take(*bottom);
        DrawGridLabel(row, label);
        drawn = true;
    }
    return drawn;
}

// Where the last bars leave no line's label room at the chart's right end, a line is named further left, above the
// lower bars, where its label meets none: the highest line that has such a place. A chart without a label would not
// tell its scale, so where there is none, the highest line that the chart holds a label for is named at the right end
// over the bars, drawn after them with its own white.
void DrawLabelOverTheBars(const InfoRow& row, const Bangumi& bangumi, const Vector<Line>& lines) {
    const FontScope font(row.g, LABEL_FONT);
    const LabelColumn labels{GetLabelHeight(), row.y + CHART_TOP + EDGE_ROOM, row.y + CHART_TOP + CHART_HEIGHT};
    std::optional<GridLabel> highest;
    for (int i = lines.Size() - 1; i >= 0; i--) {
        const auto bottom = labels.Fit(lines[i].y);
        if (!bottom) continue;
        GridLabel label = PlaceGridLabel(row, bangumi, lines[i].viewers / GRID_UNIT, *bottom);
        if (!highest) highest = label;
        if (label.anchor != RIGHT_BOTTOM) continue;
        // In the middle of the first room to the left that it finds, as far from the bars as it can stand.
        std::optional<float> roomRight;
        float shift = 0;
        for (; label.patch.X - shift >= row.X(CHART_LEFT + EDGE_ROOM); shift++) {
            RectF moved = label.patch;
            moved.X -= shift;
            const bool clear = !MeetsABar(row, bangumi, moved);
            if (clear && !roomRight) roomRight = shift;
            if (!clear && roomRight) break;
        }
        if (!roomRight) continue;
        const float middle = std::floor((*roomRight + shift - 1) / 2);
        label.x -= middle;
        label.patch.X -= middle;
        return DrawGridLabel(row, label);
    }
    if (highest) DrawGridLabel(row, *highest);
}

// The audience at the chart's bottom edge, where the chart has scrolled up from 0: "2.4k" below its left end, so that
// the bars' heights are not read from 0. Below 100,000 it keeps a tenth of a thousand, and below a thousand it is the
// audience itself; the number sprites keep whole thousands only.
void DrawFloor(const InfoRow& row, std::int64_t floor) {
    const FontScope font(row.g, LABEL_FONT);
    const float x = row.X(BARS_LEFT);
    const int top = row.y + CHART_TOP + CHART_HEIGHT + FLOOR_DROP;
    const std::int64_t thousands = floor / GRID_UNIT;
    if (!IsHighQuality()) {
        DrawBarNumber(row, RESNUM_NUM6, thousands, x, top, LEFT_TOP, {}, u":");
        return;
    }
    constexpr std::int64_t WHOLE_THOUSANDS_FROM = 100 * GRID_UNIT;
    const String tenths = Concat(thousands, u".", floor % GRID_UNIT / (GRID_UNIT / 10));
    const String text = floor < GRID_UNIT
                            ? Concat(floor)
                            : MyFormBase::LT(u"<0>k", floor < WHOLE_THOUSANDS_FROM ? tenths : Concat(thousands));
    if (!row.Shows(row.TextBox(text, x, top, LEFT_TOP))) return;
    row.g.SetColor(GUtil::COLOR_WHITE);
    row.g.DrawStringBold(text, x, top, GUtil::COLOR_BLACK, LEFT_TOP);
}

// Gives back the lines when none of them could take a label clear of the bars.
Vector<Line> DrawGrid(const InfoRow& row, const Bangumi& bangumi) {
    const int chartTop = row.y + CHART_TOP;
    ClipRectScope clip(row.g, 0, chartTop, BASE_WIDTH, CHART_HEIGHT);
    const std::int64_t spacing =
        ToLong(GRID_SPACING / bangumi.chartScale_ + 0.1F + (GRID_UNIT - 1)) / GRID_UNIT * GRID_UNIT;
    const std::int64_t perPixel = ToLong(1 / bangumi.chartScale_ + 0.1F);
    // Each row of pixels stands for the viewers from `from` up to the next row's, and shows a line that falls there.
    Vector<Line> lines;
    // No line stands higher than the tallest bar, where its label would have no room.
    for (int pixel = 0; pixel < TALLEST_BAR; pixel++) {
        const std::int64_t from = bangumi.chartScroll_ + pixel * perPixel;
        const std::int64_t line = DivOrZero(from + spacing - 1, spacing) * spacing;
        if (line < from + perPixel) lines.Add({chartTop + CHART_HEIGHT - 1 - pixel, line});
    }
    for (const Line& line : lines) {
        const bool major = line.viewers % (10 * GRID_UNIT) == 0;
        const int color = major                                 ? Rgb(220, 240, 240)
                          : line.viewers % (5 * GRID_UNIT) == 0 ? Rgb(240, 220, 220)
                                                                : Rgb(220, 220, 220);
        row.g.FillRect(row.X(BARS_LEFT), line.y, GRID_WIDTH, major ? 2 : 1, color);
    }
    // The labels go over every line, from the bottom up.
    if (bangumi.state_ == Bangumi::STATE_PRE_SALE || DrawLabels(row, bangumi, lines)) return {};
    return lines;
}

void DrawBars(const InfoRow& row, const Bangumi& bangumi) {
    for (int point = 0; point < GetShownPoints(bangumi); point++) {
        const auto bar = GetBar(row, bangumi, point);
        if (!bar) continue;
        const BarColors& colors = point == bangumi.chartIndex_ ? CURRENT_BAR : PAST_BAR;
        row.g.FillRect(row.X(bar->x), bar->top, bar->width, bar->height, colors.light);
        row.g.FillRect(row.X(bar->x + 1), bar->top + 1, bar->width - 1, bar->height - 1, colors.face);
        row.g.FillRect(row.X(bar->x + bar->width - 1), bar->top, 1, bar->height, colors.shade);
    }
}

}  // namespace

void DrawBroadcastRow(const InfoRow& row, Bangumi& bangumi) {
    if (!bangumi.CheclBacknumber()) return;
    Graphics& g = row.g;
    DrawBarFitted(row, bangumi.name_, row.X(2), row.y + 8, 134, GUtil::COLOR_BLACK, CENTER_MIDDLE);
    FontScope font(g, SMALL_FONT);
    DrawRating(row, u"最高視聴率", bangumi.GetShityouritsuMax(), row.y + 23);
    DrawRating(row, u"平均視聴率", bangumi.GetShityouritsuHeikin(), row.y + 36);
    DrawViewers(row, bangumi);

    g.FillRect(row.X(CHART_LEFT), row.y + CHART_TOP, CHART_WIDTH, CHART_HEIGHT, GUtil::COLOR_WHITE);
    g.DrawLine(row.X(137), row.y + 4, row.X(137), row.y + 40, 1, Graphics::GRAY);
    FitChart(bangumi);
    const Vector<Line> unnamed = DrawGrid(row, bangumi);
    DrawBars(row, bangumi);
    if (!unnamed.IsEmpty()) DrawLabelOverTheBars(row, bangumi, unnamed);
    if (bangumi.state_ != Bangumi::STATE_PRE_SALE && bangumi.chartScroll_ > 0) DrawFloor(row, bangumi.chartScroll_);
}

void DrawBroadcastBalloon(const InfoRow& row, const Bangumi& bangumi, int right) {
    const int point = bangumi.chartIndex_;
    if (bangumi.state_ == Bangumi::STATE_PRE_SALE || !bangumi.chartScenario_.HasIndex(point)) return;
    const int beat = row.form.frame_ % 20;
    const int hop = beat <= 2 || (6 <= beat && beat <= 8) ? 1 : 0;
    const int x = ToInt(row.X(BARS_LEFT + BAR_PITCH * point + BAR_WIDTH / 2));
    // It may stand anywhere along the bar, as high as the bar's reach.
    constexpr int BALLOON_RISE = 16;
    if (!row.Shows(RectF(0, static_cast<float>(row.y - BALLOON_RISE), static_cast<float>(right), BALLOON_RISE + 2))) {
        return;
    }
    // Only its tail follows the squeezed bar: the balloon is drawn at its full size, and turns back from the bar's end
    // by its full width, so that a squeezed bar beside side soft keys does not send it past the screen's edge.
    constexpr float FULL_SIZE = 1;
    Game().DrawScenerioFukidashi(row.g, 0, right, x, row.y + 1 - hop, bangumi.chartScenario_[point], FULL_SIZE);
}

}  // namespace quendrast::studio
