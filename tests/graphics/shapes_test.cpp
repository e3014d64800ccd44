/*
 * Draws shapes through Graphics and compares the outcome with letter pictures, single pixels or
 * mixed colours. The expectations fix which pixels edges, lines and arcs cover, how local
 * matrices, render modes and depth act on them, and what leaving a state gives back. In the
 * pictures a dot is an unpainted pixel and G is Graphics::LIME. Scope objects act until their
 * block ends, so the place where one is declared decides which calls it covers.
 */
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using ShapesTest = DrawingTest;

TEST_F(ShapesTest, RectanglesCoverExactPixels) {
    ExpectPicture(
        [](Graphics& g) {
            g.FillRect(0, 0, 1, 1, Graphics::WHITE);
            // DrawRect runs along x + width and y + height as well, so a size of 3 covers 4 by 4
            // pixels, while DrawRect2 stays within 3 by 3. FillRectPoint takes two corners and
            // leaves out the second: 6 to 8 fills columns 6 and 7.
            g.DrawRect(1, 1, 3, 3, Graphics::RED);
            g.DrawRect2(6, 1, 3, 3, Graphics::LIME);
            g.FillRectPoint(6, 4, 8, 5, Graphics::BLUE);
        },
        {"W.........",  //
         ".RRRR.GGG.",  //
         ".R..R.G.G.",  //
         ".R..R.GGG.",  //
         ".RRRR.BB..",  //
         ".........."});
}

TEST_F(ShapesTest, ThinLinesCoverBothEndsAndWideOnesLeanToOneSide) {
    ExpectPicture(
        [](Graphics& g) {
            g.DrawLine(0, 0, 3, 0, 1, Graphics::RED);
            g.DrawLine(7, 1, 7, 3, 1, Graphics::LIME);
            // A width of 3 at y 4 covers rows 2 to 4, and the end at x 5 is left out. The thin
            // line from 0 to 3 includes its end and so paints four pixels.
            g.DrawLine(1, 4, 5, 4, 3, Graphics::BLUE);
        },
        {"RRRR....",  //
         ".......G",  //
         ".BBBB..G",  //
         ".BBBB..G",  //
         ".BBBB...",  //
         "........"});
}

TEST_F(ShapesTest, ClearingARectFillsItWithTheCanvasBackColour) {
    Canvas::GetInstance().SetBackColor(Graphics::BLUE);
    ExpectPicture([](Graphics& g) { g.ClearRect(1, 0, 2, 2); },
                  {".BB.",  //
                   ".BB.",  //
                   "...."});
}

TEST_F(ShapesTest, ArcsRunCounterClockwiseFromTheRight) {
    Paint([](Graphics& g) {
        // The angles are a start and a sweep. From 90 by -90 goes from the top back to the right,
        // the upper right quarter, and 180 by 90 goes from the left to the bottom.
        g.FillArc(0, 0, 40, 40, 90, -90, Graphics::RED);
        g.SetColor(Graphics::BLUE);
        g.DrawArc(0, 0, 40, 40, 180, 90, 4);
    });
    const Picture shown = Shown(40, 40);
    // Pixels are read as row, then column, and the circle has its centre at (20, 20) with a radius
    // of 20. Row 2, column 38 is in the right quarter but about 25 away from the centre. Row 32,
    // column 7 is about 18 away and on the stroke, and row 26, column 13 is about 9 away and
    // inside it.
    EXPECT_EQ(shown[12][28], 'R');
    EXPECT_EQ(shown[2][38], '.');
    EXPECT_EQ(shown[12][12], '.');
    EXPECT_EQ(shown[32][7], 'B');
    EXPECT_EQ(shown[26][13], '.');
    EXPECT_EQ(shown[32][32], '.');
}

