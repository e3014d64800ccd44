/*
 * Draws small pictures through the graphics device and reads pixels back, to check blending, alpha
 * tests, stencil, depth, textures and text. The fixture binds a 32 by 32 target for the length of
 * a test, and most tests paint full-height stripes into it and then look at single columns. The
 * device gathers draws into batches before they reach GL, so other tests count batches and compare
 * the result with the picture that unbatched drawing gives. Reads, clears and texture changes have
 * to keep their place among the gathered draws.
 */
#include <GLES3/gl3.h>

#include <cmath>

#include "desktop/render/glyph_atlas.h"
#include "host/fonts.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using namespace host;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// The order of the members matters: the target is made by the device, and the scope needs both.
// They are destroyed in reverse, so the scope ends while its target still exists.
class DeviceTest : public GlHostTest {
protected:
    static constexpr int SIDE = 32;

    DeviceTest() : GlHostTest({SIDE, SIDE}) {}

    // Compiles shader text and keeps only its pipeline state; a tint is not part of the text and
    // is set on the result.
    PipelineState State(StringView text) { return device_.CompileShader(text).state; }

    // The full height, from `left` to `right`.
    void Fill(Color color, const PipelineState& state = {}, float z = 0, float left = 0, float right = SIDE,
              Texture* texture = nullptr) {
        // Vertex y and texture v both grow from the bottom row, the same way in which At counts,
        // so the first pixel given to Column shows at y = 0.
        const Vertex quad[] = {{left, 0, z, 0, 0, color},
                               {right, 0, z, 1, 0, color},
                               {right, SIDE, z, 1, 1, color},
                               {left, SIDE, z, 0, 1, color}};
        device_.Draw({.primitive = Primitive::Quads, .vertices = quad, .state = state, .texture = texture});
    }

    // Makes a texture one pixel wide, with point filtering, so that each given pixel fills an even
    // band of the height without mixing with the next.
    std::shared_ptr<Texture> Column(std::vector<Pixel> fromBottom) {
        const int height = static_cast<int>(fromBottom.size());
        auto texture = device_.CreateTexture(1, height, TextureFormat::Argb32, TextureFilter::Point);
        texture->SetPixels(0, 0, 1, height, fromBottom);
        texture->Apply();
        return texture;
    }

    Pixel At(int x, int y = 0) { return target_->GetPixel(x, y); }

    GraphicsDevice& device_ = host_.GetGraphics();
    std::shared_ptr<Texture> target_ =
        device_.CreateRenderTarget(SIDE, SIDE, TextureFormat::Argb32, TextureFilter::Point);
    TargetScope scope_{device_, target_};
};

// By default colours blend by the source's alpha, but alpha itself adds up as one and
// inverse-alpha: 200 * 0.4 + 100 * 0.6 is 140, and 0.4 + 0.8 * 0.6 is 0.88, or 224. Two factors in
// the text serve colour and alpha alike, while four set them apart. Subtracting takes the source
// from what is there: 100 - 200 * 0.4 is 20.
TEST_F(DeviceTest, BlendsAsTheShaderTextSays) {
    // (200, 100, 0) at alpha 0.4, over (100, 100, 100) at alpha 0.8.
    const std::pair<StringView, Pixel> cases[] = {
        {u"", {140, 100, 60, 224}},
        {u"blend off", {200, 100, 0, 102}},
        {u"blend alpha one", {180, 140, 100, 245}},
        {u"blend zero inverse-alpha one inverse-alpha", {60, 60, 60, 224}},
        {u"blend alpha one one inverse-alpha\noperation subtract", {20, 60, 100, 20}},
        {u"blend alpha one\noperation subtract", {20, 60, 100, 163}},
        {u"color-write off", {100, 100, 100, 204}},
        {u"blend off\nvertex-color off", {255, 255, 255, 255}},
    };
    for (const auto& [text, expected] : cases) {
        device_.Clear({.color = ToColor({100, 100, 100, 204})});
        Fill(ToColor({200, 100, 0, 102}), State(text));
        EXPECT_THAT(At(5), PixelNear(expected)) << ToUtf8(text);
    }
}

TEST_F(DeviceTest, AlphaTestsSplitInvisibleTranslucentAndOpaquePixels) {
    // The three texels cover about 10.7 rows each, so rows 2, 16 and 30 lie well inside their
    // bands. With blending off even the transparent texel writes its red, and red over the blue
    // ground therefore shows that a pixel passed the test.
    const auto texture = Column({{255, 0, 0, 0}, {255, 0, 0, 128}, {255, 0, 0, 255}});
    const std::pair<StringView, std::array<bool, 3>> cases[] = {
        {u"off", {true, true, true}},
        {u"visible", {false, true, true}},
        {u"opaque", {false, false, true}},
        {u"translucent", {true, true, false}},
    };
    for (const auto& [test, drawn] : cases) {
        device_.Clear({.color = BLUE});
        Fill({}, State(Concat(u"blend off\nalpha-test ", test)), 0, 0, SIDE, texture.get());
        EXPECT_EQ((std::array{At(0, 2).r > 0, At(0, 16).r > 0, At(0, 30).r > 0}), drawn) << ToUtf8(test);
    }
}

