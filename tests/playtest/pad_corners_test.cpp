// What the pad shows in the corners beside the game on a landscape window: the clock and the battery beside the main
// menu, and the version on the title, as the device shows them.

#include "desktop/window/window.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/state/constants/sprites.h"
#include "graphics/image.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"
#include "playtest/played_game_test.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

constexpr const char* LANDSCAPE_SHAPES[] = {"480x480", "520x560",  "600x560", "800x600",
                                            "900x500", "1000x700", "1280x600"};

class PadCorners : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    PadCorners() : PlayedGameTest(GetParam(), true) { host_.GetStage().GetFonts().SetMeasuringInk(true); }

    // The pictures of the frame cut from the sheets of this image.
    std::vector<desktop::DrawnShape> FindDrawn(const Ref<Image>& image) {
        std::vector<desktop::DrawnShape> shapes;
        for (const desktop::DrawnShape& shape : host_.GetStage().GetFonts().GetShapes()) {
            if (image && shape.texture && image->GetImage().get() == shape.texture.get()) shapes.push_back(shape);
        }
        return shapes;
    }
};

bool Overlap(const host::ClipRect& a, const host::ClipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The clock's digits and the battery stand whole inside the window, a few pixels off its edge as the keys' faces
// stand, and apart from each other, at every landscape shape; the window's edge would seem to cut a digit that ends
// on its last pixels.
TEST_P(PadCorners, TheClockAndTheBatteryStandOffTheWindowsEdge) {
    constexpr int EDGE_ROOM = 3;  // pixels of the window
    constexpr int BATTERY_SHEET = 2;
    Play("scene midgame\nopen " + std::to_string(SubForm::TYPE_MAIN_MENU) + "\nwait 10");
    int shapesWithAClock = 0;
    for (const char* size : LANDSCAPE_SHAPES) {
        Resize(desktop::ParseWindowSize(size));
        RunFrames(2);
        const host::Screen& screen = host_.GetScreen();
        std::vector<host::ClipRect> pieces;
        for (const desktop::DrawnShape& shape : FindDrawn(GamePad::GetInstance().GetTextures().GetImage(BATTERY_SHEET)))
            pieces.push_back(shape.box);
        // Beside a nearly square window the pad keeps to its plain strip, which has no clock.
        if (pieces.empty()) continue;
        shapesWithAClock++;
        for (const host::ClipRect& piece : pieces) {
            EXPECT_GE(piece.left, EDGE_ROOM) << size;
            EXPECT_GE(piece.top, 0) << size;
            EXPECT_LE(piece.left + piece.width, screen.GetWidth() - EDGE_ROOM)
                << size << ": a piece of the clock at " << piece.left << ".." << piece.left + piece.width << " of "
                << screen.GetWidth();
            EXPECT_LE(piece.top + piece.height, screen.GetHeight()) << size;
        }
        for (std::size_t i = 0; i < pieces.size(); i++) {
            for (std::size_t j = 0; j < i; j++) EXPECT_FALSE(Overlap(pieces[i], pieces[j])) << size;
        }
    }
    EXPECT_GE(shapesWithAClock, 4);
}

// Beside the reduced keys the title's desks reach close to the window's sides; the version stands clear of them.
TEST_P(PadCorners, TheVersionOnTheTitleStandsClearOfTheDesks) {
    Play("until title\nwait 150");
    for (const char* size : LANDSCAPE_SHAPES) {
        Resize(desktop::ParseWindowSize(size));
        RunFrames(2);
        const std::vector<desktop::DrawnText>& texts = GetTexts();
        const auto version =
            std::ranges::find_if(texts, [](const desktop::DrawnText& text) { return text.text.starts_with(u"ver "); });
        ASSERT_NE(version, texts.end()) << size;
        // Each desk is a layer of its own over the room's picture, which fills the screen. The finder tells whether
        // an opaque part of one lies in the version's letters, as it would if the version were under it.
        const host::Screen& screen = host_.GetScreen();
        const Seb& scene = *AppData::GetInstance().resTitle_->seb[RESTITLE_BG];
        constexpr int FRAME_DESKS = 1;
        std::vector<desktop::DrawnShape> desks;
        for (int layer = 1; layer < scene.GetLayersNum(); layer++) {
            for (const desktop::DrawnShape& desk :
                 FindDrawn(scene.GetImage(scene.GetSprite(FRAME_DESKS, layer).TexId))) {
                if (desk.box.width * 2 <= screen.GetWidth() && desk.box.height * 2 <= screen.GetHeight())
                    desks.push_back(desk);
            }
        }
        EXPECT_FALSE(desks.empty()) << size;
        desktop::DrawnText text = *version;
        text.shapesBefore = 0;
        for (const TextFault& fault :
             FindCoveredTexts({text}, desks, desks.size(), screen.GetWidth(), screen.GetHeight()))
            ADD_FAILURE() << size << ": " << Describe(fault);
    }
}

INSTANTIATE_TEST_SUITE_P(In, PadCorners, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
