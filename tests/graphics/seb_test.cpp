/*
 * Builds animation files in memory and checks how Seb reads them: positions between keys, bounds,
 * texture ids, depth groups and the refusal of damaged data. The later tests load such files
 * through a ResourceManager together with a small sheet and compare what is drawn with letter
 * pictures. The mirror flag travels inside the frame number, as MIRRORED is simply added to it.
 * Drawing wraps a frame number that lies past the end, whereas GetDepthInfo gives an empty list
 * for one.
 */
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

// Added to a frame number to ask for that frame flipped left to right.
constexpr int MIRRORED = Seb::FLIP_FRAME;

// The two leading zeros are the frame number and the texture id, so a piece is a key at frame 0
// that uses the first image.
Sprite Piece(int u, int v, int w, int h, int x, int y) { return {0, 0, u, v, w, h, x, y}; }

TEST(SebTest, PositionsAreInterpolatedTowardZeroAndMirrored) {
    Seb seb(MakeSebFile(8, {{{.FrameNo = 2, .TexId = 0, .W = 11, .H = 4, .X = 0, .Y = 200},
                             {.FrameNo = 4, .TexId = 1, .W = 3, .X = -7, .Y = 300}}}));
    // There is no sprite before the first key or after the last one, even though the file has
    // eight frames.
    EXPECT_FALSE(seb.GetSprite(1, 0));
    EXPECT_FALSE(seb.GetSprite(5, 0));
    // Frame 3 is halfway between the keys at 2 and 4: X is -7 / 2 = -3.5, cut to -3, and Y is (200
    // + 300) / 2 = 250. Texture and size come from the earlier key.
    EXPECT_EQ(seb.GetSprite(3, 0), (Sprite{.FrameNo = 3, .TexId = 0, .W = 11, .H = 4, .X = -3, .Y = 250}));
    EXPECT_EQ(seb.GetBRect(3), Rect(-3, 250, 11, 4));
    // The box of the whole animation takes in the origin as well. X runs from -7 to 0 + 11, which
    // is 18 wide, and Y starts at 0 although the topmost sprite is at 200.
    EXPECT_EQ(seb.GetBRect(), Rect(-7, 0, 18, 300));

    // From here on a small cache is in use. The plain and the flipped request for frame 2 must not
    // be given each other's sprite, and Reverse must not leave old answers behind.
    seb.SetCacheSize(2);
    EXPECT_EQ(seb.GetSprite(2, 0).X, 0);
    // The sprite starts at 0 and is 11 wide, and its mirror starts at -10, not at -11.
    EXPECT_EQ(seb.GetSprite(MIRRORED + 2, 0).X, -10);
    EXPECT_EQ(seb.GetSprite(MIRRORED + 2, 0).ReverseU, 1);
    seb.Reverse(true, false);
    EXPECT_EQ(seb.GetSprite(2, 0).X, -10);
    // The animation is reversed now, so the flag in the frame number turns it back to its original
    // side.
    EXPECT_EQ(seb.GetBRect(MIRRORED + 2).X, 0);
    // A copy does not take over the reversal, so its frame 2 is at 0 again.
    EXPECT_EQ(Seb(seb).GetSprite(2, 0).X, 0);
}

TEST(SebTest, ALayersTextureIsFoundAsItsSpriteHasIt) {
    // Between keys, at a wide key, in a gap, past the end and mirrored.
    const Seb seb(MakeSebFile(10, {{{.FrameNo = 2, .TexId = 5, .W = 4},
                                    {.FrameNo = 4, .TexId = 1, .U = 300, .W = 3},
                                    {.FrameNo = 6, .TexId = 300, .W = 2},
                                    {.FrameNo = 8, .TexId = 7, .W = 2, .X = 40}},
                                   {{.FrameNo = 0, .TexId = TEXID_FRECT, .W = 1}}}));
    for (const int frame : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, MIRRORED + 3, MIRRORED + 7}) {
        for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
            EXPECT_EQ(seb.GetTexId(frame, layer), seb.GetSprite(frame, layer).TexId) << frame << " " << layer;
        }
    }
    // Fixed numbers as well, because the loop would also pass if both methods were wrong in the
    // same way. Frame 5 still shows the key of 4, frame 7 that of 6, and frame 9 is past the last
    // key at 8.
    EXPECT_EQ(seb.GetTexId(5, 0), 1);
    EXPECT_EQ(seb.GetTexId(7, 0), 300);
    EXPECT_EQ(seb.GetTexId(9, 0), TEXID_NONE);
}

