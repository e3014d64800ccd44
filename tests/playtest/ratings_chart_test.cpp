// The ratings chart of a programme on air, in the info bar, as the device shows it.

#include <set>

#include "desktop/window/window.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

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
            // The lowest line's label, and at least one over the short last bar.
            if (!hit) {
                EXPECT_GE(labels.size(), 2U) << name;
            }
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

INSTANTIATE_TEST_SUITE_P(In, RatingsChart, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
