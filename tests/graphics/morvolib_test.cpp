/*
 * Drives the connecting animation with a one-sprite hand from an archive built in memory, sampling
 * one screen pixel to tell where the hand points.
 */
#include "graphics/morvolib.h"

#include "core/jthread.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using MorvolibTest = DrawingTest;

TEST_F(MorvolibTest, TheSpinnerTurnsInWholeStepsAndRestartsAfterAPause) {
    const Sprite hand{.TexId = TEXID_FRECT, .W = 4, .H = 4, .X = 16, .Y = -2, .Color = Graphics::WHITE};
    Morvolib::resource = MakeRef<ResourceManager>();
    Morvolib::resource->Load(MakeArchive({{u"seb.inf", ToUtf8Bytes(Concat(Morvolib::CONNECTING_ANIM, u"\thand.seb"))},
                                          {u"hand.seb", MakeSebFile(1, {{hand}})}}));
    // Each call paints a frame and so advances the animation; the sleeps between calls are time
    // without any paint.
    auto pointsAt = [&](int x, int y) {
        Paint([](Graphics& g) { Morvolib::DrawConnectingAnim(g, 32, 32, false); });
        return Shown(SCREEN_SIZE, SCREEN_SIZE)[32 + y][32 + x] == 'W';
    };
    EXPECT_TRUE(pointsAt(18, 0));
    JThread::Sleep(320);
    // A quarter turn about (32, 32) carries the hand from (18, 0) to (0, 18).
    EXPECT_TRUE(pointsAt(0, 18));
    JThread::Sleep(10'200);
    EXPECT_TRUE(pointsAt(18, 0));
}

}  // namespace
}  // namespace morvo::test