TEST(SebTest, TheFirstVersionKeepsAShapesColorInItsMirrorWords) {
    FileWriter file;
    file.Put<std::int16_t>({1, 3, /* keys */ 1, 0, /* key */ 0, TEXID_FRECT, 0, 0, 4, 5, 1, 2, 0x20FF, 0x8040});
    // A section's length counts its four-letter name: 4 + 1 = 5 here, and 4 + 5 * 2 = 14 for the
    // next one. The reader has to step over NOTE by its length to reach RECT.
    file.Put<int>({5}).Put<std::int8_t>({'N', 'O', 'T', 'E', 0});
    file.Put<int>({14}).Put<std::int8_t>({'R', 'E', 'C', 'T'}).Put<std::int16_t>({1, 2, 3, 1, 1});
    const Seb seb(file.ToBytes());
    // The low byte FF of the first word and the whole second word 8040 give the lower three bytes.
    // The high byte 0x20 comes out as a top byte of 0x80 and alpha blending.
    EXPECT_EQ(seb.GetSprite(0, 0).Color, static_cast<int>(0x80FF8040));
    EXPECT_EQ(seb.GetSprite(0, 0).Blend, Sprite::BLEND_ALPHA);
    EXPECT_EQ(seb.GetBRect(0), Rect(1, 2, 4, 5));
    EXPECT_EQ(seb.GetPixelRect(0), Rect(2, 3, 1, 1));
}

