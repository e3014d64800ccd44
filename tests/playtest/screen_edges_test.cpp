#include "playtest/screen_edges.h"

#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

class MeasuredLabels : public morvo::test::HostTest {
protected:
    MeasuredLabels() { host_.GetStage().GetFonts().SetMeasuringInk(true); }

    const DrawnText& Find(std::u16string_view text) {
        const auto found = std::ranges::find(GetTexts(), text, &DrawnText::text);
        if (found == GetTexts().end()) throw std::runtime_error("not drawn: " + morvo::ToUtf8(text));
        return *found;
    }
};

// The player never sees a label that the screen's edge hides, and the finder must; one that its own scissor hides is
// hidden on purpose, as the rows of a list beyond its box. The letters stand as high as the tall letters of their type,
// which a line of short letters does not make smaller.
TEST_F(MeasuredLabels, KeepWhatOnlyTheScreensEdgeHidesAndMeasureTheHeightOfTheirType) {
    morvo::desktop::LabelPainter& fonts = host_.GetStage().GetFonts();
    const auto below = static_cast<float>(host_.GetScreen().GetHeight() + 5);
    PaintFrame([&] {
        const morvo::host::TextStyle style{.size = 20};
        fonts.DrawLabel(u"Menu", 10, 10, style, std::nullopt);
        fonts.DrawLabel(u"come on.", 10, 40, style, std::nullopt);
        fonts.DrawLabel(u"国", 200, 10, style, std::nullopt);
        fonts.DrawLabel(u"へへ", 200, 40, style, std::nullopt);
        fonts.DrawLabel(u"Me\nnu", 10, 70, style, std::nullopt);
        fonts.DrawLabel(u"(ー)", 10, 100, style, std::nullopt);
        fonts.DrawLabel(u"-", 10, 130, style, std::nullopt);
        fonts.DrawLabel(u"below the screen", 10, below, style, std::nullopt);
        fonts.DrawLabel(u"outside its scissor", 10, 300, style, ClipRect{0, 0, 100, 100});
    });
    EXPECT_EQ(Find(u"below the screen").ink.top, static_cast<int>(below) + Find(u"Menu").ink.top - 10);
    EXPECT_TRUE(
        std::ranges::none_of(GetTexts(), [](const DrawnText& text) { return text.text == u"outside its scissor"; }));

    const DrawnText& capital = Find(u"Menu");
    EXPECT_EQ(capital.letterHeight, static_cast<float>(capital.ink.height));
    EXPECT_LT(capital.letterHeight, 20);
    EXPECT_LT(Find(u"come on.").ink.height, capital.ink.height);
    EXPECT_EQ(Find(u"come on.").letterHeight, capital.letterHeight);
    EXPECT_LT(Find(u"へへ").ink.height, Find(u"国").ink.height);
    EXPECT_EQ(Find(u"へへ").letterHeight, Find(u"国").letterHeight);
    EXPECT_EQ(Find(u"Me\nnu").letterHeight, capital.letterHeight);
    // Marks and strokes are no letters: a text of them has none to read.
    EXPECT_EQ(Find(u"(ー)").letterHeight, 0);
    EXPECT_EQ(Find(u"-").letterHeight, 0);
    EXPECT_GT(Find(u"-").ink.height, 0);
}

// Painted at half the window's size and shown twice as large.
constexpr WindowPlacement DOUBLED{.scaleX = 2, .scaleY = 2, .windowWidth = 480, .windowHeight = 720};

TEST_F(MeasuredLabels, StandOnTheWindowAsTheScreenIsStretchedOverIt) {
    host_.GetScreen().SetResolution(240, 360);
    RunFrames(2);
    const WindowPlacement placement = PlaceOnWindow(host_.GetScreen());
    EXPECT_EQ(placement.scaleX, DOUBLED.scaleX);
    EXPECT_EQ(placement.scaleY, DOUBLED.scaleY);
    EXPECT_EQ(placement.windowWidth, host_.GetScreen().GetNativeWidth());
}

DrawnText Letters(const char16_t* text, float height) {
    return {
        .text = text, .x = 10, .y = 10, .width = 40, .height = height, .ink = {10, 10, 40, 10}, .letterHeight = height};
}

TEST(ScreenEdges, LettersAreTooSmallWhereTheyStandBelowTheLeastHeightOnTheWindow) {
    const std::vector<DrawnText> texts{Letters(u"legible doubled", LEGIBLE_HEIGHT / 2),
                                       Letters(u"small doubled", LEGIBLE_HEIGHT / 2 - 0.5f),
                                       {.text = u" ", .height = 1}};
    const std::vector<TextFault> faults = FindTextsTooSmallOnTheWindow(texts, DOUBLED);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Describe(faults.front()),
              "\"small doubled\" 20,20+80x8 is drawn too small to read, its letters 8 px high");
    EXPECT_TRUE(FindTextsTooSmallOnTheWindow({Letters(u"small", LEGIBLE_HEIGHT - 1)}, DOUBLED).empty());
    EXPECT_EQ(FindTextsTooSmallOnTheWindow({Letters(u"small", LEGIBLE_HEIGHT - 1)}, {}).size(), 1u);
}

TEST(ScreenEdges, SoftKeysPastTheEdgeAreThoseThatTheShownPartDoesNotHoldWhole) {
    const ClipRect shown = ShownPart(DOUBLED, 240, 360);
    EXPECT_EQ(shown, (ClipRect{0, 0, 240, 360}));
    // The window shows only the top of a taller painted screen.
    EXPECT_EQ(ShownPart(DOUBLED, 240, 400), (ClipRect{0, 0, 240, 360}));

    const std::vector<DrawnSoftKey> keys{
        {u"inside", {0, 340, 40, 20}}, {u"cut", {200, 350, 40, 20}}, {u"past", {245, 300, 40, 20}}};
    std::vector<std::string> found;
    for (const TextFault& fault : FindSoftKeysPastTheEdge(keys, shown)) found.push_back(Describe(fault));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "the soft key \"cut\" 200,350+40x20 is cut by the screen's edge 0,0+240x360",
                         "the soft key \"past\" 245,300+40x20 stands past the screen's edge 0,0+240x360"}));
}

}  // namespace
}  // namespace quendrast::playtest
