// The ratings chart of a programme on air, in the info bar, as the device shows it, and the bar's other figure beside
// its scroll bar.

#include <map>
#include <set>

#include "desktop/window/window.h"
#include "game/screens/surfaces/game_view.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

// The chart's eight points, the first ones at `viewers` and the rest at none, as their peaks too.
void SetChartPoints(Bangumi& programme, const Array<std::int64_t>& viewers) {
    programme.chartSale_ = Array<std::int64_t>(8, 0);
    programme.chartSaleMax_ = programme.chartSale_;
    for (int point = 0; point < viewers.Size(); point++) {
        programme.chartSale_[point] = viewers[point];
        programme.chartSaleMax_[point] = viewers[point];
    }
}

class RatingsChart : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    RatingsChart() : PlayedGameTest(GetParam(), true) {}
};

bool IsBarColour(host::Pixel pixel) {
    constexpr std::array<std::array<int, 3>, 6> BAR_COLOURS{{
        {50, 243, 100},
        {33, 212, 66},
        {19, 134, 36},  // the past points
        {50, 100, 243},
        {33, 66, 212},
        {19, 36, 134},  // the current one
    }};
    return std::ranges::any_of(BAR_COLOURS, [&](const std::array<int, 3>& colour) {
        return pixel.r == colour[0] && pixel.g == colour[1] && pixel.b == colour[2];
    });
}

bool IsChartLabel(const std::u16string& text) {
    return text.size() >= 2 && text.back() == u'k' &&
           std::all_of(text.begin(), text.end() - 1, [](char16_t c) { return u'0' <= c && c <= u'9'; });
}

