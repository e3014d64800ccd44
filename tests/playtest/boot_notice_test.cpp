// What the boot tells the player before the title, as the device shows it.

#include "desktop/window/window.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "storage/record_store.h"

namespace quendrast::playtest {
namespace {

class BootNotice : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    BootNotice() : PlayedGameTest(GetParam(), true) {}
};

// The frame of the message's box: its dark outer line and the light one inside it.
bool IsFrameColour(host::Pixel pixel) {
    const auto is = [&](int r, int g, int b) { return pixel.r == r && pixel.g == g && pixel.b == b; };
    return is(185, 154, 107) || is(245, 228, 191);
}

// The notice of a damaged system record stands in the message's box, which must hold it inside its frame, with a pixel
// of the game's to spare beside each line, at every shape of the window.
TEST_P(BootNotice, OfADamagedSystemRecordStandsInsideTheFrameOfItsBox) {
    Play("until title");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const String record = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
    for (const char* size :
         {"480x720", "420x760", "480x480", "520x560", "600x560", "800x600", "1000x700", "1280x600"}) {
        Resize(desktop::ParseWindowSize(size));
        Storage::Write(Storage::MEDIA_RECORDSTORE, false, record, Bytes(40, 7));
        FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmBoot_);
        ASSERT_TRUE(RunUntil([] { return RefCast<SubForm>(FormManager::GetInstance().GetTopForm()) != nullptr; }))
            << size;
        RunFrames(2);

        const String notice = RefCast<SubForm>(FormManager::GetInstance().GetTopForm())->text_;
        const int room = std::max(1, ToInt(GameView::GetInstance().GetScaleRatio() / 100 + 0.5F));
        int lines = 0;
        for (const desktop::DrawnText& text : JoinLabels(GetTexts())) {
            if (text.text.size() < 2 || notice.find(text.text) == String::npos) continue;
            lines++;
            int onFrame = 0;
            for (int y = text.ink.top; y < text.ink.top + text.ink.height; y++) {
                for (int x = text.ink.left - room; x < text.ink.left + text.ink.width + room; x++)
                    onFrame += IsFrameColour(PixelAt(x, y));
            }
            EXPECT_EQ(onFrame, 0) << size << ": \"" << ToUtf8(text.text) << "\" meets the frame of its box";
        }
        EXPECT_GE(lines, 2) << size;
        PressKey(host::key::RETURN);
        ASSERT_TRUE(RunUntil([] { return RefCast<TitleForm>(FormManager::GetInstance().GetTopForm()) != nullptr; }))
            << size;
    }
}

INSTANTIATE_TEST_SUITE_P(In, BootNotice, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
