// The arrow that asks for a tap, in the windows whose text runs up to its corner.

#include <set>

#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;
using morvo::host::Bitmap;
using morvo::host::Pixel;

// The arrow's outline and fill.
bool IsArrowRed(const Pixel& pixel) {
    return (pixel.r == 107 && pixel.g == 26 && pixel.b == 46) || (pixel.r == 238 && pixel.g == 90 && pixel.b == 80);
}

struct Way {
    int window;  // whose sample text has a full last line
    const char* locale;
    desktop::Size size;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << "window " << way.window << " in " << way.locale << " at " << way.size.width << "x" << way.size.height;
}

class NextArrow : public PlayedGameTest, public testing::WithParamInterface<Way> {
protected:
    NextArrow() : PlayedGameTest(GetParam().locale, true) {}
};

// Over a whole bob of the arrow, none of its pixels lands on the letters of a full last line.
TEST_P(NextArrow, BobsClearOfTheLastLine) {
    const Way& way = GetParam();
    Play("scene midgame\nresize " + std::to_string(way.size.width) + "x" + std::to_string(way.size.height) + "\nopen " +
         std::to_string(way.window) + "\nwait 60");
    int arrow = 0;
    std::set<std::string> covered;
    for (int frame = 0; frame < 12; frame++) {
        RunFrames(1);
        const Bitmap screen = ReadScreen();
        for (int y = 0; y < screen.height; y++) {
            for (int x = 0; x < screen.width; x++) arrow += IsArrowRed(screen.FromTop(x, y));
        }
        for (const DrawnText& text : GetTexts()) {
            int under = 0;
            // The box of the letters' line, as the label was drawn.
            const int left = static_cast<int>(std::ceil(text.x));
            const int top = static_cast<int>(std::ceil(text.y));
            for (int y = top; y < static_cast<int>(text.y + text.height); y++) {
                for (int x = left; x < static_cast<int>(text.x + text.width); x++) {
                    under +=
                        x >= 0 && y >= 0 && x < screen.width && y < screen.height && IsArrowRed(screen.FromTop(x, y));
                }
            }
            if (under > 0) covered.insert(ToUtf8(text.text));
        }
    }
    EXPECT_GT(arrow, 0) << "no arrow was drawn";
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, NextArrow,
                         testing::Values(Way{0, "ja_JP", {480, 720}}, Way{0, "en_US", {420, 760}},
                                         Way{2, "ja_JP", {420, 760}}, Way{2, "en_US", {480, 720}}),
                         [](const auto& way) {
                             return "Window" + std::to_string(way.param.window) + "_" +
                                    std::string(way.param.locale).substr(0, 2) + "_" +
                                    std::to_string(way.param.size.width);
                         });

}  // namespace
}  // namespace quendrast::playtest