TEST(SebTest, DamagedFilesAreRejected) {
    auto wideKeys = [](int count) {
        // A U of 300 does not fit into one byte. 256 layers with such a key load, and one more is
        // refused.
        return MakeSebFile(1, std::vector(count, std::vector{Piece(300, 0, 1, 1, 0, 0)}));
    };
    auto wideBoxes = [](int frames) {
        // The second key lies beyond the last frame, so the sprite is present in every frame and
        // each has a box 200 wide. 256 frames load, 257 do not.
        return MakeSebFile(frames, {{{.FrameNo = 0, .TexId = 0, .W = 200}, {.FrameNo = 300, .TexId = 0, .W = 200}}});
    };
    EXPECT_EQ(Seb(wideKeys(256)).GetSprite(0, 255).U, 300);
    EXPECT_THROW(Seb{wideKeys(257)}, IllegalFileException);
    EXPECT_EQ(Seb(wideBoxes(256)).GetBRect(255).Width, 200);
    EXPECT_THROW(Seb{wideBoxes(257)}, IllegalFileException);

    Bytes file = wideKeys(1);
    // Every shorter cut of a valid file must fail, the empty one included, rather than load in
    // part.
    for (int length = 0; length < file.Size(); length++) EXPECT_THROW(Seb{file.Slice(0, length)}, IOException);
    // Where a further section would begin, these bytes announce a length that the file cannot
    // back.
    file.AddAll(Bytes{0x7F, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(Seb{file}, IOException);
}

TEST(SebTest, MarkersSplitAFrameIntoDepthGroups) {
    const Sprite image = Piece(0, 0, 4, 4, 0, 0);
    const Sprite later{.FrameNo = 1, .TexId = 0};
    const Sprite point{.TexId = TEXID_HIDERECT, .W = 4, .H = 1, .X = 2, .Y = 30};
    const Sprite line{.TexId = TEXID_HIDELINE, .U = -6, .W = 5, .X = 1};
    Seb seb(MakeSebFile(2, {{later}, {image}, {image}, {point}, {image}, {line}, {image}}));
    const Array<DepthInfo>& groups = seb.GetDepthInfo(0, 1, 7);
    ASSERT_EQ(groups.Size(), 3);
    // Layer 0 has no sprite at frame 0, so the first group begins at layer 1 and ends before the
    // marker in layer 3. It has no marker of its own and takes the depth 7 that was passed in.
    EXPECT_EQ((FixedArray{groups[0].start, groups[0].GetLast(), groups[0].depth}), (FixedArray{1, 2, 7}));
    // The group after a marker begins one layer behind it, and the marker's Y of 30 becomes its
    // depth.
    EXPECT_EQ((FixedArray{groups[1].start, groups[1].x, groups[1].depth}), (FixedArray{4, 4, 30}));
    EXPECT_EQ(groups[2].depth, -5);
    // The depth grows with the second argument: 30 * 100 = 3000.
    EXPECT_EQ(seb.GetDepthInfo(MIRRORED, 100)[1].depth, 3000);
    EXPECT_TRUE(seb.GetDepthInfo(2, 1).IsEmpty());
    // At frame 1 just the sprite of layer 0 is left, and it has no size.
    EXPECT_TRUE(seb.CheckEmpty(1));
    EXPECT_EQ(seb.GetBRect(0, 0), Rect(0, 0, 0, 0));
}

class SebDrawingTest : public DrawingTest {
protected:
    // The animation returned belongs to pack_, so it must not be used after the next call, which
    // disposes the pack.
    Seb& Load(const Picture& sheet, int frames, const std::vector<std::vector<Sprite>>& layers) {
        pack_.Dispose();
        pack_.Load(MakeArchive({{u"img.inf", ToUtf8Bytes(u"a.png,@")},
                                {u"a.png", MakePng(sheet)},
                                {u"seb.inf", ToUtf8Bytes(u"a.seb")},
                                {u"a.seb", MakeSebFile(frames, layers)}}));
        return *pack_.seb[0];
    }

    ResourceManager pack_;
};

TEST_F(SebDrawingTest, FramesWrapMirrorAnchorAndScaleAsAWhole) {
    const Sprite dot{.TexId = TEXID_FRECT, .W = 1, .H = 1, .X = 1, .Y = 1, .Color = Graphics::BLUE};
    Seb& seb = Load({"RG"}, 2, {{Piece(0, 0, 2, 1, 1, 0)}, {dot}});
    ExpectPicture(
        [&](Graphics& g) {
            // Four wraps to frame 0 of the two. The next call wraps in the same way with the flag
            // kept, and its last argument limits it to layer 0, so no blue dot appears there.
            seb.Draw(g, 0, 0, 4);
            seb.Draw(g, 7, 0, MIRRORED + 2, 0);
            // The frame's box runs from (1, 0) to (3, 2). Putting its lower right corner at (9, 2)
            // moves the origin to (6, 0), which places RG at columns 7 and 8 and the dot at (7,
            // 1).
            pack_.DrawSebAnchor(g, 9, 2, 0, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
            // The scale works about the draw point (8, 0) for all layers together: the piece at X
            // 1 lands at 8 + 2 * 1 = 10. Scaling each sprite in its own place would pull the
            // layers apart.
            MatrixScope doubled(g, Matrix::Scale(2, 2));
            seb.Draw(g, 8, 0, 0);
        },
        {".RG.GR.RG.RRGG", ".B.....B..RRGG", "..........BB..", "..........BB.."});
}

TEST_F(SebDrawingTest, ASpritesBlendUsesItsAlpha) {
    Sprite sprite = Piece(0, 0, 2, 2, 0, 0);
    sprite.Blend = Sprite::BLEND_ALPHA;
    // Black with an alpha of 64. The black must not tint the white sheet, so white comes out at 64
    // of 255.
    sprite.Color = Graphics::GetColorOfRGB(0, 0, 0, 64);
    Seb& seb = Load(Solid('W', 2, 2), 1, {{sprite}});
    ExpectColor([&](Graphics& g) { seb.Draw(g, 0, 0); }, 64, 64, 64);
}

TEST_F(SebDrawingTest, EachWrapModeFillsItsOwnWay) {
    using enum Seb::WrapModes;
    Seb& seb = Load({"RGB"}, 1, {{Piece(0, 0, 3, 1, 0, 0)}});
    ExpectPicture(
        [&](Graphics& g) {
            // A height of -1 stands for the tile's own height. The seventh column starts a third
            // tile, which is cut off.
            seb.DrawRepeat(g, 0, 0, 7, -1, 0);
            seb.DrawRect(g, 0, 1, 6, 1, 0, Scale, Scale);
            // Magnify does not shrink: at 2 pixels the 3 pixel tile is cut to RG.
            seb.DrawRect(g, 0, 2, 2, 1, 0, Magnify, Magnify);
            // With Ratio the size is a percentage, so 200 and 100 make 6 by 1 pixels.
            seb.DrawRect(g, 0, 3, 200, 100, 0, Ratio, Ratio);
            // 150 percent of 3 is 4.5 pixels, filled by repeating the tile, which leaves four
            // whole columns.
            seb.DrawRatio(g, 0, 4, 150, 100, 0);
            seb.DrawRect(g, 0, 5, 5, 2, 0, Clamp, Clamp);
        },
        {"RGBRGBR.", "RRGGBB..", "RG......", "RRGGBB..", "RGBR....", "RGBBB...", "RGBBB...", "........"});
}

TEST_F(SebDrawingTest, NinePiecesMakeABoxInsideOrAroundTheGivenSize) {
    const Picture sheet{"RWG", "YBY", "GWR"};
    for (int shift : {0, -1}) {
        std::vector<std::vector<Sprite>> layers;
        // With shift 0 the pieces start at the origin and the size given is the outer one, 5 by 4.
        // With shift -1 the border lies outside the given 3 by 2, and 3 + 2 by 2 + 2 gives the
        // same box.
        for (int i = 0; i < 9; i++) layers.push_back({Piece(i % 3, i / 3, 1, 1, i % 3 + shift, i / 3 + shift)});
        Seb& seb = Load(sheet, 1, layers);
        ExpectPicture([&](Graphics& g) { seb.DrawRectLayer(g, -shift, -shift, 5 + 2 * shift, 4 + 2 * shift, 0, 0); },
                      {"RWWWG.", "YBBBY.", "YBBBY.", "GWWWR.", "......"});
    }
}

TEST_F(SebDrawingTest, EmptyTilesLayersAndAnimationsDrawNothing) {
    // Frame 0 has a tile of zero width, which would never get the repeat across 4 pixels, and
    // frame 1 has no sprite.
    Seb& hollow = Load({"R"}, 2, {{Piece(0, 0, 0, 1, 0, 0)}});
    // With no frames there is nothing to wrap a frame number into, so the calls below must cope
    // without dividing by the count.
    Seb frameless(MakeSebFile(0, {}));
    ExpectPicture(
        [&](Graphics& g) {
            for (int frame : {0, 1}) hollow.DrawRepeat(g, 0, 0, 4, 1, frame);
            frameless.Draw(g, 0, 0, 3);
            frameless.DrawAnchor(g, 0, 0, Graphics::ANCHOR_CENTER);
            frameless.Frame();
        },
        {"...."});
}

}  // namespace
}  // namespace morvo::test
