#include "graphics/mesh/material_manager.h"
#include "graphics/mesh_manager.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

using MeshesTest = DrawingTest;

TEST_F(MeshesTest, DepthOrdersALayerAndAHigherLayerCoversAll) {
    const Ref<Image> green = MakeImage({"GGGG "});
    Paint(
        [&](Graphics& g) {
            MeshManager& meshes = g.GetMeshManager();
            meshes.CurrentDepthLayer = 1;
            meshes.SetDepth(MeshManager::GetDepthMin());
            g.FillRect(0, 0, 1, 1, Graphics::WHITE);
            meshes.CurrentDepthLayer = 0;
            meshes.SetDepth(MeshManager::GetDepthMax());
            g.FillRect(0, 0, 2, 1, Graphics::RED);
            meshes.SetDepth(0);
            g.DrawImage(green, 0, 0);
            g.FillRect(3, 0, 2, 1, Graphics::YELLOW);
            meshes.SetDepth(-1000);
            g.FillRect(0, 0, 6, 1, Graphics::BLUE);
        },
        true);
    EXPECT_EQ(Shown(7, 1), Picture{"WRGYYB."});
}

TEST_F(MeshesTest, ALargeSceneReusesItsGroups) {
    Paint([](Graphics& g) {
        for (int paint = 0; paint < 3; paint++) {
            GLRenderScope block(g);
            for (int i = 0; i < 12'000; i++) g.FillRect(0, 0, 0, 0);
            Material& material = *MaterialManager::GetInstance().GetMaterial(g, nullptr, {});
            const MeshBuilder& builder = g.GetMeshManager().GetMeshBuilder(material);
            EXPECT_EQ(builder.GetTriangleCount(), 24'000);
            EXPECT_EQ(builder.layers[0].groups.size(), 2u);
        }
    });
}

TEST_F(MeshesTest, ImagesThatAreDisposedOrDroppedLeaveNothingBehind) {
    const MaterialManager& materials = MaterialManager::GetInstance();
    const Ref<Image> kept = MakeImage({"R"});
    auto paint = [&](const Array<Ref<Image>>& images) {
        Paint([&](Graphics& g) { std::ranges::for_each(images, [&](const auto& image) { g.DrawImage(image, 0, 0); }); },
              true);
        Image::UnuseExpirationImages();
    };
    paint({kept});
    const int count = materials.GetMaterialCount();

    const Ref<Image> disposed = MakeImage({"G"});
    Ref<Image> dropped = MakeImage({"B"});
    const std::weak_ptr<Image> watch = dropped;
    paint({disposed, dropped});
    EXPECT_EQ(materials.GetMaterialCount(), count + 2);
    disposed->Dispose();
    dropped = nullptr;
    paint({kept});
    paint({kept});
    EXPECT_EQ(materials.GetMaterialCount(), count);
    EXPECT_TRUE(watch.expired());
}

TEST_F(MeshesTest, ShadersAreNamedForTheirState) {
    const Ref<Image> image = MakeImage({"R"});
    auto nameOf = [](const Graphics& g, const Ref<Image>& drawn, const DrawOptions& options) {
        return MaterialManager::GetInstance().GetMaterial(g, drawn, options)->GetShader()->name;
    };
    Paint([&](Graphics& g) {
        g.SetClipEnable(false);
        EXPECT_EQ(nameOf(g, nullptr, {}), u"Morvo/GUI/Shape");
        GLRenderScope block(g, false);
        EXPECT_EQ(nameOf(g, image, {}), u"Morvo/Unc/Texture-Opaque");
        EXPECT_EQ(nameOf(g, image, {.alpha = 0.005f}), u"Morvo/Texture-Alpha");
        EXPECT_EQ(nameOf(g, nullptr, {.clearDepth = true, .clearStencil = true}), u"Morvo/Clear/DepthStencil");
        g.SetRenderMode(Graphics::OP_ADD, 255, 255);
        EXPECT_EQ(nameOf(g, image, {}), u"Morvo/Texture-Add1-Trans");
    });
}

// Sprites stand in frames of transparent texels, which would cost the renderer as much as those that show.
TEST_F(MeshesTest, QuadsAreCutToTheTexelsThatShowWithTheSamePicture) {
    const Ref<Image> sprite = MakeImage({"    ", " RG ", " B  ", "    "});
    ExpectPicture(
        [&](Graphics& g) {
            g.DrawImage(sprite, 0, 0);
            g.DrawScaledImage(sprite, 8, 0, 8, 8, 0, 0, 4, 4);
            g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
            g.DrawImage(sprite, 4, 0);
        },
        {"................", ".RG..GR.........", ".B....B...RRGG..", "..........RRGG..", "..........BB....",
         "..........BB....", "................"});

    const Ref<Image> mixed = MakeImage({"RR  ", "  rR"});
    MaterialManager& materials = MaterialManager::GetInstance();
    Paint([&](Graphics& g) {
        GLRenderScope block(g);
        const auto builderOf = [&](const Ref<Image>& image, int part) -> const MeshBuilder& {
            return g.GetMeshManager().GetMeshBuilder(*materials.GetMaterial(g, image, {.opaTransOrder = part}));
        };
        g.DrawImage(sprite, 0, 0);
        g.DrawImage(sprite, 0, 0, 3, 0, 1, 4);
        const MeshBuilder& cut = builderOf(sprite, RenderPass::WHOLE);
        ASSERT_EQ(cut.GetVertexCount(), 4) << "the second quad shows nothing";
        const auto& corners = cut.layers[0].groups[0]->vertices;
        const auto [left, right] = std::ranges::minmax(corners, {}, &host::Vertex::x);
        const auto [bottom, top] = std::ranges::minmax(corners, {}, &host::Vertex::y);
        EXPECT_NEAR(right.x - left.x, 2, 0.2) << "of 4 columns, 2 show";
        EXPECT_NEAR(top.y - bottom.y, 2, 0.2);

        // Opaque texels alone give the pass of translucent ones nothing to draw.
        g.DrawImage(mixed, 0, 0, 0, 0, 4, 1);
        EXPECT_EQ(builderOf(mixed, RenderPass::OPAQUE_PART).GetTriangleCount(), 2);
        EXPECT_EQ(builderOf(mixed, RenderPass::TRANSLUCENT_PART).GetTriangleCount(), 0);
        EXPECT_TRUE(builderOf(mixed, RenderPass::TRANSLUCENT_PART).HasAdditions());
        g.DrawImage(mixed, 0, 1, 0, 1, 4, 1);
        EXPECT_EQ(builderOf(mixed, RenderPass::TRANSLUCENT_PART).GetTriangleCount(), 2);
    });
}

TEST_F(MeshesTest, AQuadIsCutAfreshOnceItsPictureChanges) {
    const Ref<Image> sprite = MakeImage({"  ", " R"});
    const auto draw = [&](Graphics& g) { g.DrawImage(sprite, 0, 0); };
    ExpectPicture(draw, {"...", ".R."});
    sprite->SetPixel(0, 0, host::ToColor(PALETTE.at('G')));
    ExpectPicture(draw, {"G..", ".R."});
    sprite->GetGraphics()->FillRect(1, 0, 1, 1, Graphics::BLUE);
    ExpectPicture(draw, {"GB.", ".R."});
}

}  // namespace
}  // namespace morvo::test