// The tests share one program, which is given the range of alpha that each keeps.
TEST_F(DeviceTest, AlphaTestsDrawTheLimitsOfTheirRanges) {
    // The nearest floats on either side show which ranges include their limit: visible keeps 0.01
    // and above, opaque only what is above 0.99, and translucent 0.99 and below. Opaque and
    // translucent thus share no alpha and leave none out, so a picture drawn in two passes has
    // neither gaps nor pixels drawn twice.
    const float justBelowVisible = std::nextafter(0.01f, 0.0f);
    const float justAboveOpaque = std::nextafter(0.99f, 1.0f);
    const std::pair<StringView, std::array<bool, 4>> cases[] = {
        {u"visible", {false, true, true, true}},
        {u"opaque", {false, false, false, true}},
        {u"translucent", {true, true, true, false}},
    };
    for (const auto& [test, drawn] : cases) {
        device_.Clear({.color = BLUE});
        const PipelineState state = State(Concat(u"blend off\nalpha-test ", test));
        // Each alpha gets a stripe of 8 columns, whose middles are read at 4, 12, 20 and 28.
        for (int column = 0; const float alpha : {justBelowVisible, 0.01f, 0.99f, justAboveOpaque}) {
            Fill({1, 0, 0, alpha}, state, 0, column * 8.0f, column * 8.0f + 8);
            ++column;
        }
        EXPECT_EQ((std::array{At(4).r > 0, At(12).r > 0, At(20).r > 0, At(28).r > 0}), drawn) << ToUtf8(test);
    }
}

TEST_F(DeviceTest, TintMixesIntoTheTexelBeforeTheVertexColour) {
    PipelineState state = State(u"blend off");
    // The tint enters by its own alpha and is weighted by the texel's: green is 255 * 0.5 *
    // 128/255, or 64. Red falls from 200 to 100 in the mix and then to 50 under the vertex colour.
    // The texel's alpha of 128 stays.
    state.tint = {0, 1, 0, 0.5f};
    Fill({0.5f, 1, 1, 1}, state, 0, 0, SIDE, Column({{200, 0, 100, 128}}).get());
    EXPECT_THAT(At(5), PixelNear({50, 64, 50, 128}));
}

TEST_F(DeviceTest, StencilClipsAndCutsHoles) {
    // The masks write no colour, so red on the target would mean that they leaked. Columns 8 to 23
    // are marked and 14 to 17 unmarked again, which leaves two stripes for the green; the columns
    // read are the ones on either side of each edge.
    Fill(RED, State(u"stencil set\ncolor-write off"), 0, 8, 24);
    Fill(RED, State(u"stencil clear\ncolor-write off"), 0, 14, 18);
    Fill(GREEN, State(u"stencil inside"));
    for (int x : {7, 14, 17, 24}) EXPECT_EQ(At(x), Pixel{}) << x;
    for (int x : {8, 13, 18, 23}) EXPECT_EQ(At(x), ToPixel(GREEN)) << x;

    // A clear touches just what it names: the green stays, and with no mark left the blue finds
    // nowhere to draw.
    device_.Clear({.stencil = true});
    Fill(BLUE, State(u"stencil inside"));
    EXPECT_EQ(At(8), ToPixel(GREEN));
}

