#include "graphics/image_atlas_manager.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using ImageDrawingTest = DrawingTest;

TEST_F(ImageDrawingTest, SourcesAreCutScaledAndFlippedAlsoFromAnAtlas) {
    const Ref<Image> image = MakeImage({"RG", "B "});
    auto draw = [&](Graphics& g) {
        g.DrawImage(image, 0, 0);
        g.DrawScaledImage(image, 2, 0, 3, 2, 1, 0, 1, 1);
        for (int flip : {Graphics::FLIP_HORIZONTAL, Graphics::FLIP_VERTICAL, Graphics::FLIP_ROTATE}) {
            g.SetFlipMode(flip);
            g.DrawImage(image, 3 + 2 * flip, 0);
        }
        g.DrawImage(nullptr, 0, 0);
    };
    const Picture expected{"RGGGGGRB..B.", "B.GGG.BRGGR.", "............"};
    ExpectPicture(draw, expected);

    ImageAtlasManager::GetInstance().ImageToAtlas(0, 64, {MakeImage(Solid('Y', 5, 5)), image});
    ASSERT_TRUE(image->IsPacked());
    ExpectPicture(draw, expected);
}

// The boot leaves the prepared atlas page and the pictures of its packs to a decoding worker. Whatever draws, reads or
// writes such a picture first finds it whole, also through the page.
TEST_F(ImageDrawingTest, PicturesDecodedInTheBackgroundAreWholeAtTheirFirstUse) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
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
    EXPECT_EQ(drawn->GetWidth(), 2);
    EXPECT_FALSE(drawn->GetImage());
    ExpectPicture([&](Graphics& g) { g.DrawImage(drawn, 0, 0); }, {"GB.", "..."});
    EXPECT_EQ(ToPicture(*read), (Picture{"B", "G"}));
    written->SetPixel(1, 0, host::ToColor(PALETTE.at('G')));
    EXPECT_EQ(ToPicture(*written), Picture{"RG"});
}

TEST_F(ImageDrawingTest, AStandardResolutionSetsTheDrawnSize) {
    const Ref<Image> image = MakeImage({"RRGG", "RRGG"});
    image->SetStandardResolution(2, 1);
    ExpectPicture([&](Graphics& g) { g.DrawImage(image, 0, 0); }, {"RG..", "...."});
}

TEST_F(ImageDrawingTest, OnlyTheOpaquePartOfAMixedImageHidesWhatLiesBehind) {
    const Ref<Image> image = MakeImage({"Rr"});
    Paint(
        [&](Graphics& g) {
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
    options.Put<std::int8_t>({2}).Put<std::int16_t>({-1, 0, 0, 0, 0, 2, 1, /**/ 0, 2, 1, 1, 0, 1, 1});
    options.Put<std::int8_t>({1}).Put<std::int16_t>({-1, 1, 1, 0, 1, 2, 1});
    image->LoadOptimize(options.ToBytes(), {other, image});
    ExpectPicture(
        [&](Graphics& g) {
            g.DrawImage(image, 0, 0);
            g.DrawImage(image, 0, 2, 1, 0, 2, 2);
        },
        {"RG....", "..Y.BB", "G.....", ".Y...."});

    EXPECT_THROW(other->LoadOptimize(Bytes{3, 2, 2, 1, 1, 0}, {}), EOFException);
    EXPECT_FALSE(other->HasOptimize());
}

TEST_F(ImageDrawingTest, ImagesRepeatAndAreCutToSectors) {
    const Ref<Image> tile = MakeImage({"RG"});
    const Ref<Image> square = MakeImage({"WWBB", "WWBB", "YYYY", "YYYY"});
    ExpectPicture(
        [&](Graphics& g) {
            g.DrawImageArc(square, 0, 0, 90, -90);
            g.DrawImageArc(square, 4, 0, 90, 180);
            g.DrawImageArc(square, 8, 0, 30, 360);
            g.DrawImageRepeat(tile, 0, 4, 1, 0, 5, 1);
        },
        {"..BBWW..WWBB", "..BBWW..WWBB", "....YY..YYYY", "....YY..YYYY", "GRGRG......."});
}

TEST_F(ImageDrawingTest, MirroredTilesOfAFillBlockKeepTheirPlaces) {
    const Ref<Image> tile = MakeImage({"RRG", "RRG", "RRG"});
    ExpectPicture(
        [&](Graphics& g) {
            FillScope fill(g);
            g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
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
    for (int x : {1, 2, 3}) maskContext->DrawImage(sprite, x, 0);
    {
        const Ref<Graphics> g = ring->GetGraphics();
        g->FillRect(0, 0, 5, 1, Graphics::RED);
        g->SetRenderMode(Graphics::OP_SUB, 255, 255);
        g->DrawImage(mask, 0, 0);
        g->SetRenderMode(Graphics::OP_REPL, 0, 0);
        g->DrawImage(sprite, 2, 0);
    }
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