TEST_F(ShapesTest, ALineGraphFillsItsBends) {
    for (bool joined : {false, true}) {
        Paint([&](Graphics& g) {
            g.SetColor(Graphics::WHITE);
            if (joined) g.BeginLineGraph();
            g.DrawLine(0, 20, 30, 20, 12);
            g.DrawLine(30, 20, 30, 50, 12);
            // Called in the unjoined pass too, where no graph was begun.
            g.EndLineGraph();
        });
        // Row 18, column 31 is past the end of the first line at x 30 and above the start of the
        // second at y 20, so nothing but the filled bend can paint it.
        EXPECT_EQ(Shown(40, 40)[18][31], joined ? 'W' : '.');
    }
}

TEST_F(ShapesTest, ALocalMatrixActsAboutEachPrimitiveOrAboutItsBlock) {
    ExpectPicture(
        [](Graphics& g) {
            {
                // The bar turns about its own corner (2, 0), not about the canvas origin, and so
                // hangs down in column 1. The inner braces end the turn before the scale begins.
                MatrixScope turned(g, Matrix::Rotate(90));
                g.FillRect(2, 0, 3, 1, Graphics::RED);
            }
            MatrixScope doubled(g, Matrix::Scale(2, 2));
            float x = 3;
            float y = 0;
            // The block makes (3, 0) the fixed point, so the offset (1, 1) doubles and the square
            // starts at (5, 2). Without it the square would grow about its own corner (4, 1).
            LocalCoordinateScope block(g, x, y);
            g.FillRect(x + 1, y + 1, 1, 1, Graphics::BLUE);
        },
        {".R......",  //
         ".R......",  //
         ".R...BB.",  //
         ".....BB."});
}

TEST_F(ShapesTest, EndStateUndoesEverythingPushedSinceItsMark) {
    Paint([](Graphics& g) {
        g.SetRenderRect(10, 20, 40, 40);
        g.Scale(200);
        g.SetOrigin(5, 0);
        const int height = g.GetFont().usedSize_;
        // The mark. The render rect, the scale and the origin set above it have to survive
        // EndState.
        g.BeginState();
        g.PushOrigin(1, 1, true);
        g.PushClip(0, 0, 4, 4);
        // This rectangle does not meet the clip pushed before it, so the two together leave a
        // width of 0.
        g.ClipRect(30, 30, 4, 4, true);
        EXPECT_EQ(g.GetClip().Width, 0);
        g.PushFont(Font::SIZE_MEDIUM);
        g.PushMatrix(Matrix::Scale(3, 3));
        g.PushRenderMode(Graphics::OP_ADD, 128, 128);
        // 128 + 128 is one more than the full 255, and the second ratio comes back as 127.
        EXPECT_EQ(g.GetRenderModeDstRatio(), 127);
        g.EndState();
        // EndState has already taken these entries off, so the extra pops must change nothing.
        g.PopClip();
        g.PopMatrix();

        // Offset plus scaled origin and point: 10 + (5 + 1) * 2 = 22 and 20 + (0 + 1) * 2 = 22.
        EXPECT_EQ(g.GetTransPoint(1, 1), PointF(22, 22));
        EXPECT_EQ(g.GetClip(), Rect(10, 20, 40, 40));
        EXPECT_EQ(g.GetFont().usedSize_, height);
        EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
    });
}

// One render mode with its two ratios, one blend mode with its colour, and the colour expected
// from them.
struct ModeCase {
    int op, src, dst;
    int blendMode, blendColor;
    int r, g, b;
};