TEST_F(DeviceTest, DepthOrdersDrawsOverTheWholeRange) {
    const PipelineState writes = State(u"depth-test less-equal\ndepth-write on");
    // A larger z lies farther away. The values run from one end of the range to the other, and at
    // each of them a difference of a single unit must still decide.
    for (float z : {NEAREST_DEPTH + 10, 0.0f, 750'000.0f, FARTHEST_DEPTH - 10}) {
        device_.Clear({.color = Color{}, .depth = true});
        Fill(RED, writes, z);
        Fill(GREEN, writes, z + 1, 0, 8);
        Fill(GREEN, writes, z, 8, 16);
        // The blue passes the test but writes no depth. That is why the green at z - 1, drawn
        // after it and lying behind it, still wins in columns 24 to 31; if the blue had written z
        // - 2, the green would fail there.
        Fill(BLUE, State(u"depth-test less-equal"), z - 2, 16, 32);
        Fill(GREEN, writes, z - 1, 24, 32);
        EXPECT_THAT((std::array{At(4), At(12), At(20), At(28)}),
                    testing::ElementsAre(ToPixel(RED), ToPixel(GREEN), ToPixel(BLUE), ToPixel(GREEN)))
            << z;
    }
}

TEST_F(DeviceTest, ANewScopeClearsDepthAndKeepsColour) {
    const PipelineState writes = State(u"depth-test less-equal\ndepth-write on");
    Fill(RED, writes, 0);
    // At z = 1000 the green lies behind the red at 0, so it can show only if the new scope has
    // cleared the depth. Column 20 shows that the colour was left alone.
    const TargetScope again(device_, target_);
    Fill(GREEN, writes, 1000, 0, 8);
    EXPECT_EQ(At(4), ToPixel(GREEN));
    EXPECT_EQ(At(20), ToPixel(RED));
}

TEST_F(DeviceTest, MatrixScissorAndLinesAddressTheRightPixels) {
    const Vertex unit[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    // The right-hand matrix acts first: the unit square is scaled to 8 by 32 and then moved by 4,
    // so it covers columns 4 to 11. In the other order, the move would be scaled as well.
    const Matrix4 matrix = Matrix4::Of(4, 0, 0) * Matrix4::Of(0, 0, 0, 8, SIDE);
    // The scissor counts its rows from the top, unlike At, so its two rows are read as 30 and 31.
    device_.Draw({.vertices = unit, .indices = indices, .matrix = &matrix, .scissor = ClipRect{0, 0, SIDE, 2}});
    EXPECT_EQ(At(4, 30).a + At(11, 31).a, 2 * 255);
    EXPECT_EQ(At(3, 31).a + At(12, 31).a + At(4, 29).a, 0);

    // At 3.5 the line runs through the pixel centres of row 3, so the rows next to it must stay
    // empty.
    const Vertex line[] = {{0, 3.5f}, {SIDE, 3.5f}};
    device_.Draw({.primitive = Primitive::Lines, .vertices = line});
    EXPECT_EQ(At(20, 3).a, 255);
    EXPECT_EQ(At(20, 2).a + At(20, 4).a, 0);
}

TEST_F(DeviceTest, MergesDrawsUntilTheirTextureChanges) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    const auto texture = Column({ToPixel(RED)});
    for (int x = 0; x < 16; ++x) Fill({}, {}, 0, x, x + 1, texture.get());
    EXPECT_EQ(device.GetBatchCount(), 1);

    // The sixteen draws may still be waiting when the texture changes. They have to go out with
    // the old red first, or column 15 would turn blue too.
    texture->SetPixel(0, 0, ToPixel(BLUE));
    texture->Apply();
    Fill({}, {}, 0, 16, SIDE, texture.get());
    EXPECT_EQ(At(15), ToPixel(RED));
    EXPECT_EQ(At(16), ToPixel(BLUE));
}

// Draws in a row that alternate between two textures and two blends; each sprite is drawn twice, translucent, and
// a few overlap their neighbours, so any change of order would change the picture.
TEST_F(DeviceTest, DrawsJoinEarlierBatchesOnlyWhereTheyTouchNothingBetween) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    const auto red = Column({{255, 0, 0, 160}});
    const auto blue = Column({{0, 0, 255, 160}});
    const PipelineState added = State(u"blend alpha one");
    struct Sprite {
        Texture* texture;
        bool adds;
        float left;
        float right;
    };
    // Worked through, the third sprite joins the first, since the blue between them only touches
    // it. The sixth and seventh each overlap a later batch and start new ones, as do the eighth
    // and tenth. The ninth can go back to the fifth's batch and the last to the seventh's. That
    // leaves eight batches for eleven sprites.
    const Sprite sprites[] = {{red.get(), false, 0, 4},   {blue.get(), false, 4, 8},   {red.get(), false, 8, 12},
                              {blue.get(), true, 12, 16}, {red.get(), true, 16, 20},   {blue.get(), false, 18, 24},
                              {red.get(), false, 22, 28}, {blue.get(), false, 26, 32}, {red.get(), true, 0, 2},
                              {blue.get(), true, 30, 32}, {red.get(), false, 10, 14}};
    const auto draw = [&](bool oneByOne) {
        device_.Clear({.color = Color{0.2f, 0.2f, 0.2f, 1}});
        for (const Sprite& sprite : sprites) {
            for (int twice = 0; twice < 2; ++twice) {
                Fill({1, 1, 1, 1}, sprite.adds ? added : PipelineState{}, 0, sprite.left, sprite.right, sprite.texture);
                // Reading a pixel needs the finished picture, so it forces out the draws gathered
                // so far. This makes the reference in which nothing can be reordered.
                if (oneByOne) At(0);
            }
        }
        return desktop::ReadWhole(*target_).pixels;
    };
    const auto oneByOne = draw(true);
    const int before = device.GetBatchCount();
    const auto batched = draw(false);
    EXPECT_EQ(batched, oneByOne);
    EXPECT_EQ(device.GetBatchCount() - before, 8) << "sprites that only touch their neighbours do not overlap them";
}

