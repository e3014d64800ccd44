/*
 * Checks how images read headers, palettes and pixel blocks, how long decoded pictures are held,
 * how small ones share atlas pages, and how matrices compose. Many cases build an image from rows
 * of letters, act on it and compare it as rows again, so an expectation reads like the picture.
 * The expiry and eviction tests move the counter Config::checkCount_ by hand instead of running
 * frames. The limits set through Image's static functions and the pages of the ImageAtlasManager
 * instance are held outside the image objects, so a test sets what it depends on before it acts.
 */
#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/image_transform.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using ImageTest = DeviceTest;

// Starts from encoded PNG bytes, which let the image be decoded again after its pixels were
// dropped; the expiry test relies on that.
Ref<Image> MakeDeferred(const Picture& rows) {
    return MakeRef<Image>(MakePng(rows), Image::Format::Default, Image::Filter::Default);
}

TEST_F(ImageTest, HeadersAreReadWithinTheirBytes) {
    struct Case {
        Bytes data;
        int width, height;
    };
    // The PNG is cut after 20 bytes, behind its width, so neither side is reported. GIF sizes are
    // little-endian: 1, 1 gives 1 + 256 = 257. In the JPEG rows segment 0xE0 has length 2, which
    // covers just the length field, so the walk goes straight to the next marker; 0xC0 then gives
    // height 5 before width 6, while the same header under 0xC2 yields 0 by 0.
    const std::vector<Case> cases{
        {MakePng(Solid('R', 3, 2)), 3, 2},
        {MakePng({"R"}).Slice(0, 20), 0, 0},
        {{'G', 'I', 'F', '8', '9', 'a', 1, 1, 2, 0}, 257, 2},
        {{'G', 'I', 'F'}, 0, 0},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 7, 8, 0, 5, 0, 6}, 6, 5},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC2, 0, 7, 8, 0, 5, 0, 6}, 0, 0},
        {{1, 2, 3}, 0, 0},
    };
    for (const Case& file : cases) {
        EXPECT_EQ(Image::GetAreaSize(file.data).width, file.width) << &file - cases.data();
        EXPECT_EQ(Image::GetAreaSize(file.data).height, file.height) << &file - cases.data();
    }

    Bytes huge = MakePng({"R"});
    // Byte 16 is the highest byte of the big-endian width, so the header now claims over four
    // billion columns.
    huge[16] = 0xFF;
    EXPECT_THROW(Image::Load(huge), IllegalFileException);
    EXPECT_THROW(Image::Load(Bytes{1, 2, 3}), IllegalFileException);
}

TEST_F(ImageTest, APaletteStaysInsideTheColorTable) {
    const Bytes gif{'G',
                    'I',
                    'F',
                    '8',
                    '9',
                    'a',
                    1,
                    0,
                    1,
                    0,
                    0,
                    0,
                    0,
                    /* comment */ 0x21,
                    0xFE,
                    1,
                    'x',
                    0,
                    /* picture */ 0x2C,
                    0,
                    0,
                    0,
                    0,
                    1,
                    0,
                    1,
                    0,
                    0x80,
                    /* table */ 0,
                    0,
                    0,
                    0,
                    0,
                    0,
                    0x3B};
    Bytes whole = gif;
    // Flag byte 0x80 at offset 27 announces two colours, 6 bytes at offsets 28 to 33. Only 6 of
    // the 30 new bytes may be written, or the trailer 0x3B at offset 34 would be lost.
    Image::OverwritePaletteData(whole, Bytes(30, 9));
    EXPECT_EQ(whole.Slice(27, 8), (Bytes{0x80, 9, 9, 9, 9, 9, 9, 0x3B}));
    // The table ends with byte 33, so each of these prefixes lacks at least its last byte.
    for (int length = 0; length < 34; length++) EXPECT_FALSE(Image::GetPaletteInfo(gif.Slice(0, length))) << length;
}