// (200, 100, 40) is drawn over (100, 200, 60).
TEST_F(ShapesTest, RenderAndBlendModesMixShapesAndImagesAlike) {
    constexpr int SOURCE = Graphics::GetColorOfRGB(200, 100, 40);
    constexpr int HALF_BLUE = Graphics::GetColorOfRGB(0, 0, 255, 128);
    // Ratios are parts of 255. For OP_ADD with 64 and 191 red is 200 * 64 / 255 + 100 * 191 / 255
    // = 50 + 75 = 125. OP_SUB takes the source from what is there and stops at 0: 100 - 200 gives
    // 0. BLEND_COLOR mixes by the alpha of its colour, so blue is 20 + 128 = 148, and BLEND_LIGHT
    // multiplies, so green is 100 * 128 / 255 = 50.
    const std::vector<ModeCase> cases{
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_NONE, 0, 200, 100, 40},
        {Graphics::OP_REPL, 128, 0, Graphics::BLEND_NONE, 0, 100, 50, 20},
        {Graphics::OP_ADD, 64, 191, Graphics::BLEND_NONE, 0, 125, 175, 55},
        {Graphics::OP_ADD, 128, 255, Graphics::BLEND_NONE, 0, 200, 250, 80},
        {Graphics::OP_ADD, 128, 64, Graphics::BLEND_NONE, 0, 125, 100, 35},
        {Graphics::OP_ADD, 0, 128, Graphics::BLEND_NONE, 0, 50, 100, 30},
        {Graphics::OP_SUB, 255, 255, Graphics::BLEND_NONE, 0, 0, 100, 20},
        {Graphics::OP_SUB, 64, 191, Graphics::BLEND_NONE, 0, 50, 175, 50},
        {Graphics::OP_SUB, 64, 128, Graphics::BLEND_NONE, 0, 0, 75, 20},
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_COLOR, HALF_BLUE, 100, 50, 148},
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_LIGHT, Graphics::GetColorOfRGB(255, 128, 0), 200, 50, 0},
    };
    const Ref<Image> image = Image::CreateImage(4, 4);
    image->Clear(SOURCE);
    for (const ModeCase& mode : cases) {
        for (bool textured : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << &mode - cases.data() << (textured ? ", image" : ", shape"));
            ExpectColor(
                [&](Graphics& g) {
                    g.FillRect(0, 0, 4, 4, Graphics::GetColorOfRGB(100, 200, 60));
                    g.SetRenderMode(mode.op, mode.src, mode.dst);
                    g.SetBlendMode(mode.blendMode, mode.blendColor);
                    textured ? g.DrawImage(image, 0, 0) : g.FillRect(0, 0, 4, 4, SOURCE);
                },
                mode.r, mode.g, mode.b);
        }
    }
    // Gray is the plain mean of the channels: (200 + 100 + 40) / 3 = 113.
    ExpectColor(
        [&](Graphics& g) {
            g.SetBlendMode(Graphics::BLEND_GRAYSCALE, 0);
            g.DrawImage(image, 0, 0);
        },
        113, 113, 113);
}

TEST_F(ShapesTest, APolygonIsJudgedByItsOwnAlpha) {
    // Four corners as x, y and z. The first nine numbers are the corners (0, 0), (8, 0) and (8,
    // 8), the upper right half of the square.
    const std::array<float, 12> corners{0, 0, 0, 8, 0, 0, 8, 8, 0, 0, 8, 0};
    const std::array quad{0, 1, 2, 0, 2, 3};
    const std::array invisible{0, 0, 0, 0};
    const std::array red{Graphics::RED, Graphics::RED, Graphics::RED};
    // Only an opaque polygon writes depth, and so hides the translucent shape behind it that is drawn later.
    Paint(
        [&](Graphics& g) {
            g.DrawPolygons(nullptr, corners, {}, invisible, quad);
            g.SetDepth(10);
            g.DrawPolygons(nullptr, std::span(corners).first(9), {}, red, std::span(quad).first(3));
            g.SetDepth(0);
            AlphaScope translucent(g, 128);
            // The higher queue makes the blue square come after the red triangle, so depth alone
            // can keep it off the triangle.
            g.PushRenderQueue(1);
            g.FillRect(0, 0, 8, 8, Graphics::BLUE);
        },
        true);
    EXPECT_EQ(Shown(8, 8)[1][6], 'R');
    // Three colours for four corners are refused.
    Paint([&](Graphics& g) { EXPECT_THROW(g.DrawPolygons(nullptr, corners, {}, red, quad), ArgumentException); });
}

}  // namespace
}  // namespace morvo::test