TEST_F(DeviceTest, AScissorThatCutsNothingOffADrawLetsItJoinABatchOfAnother) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    const auto texture = Column({ToPixel(RED)});
    const auto draw = [&](float left, float right, ClipRect scissor) {
        const Vertex quad[] = {{left, 0, 0, 0, 0}, {right, 0, 0, 1, 0}, {right, SIDE, 0, 1, 1}, {left, SIDE, 0, 0, 1}};
        device_.Draw({.primitive = Primitive::Quads,
                      .vertices = quad,
                      .state = State(u"vertex-color off"),
                      .texture = texture.get(),
                      .scissor = scissor});
    };
    device_.Clear({.color = BLUE});
    const int before = device.GetBatchCount();
    // The first two quads lie wholly inside their scissors and can share a batch although the
    // scissors differ. The third reaches to 32 under a scissor that ends at 24, so it needs that
    // scissor and a batch of its own.
    draw(0, 8, {0, 0, SIDE, SIDE});
    draw(8, 16, {0, 0, 16, SIDE});
    draw(16, SIDE, {0, 0, 24, SIDE});
    EXPECT_EQ(device.GetBatchCount() - before, 2);
    EXPECT_EQ(At(4), ToPixel(RED));
    EXPECT_EQ(At(20), ToPixel(RED));
    EXPECT_EQ(At(28), ToPixel(BLUE)) << "the scissor that cuts the last draw still holds";
}

// What lies wholly outside the target or the scissor never reaches GL; what is cut only in part draws as before.
TEST_F(DeviceTest, PrimitivesThatLightNoPixelAreLeftOut) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    const auto red = Column({ToPixel(RED)});
    const auto green = Column({ToPixel(GREEN)});
    device_.Clear({.color = BLUE});
    int before = device.GetBatchCount();
    Fill({}, {}, 0, SIDE, SIDE + 8, red.get());
    Fill({}, {}, 0, -8, 0.4f, red.get());  // short of the first pixel's centre
    const Vertex outside[] = {{0, 0}, {8, 0}, {8, SIDE}, {0, SIDE}};
    device_.Draw({.primitive = Primitive::Quads,
                  .vertices = outside,
                  .texture = red.get(),
                  .scissor = ClipRect{16, 0, 16, SIDE}});
    EXPECT_EQ(device.GetBatchCount() - before, 0);

    // Three sprites in one draw: one off the left edge, one across it and one inside, whose corners come last.
    const auto quad = [](float left, float right) {
        return std::array<Vertex, 4>{
            {{left, 0, 0, 0, 0}, {right, 0, 0, 1, 0}, {right, SIDE, 0, 1, 1}, {left, SIDE, 0, 0, 1}}};
    };
    std::vector<Vertex> vertices;
    for (const auto& sprite : {quad(-4, 4), quad(-20, -10), quad(8, 12)})
        vertices.insert(vertices.end(), sprite.begin(), sprite.end());
    // The sprite that is left out comes first in the indices but second in the vertices. Dropping
    // it must not shift the others, whose indices still have to lead to their own corners.
    const int indices[] = {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11};
    before = device.GetBatchCount();
    device_.Draw(
        {.vertices = vertices, .indices = indices, .state = State(u"vertex-color off"), .texture = green.get()});
    EXPECT_THAT((std::array{At(0), At(3), At(5), At(8), At(11), At(12)}),
                testing::ElementsAre(ToPixel(GREEN), ToPixel(GREEN), ToPixel(BLUE), ToPixel(GREEN), ToPixel(GREEN),
                                     ToPixel(BLUE)));
    EXPECT_EQ(device.GetBatchCount() - before, 1);
}

// Where a draw keeps only translucent pixels and blends them, a sprite whose texels are all transparent or opaque
// would leave every pixel as it was, so it never reaches GL.
TEST_F(DeviceTest, TranslucentPassesLeaveOutSpritesWithoutTranslucentTexels) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    constexpr Pixel HALF_GREEN{0, 255, 0, 128};
    std::vector<Pixel> texels(SIDE, HALF_GREEN);
    // The left half alternates between transparent and opaque red texels, and the right half is
    // all half-transparent green. Under point filtering the left half therefore never gives a
    // translucent pixel.
    for (int i = 0; i < SIDE / 2; ++i) texels[i] = i % 2 ? ToPixel(RED) : Pixel{};
    const auto texture = [&](TextureFilter filter) {
        auto made = device_.CreateTexture(SIDE, 1, TextureFormat::Argb32, filter);
        made->SetPixels(0, 0, SIDE, 1, texels);
        return made;
    };
    const auto point = texture(TextureFilter::Point);
    const auto smooth = texture(TextureFilter::Bilinear);
    // Eight pixels wide, a texel each, from texel `first`.
    const auto batchesFor = [&](float left, int first, Texture& from, float alpha = 1,
                                StringView state = u"alpha-test translucent") {
        // Eight of the 32 texels span eight pixels, so each pixel shows one texel: column left + n
        // shows texel first + n.
        const float u = float(first) / SIDE, width = 8.0f / SIDE;
        const Color color{1, 1, 1, alpha};
        const Vertex quad[] = {{left, 0, 0, u, 0, color},
                               {left + 8, 0, 0, u + width, 0, color},
                               {left + 8, SIDE, 0, u + width, 1, color},
                               {left, SIDE, 0, u, 1, color}};
        const int before = device.GetBatchCount();
        device_.Draw({.primitive = Primitive::Quads, .vertices = quad, .state = State(state), .texture = &from});
        return device.GetBatchCount() - before;
    };
    const Pixel blue = ToPixel(BLUE);
    // Gives the colour expected over the blue ground, which is opaque, so the result is opaque as
    // well.
    const auto over = [&](Color color, float alpha) {
        return ToPixel({color.r * alpha + BLUE.r * (1 - alpha), color.g * alpha + BLUE.g * (1 - alpha),
                        color.b * alpha + BLUE.b * (1 - alpha), 1});
    };
    device_.Clear({.color = BLUE});

    EXPECT_EQ(batchesFor(0, 0, *point), 0) << "transparent and opaque texels";
    EXPECT_EQ(batchesFor(8, SIDE - 8, *point), 1) << "translucent texels";
    EXPECT_EQ(batchesFor(16, 0, *smooth), 1) << "smoothing makes the edges translucent";
    EXPECT_EQ(batchesFor(24, 0, *point, 1, u"alpha-test visible"), 1) << "another alpha test";
    EXPECT_THAT((std::array{At(1), At(9), At(25)}),
                testing::ElementsAre(blue, PixelNear(over(GREEN, 0.5f)), ToPixel(RED)));

    device_.Clear({.color = BLUE});
    // One changed texel in a range that was left out before must bring the sprite back, so what is
    // known of a texture's alpha has to follow each write.
    point->SetPixel(2, 0, HALF_GREEN);
    EXPECT_EQ(batchesFor(0, 0, *point), 1) << "a texel made translucent";
    // Texel 9 is opaque red, but half the vertex alpha makes it translucent; the texels alone do
    // not decide whether a sprite can be left out.
    batchesFor(8, 8, *point, 0.5f);  // opaque texels under a translucent vertex colour, in the same batch
    EXPECT_THAT((std::array{At(2), At(9)}),
                testing::ElementsAre(PixelNear(over(GREEN, 0.5f)), PixelNear(over(RED, 0.5f))));
    point->SetPixels(0, 0, SIDE, 1, texels);
    EXPECT_EQ(batchesFor(16, 0, *point), 0) << "the texels written over whole";
}

