// The verdict on a new programme's genre and theme, as the device shows it.

#include "game/screens/subwindow/sub_form.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

class PairingVerdict : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    PairingVerdict() : PlayedGameTest(GetParam(), true) {}
};

constexpr host::Pixel BOARD_FRAME{154, 163, 181, 255};  // the first row of the whiteboard's frame under its white

// The genre's name is written on the meeting room's whiteboard, and stays clear of the board's frame and its tray.
TEST_P(PairingVerdict, WritesTheGenreOnTheWhiteboardAboveItsFrame) {
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Play("scene midgame\nopen 104\nwait 140");
    const auto* window = dynamic_cast<const SubForm*>(FormManager::GetInstance().GetTopForm().get());
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_GENRU_THEME_RESULT);
    const String genre = MyFormBase::LT(window->genru_->name_);

    int names = 0;
    for (const desktop::DrawnText& text : GetTexts()) {
        if (text.text != genre) continue;
        names++;
        // Left of the name and of its icon, the board shows nothing but its own picture.
        const int x = text.ink.left - 50;
        int frameTop = -1;
        for (int y = text.ink.top; y < text.ink.top + 3 * text.ink.height && frameTop < 0; y++) {
            if (PixelAt(x, y) == BOARD_FRAME) frameTop = y;
        }
        ASSERT_GE(frameTop, 0) << "no whiteboard frame under " << ToUtf8(genre);
        EXPECT_LE(text.ink.top + text.ink.height, frameTop) << ToUtf8(genre) << " reaches the whiteboard's frame";
    }
    EXPECT_GT(names, 0);
}

INSTANTIATE_TEST_SUITE_P(In, PairingVerdict, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
