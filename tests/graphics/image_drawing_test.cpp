/*
 * Follows images from loading to pixels: cut, scaled, flipped, packed into an atlas, decoded in
 * the background, assembled from pieces, repeated and cut to sectors. Most tests paint a tiny
 * image and compare the picture, while the sector test reads the built vertices, as their exact
 * corners do not show in pixels. The atlas and material managers are shared singletons, and the
 * atlas tests leave their pages in them.
 */
#include "graphics/image_atlas_manager.h"
#include "graphics/mesh/material_manager.h"
#include "graphics/mesh_manager.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using ImageDrawingTest = DrawingTest;

TEST_F(ImageDrawingTest, SourcesAreCutScaledAndFlippedAlsoFromAnAtlas) {
    const Ref<Image> image = MakeImage({"RG", "B "});
    // Kept as one function so that it can run twice, first on the image's own texture and then on
    // its place in an atlas; both must give the same picture.
    auto draw = [&](Graphics& g) {
        g.DrawImage(image, 0, 0);
        g.DrawScaledImage(image, 2, 0, 3, 2, 1, 0, 1, 1);
        for (int flip : {Graphics::FLIP_HORIZONTAL, Graphics::FLIP_VERTICAL, Graphics::FLIP_ROTATE}) {
            g.SetFlipMode(flip);
            // The three flip constants put the copies at x 5, 7 and 9. The rotation is a half
            // turn, which brings the blue pixel to the top right.
            g.DrawImage(image, 3 + 2 * flip, 0);
        }
        g.DrawImage(nullptr, 0, 0);
    };
    const Picture expected{"RGGGGGRB..B.", "B.GGG.BRGGR.", "............"};
    ExpectPicture(draw, expected);

    // A yellow neighbour shares the page, so sampling from a wrong place would show a foreign
    // colour.
    ImageAtlasManager::GetInstance().ImageToAtlas(0, 64, {MakeImage(Solid('Y', 5, 5)), image});
    ASSERT_TRUE(image->IsPacked());
    ExpectPicture(draw, expected);
}

// The boot leaves the prepared atlas page and the pictures of its packs to a decoding worker. Whatever draws, reads or
// writes such a picture first finds it whole, also through the page.
TEST_F(ImageDrawingTest, PicturesDecodedInTheBackgroundAreWholeAtTheirFirstUse) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    // Each page is needed for the first time in a different way: page 0 by drawing, page 1 by
    // reading. The images asked for below are white, so any other colour proves that the pixels
    // came from the page.
    atlases.LoadImageAtlas(0, Image::LoadInBackground(MakePng({"RG", "BY"})), u"0\n1\nr.png,0,0,1,1,0\n");
    atlases.LoadImageAtlas(1, Image::LoadInBackground(MakePng({"RG", "BY"})), u"0\n1\ny.png,1,1,1,1,0\n");
    const Ref<Image> red = atlases.LoadImageFromAtlas(u"r.png", MakePng({"W"}));
    const Ref<Image> yellow = atlases.LoadImageFromAtlas(u"y.png", MakePng({"W"}));
    ASSERT_TRUE(red && red->IsPacked() && yellow && yellow->IsPacked());
    ExpectPicture([&](Graphics& g) { g.DrawImage(red, 1, 0); }, {".R.", "..."});
    EXPECT_EQ(ToPicture(*yellow), Picture{"Y"});

    const Ref<Image> drawn = Image::LoadInBackground(MakePng({"GB"}));
    const Ref<Image> read = Image::LoadInBackground(MakePng({"B", "G"}));
    const Ref<Image> written = Image::LoadInBackground(MakePng({"RR"}));
    // The width is known before the picture has been decoded, and asking for it does not count as
    // a use.
    EXPECT_EQ(drawn->GetWidth(), 2);
    EXPECT_FALSE(drawn->GetImage());
    ExpectPicture([&](Graphics& g) { g.DrawImage(drawn, 0, 0); }, {"GB.", "..."});
    EXPECT_EQ(ToPicture(*read), (Picture{"B", "G"}));
    // The write has to wait for the decoding, or the decoded pixels would land on top of the new
    // one.
    written->SetPixel(1, 0, host::ToColor(PALETTE.at('G')));
    EXPECT_EQ(ToPicture(*written), Picture{"RG"});
}