// Depth and stencil are cleared together where the other is known to be clean; a clear of one must still keep the
// other where it is not.
TEST_F(DeviceTest, AClearOfDepthOrStencilKeepsTheOther) {
    const PipelineState writesDepth = State(u"depth-test less-equal\ndepth-write on\ncolor-write off");
    Fill(RED, State(u"stencil set\ncolor-write off"), 0, 0, 16);
    Fill(RED, writesDepth, 0);
    device_.Clear({.depth = true});
    // Green at 1000 needs both: the depth of 0 must be gone for it to pass, and the stencil must
    // remain to hold it to the left half.
    Fill(GREEN, State(u"stencil inside\ndepth-test less-equal"), 1000);
    EXPECT_THAT((std::array{At(4), At(20)}), testing::ElementsAre(ToPixel(GREEN), Pixel{}));

    Fill(RED, writesDepth, 0);
    device_.Clear({.stencil = true});
    // Now the other way round: the first blue fails against the depth that was kept, and the
    // second finds no stencil, so the green from before is still there.
    Fill(BLUE, State(u"depth-test less-equal"), 1000);
    Fill(BLUE, State(u"stencil inside"));
    EXPECT_THAT((std::array{At(4), At(20)}), testing::ElementsAre(ToPixel(GREEN), Pixel{}));

    device_.Clear({.depth = true, .stencil = true});
    // The depth is already clean here, so this clear has nothing to do, yet the next draw must
    // pass all over the target.
    device_.Clear({.depth = true});
    Fill(BLUE, State(u"depth-test less-equal"), 1000);
    EXPECT_THAT((std::array{At(4), At(20)}), testing::ElementsAre(ToPixel(BLUE), ToPixel(BLUE)));
}

TEST_F(DeviceTest, ClearsAndNewPixelsKeepTheirPlaceAmongBatches) {
    const auto texture = Column({ToPixel(RED)});
    const auto other = Column({ToPixel(GREEN)});
    Fill({}, {}, 0, 0, 8, texture.get());
    device_.Clear({.color = BLUE});
    Fill({}, {}, 0, 16, 24, texture.get());
    EXPECT_EQ(At(4), ToPixel(BLUE)) << "a draw before a clear is cleared away";
    EXPECT_EQ(At(20), ToPixel(RED)) << "a draw after a clear stays";

    // A texture that is read pixel by pixel keeps its copy, whose changes go up when it is next drawn.
    EXPECT_EQ(texture->GetPixel(0, 0), ToPixel(RED));
    Fill({}, {}, 0, 0, 8, texture.get());
    Fill({}, {}, 0, 8, 16, other.get());
    // No Apply follows this write. The draw of columns 0 to 7 waits with the old red, so the
    // device has to send it out before the blue goes up for the last draw.
    texture->SetPixel(0, 0, ToPixel(BLUE));
    Fill({}, {}, 0, 24, SIDE, texture.get());
    EXPECT_EQ(At(4), ToPixel(RED)) << "drawn before the change";
    EXPECT_EQ(At(12), ToPixel(GREEN));
    EXPECT_EQ(At(28), ToPixel(BLUE)) << "drawn after the change";
}

