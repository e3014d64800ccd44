#include "graphics/image/picture_decoder.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using PictureDecoderTest = DeviceTest;

// The takers race the worker here: some find their picture decoded, some wait for it, some decode it themselves.
TEST_F(PictureDecoderTest, EachPictureGivesItsPixelsOnceWhoeverDecodesIt) {
    constexpr std::string_view COLORS = "RGBWY";
    std::vector<std::shared_ptr<PendingPicture>> pictures;
    for (int i = 0; i < 200; i++) pictures.push_back(PictureDecoder::Queue(MakePng(Solid(COLORS[i % 5], 3, 2))));
    const auto broken = PictureDecoder::Queue(Bytes{1, 2, 3});

    for (int i = 0; i < std::ssize(pictures); i++) {
        const std::optional<host::Bitmap> pixels = PictureDecoder::Take(*pictures[i]);
        ASSERT_TRUE(pixels) << i;
        EXPECT_EQ(pixels->width * 10 + pixels->height, 32) << i;
        EXPECT_EQ(pixels->FromTop(2, 1), PALETTE.at(COLORS[i % 5])) << i;
        EXPECT_FALSE(PictureDecoder::Take(*pictures[i])) << i;
    }
    EXPECT_FALSE(PictureDecoder::Take(*broken));
}

}  // namespace
}  // namespace morvo::test