TEST_F(ImageDrawingTest, AStandardResolutionSetsTheDrawnSize) {
    const Ref<Image> image = MakeImage({"RRGG", "RRGG"});
    // The four by two pixels are now drawn as two by one.
    image->SetStandardResolution(2, 1);
    ExpectPicture([&](Graphics& g) { g.DrawImage(image, 0, 0); }, {"RG..", "...."});
}

TEST_F(ImageDrawingTest, OnlyTheOpaquePartOfAMixedImageHidesWhatLiesBehind) {
    const Ref<Image> image = MakeImage({"Rr"});
    Paint(
        [&](Graphics& g) {
            // The blue is drawn later but lies further back at depth 0. The half see-through pixel
            // must not block it, which gives 128 parts of red and 127 of blue.
            g.SetDepth(10);
            g.DrawImage(image, 0, 0);
            g.SetDepth(0);
            g.FillRect(0, 0, 2, 1, Graphics::BLUE);
        },
        true);
    EXPECT_THAT(PixelAt(0, 0), PixelNear({255, 0, 0, 255}));
    EXPECT_THAT(PixelAt(1, 0), PixelNear({128, 0, 127, 255}));
}

TEST_F(ImageDrawingTest, ABlockOptimisedImageIsPutTogetherFromItsPieces) {
    const Ref<Image> other = MakeImage({"WY"});
    const Ref<Image> image = MakeImage({"RG", "BB"});
    FileWriter options;
    options.Put<std::int8_t>({3, 2, 2, 1});
    // A piece names its image, with -1 for the image itself, then its place, its source corner and
    // its size. So 0, 2, 1, 1, 0, 1, 1 puts the Y of `other` at 2, 1. Places in the second group
    // count from x 3, which brings its piece from 1, 1 to 4, 1.
    options.Put<std::int8_t>({2}).Put<std::int16_t>({-1, 0, 0, 0, 0, 2, 1, /**/ 0, 2, 1, 1, 0, 1, 1});
    options.Put<std::int8_t>({1}).Put<std::int16_t>({-1, 1, 1, 0, 1, 2, 1});
    image->LoadOptimize(options.ToBytes(), {other, image});
    ExpectPicture(
        [&](Graphics& g) {
            g.DrawImage(image, 0, 0);
            // The source box counts in the assembled picture, not in the stored one: columns 1 and
            // 2 hold the G above and the Y below.
            g.DrawImage(image, 0, 2, 1, 0, 2, 2);
        },
        {"RG....", "..Y.BB", "G.....", ".Y...."});

    // The data announces a piece and then ends. The failed load must leave the image without any
    // pieces.
    EXPECT_THROW(other->LoadOptimize(Bytes{3, 2, 2, 1, 1, 0}, {}), EOFException);
    EXPECT_FALSE(other->HasOptimize());
}

// The pieces name images of the pack's own list, which a second archive completes after the pieces were read.
TEST_F(ImageDrawingTest, APieceMayComeFromAnEntryThatALaterArchiveFills) {
    FileWriter options;
    options.Put<std::int8_t>({3, 1, 1, 1});
    // The second piece takes two pixels from entry 1 of the list, which is still empty after the
    // first archive and is simply left out of the drawing until then.
    options.Put<std::int8_t>({2}).Put<std::int16_t>({-1, 0, 0, 0, 0, 1, 1, /**/ 1, 1, 0, 0, 0, 2, 1});
    ResourceManager pack;
    pack.Load(MakeArchive({{u"img.inf", ToUtf8Bytes(u"a.png\n../other/b.png")},
                           {u"a.png", MakePng({"RRR"})},
                           {u"a.opt", options.ToBytes()}}));
    auto shown = [&] {
        Paint([&](Graphics& g) { g.DrawImage(pack.img[0], 0, 0); });
        return Shown(4, 1);
    };
    EXPECT_EQ(shown(), Picture{"R..."});
    // The archive's b.png fills the entry listed as ../other/b.png, and the image drawn before now
    // shows its missing piece without being loaded again.
    pack.Load(MakeArchive({{u"b.png", MakePng({"GB"})}}));
    EXPECT_EQ(shown(), Picture{"RGB."});
}