// The window's own pixels, read from its bottom row up, as the window shows them.
std::vector<Pixel> ReadWindow(int width, int height) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    // Reads with plain GL calls and leaves the window's framebuffer bound. Four bytes a pixel fit
    // GL's default row alignment of 4, so the rows follow one another without padding at any
    // width.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Four columns of four colours under a yellow row, so that any turn, flip or shift shows.
TEST_F(DeviceTest, TheWindowShowsThePictureWholeAtItsSizeAndStretched) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    const Color columns[] = {RED, GREEN, BLUE, {1, 1, 1, 1}};
    for (int column = 0; column < 4; column++) {
        Fill(columns[column], {}, 0, column * SIDE / 4.0f, (column + 1) * SIDE / 4.0f);
    }
    constexpr Color YELLOW{1, 1, 0, 1};
    const Vertex row[] = {
        {0, 0, 0, 0, 0, YELLOW}, {SIDE, 0, 0, 1, 0, YELLOW}, {SIDE, 1, 0, 1, 1, YELLOW}, {0, 1, 0, 0, 1, YELLOW}};
    device_.Draw({.primitive = Primitive::Quads, .vertices = row});
    const std::vector<Pixel> picture = target_->GetPixels(0, 0, SIDE, SIDE);
    // Makes sure that the picture itself is right, with yellow in one row alone, before the window
    // is compared with it.
    ASSERT_EQ(std::ranges::count(picture, ToPixel(YELLOW)), SIDE);

    device.CopyToWindow(*target_, SIDE, SIDE);
    EXPECT_EQ(ReadWindow(SIDE, SIDE), picture);

    // A picture of half the size fills the window all the same.
    const auto half = device_.CreateRenderTarget(SIDE / 2, SIDE / 2, TextureFormat::Argb32, TextureFilter::Point);
    {
        // The inner scope ends before the copy, so the half-size picture is no longer the target
        // when it is read.
        const TargetScope scope(device_, half);
        device_.Clear({.color = GREEN});
    }
    device.CopyToWindow(*half, SIDE, SIDE);
    EXPECT_THAT(ReadWindow(SIDE, SIDE), testing::Each(ToPixel(GREEN)));
}

TEST_F(DeviceTest, TexturesKeepTheirPixelsAndRefuseBadRequests) {
    const auto texture = Column({{0, 0, 0, 255}, {200, 100, 0, 255}});
    // Here texels count from whole positions, not from their centres: 0.25 of two rows is 0.5,
    // halfway between rows 0 and 1, which gives half of 200 and half of 100.
    EXPECT_EQ(ToPixel(texture->SampleBilinear(0, 0.25f)), (Pixel{100, 50, 0, 255}));
    // A single pixel outside the texture is taken from the nearest edge, or wraps round when the
    // texture repeats: row 2 of two is then row 0. A block that reaches outside throws instead.
    EXPECT_EQ(texture->GetPixel(0, 2).r, 200);
    texture->SetRepeat(true);
    EXPECT_EQ(texture->GetPixel(0, 2).r, 0);
    EXPECT_EQ(device_.CreateTexture(1, 1, TextureFormat::Rgb24, TextureFilter::Point)->GetPixel(0, 0).a, 255);

    EXPECT_THROW(texture->GetPixels(0, 1, 1, 2), std::out_of_range);
    EXPECT_THROW(texture->Resize(0, 4), std::invalid_argument);
    EXPECT_THROW(State(u"stencil sideways"), std::invalid_argument);
    const Vertex vertices[3];
    // Index 3 points past the three vertices, and the draw refuses it before any memory is read
    // there.
    const int indices[] = {0, 1, 3};
    EXPECT_THROW(device_.Draw({.vertices = vertices, .indices = indices}), std::out_of_range);
}