TEST_F(ImageTest, TheAlphaTypeFollowsThePixels) {
    EXPECT_EQ(MakeImage({"RG"})->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
    EXPECT_EQ(MakeImage({"R "})->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
    EXPECT_EQ(MakeImage({"r "})->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
    EXPECT_EQ(MakeImage({"Rr"})->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
}

TEST_F(ImageTest, BlocksOfPixelsCountFromTheTop) {
    const Ref<Image> image = MakeImage({"RG", "BW", "YY"});
    EXPECT_EQ(image->GetARGBPixels(1, 0, 1, 2), (Array<int>{Graphics::LIME, Graphics::WHITE}));
    // The last argument is the index to start from, so the leading 0 is skipped: red goes to row 1
    // and blue to row 2 of the left column.
    image->SetRGBPixels(0, 1, 1, 2, std::array{0, 0xFF0000, 0x0000FF}, 1);
    EXPECT_EQ(ToPicture(*image), (Picture{"RG", "RW", "BY"}));
    // The source block is the 2 by 2 pixels from row 1 down, RW over BY, and each pixel is doubled
    // sideways.
    image->Resize(4, 2, 0, 1, 2, 2);
    EXPECT_EQ(ToPicture(*image), (Picture{"RRWW", "BBYY"}));
}

TEST_F(ImageTest, AOnePixelSourceScalesSmoothly) {
    const Ref<Image> image = MakeImage({"R"});
    // A single source pixel has no neighbour to blend with, so interpolation has to stay on that
    // pixel.
    Image::ThreadedScale(*image->GetImage(), 3, 20, true);
    EXPECT_THAT(image->GetImage()->GetPixels(0, 0, 3, 20), testing::Each(PALETTE.at('R')));
}

TEST_F(ImageTest, IdleImagesExpireAndOnlyDeferredOnesComeBack) {
    const Ref<Image> deferred = MakeDeferred({"R"});
    const Ref<Image> decoded = MakeImage({"G"});
    const Ref<Image> locked = Image::CreateImage(1, 1);
    Image::SetSourceImageValidateFrames(40);
    deferred->Use();
    decoded->SetExpiration(true);
    // An idle span equal to the limit of 40 is still allowed; the 41st count expires the images.
    Config::checkCount_ += 40;
    Image::UnuseExpirationImages();
    EXPECT_TRUE(deferred->GetImage() && decoded->GetImage());

    Config::checkCount_++;
    Image::UnuseExpirationImages();
    EXPECT_FALSE(deferred->GetImage());
    EXPECT_TRUE(decoded->IsDisposed());
    EXPECT_TRUE(locked->GetImage());
    deferred->CheckUse();
    EXPECT_EQ(ToPicture(*deferred), Picture{"R"});
}

TEST_F(ImageTest, EvictionTakesTheStalestAndPassesPackedImages) {
    const Ref<Image> packed = MakeDeferred({"R"});
    packed->SetImageAtlasId(0);
    const FixedArray images{MakeDeferred({"G"}), MakeDeferred({"B"}), MakeDeferred({"W"}), MakeDeferred({"Y"})};
    Image::SetSourceImageMaxCount(3);
    for (int i = 0; i < 3; i++) {
        // A count of its own for each use makes images[0] the stalest by the third.
        Config::checkCount_++;
        images[i]->Use();
    }
    EXPECT_FALSE(images[0]->GetImage());
    EXPECT_TRUE(images[1]->GetImage());

    Image::SetSourceImageMaxCount(1);
    // The counter has not moved since images[2] was used, so at equal age the image now being used
    // must be the one that stays.
    images[3]->Use();
    EXPECT_FALSE(images[2]->GetImage());
    EXPECT_TRUE(images[3]->GetImage());
    EXPECT_TRUE(packed->IsPacked());
}

TEST_F(ImageTest, AtlasPagesKeepAMarginReuseSpacesAndCompact) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    const Ref<Image> first = MakeImage(Solid('R', 10, 10));
    const Ref<Image> second = MakeImage(Solid('G', 10, 10));
    const Ref<Image> wide = MakeImage(Solid('B', 32, 25));
    atlases.ImageToAtlas(0, 32, {first, second, wide});
    // The first image takes columns 0 to 9 and column 10 is the margin. The wide one needs 25 rows
    // across the full width, which do not fit below the 10 rows taken in a page of 32.
    EXPECT_EQ(second->atlasRegion_->X, 11);
    EXPECT_FALSE(wide->IsPacked());
    EXPECT_EQ(ToPicture(*wide), Solid('B', 32, 25));
    wide->Dispose();

    // Id -1 takes the image out of the page with its pixels intact, and the filler then gets the
    // freed space at the origin.
    EXPECT_EQ(first->SetImageAtlasId(-1), Image::Result::Success);
    EXPECT_EQ(ToPicture(*first), Solid('R', 10, 10));
    const Ref<Image> filler = MakeImage(Solid('W', 10, 9));
    filler->SetImageAtlasId(0);
    EXPECT_EQ(filler->atlasRegion_->X + filler->atlasRegion_->Y, 0);

    filler->Dispose();
    atlases.Compaction();
    EXPECT_EQ(second->atlasRegion_->X, 0);
    EXPECT_EQ(ToPicture(*second), Solid('G', 10, 10));
    EXPECT_EQ(atlases.GetAtlas(0)->GetAtlasInfo().fragmentPixels, 0);
}

TEST(MatrixTest, PostActsAfterAndPreBefore) {
    auto map = [](const Matrix& matrix, float x, float y) {
        matrix.MapPoints(x, y);
        return PointF(std::round(x), std::round(y));
    };
    // The origin moves to (10, 0) and is then turned to (0, 10). With PreRotate the turn comes
    // first and leaves the origin in place, so only the move shows.
    EXPECT_EQ(map(Matrix::Translate(10, 0).PostRotate(90), 0, 0), PointF(0, 10));
    EXPECT_EQ(map(Matrix::Translate(10, 0).PreRotate(90), 0, 0), PointF(10, 0));
    EXPECT_EQ(map(Matrix::Scale(2, 3, 10, 10), 11, 10), PointF(12, 10));
    EXPECT_THROW(Matrix().PostScale(NAN, 1), ArgumentException);
    EXPECT_EQ(ImageTransform::GetPoint(-2, 20, 0.5f, 1, 0, 1, 4), Point(-1, 24));
}

// Each step rounds on its own, so a turn or a scale about a pivot gives exactly what moving the pivot to the origin,
// acting there and moving it back gives, and not what one combined matrix would.
TEST(MatrixTest, APivotIsMovedToTheOriginActedAboutAndMovedBack) {
    const Matrix start = Matrix::Rotate(33).PostScale(1.7f, 0.6f).PostTranslate(123.4f, 56.7f);
    constexpr float PX = 317.3f, PY = -41.9f;
    struct Case {
        const char* name;
        std::function<void(Matrix&)> aboutPivot;
        std::function<void(Matrix&)> stepByStep;
    };
    // A Pre call acts on points before what the matrix already holds, so the Pre sequences are
    // written backwards: the move by -PX, -PY comes last in the code and first for a point.
    const std::vector<Case> cases{
        {"PostRotate", [](Matrix& m) { m.PostRotate(71, PX, PY); },
         [](Matrix& m) { m.PostTranslate(-PX, -PY).PostRotate(71).PostTranslate(PX, PY); }},
        {"PreRotate", [](Matrix& m) { m.PreRotate(71, PX, PY); },
         [](Matrix& m) { m.PreTranslate(PX, PY).PreRotate(71).PreTranslate(-PX, -PY); }},
        {"PostScale", [](Matrix& m) { m.PostScale(0.37f, 2.9f, PX, PY); },
         [](Matrix& m) { m.PostTranslate(-PX, -PY).PostScale(0.37f, 2.9f).PostTranslate(PX, PY); }},
        {"PreScale", [](Matrix& m) { m.PreScale(0.37f, 2.9f, PX, PY); },
         [](Matrix& m) { m.PreTranslate(PX, PY).PreScale(0.37f, 2.9f).PreTranslate(-PX, -PY); }},
    };
    for (const Case& test : cases) {
        Matrix aboutPivot = start;
        Matrix stepByStep = start;
        test.aboutPivot(aboutPivot);
        test.stepByStep(stepByStep);
        EXPECT_EQ(aboutPivot.GetValues(), stepByStep.GetValues()) << test.name;
    }

    Matrix unchanged = start;
    EXPECT_THROW(unchanged.PostRotate(NAN, PX, PY), ArgumentException);
    EXPECT_THROW(unchanged.PreScale(1, NAN, PX, PY), ArgumentException);
    // The rejected calls must throw before they touch the matrix, including the pivot's first
    // move.
    EXPECT_EQ(unchanged, start);
    EXPECT_NO_THROW(unchanged.PostRotate(90, NAN, 0));
}

}  // namespace
}  // namespace morvo::test