TEST_F(ImageDrawingTest, ImagesRepeatAndAreCutToSectors) {
    const Ref<Image> tile = MakeImage({"RG"});
    const Ref<Image> square = MakeImage({"WWBB", "WWBB", "YYYY", "YYYY"});
    ExpectPicture(
        [&](Graphics& g) {
            // Angles start at the right and turn counter-clockwise, and a negative arc turns back.
            // From 90 by -90 is therefore the top right quarter, and from 90 by 180 the left half.
            g.DrawImageArc(square, 0, 0, 90, -90);
            g.DrawImageArc(square, 4, 0, 90, 180);
            g.DrawImageArc(square, 8, 0, 30, 360);
            g.DrawImageRepeat(tile, 0, 4, 1, 0, 5, 1);
        },
        {"..BBWW..WWBB", "..BBWW..WWBB", "....YY..YYYY", "....YY..YYYY", "GRGRG......."});
}

// A sector is a fan around the middle of the box: where the first ray leaves it, the corners inside the sector in the
// order of their turn, and where the last ray leaves it. The box grows by the image expansion, half of it on each side;
// the rays sample the image from a hundredth of a pixel above and left of its middle.
TEST_F(ImageDrawingTest, ASectorIsAFanFromItsFirstRayThroughItsCornersToItsLast) {
    const Ref<Image> square = MakeImage(Solid('W', 8, 8));
    // An arc this narrow draws nothing at all.
    ExpectPicture([&](Graphics& g) { g.DrawImageArc(square, 0, 0, 0, 0.05f); }, Solid('.', 8, 8));
    struct Corner {
        float x, y, u, v;
    };
    struct Case {
        float start, arc;
        std::vector<Corner> fan;  // after the middle
    };
    constexpr float E = Graphics::DefaultImageExpand / 2, N = 0.01f;
    const Case cases[] = {
        // A quarter from the right to the top, and the same given backwards.
        {0, 90, {{8 + E, 4, 8, 4 - N}, {8 + E, -E, 8, 0}, {4, -E, 4 - N, 0}}},
        {90, -90, {{8 + E, 4, 8, 4 - N}, {8 + E, -E, 8, 0}, {4, -E, 4 - N, 0}}},
        // From the bottom to the right, and from the left through the bottom, where the angle scale begins.
        {270, 90, {{4, 8 + E, 4 - N, 8}, {8 + E, 8 + E, 8, 8}, {8 + E, 4, 8, 4 - N}}},
        {180, 180, {{-E, 4, 0, 4 - N}, {-E, 8 + E, 0, 8}, {8 + E, 8 + E, 8, 8}, {8 + E, 4, 8, 4 - N}}},
        // A whole turn from the left: all four corners, counter-clockwise, and back.
        {180,
         360,
         {{-E, 4, 0, 4 - N},
          {-E, 8 + E, 0, 8},
          {8 + E, 8 + E, 8, 8},
          {8 + E, -E, 8, 0},
          {-E, -E, 0, 0},
          {-E, 4, 0, 4 - N}}},
    };
    for (const Case& test : cases) {
        std::vector<host::Vertex> built;
        std::vector<host::Vertex> expected;
        Paint([&](Graphics& g) {
            GLRenderScope block(g);
            g.DrawImageArc(square, 0, 0, test.start, test.arc);
            const std::vector<host::Color> white(test.fan.size() + 1, {1, 1, 1, 1});
            // Asks for the material with the same image and one white for each fan point, the
            // middle included, in order to reach the mesh that the arc was added to.
            Material& material = *MaterialManager::GetInstance().GetMaterial(g, square, {.colors = white});
            for (const auto& group : g.GetMeshManager().GetMeshBuilder(material).layers.at(0).groups) {
                built.insert(built.end(), group->vertices.begin(), group->vertices.end());
            }
            std::vector<Corner> fan{{4, 4, 4, 4}};
            fan.insert(fan.end(), test.fan.begin(), test.fan.end());
            for (const Corner& corner : fan) {
                // The expected corners go through the same transform as the drawing, so the test
                // does not depend on the view. Texture rows count from the bottom, so image row 0
                // has v 1 and row 8 has v 0.
                host::Vertex vertex = g.GetTransPointGL(corner.x, corner.y);
                vertex.u = corner.u / 8;
                vertex.v = (8 - corner.v) / 8;
                expected.push_back(vertex);
            }
        });
        // Stops here if the counts differ, because the loop below indexes both lists.
        ASSERT_EQ(built.size(), expected.size()) << test.start << " " << test.arc;
        for (std::size_t i = 0; i < built.size(); i++) {
            EXPECT_NEAR(built[i].x, expected[i].x, 1e-3) << test.start << " " << test.arc << " point " << i;
            EXPECT_NEAR(built[i].y, expected[i].y, 1e-3) << test.start << " " << test.arc << " point " << i;
            EXPECT_NEAR(built[i].u, expected[i].u, 1e-4) << test.start << " " << test.arc << " point " << i;
            EXPECT_NEAR(built[i].v, expected[i].v, 1e-4) << test.start << " " << test.arc << " point " << i;
        }
    }
}