// Once uploaded a texture lets go of its pixels in memory: later writes go to the device, reads come back from it.
TEST_F(DeviceTest, UploadedTexturesAreWrittenAndReadThroughTheDevice) {
    const auto opaque = device_.CreateTexture(2, 1, TextureFormat::Rgb24, TextureFilter::Point);
    // Uploads first, so that the write below goes to a texture whose pixels are already on the
    // device. The format has no alpha, and the 0 passed in therefore comes back as 255.
    opaque->Apply();
    opaque->SetPixels(1, 0, 1, 1, std::vector{Pixel{10, 20, 30, 0}});
    Fill({}, {}, 0, 0, SIDE, opaque.get());
    EXPECT_EQ(At(SIDE - 1), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(opaque->GetPixels(0, 0, 2, 1), (std::vector{Pixel{0, 0, 0, 255}, Pixel{10, 20, 30, 255}}));

    opaque->SetPixel(0, 0, Pixel{1, 2, 3, 4});
    EXPECT_EQ(opaque->GetPixel(0, 0), (Pixel{1, 2, 3, 255})) << "a texture that was read keeps its pixels at hand";
    // The write after the read changed the copy in memory, so this draw has to upload it again
    // without an Apply.
    Fill({}, {}, 0, 0, SIDE, opaque.get());
    EXPECT_EQ(At(0), (Pixel{1, 2, 3, 255}));
}

// Glyphs keep a byte a pixel on the device, and read back and draw exactly as white pixels with that alpha would.
TEST_F(DeviceTest, GlyphsAreStoredAsTheirAlphaAloneAndDrawAsWhite) {
    desktop::BatchingDevice& device = host_.GetStage().GetDevice();
    desktop::GlyphAtlas atlas(device);
    const desktop::FontFace face(u"Fonts/default", desktop::FIXED_FONT_FILE);
    const desktop::GlyphAtlas::Glyph& glyph = atlas.Find(face, U'番', 24, FontStyle::Normal);
    const auto& stored = static_cast<const desktop::DeviceTexture&>(*atlas.GetTexture());
    EXPECT_EQ(stored.GetStoredBytes(), std::size_t{desktop::GlyphAtlas::SIDE} * desktop::GlyphAtlas::SIDE);

    const std::vector<Pixel> read = stored.GetPixels(glyph.x, glyph.y, glyph.width, glyph.height);
    // Reading back fills in white, as only alpha is stored. The check after it wants some partial
    // alpha, or a glyph of plain on and off pixels would pass without testing smooth edges.
    ASSERT_TRUE(std::ranges::all_of(read, [](const Pixel& p) { return p.r == 255 && p.g == 255 && p.b == 255; }));
    ASSERT_TRUE(std::ranges::any_of(read, [](const Pixel& p) { return p.a > 0 && p.a < 255; }));

    // Every alpha, under colours and over a background that make the blend round both ways.
    std::vector<Pixel> alphas(256);
    for (int a = 0; a < 256; ++a) alphas[a] = {255, 255, 255, static_cast<std::uint8_t>(a)};
    const auto coverage = device.CreateCoverageTexture(256, 1);
    const auto picture = device_.CreateTexture(256, 1, TextureFormat::Argb32, TextureFilter::Point);
    // The cast gives both textures one type, which the braced list needs.
    for (const auto& texture : {std::static_pointer_cast<Texture>(coverage), picture}) {
        texture->SetPixels(0, 0, 256, 1, alphas);
        texture->Apply();
    }
    EXPECT_EQ(coverage->GetPixels(0, 0, 256, 1), alphas);
    // One column for each alpha and one row for each vertex colour, so a single picture holds all
    // 1024 combinations.
    const auto target = device_.CreateRenderTarget(256, 4, TextureFormat::Argb32, TextureFilter::Point);
    const auto drawOver = [&](Texture& texture) {
        const TargetScope scope(device_, target);
        device_.Clear({.color = Color{0.3f, 0.6f, 0.9f, 0.5f}});
        for (int row = 0; const Color color : {Color{1, 1, 1, 1}, Color{0.5f, 0.5f, 0.5f, 0.5f},
                                               Color{0.2f, 0.7f, 1, 0.75f}, Color{1, 0.1f, 0.4f, 0.3f}}) {
            const float y = static_cast<float>(row++);
            const Vertex quad[] = {{0, y, 0, 0, 0, color},
                                   {256, y, 0, 1, 0, color},
                                   {256, y + 1, 0, 1, 1, color},
                                   {0, y + 1, 0, 0, 1, color}};
            device_.Draw({.primitive = Primitive::Quads, .vertices = quad, .texture = &texture});
        }
        return desktop::ReadWhole(*target).pixels;
    };
    // The comparison is exact and allows no rounding difference, since text drawn either way must
    // look the same.
    EXPECT_EQ(drawOver(*coverage), drawOver(*picture));
}

// A target that is only painted, as most are, needs no depth or stencil buffer.
TEST_F(DeviceTest, ARenderTargetGetsDepthAndStencilAtTheFirstDrawThatWritesThem) {
    const auto layer = device_.CreateRenderTarget(SIDE, SIDE, TextureFormat::Argb32, TextureFilter::Point);
    const auto storedBytes = [&] { return static_cast<const desktop::DeviceTexture&>(*layer).GetStoredBytes(); };
    const TargetScope scope(device_, layer);
    Fill(RED);
    // Testing depth without writing it needs no buffer: nothing has been written that could hide
    // the green, and the size stays at four bytes a pixel.
    Fill(GREEN, State(u"depth-test less-equal"), 0, 0, 8);
    EXPECT_EQ(layer->GetPixel(4, 0), ToPixel(GREEN));
    EXPECT_EQ(storedBytes(), std::size_t{SIDE} * SIDE * 4);

    // This first write of depth adds the buffer in the middle of a scope. The colours already
    // drawn have to survive it, and the new depth must start clean, or blue at 1000 would not
    // show.
    Fill(BLUE, State(u"depth-test less-equal\ndepth-write on"), 1000, 8, 16);
    // Red at 2000 must fail behind the blue, which shows that the late buffer holds depth; the two
    // green draws do the same for the stencil.
    Fill(RED, State(u"depth-test less-equal"), 2000, 8, 16);
    Fill(GREEN, State(u"stencil set\ncolor-write off"), 0, 16, 24);
    Fill(GREEN, State(u"stencil inside"));
    EXPECT_THAT(
        (std::array{layer->GetPixel(4, 0), layer->GetPixel(12, 0), layer->GetPixel(20, 0), layer->GetPixel(28, 0)}),
        testing::ElementsAre(ToPixel(GREEN), ToPixel(BLUE), ToPixel(GREEN), ToPixel(RED)));
    // Depth and stencil together add another four bytes a pixel.
    EXPECT_EQ(storedBytes(), std::size_t{SIDE} * SIDE * 8);
}

TEST_F(DeviceTest, ALabelFillsWhatWasMeasuredAndMatchesItsPicture) {
    Fonts& fonts = host_.GetFonts();
    const TextStyle style{.size = 16, .color = {}};
    // The widest line counts: a full cell of 16 and a half cell of 8 make 24. In the other
    // typeface widths follow the letters, so three narrow ones take less than three half cells.
    EXPECT_FLOAT_EQ(fonts.MeasureWidth(u"番a\n番", style), 24);
    EXPECT_LT(fonts.MeasureWidth(u"ill", {.typeface = fonts.FindTypeface(u"Fonts/default-en"), .size = 16}), 24);

    fonts.DrawLabel(u"番a", 3, 5, style, std::nullopt);
    const Bitmap drawn = desktop::ReadWhole(*target_);
    const Bitmap picture = fonts.Render(u"番a", style, 0);
    int ink = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The label's corner at (3, 5) counts from the top left, and so does FromTop. A
            // difference of 1 is allowed for rounding in the blend.
            ASSERT_NEAR(drawn.FromTop(x + 3, y + 5).a, picture.FromTop(x, y).a, 1) << x << ", " << y;
            ink += picture.FromTop(x, y).a > 128;
        }
    }
    // Two empty pictures would match as well, so there has to be some real ink.
    EXPECT_GT(ink, 50);
}

