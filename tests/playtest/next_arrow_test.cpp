// The talk and cut-in windows: the arrow that asks for a tap, where the text runs up to its corner, and the builder
// who walks into his talks.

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

class BuilderWalkingIn : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    BuilderWalkingIn() : PlayedGameTest(GetParam(), true) {}
};

// The pixels of his name's letters in full ink: fewer where something is drawn over them.
int CountNameInk(const Bitmap& screen, const std::vector<DrawnText>& texts) {
    int ink = 0;
    for (const DrawnText& text : texts) {
        if (text.text != u"ｿﾞｯｺﾞ工務店" && text.text != u"Zoggo Builders") continue;
        for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); y++) {
            for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); x++) {
                const Pixel pixel = screen.FromTop(x, y);
                ink += pixel.r == 7 && pixel.g == 7 && pixel.b == 7;
            }
        }
    }
    return ink;
}

// He walks in along the row of his name, which stays whole over him.
TEST_P(BuilderWalkingIn, LeavesHisNameWhole) {
    Play("scene midgame\nopen 0");
    const Ref<SubForm> talk = GetTopWindow();
    talk->talkType_ = SubForm::TALKTYPE_ZOGGO_COME;
    talk->frame_ = 0;
    std::vector<int> ink;
    for (int frame = 0; frame < 16; frame++) {
        RunFrames(1);
        ink.push_back(CountNameInk(ReadScreen(), GetTexts()));
    }
    EXPECT_GT(ink.back(), 0) << "no name was drawn";
    EXPECT_THAT(ink, testing::Each(testing::Ge(ink.back())));
}

INSTANTIATE_TEST_SUITE_P(In, BuilderWalkingIn, testing::Values("ja_JP", "en_US"),
                         [](const auto& locale) { return std::string(locale.param).substr(0, 2); });

}  // namespace
}  // namespace quendrast::playtest
