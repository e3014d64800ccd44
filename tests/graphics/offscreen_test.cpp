/*
 * Checks layers that are rendered by callbacks into a texture and then shown as an image. A layer
 * has a dynamic callback, asked again on each render, and optionally a static one whose meshes are
 * kept and merged with the fresh ones. Returning false from the dynamic callback keeps the last
 * picture. The fixture holds the layer and its layout; a test changes the variables its callbacks
 * captured, shows another frame and compares the pixels.
 */
#include "graphics/offscreen.h"

#include "graphics/device.h"
#include "graphics/mesh_manager.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

// Owns one layer and the layout it asks for. The destructor body runs before layout_ is destroyed,
// so the layers are disposed while the layout callback can still read it.
class OffscreenTest : public DrawingTest {
protected:
    ~OffscreenTest() override { Offscreen::DisposeAll(); }

    // The layout is passed as a callback, so a test resizes the layer by assigning layout_ before
    // the next frame. Without a fixed callback there is no static part.
    void Create(Offscreen::RenderMethod dynamic, Offscreen::RenderMethod fixed = nullptr, int density = 1) {
        layer_ = Offscreen::CreateOffscreen(
            std::move(dynamic), std::move(fixed), [this] { return layout_; }, 0, density);
    }

    // Runs a frame that shows the layer.
    Picture Show(int width, int height) {
        Paint([&](Graphics& g) { g.DrawImage(layer_->GetImage(), 0, 0); });
        return Shown(width, height);
    }

    Offscreen::Layout layout_{20, 10};
    Ref<Offscreen> layer_;
};

TEST_F(OffscreenTest, KeptAndFreshMeshesMergeByDepthUnderTheirOwnTransforms) {
    int staticRenders = 0;
    int scroll = 0;
    Create(
        [&](Graphics& g, Offscreen& layer) {
            layer.Clear(Graphics::BLACK);
            layer.SetStaticsTransform(scroll, scroll, 0, 1, 1);
            g.SetDepth(10);
            g.FillRect(1, 0, 3, 2, Graphics::RED);
            return true;
        },
        [&](Graphics& g, Offscreen&) {
            staticRenders++;
            g.FillRect(0, 0, 5, 1, Graphics::BLUE);
            g.SetDepth(20);
            g.FillRect(2, 0, 1, 1, Graphics::LIME);
            return true;
        });
    // The texture is larger than the layout: a width of 20 gives 32, and further down a height of
    // 70 gives 128.
    EXPECT_EQ(layer_->GetWidth(), 32);
    // In row 0 the kept blue has depth 0, the fresh red 10 and the kept green 20, so red covers
    // blue and green covers red, although the two parts come from different callbacks.
    EXPECT_EQ(Show(7, 2), (Picture{"BRGRB..", ".RRR..."}));
    scroll = 1;
    // Only the static part moves, by one column and one row: blue now spans columns 1 to 5 of row
    // 1 and green sits in column 3, while red stays.
    EXPECT_EQ(Show(7, 2), (Picture{".RRR...", ".RRGBB."}));
    layout_ = {40, 70};
    EXPECT_EQ(Show(7, 2), (Picture{".RRR...", ".RRGBB."}));
    EXPECT_EQ(layer_->GetHeight(), 128);
    // Neither the scroll nor the larger texture runs the static callback again; the kept meshes
    // are drawn anew.
    EXPECT_EQ(staticRenders, 1);
}

