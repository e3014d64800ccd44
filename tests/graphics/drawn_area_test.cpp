#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using DrawnAreaTest = DrawingTest;

// The box reaches as far as what was drawn shows on the screen, in its pixels: the scale and the origin count, the clip
// narrows it, and a shape that shows nothing leaves it as it was. Both at once and in a block.
TEST_F(DrawnAreaTest, HoldsWhatShowsOfThePicturesAndShapesDrawn) {
    const Ref<Image> image = MakeImage(Solid('W', 4, 4));
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
        Rectangle expected;
    };
    const std::vector<Case> cases{
        {"nothing", [](Graphics&) {}, {}},
        {"a shape", [](Graphics& g) { g.FillRect(3, 5, 10, 2, Graphics::RED); }, {3, 5, 13, 7}},
        {"an image, moved and enlarged",
         [&](Graphics& g) {
             g.Scale(200);
             g.SetOrigin(1, 2);
             g.DrawImage(image, 3, 0);
         },
         {8, 4, 16, 12}},
        {"both",
         [&](Graphics& g) {
             g.DrawImage(image, 20, 30);
             g.FillRect(2, 1, 3, 3, Graphics::BLUE);
         },
         {2, 1, 24, 34}},
        {"a clipped shape",
         [](Graphics& g) {
             ClipScope clip(g, 4, 4, 6, 6);
             g.FillRect(0, 0, 32, 32, Graphics::GREEN);
         },
         {4, 4, 10, 10}},
        {"a shape wholly clipped",
         [](Graphics& g) {
             ClipScope clip(g, 40, 40, 4, 4);
             g.FillRect(0, 0, 8, 8, Graphics::GREEN);
         },
         {}},
        {"a see-through shape",
         [](Graphics& g) {
             AlphaScope clear(g, 0);
             g.FillRect(0, 0, 8, 8, Graphics::BLACK);
         },
         {}},
    };
    for (bool inBlock : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inBlock ? " in a block" : " at once"));
            Rectangle area{-1, -1, -1, -1};
            Paint(
                [&](Graphics& g) {
                    g.FillRect(50, 50, 4, 4, Graphics::WHITE);  // before: not counted
                    g.BeginDrawnArea();
                    c.draw(g);
                    area = g.EndDrawnArea();
                    g.FillRect(0, 50, 4, 4, Graphics::WHITE);  // after: not counted
                },
                inBlock);
            EXPECT_EQ(area, c.expected);
        }
    }
}

}  // namespace
}  // namespace morvo::test
