/*
 * Checks that clips cut every kind of drawing alike and bind only the draws made while they are
 * set. It covers the plain rectangle, the figure clip that is itself drawn from shapes, and the
 * image clip that leaves shapes alone.
 */
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using ClipTest = DrawingTest;

TEST_F(ClipTest, ShapesImagesAndLabelsShareOneEdge) {
    const Ref<Image> image = MakeImage(Solid('W', 32, 32));
    const std::map<std::string, std::function<void(Graphics&)>> draws{
        {"shape", [](Graphics& g) { g.FillRect(0, 0, 32, 32); }},
        {"image", [&](Graphics& g) { g.DrawImage(image, 0, 0); }},
        {"label", [](Graphics& g) { g.DrawString(u"■", 0, 0); }},
    };
    // At 150%, the clip's edges fall between pixels.
    Picture expected = Solid('.', 32, 32);
    // The clip from 9 to 14 and 11 to 16 becomes 13.5 to 21 and 16.5 to 24. Pixels that are half
    // inside at the start count, which gives columns 13 to 20 and rows 16 to 23.
    for (int y = 16; y < 24; y++) expected[y].replace(13, 8, 8, 'W');
    for (const auto& [name, draw] : draws) {
        SCOPED_TRACE(name);
        ExpectPicture(
            [&](Graphics& g) {
                g.Scale(150);
                g.SetColor(Graphics::WHITE);
                FontScope large(g, 28);
                ClipScope clip(g, 9, 11, 5, 5);
                draw(g);
            },
            expected);
    }
}

TEST_F(ClipTest, EachDrawKeepsTheClipThatItWasMadeUnder) {
    const Ref<Image> image = MakeImage({"GGGGGG"});
    ExpectPicture(
        [&](Graphics& g) {
            g.SetClip(0, 0, 2, 3);
            g.FillRect(0, 0, 6, 1, Graphics::RED);
            g.DrawImage(image, 0, 1);
            // The same image is drawn again under a new clip. If clips were only looked up when
            // the frame is finished, both draws would be cut to column 4.
            g.SetClip(4, 0, 1, 3);
            g.DrawImage(image, 0, 1);
            g.ClearClip();
            g.FillRect(0, 2, 6, 1, Graphics::BLUE);
        },
        {"RR....", "GG..G.", "BBBBBB"});
}

TEST_F(ClipTest, AFigureClipHasAreasAndHoles) {
    const Ref<Image> stamp = MakeImage({"W W"});
    ExpectPicture(
        [&](Graphics& g) {
            // What is drawn from here adds area to the clip instead of showing, the image by its
            // opaque pixels. After the mode changes to false, shapes punch holes, so the red fill
            // misses pixel 1 of the first row.
            g.SetFigureClipBegin(true);
            g.FillRect(0, 0, 4, 1);
            g.DrawImage(stamp, 0, 1);
            g.SetFigureClipMode(false);
            g.FillRect(1, 0, 1, 1);
            g.SetFigureClipEnd();
            g.FillRect(0, 0, 5, 3, Graphics::RED);
            g.ClearFigureClip();
            g.FillRect(0, 2, 5, 1, Graphics::BLUE);
        },
        {"R.RR.", "R.R..", "BBBBB"});
}

TEST_F(ClipTest, TheImageClipCutsTheRightEndOfAMirroredImage) {
    const Ref<Image> image = MakeImage({"RGBW"});
    ExpectPicture(
        [&](Graphics& g) {
            // The clip keeps columns 1 and 2 of the target. Mirrored at x 1 the image reads WBGR,
            // so G and R fall away at its right end. The yellow row lies inside the clip's height
            // as well and is still drawn whole.
            ImageClipScope clip(g, 1, 0, 2, 8);
            g.DrawImage(image, 0, 0);
            g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
            g.DrawImage(image, 1, 1);
            g.FillRect(0, 2, 4, 1, Graphics::YELLOW);
        },
        {".GB.", ".WB.", "YYYY"});
}

}  // namespace
}  // namespace morvo::test
