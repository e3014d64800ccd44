#include "desktop/render/label_painter.h"

#include "support/form_app.h"
#include "text/phrase_breaks.h"

namespace morvo::test {
namespace {

using desktop::DrawnLine;
using desktop::ListLines;

// Lines as the recorder finds them in a layout, and whether the text or its box broke them. In the Japanese font a
// Latin letter is 6 wide and every other character 12.
class DrawnLines : public FormAppTest {
protected:
    DrawnLines() : FormAppTest({.locale = "ja_JP"}) {}
    void SetUp() override {
        Boot();
        static NullPhraseBreaks lettersOnly;  // so that the lines break where the box fills
        PhraseBreaks::Register(&lettersOnly);
    }
};

TEST_F(DrawnLines, AreTheBlocksThatShareALineAndKnowWhereTheTextBrokeThem) {
    struct Case {
        const char16_t* text;
        float width;
        std::vector<std::string> lines;  // each as "text", or "\ntext" after a line feed of the text
    };
    const Case cases[] = {
        {u"あいうえおかきく<br>けこ", 40, {"あいう", "えおか", "きく", "\nけこ"}},
        {u"あ<br><br>い", 40, {"あ", "\nい"}},
        {u"<co=255,0,0>あい</co>う<si=1>え</si>お", 200, {"あいうえお"}},
        // A character of the next line that also stands in a tag before the line feed.
        {u"あ<co=5,0,0><br>5", 40, {"あ", "\n5"}},
    };
    for (const Case& test : cases) {
        TextLayout layout;
        layout.SetSize(test.width, -1);
        layout.SetText(test.text);
        std::vector<std::string> lines;
        for (const DrawnLine& line : ListLines(layout)) {
            lines.push_back((line.afterLineFeed ? "\n" : "") + ToUtf8(line.text));
        }
        EXPECT_EQ(lines, test.lines) << ToUtf8(test.text);
    }
}

// What tells whether a name could have gone down whole: the width at which the lines break, and a font for each line
// that measures its letters as the layout did.
TEST_F(DrawnLines, KnowTheWidthAtWhichTheyBreakAndMeasureTheirLettersAsTheLayoutDid) {
    TextLayout layout;
    layout.SetSize(50, -1);
    layout.SetText(u"あいう<si=1>えお</si><br><pic=none>");
    EXPECT_EQ(desktop::FindLineWidth(layout), 50);
    const std::vector<DrawnLine> lines = ListLines(layout);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_TRUE(lines[0].font && lines[1].font);
    EXPECT_EQ(lines[0].font->MeasureRun(lines[0].text), 36);
    EXPECT_EQ(lines[1].font->MeasureRun(u"え"), 24) << "the font of the line's first letters";
    EXPECT_FALSE(lines[2].font) << "a line of a picture alone has no letters to measure";

    layout.multiLine_ = false;
    EXPECT_EQ(desktop::FindLineWidth(layout), TextLayout::UNBOUNDED);
    TextLayout unbounded;
    unbounded.SetText(u"あいう");
    EXPECT_EQ(desktop::FindLineWidth(unbounded), TextLayout::UNBOUNDED);
}

// A text in a box too narrow for it is drawn in smaller letters than it asks for, and the recorder keeps both heights.
// Smaller letters that the text asks for itself are no shrinking.
TEST_F(DrawnLines, KnowHowHighTheLettersWereAskedForAndHowHighTheyWereDrawn) {
    desktop::LabelPainter& fonts = host_.GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    const ScopeExit stopMeasuring([&] { fonts.SetMeasuringInk(false); });
    struct Case {
        const char16_t* text;
        float width;
        bool shrunk;
    };
    const Case cases[] = {{u"あいう", 48, false}, {u"あいうえおか", 48, true}, {u"<si=8>あいう", 200, false}};
    for (const Case& test : cases) {
        Paint([&](Graphics& g) { g.DrawText(test.text, 0, 20, test.width, Graphics::ANCHOR_MIDDLE); });
        ASSERT_FALSE(fonts.GetLayouts().empty()) << ToUtf8(test.text);
        const desktop::DrawnLayout& drawn = fonts.GetLayouts().back();
        EXPECT_GT(drawn.drawnHeight, 0) << ToUtf8(test.text);
        EXPECT_EQ(drawn.drawnHeight < drawn.askedHeight, test.shrunk) << ToUtf8(test.text);
    }
}

}  // namespace
}  // namespace morvo::test
