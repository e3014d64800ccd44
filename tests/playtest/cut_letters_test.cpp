#include "playtest/cut_letters.h"

#include "playtest/line_break_faults.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnShape;
using morvo::desktop::DrawnText;
using morvo::host::ClipRect;
using morvo::host::Color;

constexpr int SCREEN_WIDTH = 480;
constexpr int SCREEN_HEIGHT = 720;
constexpr ClipRect WHOLE_SCREEN{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
constexpr WindowPlacement WINDOW{.windowWidth = SCREEN_WIDTH, .windowHeight = SCREEN_HEIGHT};

constexpr Color DARK{0.1f, 0.3f, 0.35f, 1};
constexpr Color LIGHT{0.95f, 0.9f, 0.8f, 1};

// A text whose ink is the box given, its tall letters as high as the ink, drawn after `shapesBefore` shapes.
DrawnText Text(const char16_t* text, ClipRect ink, std::size_t shapesBefore = 0) {
    return {.text = text,
            .x = static_cast<float>(ink.left - 1),
            .y = static_cast<float>(ink.top - 2),
            .width = static_cast<float>(ink.width + 2),
            .height = static_cast<float>(ink.height + 4),
            .clip = WHOLE_SCREEN,
            .ink = ink,
            .letterHeight = static_cast<float>(ink.height),
            .shapesBefore = shapesBefore};
}

// A shape of one colour over the pixels given.
DrawnShape Fill(ClipRect box, Color color) {
    DrawnShape shape{.box = box, .clip = WHOLE_SCREEN};
    for (morvo::host::Vertex& corner : shape.corners) corner.color = color;
    return shape;
}

std::vector<std::string> DescribeAll(const std::vector<TextFault>& faults) {
    std::vector<std::string> described;
    for (const TextFault& fault : faults) described.push_back(Describe(fault));
    return described;
}

// The panel behind the text, drawn first.
const DrawnShape PANEL = Fill({0, 0, 480, 400}, LIGHT);

struct Case {
    const char* name;
    std::vector<DrawnShape> shapes;
    std::vector<DrawnText> texts;
    std::vector<DrawnText> copies;  // drawn about the texts, as an outline
    const char* fault;              // as `Describe` ends it, or null
};

// An edge that runs through a text's letters cuts them, whether it is the edge of what is drawn over them or of what
// lies behind them; one past their box, one along their tails only, a pattern behind them, or a text with an outline
// of its own does not.
TEST(CutLetters, AreThoseThatAnEdgeDrawnOverOrBehindThemRunsThrough) {
    const ClipRect ink{100, 100, 80, 16};
    // Rows of two colours by turns, as a striped picture.
    std::vector<DrawnShape> stripes{PANEL};
    for (int y = 90; y < 130; y++) stripes.push_back(Fill({0, y, 480, 1}, y % 2 ? DARK : LIGHT));
    const auto withStripes = [&] {
        std::vector<DrawnText> texts{Text(u"striped", ink, stripes.size())};
        return texts;
    };
    const Case cases[] = {
        {"on an even panel", {PANEL}, {Text(u"Yearly Sales", ink, 1)}, {}, nullptr},
        {"a window's edge over its top half",
         {PANEL, Fill({0, 0, 480, 108}, DARK)},
         {Text(u"Yearly Sales", ink, 1)},
         {},
         "the edge of what is drawn over it"},
        {"a window's corner over its upper right",
         {PANEL, Fill({150, 0, 330, 108}, DARK)},
         {Text(u"Yearly Sales", ink, 1)},
         {},
         "the edge of what is drawn over it"},
        {"hidden whole under a window",
         {PANEL, Fill({0, 0, 480, 200}, DARK)},
         {Text(u"Yearly Sales", ink, 1)},
         {},
         nullptr},
        {"a window that ends above it",
         {PANEL, Fill({0, 0, 480, 100}, DARK)},
         {Text(u"Yearly Sales", ink, 1)},
         {},
         nullptr},
        {"a veil over the whole screen",
         {PANEL, Fill(WHOLE_SCREEN, DARK)},
         {Text(u"Yearly Sales", ink, 1)},
         {},
         nullptr},
        {"a strip behind its top two rows",
         {PANEL, Fill({0, 80, 480, 22}, DARK)},
         {Text(u"Sota Fudemura", ink, 2)},
         {},
         "the edge of a frame or strip drawn under it"},
        {"a strip behind its outermost row alone",
         {PANEL, Fill({0, 80, 480, 21}, DARK)},
         {Text(u"Sota Fudemura", ink, 2)},
         {},
         nullptr},
        {"a strip that ends a pixel above it",
         {PANEL, Fill({0, 80, 480, 19}, DARK)},
         {Text(u"Sota Fudemura", ink, 2)},
         {},
         nullptr},
        {"a frame's side behind its last letters",
         {PANEL, Fill({170, 0, 310, 400}, DARK)},
         {Text(u"Sota Fudemura", ink, 2)},
         {},
         "the edge of a frame or strip drawn under it"},
        {"a band that its tails hang out of",
         {PANEL, Fill({0, 90, 480, 24}, DARK)},
         {[&] {
             DrawnText tailed = Text(u"Spa Town", {100, 100, 80, 20}, 2);
             tailed.letterHeight = 14;
             return tailed;
         }()},
         {},
         nullptr},
        {"a striped backdrop", stripes, withStripes(), {}, nullptr},
        {"a strip behind an outlined text",
         {PANEL, Fill({0, 80, 480, 22}, DARK)},
         {Text(u"Studio Heat", ink, 2)},
         {Text(u"Studio Heat", {101, 101, 80, 16}, 2), Text(u"Studio Heat", {99, 99, 80, 16}, 2)},
         nullptr},
    };
    for (const Case& test : cases) {
        std::vector<DrawnText> labels = test.copies;
        labels.insert(labels.end(), test.texts.begin(), test.texts.end());
        const std::vector<std::string> found = DescribeAll(
            FindCutLetters(test.texts, labels, test.shapes, 0, test.shapes.size(), SCREEN_WIDTH, SCREEN_HEIGHT));
        if (!test.fault) {
            EXPECT_THAT(found, testing::IsEmpty()) << test.name;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << test.name << ": " << testing::PrintToString(found);
        EXPECT_THAT(found.front(), testing::EndsWith(test.fault)) << test.name;
    }
}

// Under a window only what the window draws counts, and only over the letters: the bars' own frames are theirs.
TEST(CutLetters, UnderAWindowAreCutOnlyByTheWindowsShapes) {
    const ClipRect ink{100, 100, 80, 16};
    const std::vector<DrawnShape> shapes{PANEL, Fill({0, 80, 480, 22}, DARK), Fill({0, 0, 480, 108}, DARK),
                                         Fill({0, 0, 480, 108}, DARK)};
    const std::vector<DrawnText> texts{Text(u"23,714G", ink, 2)};
    EXPECT_THAT(FindCutLetters(texts, texts, shapes, 3, 3, SCREEN_WIDTH, SCREEN_HEIGHT, false), testing::IsEmpty());
    EXPECT_EQ(FindCutLetters(texts, texts, shapes, 3, 4, SCREEN_WIDTH, SCREEN_HEIGHT, false).size(), 1u);
}

class TextsAtTheEdge : public morvo::test::HostTest {};

// Two pixels from the window's edge is too close for a text, its outline or a mark that it wears; three is room
// enough, and a text past the edge is one that the edge cuts.
TEST_F(TextsAtTheEdge, AreThoseWhoseInkOrMarkEndsWithinTwoPixelsOfTheWindowsEdge) {
    // A mark whose right column is transparent.
    const auto picture = host_.GetStage().GetDevice().CreateTexture(2, 1, morvo::host::TextureFormat::Argb32,
                                                                    morvo::host::TextureFilter::Point);
    const std::array<morvo::host::Pixel, 2> texels{{{200, 20, 30, 255}, {0, 0, 0, 0}}};
    picture->SetPixels(0, 0, 2, 1, texels);
    const auto mark = [&](int left, int top) {
        DrawnShape shape{.box = {left, top, 36, 18}, .clip = WHOLE_SCREEN, .texture = picture};
        shape.corners = {{{static_cast<float>(left), static_cast<float>(top), 0, 0, 0},
                          {static_cast<float>(left + 36), static_cast<float>(top), 0, 1, 0},
                          {static_cast<float>(left + 36), static_cast<float>(top + 18), 0, 1, 1}}};
        return shape;
    };
    struct Placing {
        const char* name;
        DrawnText text;
        std::vector<DrawnText> copies;
        std::vector<DrawnShape> shapes;
        const char* fault;  // as `Describe` ends it, or null
    };
    const Placing placings[] = {
        {"two pixels from the right",
         Text(u"Studio Heat", {368, 114, 110, 15}),
         {},
         {},
         "stands 2 px from the window's edge"},
        {"three pixels from the right", Text(u"Studio Heat", {367, 114, 110, 15}), {}, {}, nullptr},
        {"its outline a pixel from the right",
         Text(u"Studio Heat", {367, 114, 110, 15}),
         {Text(u"Studio Heat", {369, 115, 110, 15})},
         {},
         "stands 1 px from the window's edge"},
        {"at the bottom", Text(u"Back", {200, 690, 40, 28}), {}, {}, "stands 2 px from the window's edge"},
        {"past the edge", Text(u"Studio Heat", {400, 114, 110, 15}), {}, {}, nullptr},
        {"a mark two pixels from the right",
         Text(u"Sponsor", {378, 479, 60, 23}),
         {},
         {mark(460, 452)},
         "beside \"Sponsor\" 377,477+62x27 stands 2 px from the window's edge"},
        {"a mark whose picture reaches the edge, but its ink not",
         Text(u"Sponsor", {378, 479, 60, 23}),
         {},
         {mark(444, 452)},
         nullptr},
        {"a picture as large as a panel",
         Text(u"Sponsor", {378, 479, 60, 23}),
         {},
         {[&] {
             DrawnShape panel = mark(380, 400);
             panel.box = {380, 400, 199, 100};
             return panel;
         }()},
         nullptr},
    };
    for (const Placing& test : placings) {
        std::vector<DrawnText> labels = test.copies;
        labels.push_back(test.text);
        const std::vector<std::string> found =
            DescribeAll(FindTextsAtTheWindowsEdge({test.text}, labels, test.shapes, 0, WINDOW));
        if (!test.fault) {
            EXPECT_THAT(found, testing::IsEmpty()) << test.name;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << test.name << ": " << testing::PrintToString(found);
        EXPECT_THAT(found.front(), testing::EndsWith(test.fault)) << test.name;
    }
}

// A name stands on one line where it stands alone; a sentence may go on with it on the next, and the line-break
// checks judge that.
TEST(PartedNames, AreNamesAloneThatGoDownOnTwoLines) {
    NameList names;
    names.Add(u"Sota Fudemura");
    names.Add(u"筆村 想太");
    struct Lines {
        const char* name;
        std::vector<DrawnText> texts;
        bool parted;
    };
    const Lines cases[] = {
        {"one under the other", {Text(u"Sota ", {75, 182, 46, 17}), Text(u"Fudemura", {75, 206, 99, 17})}, true},
        {"in Japanese", {Text(u"筆村", {75, 182, 40, 20}), Text(u"想太", {75, 206, 40, 20})}, true},
        {"centred", {Text(u"Sota", {95, 182, 46, 17}), Text(u"Fudemura", {70, 206, 99, 17})}, true},
        {"on one line", {Text(u"Sota Fudemura", {75, 182, 150, 17})}, false},
        {"side by side", {Text(u"Sota", {75, 182, 46, 17}), Text(u"Fudemura", {130, 182, 99, 17})}, false},
        {"rows apart", {Text(u"Sota", {75, 182, 46, 17}), Text(u"Fudemura", {75, 240, 99, 17})}, false},
        {"in a sentence", {Text(u"Ask Sota", {75, 182, 90, 17}), Text(u"Fudemura today", {75, 206, 150, 17})}, false},
        {"two names in a list",
         {Text(u"Sota Fudemura", {75, 182, 150, 17}), Text(u"筆村 想太", {75, 206, 99, 17})},
         false},
    };
    for (const Lines& test : cases) {
        const std::vector<std::string> found = DescribeAll(FindPartedNames(test.texts, names));
        if (!test.parted) {
            EXPECT_THAT(found, testing::IsEmpty()) << test.name;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << test.name << ": " << testing::PrintToString(found);
        EXPECT_THAT(found.front(), testing::HasSubstr("stands on two lines")) << test.name;
    }
}

}  // namespace
}  // namespace quendrast::playtest
