// Pieces of a window that stand over a picture, read the same whatever the picture under them.

#include "game/screens/subwindow/sub_form.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

class SetArtCost : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    SetArtCost() : PlayedGameTest(GetParam(), true) {}

    // The pixels of the art cost's label, as the last frame drew it.
    std::vector<host::Pixel> ReadLabel(const String& label) {
        std::vector<host::Pixel> pixels;
        for (const desktop::DrawnText& text : GetTexts()) {
            if (text.text != label) continue;
            for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); y++) {
                for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); x++) {
                    pixels.push_back(PixelAt(x, y));
                }
            }
        }
        return pixels;
    }
};

// The label of the set's art cost stands on nothing of the set's picture: two sets show it alike.
TEST_P(SetArtCost, ReadsAlikeOverEverySet) {
    Play("scene midgame\nopen 52\nwait 20");
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_SET_DETAIL);
    ASSERT_GE(window->list1_.Size(), 2);
    const String label = std::string(GetParam()) == "ja_JP" ? String(u"ｺｽﾄ") : String(u"Art Cost");
    const std::vector<host::Pixel> first = ReadLabel(label);
    ASSERT_FALSE(first.empty()) << "no label was drawn";
    window->page_ = 1;
    RunFrames(2);
    EXPECT_TRUE(first == ReadLabel(label)) << "the second set's picture shows through the label";
}

INSTANTIATE_TEST_SUITE_P(In, SetArtCost, testing::Values("en_US", "ja_JP"));

class PlainPadSwitch : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    PlainPadSwitch() : PlayedGameTest(GetParam(), true) {}
};

// The key's face and the rim under it; the switch's face and the light along its top.
constexpr host::Pixel KEY_FACE{245, 228, 191, 255};
constexpr host::Pixel KEY_RIM{217, 189, 143, 255};
constexpr host::Pixel SWITCH_FACE{42, 165, 160, 255};
constexpr host::Pixel SWITCH_LIGHT{134, 224, 207, 255};

// While a set is adjusted the third key reads "Reset"; on the low strip of a 480x720 window the switch to the full pad
// keeps under its corner: over the key's columns, no face of the key comes down as far as the switch's face begins.
TEST_P(PlainPadSwitch, StandsUnderTheResetKey) {
    Play(
        "scene midgame\nresize 480x720\nopen 52\nwait 10\nkey right\nwait 5\nkey return\nwait 60\nkey return\nwait 30");
    const String label = std::string(GetParam()) == "ja_JP" ? String(u"ﾘｾｯﾄ") : String(u"Reset");
    const auto text =
        std::ranges::find_if(GetTexts(), [&](const desktop::DrawnText& drawn) { return drawn.text == label; });
    ASSERT_NE(text, GetTexts().end()) << "no Reset key";
    const host::Bitmap screen = ReadScreen();
    int keyBottom = -1;
    int switchTop = screen.height;
    for (int x = static_cast<int>(text->x); x < std::min(screen.width, static_cast<int>(text->x + text->width) + 40);
         x++) {
        for (int y = static_cast<int>(text->y); y < screen.height; y++) {
            const host::Pixel pixel = screen.FromTop(x, y);
            if (pixel == KEY_FACE || pixel == KEY_RIM) keyBottom = std::max(keyBottom, y);
            if (pixel == SWITCH_FACE || pixel == SWITCH_LIGHT) switchTop = std::min(switchTop, y);
        }
    }
    ASSERT_GE(keyBottom, 0);
    ASSERT_LT(switchTop, screen.height) << "no switch to the full pad";
    EXPECT_LT(keyBottom, switchTop);
}

INSTANTIATE_TEST_SUITE_P(In, PlainPadSwitch, testing::Values("en_US", "ja_JP"));

class FanGain : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    FanGain() : PlayedGameTest(GetParam(), true) {}
};

constexpr host::Pixel GAIN_OUTLINE{47, 92, 189, 255};
constexpr host::Pixel GAUGE_FRAME{130, 130, 130, 255};

// A gain of three digits beside a segment's fans ends a few pixels short of its gauge's right border.
TEST_P(FanGain, KeepsOffTheGaugesBorder) {
    Play("scene midgame\nresize 480x720\nopen 27");
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_FAN_CHANGE);
    window->list1_[0] = 100;
    window->list1_[1] = 10;
    RunFrames(10);
    const host::Bitmap screen = ReadScreen();
    int gains = 0;
    int touching = 0;
    for (int y = 0; y < screen.height; y++) {
        for (int x = 0; x < screen.width; x++) {
            if (screen.FromTop(x, y) != GAIN_OUTLINE) continue;
            gains++;
            for (int step = 1; step <= 4 && x + step < screen.width; step++) {
                touching += screen.FromTop(x + step, y) == GAUGE_FRAME;
            }
        }
    }
    EXPECT_GT(gains, 0) << "no gain was drawn";
    EXPECT_EQ(touching, 0);
}

INSTANTIATE_TEST_SUITE_P(In, FanGain, testing::Values("en_US", "ja_JP"));

class CastRevealArrow : public PlayedGameTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    CastRevealArrow() : PlayedGameTest(std::get<0>(GetParam()), true) {}
};

bool IsArrowPixel(const host::Pixel& pixel) {
    constexpr std::array<host::Pixel, 4> ARROW{
        {{107, 26, 46, 255}, {238, 90, 80, 255}, {184, 49, 63, 255}, {255, 154, 128, 255}}};
    return std::ranges::find(ARROW, pixel) != ARROW.end();
}

constexpr host::Pixel BOX_EDGE{30, 30, 30, 255};

// Through a whole bob the arrow that asks for a tap stays inside the box, above its bottom border and left of its
// right one, for the host and for a cast member.
TEST_P(CastRevealArrow, BobsInsideTheBox) {
    Play("scene midgame\nresize 480x720\nopen 98");
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_TALENT_BOSYUU2);
    window->value1_ = std::get<1>(GetParam());
    RunFrames(70);
    for (int frame = 0; frame < 12; frame++) {
        RunFrames(1);
        const host::Bitmap screen = ReadScreen();
        int left = screen.width, right = -1, bottom = -1, top = screen.height;
        // In the window's lower right, where the arrow bobs, away from the bottom bar's marks.
        for (int y = screen.height * 2 / 3; y < screen.height * 4 / 5; y++) {
            for (int x = screen.width * 3 / 4; x < screen.width; x++) {
                if (!IsArrowPixel(screen.FromTop(x, y))) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        ASSERT_GE(right, 0) << "no arrow was drawn";
        // The box's borders, found beside the arrow where it covers nothing of them.
        int edgeBelow = -1;
        for (int y = top; y < screen.height && edgeBelow < 0; y++) {
            if (screen.FromTop(left - 20, y) == BOX_EDGE) edgeBelow = y;
        }
        int edgeRight = -1;
        for (int x = left; x < screen.width && edgeRight < 0; x++) {
            if (screen.FromTop(x, top - 10) == BOX_EDGE) edgeRight = x;
        }
        ASSERT_GE(edgeBelow, 0);
        ASSERT_GE(edgeRight, 0);
        EXPECT_LT(bottom, edgeBelow - 1) << "frame " << frame;
        EXPECT_LT(right, edgeRight - 1) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(In, CastRevealArrow,
                         testing::Combine(testing::Values("en_US", "ja_JP"), testing::Values(0, 1)));

}  // namespace
}  // namespace quendrast::playtest