// The labels are drawn before the bars, so a bar that stands where a label does cuts it. The last bars leave little
// room at the chart's right end, where the labels stand once the chart has moved on. Beside side soft keys the bar is
// squeezed, and a label's white must still lie under its own letters to keep the grid's lines off them.
TEST_P(RatingsChart, LabelsStandClearOfTheBars) {
    struct Case {
        const char* size;
        std::int64_t peak;  // viewers
    };
    const Case cases[] = {
        {"480x720", 30'000},     // two figures, which fit beside the last bar
        {"480x720", 200'000},    // three figures, which do not
        {"480x720", 9'000'000},  // four figures reach the bar before the last
        {"480x480", 30'000},     // beside side soft keys
        {"480x480", 200'000},
    };
    // A hit draws ever more viewers up to its end; most broadcasts see them drift away at the end, below the labels.
    const auto rising = [](std::int64_t peak) -> Array<std::int64_t> {
        return {peak / 3, peak / 2, peak * 2 / 3, peak * 3 / 4, peak * 4 / 5, peak * 9 / 10, peak, peak};
    };
    const auto fading = [](std::int64_t peak) -> Array<std::int64_t> {
        return {peak / 2, peak * 3 / 4, peak, peak * 9 / 10, peak, peak * 3 / 4, peak * 4 / 5, peak / 3};
    };
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    for (const Case& test : cases) {
        Resize(desktop::ParseWindowSize(test.size));
        for (const bool hit : {true, false}) {
            const std::string name =
                std::string(test.size) + ", " + std::to_string(test.peak) + (hit ? " rising" : " fading");
            programme.chartSaleMax_ = hit ? rising(test.peak) : fading(test.peak);
            programme.chartSale_ = programme.chartSaleMax_;
            programme.chartIndex_ = programme.chartSale_.Size() - 1;
            programme.chartScale_ = 0.02F;
            RunFrames(2);

            std::set<std::u16string> labels;
            int cut = 0;
            for (const desktop::DrawnText& text : GetTexts()) {
                if (!IsChartLabel(text.text)) continue;
                labels.insert(text.text);
                for (int y = text.ink.top; y < text.ink.top + text.ink.height; y++) {
                    for (int x = text.ink.left; x < text.ink.left + text.ink.width; x++)
                        cut += IsBarColour(PixelAt(x, y));
                }
            }
            EXPECT_EQ(cut, 0) << name << ": pixels of a bar inside a label's ink";
            // Nor does a bar, or a line of the grid, run through a label as the overlap finder sees them.
            const host::Screen& screen = host_.GetScreen();
            for (const TextFault& fault :
                 FindCoveredTexts(JoinLabels(GetTexts()), host_.GetStage().GetFonts().GetShapes(), 0, screen.GetWidth(),
                                  screen.GetHeight())) {
                EXPECT_FALSE(IsChartLabel(fault.text.text)) << name << ": " << Describe(fault);
            }
            // At least one over the short last bar. The lowest line's label would reach under the chart, and so is
            // left out.
            if (!hit) {
                EXPECT_FALSE(labels.empty()) << name;
            }
        }
    }
}

// The chart as the screen shows it: its grid's lines from the bottom up, its labels and the tops of its bars, in window
// pixels.
struct ReadChart {
    struct GridLine {
        int top;  // its first row
        int rows;
        host::Pixel colour;
    };
    struct Label {
        std::int64_t thousands;
        double middle;  // squeezed glyphs are smaller, and keep to the middle of the label's height
    };
    double pixel = 0;  // window pixels a pixel of the game, upwards
    int top = 0;       // the first row of the chart's white, and the row under its last
    int bottom = 0;
    std::vector<GridLine> lines;
    std::vector<Label> labels;
    std::vector<std::optional<int>> barTops;  // by point; nothing where a bar shows no pixel, scrolled away
};

std::string Describe(const ReadChart& chart) {
    std::string out;
    for (const ReadChart::GridLine& line : chart.lines) out += std::to_string(line.top) + " ";
    return out;
}

bool IsGridColour(host::Pixel pixel) {
    const auto is = [&](int r, int g, int b) { return pixel.r == r && pixel.g == g && pixel.b == b; };
    return is(220, 240, 240) || is(240, 220, 220) || is(220, 220, 220);
}

// The bars give the chart's place: they stand on its bottom edge, and the chart's white goes up from there beside the
// first one.
ReadChart ReadTheChart(const host::Bitmap& screen, const std::vector<desktop::DrawnText>& texts, int points) {
    ReadChart chart;
    int left = screen.width;
    int bottom = -1;
    for (int y = 0; y < screen.height; y++) {
        for (int x = 0; x < screen.width; x++) {
            if (IsBarColour(screen.FromTop(x, y))) {
                left = std::min(left, x);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (bottom < 0) return chart;
    const auto isWhite = [](host::Pixel p) { return p.r == 255 && p.g == 255 && p.b == 255; };
    int top = bottom;
    while (top > 0 && (isWhite(screen.FromTop(left - 1, top - 1)) || IsGridColour(screen.FromTop(left - 1, top - 1))))
        top--;
    chart.pixel = (bottom - top) / 26.0;
    chart.top = top;
    chart.bottom = bottom;

    std::vector<host::ClipRect> inks;
    for (const desktop::DrawnText& text : texts) {
        // The floor's value stands under the chart.
        if (!IsChartLabel(text.text) || text.y >= bottom) continue;
        // An outlined label is its copies around it, then the label itself.
        const std::int64_t thousands = std::stoll(ToUtf8(text.text.substr(0, text.text.size() - 1)));
        const double middle = text.y + text.height / 2;
        if (!chart.labels.empty() && chart.labels.back().thousands == thousands) {
            chart.labels.back().middle = middle;
        } else {
            chart.labels.push_back({thousands, middle});
        }
        inks.push_back(text.ink);
    }
    const auto inAnInk = [&](int x, int y) {
        return std::ranges::any_of(inks, [&](const host::ClipRect& ink) {
            return ink.left <= x && x < ink.left + ink.width && ink.top <= y && y < ink.top + ink.height;
        });
    };
    // A row of the grid's colours outside the labels, longer than a few pixels, is a line; its rows run together.
    for (int y = bottom - 1; y >= top; y--) {
        std::optional<host::Pixel> colour;
        int count = 0;
        for (int x = left; x < screen.width; x++) {
            const host::Pixel p = screen.FromTop(x, y);
            if (IsGridColour(p) && !inAnInk(x, y)) {
                colour = p;
                count++;
            }
        }
        if (count < 8) continue;
        if (!chart.lines.empty() && chart.lines.back().top == y + 1 && chart.lines.back().colour == *colour) {
            chart.lines.back().top = y;
            chart.lines.back().rows++;
        } else {
            chart.lines.push_back({y, 1, *colour});
        }
    }
    // The bars stand apart, a pixel or more between them; those that show are the last points.
    std::vector<int> tops;
    bool inABar = false;
    for (int x = left; x < screen.width; x++) {
        std::optional<int> columnTop;
        for (int y = top; y < bottom && !columnTop; y++) {
            if (IsBarColour(screen.FromTop(x, y))) columnTop = y;
        }
        if (columnTop && !inABar) tops.push_back(*columnTop);
        if (columnTop) tops.back() = std::min(tops.back(), *columnTop);
        inABar = columnTop.has_value();
    }
    chart.barTops.assign(static_cast<std::size_t>(std::max(0, points - static_cast<int>(tops.size()))), std::nullopt);
    chart.barTops.insert(chart.barTops.end(), tops.begin(), tops.end());
    return chart;
}

// Each label stands on its line, the middle of its height on it, and the line's kind (a heavy line
// each ten thousand, a pink one each five thousand) agrees with what it says. The labels, read together, tell each
// line's audience, and a bar's top lies between the lines around its audience. At the chart's end the viewers stay;
// during a hit the chart scrolls up under the growing bar, and before the second point the labels stand at the left.
TEST_P(RatingsChart, LabelsStandOnTheirLinesAndTheBarsBetweenTheLinesAroundThem) {
    struct Case {
        const char* name;
        Array<std::int64_t> viewers;  // of the points so far, the last one on air
        bool ended;                   // all eight points have aired
    };
    const Case cases[] = {
        {"the end of a small hit", {2'400, 3'100, 3'800, 4'576, 5'200, 6'300, 7'700, 9'400}, true},
        {"the end of a hit", {9'000, 12'000, 14'500, 17'000, 21'000, 24'000, 26'500, 30'000}, true},
        {"the end of a big hit", {40'000, 61'000, 80'000, 95'000, 120'000, 150'000, 170'000, 200'000}, true},
        {"a hit that faded", {4'576, 6'000, 9'000, 12'000, 9'500, 7'000, 5'000, 3'000}, true},
        {"during a hit", {4'576, 6'100, 9'200, 12'900, 19'700}, false},
        {"during a big hit", {40'000, 61'000, 80'000, 230'000}, false},
        {"its first point", {4'576}, false},
    };
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    int barsRead = 0;
    for (const char* size : {"480x720", "480x480", "600x560"}) {
        Resize(desktop::ParseWindowSize(size));
        for (const Case& test : cases) {
            const std::string name = std::string(size) + ", " + test.name;
            SetChartPoints(programme, test.viewers);
            programme.chartIndex_ = test.ended ? 7 : test.viewers.Size() - 1;
            programme.chartTime_ = test.ended ? programme.GetChartTime() : programme.GetChartTime() / 2;
            programme.chartUpdate_ = 60;
            programme.chartScale_ = 0.02F;
            RunFrames(2);

            const ReadChart chart = ReadTheChart(ReadScreen(), GetTexts(), test.viewers.Size());
            ASSERT_EQ(chart.barTops.size(), static_cast<std::size_t>(test.viewers.Size()))
                << name << ": more bars than points";
            ASSERT_GT(chart.pixel, 0) << name;
            ASSERT_FALSE(chart.lines.empty()) << name;
            ASSERT_FALSE(chart.labels.empty()) << name;
            // Which line each label stands on, counted from the bottom.
            std::vector<std::pair<int, std::int64_t>> named;
            for (const ReadChart::Label& label : chart.labels) {
                const auto line = std::ranges::find_if(chart.lines, [&](const ReadChart::GridLine& line) {
                    return std::abs(label.middle - line.top) <= 1;
                });
                if (line == chart.lines.end()) {
                    ADD_FAILURE() << name << ": no line through the middle of " << label.thousands << "k at "
                                  << label.middle << "; lines at " << Describe(chart);
                    continue;
                }
                const std::int64_t viewers = label.thousands * 1000;
                const host::Pixel expected = viewers % 10'000 == 0  ? host::Pixel{220, 240, 240, 255}
                                             : viewers % 5'000 == 0 ? host::Pixel{240, 220, 220, 255}
                                                                    : host::Pixel{220, 220, 220, 255};
                EXPECT_EQ(line->colour, expected) << name << ": " << label.thousands << "k";
                EXPECT_NEAR(line->rows, chart.pixel * (viewers % 10'000 == 0 ? 2 : 1), 1)
                    << name << ": " << label.thousands << "k";
                named.emplace_back(static_cast<int>(line - chart.lines.begin()), viewers);
            }
            // Two labels tell the step from line to line, and so the audience at each; beside tall last bars there
            // may be room for one only.
            if (named.size() < 2 || named.size() < chart.labels.size()) continue;
            barsRead++;
            const auto [firstLine, firstViewers] = named.front();
            const auto [secondLine, secondViewers] = named[1];
            ASSERT_NE(secondLine, firstLine) << name;
            const std::int64_t step = (secondViewers - firstViewers) / (secondLine - firstLine);
            ASSERT_GT(step, 0) << name;
            for (const auto& [line, viewers] : named) {
                EXPECT_EQ(viewers, firstViewers + step * (line - firstLine)) << name << ": the label of line " << line;
            }
            const auto lineViewers = [&](int line) { return firstViewers + step * (line - firstLine); };
            for (int point = 0; point < test.viewers.Size(); point++) {
                const std::int64_t viewers = test.viewers[point];
                const std::optional<int> top = chart.barTops[static_cast<std::size_t>(point)];
                if (!top) continue;  // scrolled away under a later, taller bar
                for (int line = 0; line < static_cast<int>(chart.lines.size()); line++) {
                    const int lineTop = chart.lines[static_cast<std::size_t>(line)].top;
                    if (lineViewers(line) <= viewers) {
                        EXPECT_LE(*top, lineTop)
                            << name << ": the bar of " << viewers << " stops under the line of " << lineViewers(line);
                    } else {
                        EXPECT_GE(*top, lineTop)
                            << name << ": the bar of " << viewers << " rises past the line of " << lineViewers(line);
                    }
                }
            }
        }
    }
    EXPECT_GE(barsRead, 12) << "cases whose bars could be read against their lines";
}

// The value of a label, in viewers, as "12k" or "2.4k" says it, or as the floor's label says a floor under a thousand;
// nothing for any other text.
std::optional<double> ReadLabel(const std::u16string& text, std::int64_t floor = 0) {
    if (floor > 0 && floor < 1000 && text == Concat(floor)) return static_cast<double>(floor);
    if (text.size() < 2 || text.back() != u'k') return std::nullopt;
    const std::string figures = ToUtf8(text.substr(0, text.size() - 1));
    if (figures.find_first_not_of("0123456789.") != std::string::npos || figures.front() == '.') return std::nullopt;
    return std::stod(figures) * 1000;
}

// However the chart has scrolled and however tall its last bars stand, it names at least one of its lines, and where
// its bottom is not 0 it says what its bottom is, with a tenth of a thousand below 100k and as it is below a thousand.
TEST_P(RatingsChart, NamesALineAndItsFloorWhereThatIsNotZero) {
    struct Case {
        const char* name;
        Array<std::int64_t> viewers;  // of the points so far, the last one on air
        bool ended;
    };
    const Case cases[] = {
        {"a scrolled chart, its floor 2.4k", {3'000, 4'000, 5'000, 6'600, 6'000, 5'500, 4'900, 9'000}, false},
        {"a scrolled chart early on", {3'000, 4'900, 6'600, 9'000}, false},
        {"the end of a big hit",
         {3'000'000, 4'500'000, 6'000'000, 6'750'000, 7'200'000, 8'100'000, 9'000'000, 9'000'000},
         true},
        {"a big hit that still grows",
         {3'000'000, 4'500'000, 6'000'000, 6'750'000, 7'200'000, 8'100'000, 9'000'000, 12'000'000},
         false},
        {"a small chart", {400, 600, 800}, true},
        {"a small chart that scrolled", {400, 600, 1'200}, false},
    };
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    for (const char* size : {"480x720", "480x480"}) {
        Resize(desktop::ParseWindowSize(size));
        for (const Case& test : cases) {
            const std::string name = std::string(size) + ", " + test.name;
            SetChartPoints(programme, test.viewers);
            programme.chartIndex_ = test.ended ? 7 : test.viewers.Size() - 1;
            programme.chartTime_ = programme.GetChartTime() / 2;
            programme.chartUpdate_ = 60;
            programme.chartScale_ = 0.02F;
            RunFrames(2);

            // A line's label is whole thousands; the floor's, under the chart, may not be. No line under the floor
            // shows, so a label of the floor's whole thousands is the floor's.
            const auto floor = static_cast<double>(programme.chartScroll_);
            const double precision = floor < 1000 ? 1 : floor < 100'000 ? 100 : 1000;
            int lines = 0;
            int floors = 0;
            for (const desktop::DrawnText& text : GetTexts()) {
                const std::optional<double> value = ReadLabel(text.text, programme.chartScroll_);
                if (!value) continue;
                if (floor > 0 && *value <= floor && floor - *value < precision) {
                    floors++;
                } else {
                    EXPECT_TRUE(IsChartLabel(text.text))
                        << name << ": " << ToUtf8(text.text) << " with a floor of " << floor;
                    lines++;
                }
            }
            EXPECT_GE(lines, 1) << name << ": no line is named";
            EXPECT_EQ(floors > 0, floor > 0) << name << ": the floor of " << floor;
        }
    }
}

// What happens on air shows in a balloon over the chart's newest bar, drawn at its full size also where the bar is
// squeezed beside side soft keys. Over the last bars it turns back from the bar's right end, and all of it stays on
// the screen: frame, tail, face and icon.
TEST_P(RatingsChart, EventBalloonStaysOnTheScreen) {
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    const ChartScenario events[] = {
        ChartScenario(ChartScenario::TYPE_MORIAGARANAKATTA),     // the longest of the falls, with its icon
        ChartScenario(ChartScenario::TYPE_BIJUTSU),              // the longest of the rises
        ChartScenario(ChartScenario::TYPE_GUEST_TOUJYOU, 0, 0),  // with a face
    };
    for (const char* size : {"480x720", "480x480", "520x560", "600x560", "420x760", "900x500"}) {
        Resize(desktop::ParseWindowSize(size));
        const host::Screen& screen = host_.GetScreen();
        for (const ChartScenario& event : events) {
            for (int last = 1; last < 8; last++) {
                programme.chartSale_ = Array<std::int64_t>(last + 1, 10'000);
                programme.chartSaleMax_ = programme.chartSale_;
                programme.chartScenario_ = Array<ChartScenario>(last + 1, event);
                programme.chartIndex_ = last;
                programme.chartTime_ = 0;
                RunFrames(2);
                const std::vector<desktop::DrawnText>& texts = GetTexts();
                const auto said = std::ranges::find(texts, event.GetText(), &desktop::DrawnText::text);
                ASSERT_NE(said, texts.end()) << size << ", bar " << last;
                // The balloon's pieces are the pictures drawn after the text before it and before the text after it.
                const std::size_t from = said == texts.begin() ? 0 : std::prev(said)->shapesBefore;
                const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
                const std::size_t to = std::next(said) == texts.end() ? shapes.size() : std::next(said)->shapesBefore;
                ASSERT_GT(to, from) << size;
                for (std::size_t i = from; i < to; i++) {
                    const host::ClipRect& box = shapes[i].box;
                    EXPECT_TRUE(box.left >= 0 && box.left + box.width <= screen.GetWidth())
                        << size << ", bar " << last << ", " << ToUtf8(event.GetText()) << ": a piece at " << box.left
                        << ".." << box.left + box.width << " of " << screen.GetWidth();
                }
                EXPECT_LE(said->x + said->width, screen.GetWidth()) << size << ", bar " << last;
            }
        }
    }
}

// How many clear pixels of the window lie between a text's ink and the nearest pixel of a bar, beside or above and
// below it; less than none where a bar reaches into the ink.
int ClearPixelsToABar(const host::Bitmap& screen, const host::ClipRect& ink) {
    int clear = std::max(screen.width, screen.height);
    for (int y = 0; y < screen.height; y++) {
        for (int x = 0; x < screen.width; x++) {
            if (!IsBarColour(screen.FromTop(x, y))) continue;
            const int across = std::max(ink.left - 1 - x, x - (ink.left + ink.width));
            const int down = std::max(ink.top - 1 - y, y - (ink.top + ink.height));
            clear = std::min(clear, std::max(across, down));
        }
    }
    return clear;
}

// Early on, the chart's labels stand beside its first bar, and the audience at its floor under it: each keeps a gap
// from the bar at every shape of the window, so that it does not read as stuck to it, also where the bars are
// squeezed beside side soft keys or in a landscape window.
TEST_P(RatingsChart, LabelsBesideAndUnderTheFirstBarKeepClearOfIt) {
    constexpr double LEAST_ROOM = 2;  // pixels of the game
    struct Case {
        const char* name;
        Array<std::int64_t> viewers;  // of the points so far, the last one on air
        int update;                   // ticks into the last point
    };
    const Case cases[] = {
        {"its first point, scrolled", {4'600}, 30},
        {"its first point, low", {900}, 30},
        {"its second point, as the labels set out", {4'600, 5'200}, 0},
        {"its second point, a big hit", {46'000, 52'000}, 0},
    };
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    for (const char* size : {"480x720", "480x480", "520x560", "800x600", "1000x700", "1280x600"}) {
        Resize(desktop::ParseWindowSize(size));
        const double pixel = GameView::GetInstance().GetScaleRatio() / 100;
        for (const Case& test : cases) {
            const std::string name = std::string(size) + ", " + test.name;
            SetChartPoints(programme, test.viewers);
            programme.chartIndex_ = test.viewers.Size() - 1;
            programme.chartTime_ = test.update * 1440;
            programme.chartUpdate_ = test.update;
            programme.chartScale_ = 0.02F;
            RunFrames(2);

            // An outlined label is its copies around it and itself; the nearest to a bar counts.
            const host::Bitmap screen = ReadScreen();
            std::map<std::u16string, int> clearOf;
            for (const desktop::DrawnText& text : GetTexts()) {
                if (!ReadLabel(text.text, programme.chartScroll_)) continue;
                const int clear = ClearPixelsToABar(screen, text.ink);
                const auto [at, added] = clearOf.emplace(text.text, clear);
                if (!added) at->second = std::min(at->second, clear);
            }
            EXPECT_FALSE(clearOf.empty()) << name;
            for (const auto& [text, clear] : clearOf) {
                EXPECT_GE(clear, LEAST_ROOM * pixel - 0.5)
                    << name << ": " << ToUtf8(text) << " stands " << clear << " pixels of the window from a bar";
            }
        }
    }
}

// What a label of the chart may stand beside: the chart's white and its lines, and the bar's cream under the chart.
bool IsRoundALabel(host::Pixel pixel) {
    const auto is = [&](int r, int g, int b) { return pixel.r == r && pixel.g == g && pixel.b == b; };
    return is(255, 255, 255) || is(252, 241, 214) || IsGridColour(pixel);
}

// How many pixels of the window lie clear between a box and the nearest pixel beyond it that `clear` does not take,
// the window's edge among them, as far as `reach` goes.
int ClearPixelsRound(const host::Bitmap& screen, const host::ClipRect& box, int reach,
                     const std::function<bool(host::Pixel)>& clear) {
    int room = reach;
    for (int y = box.top - reach; y < box.top + box.height + reach; y++) {
        for (int x = box.left - reach; x < box.left + box.width + reach; x++) {
            const int across = std::max(box.left - 1 - x, x - (box.left + box.width));
            const int down = std::max(box.top - 1 - y, y - (box.top + box.height));
            const int apart = std::max(across, down);
            if (apart < 0) continue;
            const bool inside = x >= 0 && y >= 0 && x < screen.width && y < screen.height;
            if (!inside || !clear(screen.FromTop(x, y))) room = std::min(room, apart);
        }
    }
    return room;
}

// Whatever its audience, the chart holds its tallest bar under its top edge, and each label, of a line or of the
// floor, keeps a pixel of the game clear of the bars, of the chart's edges, of the bar's frame and of the window's
// edge; the floor says what it is, also below a thousand. At a peak of 15,600 the scale leaves the highest line room
// for its label.
TEST_P(RatingsChart, TheTallestBarAndEachLabelStandClearOfTheEdges) {
    struct Case {
        const char* name;
        Array<std::int64_t> viewers;  // of the points so far, the last one on air
        bool topLineNamed;            // where no bar stands in the way of its label
    };
    const Case cases[] = {
        {"one bar, its floor under 100", {1'050}, false},
        {"one bar", {2'600}, false},
        {"two bars", {3'500, 4'000}, false},
        {"half of a hit of 15,600", {6'000, 9'000, 12'000, 15'600}, true},
        {"a hit of 15,600", {2'000, 4'000, 6'000, 8'000, 10'000, 12'000, 14'000, 15'600}, false},
        {"a hit of 15,600 that fades", {6'000, 12'000, 15'600, 12'000, 9'000}, false},
    };
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    for (const char* size : {"480x720", "420x760", "480x480", "520x560", "800x600", "900x500", "1280x600"}) {
        Resize(desktop::ParseWindowSize(size));
        const double pixel = GameView::GetInstance().GetScaleRatio() / 100;
        const int least = static_cast<int>(std::floor(pixel));
        for (const Case& test : cases) {
            const std::string name = std::string(size) + ", " + test.name;
            SetChartPoints(programme, test.viewers);
            programme.chartIndex_ = test.viewers.Size() - 1;
            programme.chartTime_ = programme.GetChartTime() / 2;
            programme.chartUpdate_ = 30;
            programme.chartScale_ = 0.02F;
            RunFrames(2);

            const host::Bitmap screen = ReadScreen();
            // A bar that reaches the chart's top edge looks cut off there.
            const ReadChart chart = ReadTheChart(screen, GetTexts(), test.viewers.Size());
            ASSERT_FALSE(chart.barTops.empty()) << name;
            std::optional<host::ClipRect> meets;
            for (int x = 0; x < screen.width && !meets; x++) {
                for (int y = 1; y < screen.height; y++) {
                    if (!IsBarColour(screen.FromTop(x, y))) continue;
                    const host::Pixel above = screen.FromTop(x, y - 1);
                    if (above != host::Pixel{255, 255, 255, 255} && !IsGridColour(above)) meets = {x, y, 1, 1};
                    break;
                }
            }
            EXPECT_FALSE(meets) << name << ": a bar's top at " << meets->left << "," << meets->top
                                << " meets the chart's edge";
            // An outlined label is its copies around it and itself, which together make its ink.
            std::map<std::u16string, host::ClipRect> inks;
            for (const desktop::DrawnText& text : GetTexts()) {
                if (ReadLabel(text.text, programme.chartScroll_)) inks[text.text] = Unite(inks[text.text], text.ink);
            }
            EXPECT_FALSE(inks.empty()) << name;
            for (const auto& [text, ink] : inks) {
                const int room = ClearPixelsRound(screen, ink, 3 * least, IsRoundALabel);
                EXPECT_GE(room, least) << name << ": " << ToUtf8(text) << " stands " << room
                                       << " pixels of the window from an edge or the frame";
                const int clear = ClearPixelsToABar(screen, ink);
                EXPECT_GE(clear, 2 * pixel - 0.5)
                    << name << ": " << ToUtf8(text) << " stands " << clear << " pixels of the window from a bar";
            }
            const std::int64_t floor = programme.chartScroll_;
            if (floor > 0 && floor < 1000) {
                EXPECT_TRUE(inks.contains(Concat(floor)))
                    << name << ": the floor of " << floor << " is not named as it is";
            }
            if (test.topLineNamed && !chart.lines.empty()) {
                const double top = chart.lines.back().top;
                EXPECT_TRUE(std::ranges::any_of(
                    chart.labels, [&](const ReadChart::Label& label) { return std::abs(label.middle - top) <= 1; }))
                    << name << ": the highest line, at " << top << ", has no label";
            }
        }
    }
}

// How many pixels lie clear between two boxes, across or down, whichever is more; less than none where they overlap.
int ClearPixelsBetween(const host::ClipRect& a, const host::ClipRect& b) {
    const int across = std::max(b.left - (a.left + a.width), a.left - (b.left + b.width));
    const int down = std::max(b.top - (a.top + a.height), a.top - (b.top + b.height));
    return std::max(across, down);
}

// The scroll bar beside the bar's entries, in window pixels, where the screen has one.
std::optional<host::ClipRect> FindTheScrollBar() {
    SurfaceBase& view = GameView::GetInstance();
    for (int i = 0; i < view.GetComponentLength(); i++) {
        const Ref<TouchComponent> area = view.GetComponent(i);
        if (!area || area->id != GameView::ID_VSCROLLBAR) continue;
        const Point from = view.LocalTouchToScreen(static_cast<float>(area->x), static_cast<float>(area->y));
        const Point to = view.LocalTouchToScreen(static_cast<float>(area->x + area->width),
                                                 static_cast<float>(area->y + area->height));
        return host::ClipRect{from.X, from.Y, to.X - from.X, to.Y - from.Y};
    }
    return std::nullopt;
}

// The audience on air, of each width from one figure to six, under a chart of one bar to eight, at each shape of the
// window: the count and each label of the chart keep two pixels of the game clear of the scroll bar beside them and of
// the bars, and one of one another; a line's label stands a pixel inside the chart's white, and the one that has no
// room beside the last bars stands clear of them too.
TEST_P(RatingsChart, CountAndLabelsStandClearOfTheScrollBarAndOfOneAnother) {
    const std::int64_t audiences[] = {7, 48, 905, 1'050, 15'600, 234'000};
    Play("scene on-air");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumiList_[0];
    for (const char* size : {"480x720", "420x760", "480x480", "800x600", "1000x700"}) {
        Resize(desktop::ParseWindowSize(size));
        const double pixel = GameView::GetInstance().GetScaleRatio() / 100;
        for (const std::int64_t audience : audiences) {
            for (int bars = 1; bars <= 8; bars++) {
                const std::string name =
                    std::string(size) + ", " + std::to_string(audience) + " at " + std::to_string(bars) + " bars";
                Array<std::int64_t> viewers;
                for (int point = 0; point < bars; point++) viewers.Add(audience * (point + 1) / bars);
                SetChartPoints(programme, viewers);
                programme.chartIndex_ = bars - 1;
                programme.chartTime_ = programme.GetChartTime() / 2;
                programme.chartUpdate_ = 30;
                programme.chartScale_ = 0.02F;
                RunFrames(2);

                const host::Bitmap screen = ReadScreen();
                const ReadChart chart = ReadTheChart(screen, GetTexts(), bars);
                // An outlined label is its copies around it and itself, which together make its ink. The count is the
                // figures that end furthest right, beside the scroll bar.
                std::map<std::u16string, host::ClipRect> inks;
                std::optional<std::u16string> count;
                for (const desktop::DrawnText& text : GetTexts()) {
                    const bool figures = !text.text.empty() && std::ranges::all_of(text.text, [](char16_t c) {
                        return (u'0' <= c && c <= u'9') || c == u',' || c == u'人';
                    });
                    if (!figures && !ReadLabel(text.text, programme.chartScroll_)) continue;
                    inks[text.text] = Unite(inks[text.text], text.ink);
                    if (figures &&
                        (!count || text.ink.left + text.ink.width > inks[*count].left + inks[*count].width)) {
                        count = text.text;
                    }
                }
                ASSERT_TRUE(count) << name;
                ASSERT_GE(inks.size(), 2U) << name << ": no label";
                const std::optional<host::ClipRect> scrollBar = FindTheScrollBar();
                ASSERT_TRUE(scrollBar) << name;
                for (const auto& [text, ink] : inks) {
                    const std::string what = name + ": " + ToUtf8(text);
                    EXPECT_GE(scrollBar->left - (ink.left + ink.width), 2 * pixel - 0.5)
                        << what << " ends " << scrollBar->left - (ink.left + ink.width)
                        << " pixels of the window from the scroll bar";
                    EXPECT_GE(ClearPixelsToABar(screen, ink), 2 * pixel - 0.5) << what << " stands by a bar";
                    for (const auto& [other, otherInk] : inks) {
                        if (other <= text) continue;
                        EXPECT_GE(ClearPixelsBetween(ink, otherInk), pixel - 0.5)
                            << what << " stands " << ClearPixelsBetween(ink, otherInk) << " pixels of the window from "
                            << ToUtf8(other);
                    }
                    // A line's label is the one that stands inside the chart.
                    if (text == *count || ink.top >= chart.bottom) continue;
                    EXPECT_GE(ink.top - chart.top, pixel - 0.5)
                        << what << " stands " << ink.top - chart.top << " pixels of the window under the chart's top";
                    EXPECT_GE(chart.bottom - (ink.top + ink.height), pixel - 0.5)
                        << what << " stands " << chart.bottom - (ink.top + ink.height)
                        << " pixels of the window over the chart's bottom";
                }
            }
        }
    }
}

// The share of the planning done, on the station's entry of the bar, ends beside the scroll bar too, and keeps two
// pixels of the game clear of it at each shape of the window, whatever its width.
TEST_P(RatingsChart, PlanningShareStandsClearOfTheScrollBar) {
    Play("scene audience");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Bangumi& programme = *Game().bangumi_;
    for (const char* size : {"480x720", "420x760", "480x480", "800x600", "1000x700"}) {
        Resize(desktop::ParseWindowSize(size));
        const double pixel = GameView::GetInstance().GetScaleRatio() / 100;
        for (const int share : {7, 77, 100}) {
            const std::string name = std::string(size) + ", " + std::to_string(share) + "%";
            programme.maikingTime_ = programme.makingTimeMax_ * share / 100;
            RunFrames(2);
            const auto shown =
                std::ranges::find(GetTexts(), Concat(programme.GetMakingProgress(), u"%"), &desktop::DrawnText::text);
            ASSERT_NE(shown, GetTexts().end()) << name;
            const std::optional<host::ClipRect> scrollBar = FindTheScrollBar();
            ASSERT_TRUE(scrollBar) << name;
            const int clear = scrollBar->left - (shown->ink.left + shown->ink.width);
            EXPECT_GE(clear, 2 * pixel - 0.5)
                << name << " ends " << clear << " pixels of the window from the scroll bar";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, RatingsChart, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