// A full stop inks only the left of its cell, which lets a line hang it past its box's edge.
TEST_F(DeviceTest, ALinesInkEndsWhereItsLastGlyphsShapeDoes) {
    Fonts& fonts = host_.GetFonts();
    for (const char16_t* typeface : {u"Fonts/default", u"Fonts/default-en"}) {
        const TextStyle style{.typeface = fonts.FindTypeface(typeface), .size = 24};
        for (const char16_t* text : {u"。", u"あ、", u"」", u"a.", u"W"}) {
            const Bitmap picture = fonts.Render(text, style, 0);
            int right = 0;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    // Gives the column just past the last one with ink, so a blank picture gives
                    // 0, as is expected of the space below.
                    if (picture.FromTop(x, y).a > 0) right = std::max(right, x + 1);
                }
            }
            EXPECT_FLOAT_EQ(fonts.MeasureInkRight(text, style), static_cast<float>(right)) << ToUtf8(text);
        }
        EXPECT_EQ(fonts.MeasureInkRight(u" ", style), 0);
    }
    EXPECT_LT(fonts.MeasureInkRight(u"。", {.size = 24}), fonts.MeasureWidth(u"。", {.size = 24}) / 2);
}

// Such as an emoji: it is measured, drawn and rendered as the stand-in, which the device's panels show too. The
// variation selector that may follow it shows nothing.
TEST_F(DeviceTest, ACharacterThatTheTypefaceLacksShowsAsTheStandIn) {
    Fonts& fonts = host_.GetFonts();
    const auto drawn = [&](std::u16string_view text, const TextStyle& style) {
        device_.Clear({.color = Color{}});
        fonts.DrawLabel(text, 0, 0, style, std::nullopt);
        return desktop::ReadWhole(*target_).pixels;
    };
    for (const char16_t* typeface : {u"Fonts/default", u"Fonts/default-en"}) {
        const TextStyle style{.typeface = fonts.FindTypeface(typeface), .size = 12};
        for (const char16_t* lacking : {u"a📺", u"a📺\uFE0F"}) {
            EXPECT_FLOAT_EQ(fonts.MeasureWidth(lacking, style), fonts.MeasureWidth(u"a〓", style));
            EXPECT_EQ(fonts.Render(lacking, style, 1).pixels, fonts.Render(u"a〓", style, 1).pixels);
            EXPECT_EQ(drawn(lacking, style), drawn(u"a〓", style));
        }
        EXPECT_NE(drawn(u"a📺", style), drawn(u"a?", style));
    }
}

TEST_F(DeviceTest, LabelsSurviveAFullAtlas) {
    const auto draw = [&] {
        device_.Clear({.color = Color{}});
        host_.GetFonts().DrawLabel(u"番", 0, 0, {.size = 24}, std::nullopt);
        return desktop::ReadWhole(*target_).pixels;
    };
    const auto before = draw();
    // Each size needs its own large glyph, and together they are meant to use up the atlas. The
    // first label must then come out the same again and not show whatever has taken its old place.
    for (int size = 300; size < 330; ++size) host_.GetFonts().DrawLabel(u"組", 0, 0, {.size = size}, std::nullopt);
    EXPECT_EQ(draw(), before);
}

}  // namespace
}  // namespace morvo::test