// A layout wider than the device's largest texture, as a window across several monitors asks for, keeps to it.
TEST_F(OffscreenTest, ALayoutPastTheDevicesLargestTextureKeepsToIt) {
    const int largest = GetDevice().GetMaxTextureSize();
    layout_ = {largest + 2, 10};
    Create([&](Graphics& g, Offscreen& layer) {
        layer.Clear(Graphics::BLACK);
        g.FillRect(1, 0, 2, 1, Graphics::RED);
        g.FillRect(largest - 1, 0, 1, 1, Graphics::BLUE);
        return true;
    });
    EXPECT_EQ(layer_->GetWidth(), largest);
    EXPECT_EQ(layer_->GetHeight(), 32);
    EXPECT_EQ(Show(4, 1), Picture{".RR."});
    // Shifting the image left brings its last two columns to the screen's first two, so column
    // largest - 1 lands at x = 1.
    Paint([&](Graphics& g) { g.DrawImage(layer_->GetImage(), 2 - largest, 0); });
    EXPECT_EQ(Shown(2, 1), (Picture{".B"}));
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

TEST_F(OffscreenTest, AnIdleOwnerKeepsThePictureAndItsTexts) {
    bool draws = true;
    Create(
        [&](Graphics& g, Offscreen& layer) {
            // The first two frames draw and the last two are idle, and all four must show the same
            // picture and text.
            if (!draws) return false;
            layer.SetDynamicsTransform(1, 0, 0, 1, 1);
            g.FillRect(0, 0, 2, 1, Graphics::RED);
            g.DrawString(u"a", 9, 5, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
            return true;
        },
        nullptr, 2);
    for (int frame = 0; frame < 4; frame++) {
        draws = frame < 2;
        EXPECT_EQ(Show(4, 1), Picture{".RR."});
        ASSERT_EQ(GetTexts().size(), 1u);
        // The text is drawn at 9 and moved by the transform's 1, giving 10; the density of 2 does
        // not change the reported position.
        EXPECT_NEAR(GetTexts()[0].x, 10, 0.5);
    }
    EXPECT_FALSE(layer_->IsEmpty());
}

TEST_F(OffscreenTest, DeletedRecordsLeaveTheStaticPart) {
    std::vector<Ref<MeshRecord>> records;
    Create(
        [](Graphics&, Offscreen& layer) {
            layer.Clear(0);
            return true;
        },
        [&](Graphics& g, Offscreen&) {
            for (int x = 0; x < 4; x++) {
                // A record of its own for each rectangle lets one be removed without touching its
                // neighbours. The static callback must not run again, since that would draw the
                // deleted ones anew.
                g.BeginMeshRecord();
                g.FillRect(x, 0, 1, 1, Graphics::RED);
                records.push_back(g.EndMeshRecord());
            }
            return true;
        });
    EXPECT_EQ(Show(5, 1), Picture{"RRRR."});
    records[1]->Delete();
    EXPECT_EQ(Show(5, 1), Picture{"R.RR."});
    // Deleting a record a second time has no further effect on the others.
    records[1]->Delete();
    records[3]->Delete();
    // Adds to the static part instead of replacing it, so the rectangles at 0 and 2 remain beside
    // the new one.
    layer_->RenderAlterStatics([](Graphics& g, Offscreen&) {
        g.FillRect(4, 0, 1, 1, Graphics::BLUE);
        return true;
    });
    EXPECT_EQ(Show(5, 1), Picture{"R.R.B"});
}

TEST_F(OffscreenTest, AFailingOrDisposingCallbackEndsOnlyItsOwnRender) {
    int renders = 0;
    Create([&](Graphics& g, Offscreen& layer) {
        if (++renders == 1) throw InvalidOperationException(u"broken");
        // The layer is disposed in the middle of its own render and the callback goes on drawing,
        // which has to be tolerated.
        if (renders == 3) layer.Dispose();
        g.FillRect(0, 0, 1, 1, Graphics::RED);
        return true;
    });
    EXPECT_EQ(Show(1, 1), Picture{"."});
    // The exception is recorded as a fault and does not leave the frame; the next frame calls the
    // callback again.
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_EQ(Show(1, 1), Picture{"R"});
    RunFrames(3);
    // Three frames ran but the count rose by just one, as a disposed layer is not rendered again.
    EXPECT_EQ(renders, 3);
    EXPECT_TRUE(layer_->GetImage()->IsDisposed());
}

TEST_F(OffscreenTest, BlurSoftensAnEdge) {
    layout_ = {64, 64};
    Create([](Graphics& g, Offscreen& layer) {
        layer.Clear(Graphics::BLACK);
        g.FillRect(0, 0, 32, 64, Graphics::WHITE);
        return true;
    });
    layer_->SetBlur(true);
    const std::string row = Show(64, 1)[0];
    // The edge lies between columns 31 and 32, so columns 30 to 33 turn into mixed shades, while
    // the two ends of the row are too far away to change.
    EXPECT_EQ(row.substr(30, 4), "????");
    EXPECT_EQ(row.front(), 'W');
    EXPECT_EQ(row.back(), '.');
    layer_->SetBlur(false);
    EXPECT_EQ(Show(64, 1)[0].substr(30, 4), "WW..");
}

// The effect keeps blurring a picture that stands still for two renders, counted from when it went on: a render that
// draws does not start the count again, so the first idle render after it leaves its picture as it is.
TEST_F(OffscreenTest, BlurRestsAfterTwoIdleRendersSinceItWentOn) {
    layout_ = {64, 64};
    bool draws = true;
    Create([&](Graphics& g, Offscreen& layer) {
        if (!draws) return false;
        layer.Clear(Graphics::BLACK);
        g.FillRect(0, 0, 32, 64, Graphics::WHITE);
        return true;
    });
    // Runs one render, then reads 32 pixels around the edge from the layer itself, so that even
    // slight differences in shade count.
    const auto edge = [&] {
        Show(64, 1);
        std::vector<host::Pixel> row;
        for (int x = 16; x < 48; x++) row.push_back(host::ToPixel(layer_->GetImage()->GetPixel(x, 0)));
        return row;
    };
    layer_->SetBlur(true);
    const auto drawn = edge();
    draws = false;
    EXPECT_NE(edge(), drawn) << "an idle render blurs the kept picture again";
    // Uses up the second idle render. The draw that follows comes before the effect has rested, so
    // it does not earn the picture two more.
    edge();
    draws = true;
    EXPECT_EQ(edge(), drawn);
    draws = false;
    EXPECT_EQ(edge(), drawn) << "the third idle render since the effect went on";
    EXPECT_EQ(edge(), drawn);
    // Unlike the draw before, this one follows renders in which the effect was at rest, and so it
    // starts the count again.
    draws = true;
    EXPECT_EQ(edge(), drawn);
    draws = false;
    EXPECT_NE(edge(), drawn) << "a draw after the rest switches the effect on again";
}

// Two overlapping areas: their pixels are drawn once, and the rest keeps the last picture.
TEST_F(OffscreenTest, DrawnAreasLimitEachPixelToOneDraw) {
    const int greenTint = Graphics::GetColorOfRGB(0, 100, 0, 255);
    bool tinting = false;
    // There is no Clear() here, so pixels outside the drawn areas keep the red of the first
    // render.
    Create([&](Graphics& g, Offscreen&) {
        if (tinting) g.SetRenderMode(Graphics::OP_ADD, 255, 255);
        g.FillRect(0, 0, 8, 2, tinting ? greenTint : Graphics::RED);
        return true;
    });
    EXPECT_EQ(Show(8, 2), (Picture{"RRRRRRRR", "RRRRRRRR"}));

    tinting = true;
    // The first area covers columns 1 and 2 of both rows, the second columns 2 to 4 of row 0; they
    // share pixel (2, 0). Each draw adds 100 to green, so a pixel drawn twice would show 200.
    layer_->SetDrawnAreas({Rect(1, 0, 2, 2), Rect(2, 0, 3, 1)});
    Show(8, 2);
    const auto at = [&](int x, int y) { return host::ToPixel(layer_->GetImage()->GetPixel(x, y)); };
    const host::Pixel red{255, 0, 0, 255};
    const host::Pixel tinted{255, 100, 0, 255};
    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(1, 1), tinted);
    EXPECT_EQ(at(2, 0), tinted) << "where the areas overlap";
    EXPECT_EQ(at(4, 0), tinted);
    EXPECT_EQ(at(3, 1), red);
    EXPECT_EQ(at(5, 0), red);
}

// A static bottom that hides what the layer held is copied from a picture once it stands still; one that lets it
// through is drawn every frame. Either way each frame gives the pixels that drawing it afresh gives, in the layer and
// on a screen that shows the layer over a colour of its own: a layer left opaque is shown without blending, and one
// whose alpha was lowered is still blended.
TEST_F(OffscreenTest, AStillStaticBottomIsCopiedWhereItHidesWhatWasThere) {
    struct Case {
        const char* name;
        int alpha;       // of the bottom's fill
        bool subtracts;  // what is drawn over the bottom lowers its alpha
        bool copied;
    };
    for (const Case& c : {Case{"opaque", 255, false, true}, Case{"translucent", 128, false, false},
                          Case{"subtracted from", 255, true, true}}) {
        const auto bottom = [&](Graphics& g) {
            g.FillRect(0, 0, 8, 4, Graphics::GetColorOfRGB(0, 0, 255, c.alpha));
            g.SetRenderMode(Graphics::OP_ADD, 255, 255);
            g.FillRect(1, 1, 4, 2, Graphics::GetColorOfRGB(0, 90, 0, 255));
            g.SetRenderMode();
        };
        // Depth layer 1 keeps this above the bottom, whichever of the two callbacks draws the
        // bottom.
        const auto top = [&](Graphics& g) {
            g.GetMeshManager().SetDepthLayer(1);
            if (c.subtracts) g.SetRenderMode(Graphics::OP_SUB, 255, 255);
            g.FillRect(2, 0, 2, 4, Graphics::GetColorOfRGB(255, 0, 0, 160));
            g.SetRenderMode();
        };
        struct Frame {
            std::vector<host::Pixel> layer;
            std::vector<host::Pixel> screen;
            int batches;
            bool shownOpaque;
        };
        // Draws the same scene with the bottom in the static or in the dynamic callback; the
        // second way is the reference the first is compared with.
        const auto run = [&](bool bottomIsStatic) {
            Create(
                [&](Graphics& g, Offscreen& layer) {
                    // The area is smaller than the bottom's 8 by 4 fill, so a copy that ignored
                    // the limit would show in columns 6 and 7 or in row 3.
                    layer.SetDrawnAreas({Rect(0, 0, 6, 3)});
                    if (!bottomIsStatic) bottom(g);
                    top(g);
                    return true;
                },
                [&](Graphics& g, Offscreen&) {
                    if (bottomIsStatic) bottom(g);
                    return true;
                });
            std::vector<Frame> frames;
            for (int frame = 0; frame < 5; frame++) {
                Paint([&](Graphics& g) {
                    // The lime behind the layer shows through wherever its alpha is below 255,
                    // which exposes a layer wrongly shown without blending.
                    g.FillRect(0, 0, 8, 4, Graphics::LIME);
                    g.DrawImage(layer_->GetImage(), 0, 0, 0, 0, 6, 3);
                });
                const host::Bitmap screen = ReadScreen();
                std::vector<host::Pixel> shown;
                for (int y = 0; y < 4; y++) {
                    for (int x = 0; x < 8; x++) shown.push_back(screen.FromTop(x, y));
                }
                // The raw picture counts its rows from the bottom, so the layer's top four rows
                // start at its height minus 4.
                frames.push_back({layer_->GetImage()->image_->GetPixels(0, layer_->GetHeight() - 4, 8, 4), shown,
                                  host_.GetStage().GetDevice().GetBatchCount(),
                                  layer_->GetImage()->GetAlphaType() == Image::ALPHATYPE_OPAQUE});
            }
            // A layer left alive would be rendered along with the next one and add to its batch
            // count.
            layer_->Dispose();
            return frames;
        };
        const auto kept = run(true);
        const auto drawn = run(false);
        for (int frame = 0; frame < 5; frame++) {
            EXPECT_EQ(kept[frame].layer, drawn[frame].layer) << c.name << ", frame " << frame;
            EXPECT_EQ(kept[frame].screen, drawn[frame].screen) << c.name << ", frame " << frame;
        }
        // Equal pixels cannot tell a copy from a redraw, so the batch count of the last frame
        // does.
        EXPECT_EQ(kept.back().batches < drawn.back().batches, c.copied) << c.name;
        EXPECT_EQ(kept.back().shownOpaque, c.copied && !c.subtracts) << c.name;
        EXPECT_FALSE(drawn.back().shownOpaque) << c.name;
    }
}

// The kept picture of the bottom gives way to what is added to the static part, and to a move of it.
TEST_F(OffscreenTest, AKeptStaticBottomFollowsItsStaticPart) {
    int scroll = 0;
    Create(
        [&](Graphics& g, Offscreen& layer) {
            layer.SetDrawnAreas({Rect(0, 0, 7, 1)});
            layer.SetStaticsTransform(scroll, 0, 0, 1, 1);
            g.GetMeshManager().SetDepthLayer(1);
            g.FillRect(0, 0, 1, 1, Graphics::LIME);
            return true;
        },
        [](Graphics& g, Offscreen&) {
            // The fill reaches past both ends of the drawn area, so after the scroll by 1 it still
            // covers columns 0 to 6.
            g.FillRect(-4, 0, 14, 1, Graphics::BLUE);
            return true;
        });
    const auto showFrames = [&](const std::string& expected) {
        // Several frames are compared for each state, so that the picture is checked both right
        // after a change and once the bottom has stood still.
        for (int frame = 0; frame < 4; frame++) EXPECT_EQ(Show(8, 1), Picture{expected}) << "frame " << frame;
    };
    showFrames("GBBBBBB.");
    layer_->RenderAlterStatics([](Graphics& g, Offscreen&) {
        g.FillRect(2, 0, 1, 1, Graphics::RED);
        return true;
    });
    showFrames("GBRBBBB.");
    scroll = 1;
    // The red added at column 2 moves with the static part to column 3, while the dynamic green
    // stays at 0.
    showFrames("GBBRBBB.");
}

TEST_F(OffscreenTest, RenderFillsAnOrdinaryImageFromItsTopLeft) {
    const Ref<Image> image = Image::CreateImage(3, 2, Image::Format::ARGB32);
    Offscreen::Render(image, [](Graphics& g, Offscreen&) {
        g.SetClipEnable(true);
        // The clip cuts the 3 by 2 fill down to two pixels of the top row; the others keep the
        // blank the image was created with.
        g.SetClip(0, 0, 2, 1);
        g.FillRect(0, 0, 3, 2, Graphics::RED);
        return true;
    });
    EXPECT_EQ(ToPicture(*image), (Picture{"RR ", "   "}));
}

}  // namespace
}  // namespace morvo::test
