/*
 * Checks how draws are batched into meshes and materials: which draw ends up on top, how groups
 * are reused from paint to paint, when a material goes away with its image, and which shader a
 * drawing state selects. The tests draw through Graphics, then look either at the screen or at the
 * shared MaterialManager and the Graphics object's MeshManager. As the material manager is shared,
 * its count is compared with a baseline and not with a fixed number.
 */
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
    // White wins column 0 from the higher layer despite its minimum depth. Red, drawn early at the
    // maximum depth, keeps column 1. Green and yellow share depth 0, so the later yellow takes
    // columns 3 and 4. Blue at -1000 shows just in column 5.
    EXPECT_EQ(Shown(7, 1), Picture{"WRGYYB."});
}

TEST_F(MeshesTest, ALargeSceneReusesItsGroups) {
    Paint([](Graphics& g) {
        for (int paint = 0; paint < 3; paint++) {
            GLRenderScope block(g);
            for (int i = 0; i < 12'000; i++) g.FillRect(0, 0, 0, 0);
            // No image and default options select the material the fills used, so this finds their
            // builder.
            Material& material = *MaterialManager::GetInstance().GetMaterial(g, nullptr, {});
            const MeshBuilder& builder = g.GetMeshManager().GetMeshBuilder(material);
            // Even an empty rectangle adds two triangles: 12'000 fills give 24'000. The same
            // figure on each of the three passes shows that a new block starts from zero.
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
    // This gives up the test's own reference, so watch expires only if no material or mesh still
    // holds the image.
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
        // Clipping was switched off before the first lookup, yet of the five names only that of
        // the plain opaque image has the Unc part.
        EXPECT_EQ(nameOf(g, image, {}), u"Morvo/Unc/Texture-Opaque");
        EXPECT_EQ(nameOf(g, image, {.alpha = 0.005f}), u"Morvo/Texture-Alpha");
        EXPECT_EQ(nameOf(g, nullptr, {.clearDepth = true, .clearStencil = true}), u"Morvo/Clear/DepthStencil");
        // An opaque image still gets a Trans shader here, because adding needs what is already on
        // the target.
        g.SetRenderMode(Graphics::OP_ADD, 255, 255);
        EXPECT_EQ(nameOf(g, image, {}), u"Morvo/Texture-Add1-Trans");
    });
}

}  // namespace
}  // namespace morvo::test