TEST_F(ImageDrawingTest, MirroredTilesOfAFillBlockKeepTheirPlaces) {
    const Ref<Image> tile = MakeImage({"RRG", "RRG", "RRG"});
    ExpectPicture(
        [&](Graphics& g) {
            FillScope fill(g);
            g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
            // Each tile reads GRR once mirrored and must still fill exactly the three columns from
            // its own x, leaving column 9 clear.
            for (int x : {0, 3, 6}) g.DrawImage(tile, x, 0);
        },
        {"GRRGRRGRR."});
}

// The way the game makes the outline of a sprite.
TEST_F(ImageDrawingTest, WhatAnImageContextDrewArrivesBeforeTheImageIsUsed) {
    const Ref<Image> sprite = MakeImage({"G"});
    const Ref<Image> mask = Image::CreateImage(5, 1);
    const Ref<Image> ring = Image::CreateImage(5, 1);
    const Ref<Graphics> maskContext = mask->GetGraphics();
    maskContext->FillRect(0, 0, 5, 1, Graphics::WHITE);
    maskContext->SetRenderMode(Graphics::OP_REPL, 0, 0);
    // The sprite's shape is stamped out of the white mask at 1, 2 and 3. Subtracting the mask from
    // red then clears pixels 0 and 4, and a last stamp clears pixel 2, so red remains at 1 and 3.
    for (int x : {1, 2, 3}) maskContext->DrawImage(sprite, x, 0);
    {
        const Ref<Graphics> g = ring->GetGraphics();
        g->FillRect(0, 0, 5, 1, Graphics::RED);
        g->SetRenderMode(Graphics::OP_SUB, 255, 255);
        // The mask's context is still open here, so its pending draws have to reach the mask
        // before it is used as a source.
        g->DrawImage(mask, 0, 0);
        g->SetRenderMode(Graphics::OP_REPL, 0, 0);
        g->DrawImage(sprite, 2, 0);
    }
    // Lets the cleared pixels of the ring show the blue beneath them.
    ring->SetTransparentEnabled(true);
    ExpectPicture(
        [&](Graphics& g) {
            g.FillRect(0, 0, 5, 1, Graphics::BLUE);
            g.DrawImage(ring, 0, 0);
        },
        {"BRBRB"});
}

}  // namespace
}  // namespace morvo::test
