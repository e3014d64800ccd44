// What the boot tells the player before the title, as the device shows it.

#include "core/text/string_util.h"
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

constexpr const char* DAMAGED_PREFERENCES = "14:_language_pack\n10:s*Japa";

struct Notice {
    const char* name;
    const char* locale;
    bool damagedPreferences;  // else a damaged system record
};

void PrintTo(const Notice& notice, std::ostream* out) { *out << notice.name; }

class BootNotice : public PlayedGameTest, public testing::WithParamInterface<Notice> {
protected:
    BootNotice()
        : PlayedGameTest(
              GetParam().locale, true,
              GetParam().damagedPreferences ? std::optional<std::string>(DAMAGED_PREFERENCES) : std::nullopt) {}
};

// The frame of the message's box: its dark outer line and the light one inside it.
bool IsFrameColour(host::Pixel pixel) {
    const auto is = [&](int r, int g, int b) { return pixel.r == r && pixel.g == g && pixel.b == b; };
    return is(185, 154, 107) || is(245, 228, 191);
}

Ref<SubForm> GetNotice() { return RefCast<SubForm>(FormManager::GetInstance().GetTopForm()); }

// A notice stands in the message's box, which must hold it inside its frame, with a pixel of the game's to spare
// beside each line, at every shape of the window.
TEST_P(BootNotice, StandsInsideTheFrameOfItsBox) {
    if (GetParam().damagedPreferences) {
        Play("");
    } else {
        Play("until title");
        Storage::Write(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE),
                       Bytes(40, 7));
        FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmBoot_);
    }
    ASSERT_TRUE(RunUntil([] { return GetNotice() != nullptr; }));
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const String notice = StringUtil::Replace(GetNotice()->text_, u"<br>", u"");
    for (const char* size :
         {"480x720", "420x760", "480x480", "520x560", "600x560", "800x600", "1000x700", "1280x600"}) {
        Resize(desktop::ParseWindowSize(size));
        ASSERT_TRUE(GetNotice()) << size;
        const int room = std::max(1, ToInt(GameView::GetInstance().GetScaleRatio() / 100 + 0.5F));
        std::u16string shown;
        for (const desktop::DrawnText& text : JoinLabels(GetTexts())) {
            if (text.text.size() < 2 || notice.find(text.text) == String::npos) continue;
            shown += text.text;
            int onFrame = 0;
            for (int y = text.ink.top; y < text.ink.top + text.ink.height; y++) {
                for (int x = text.ink.left - room; x < text.ink.left + text.ink.width + room; x++)
                    onFrame += IsFrameColour(PixelAt(x, y));
            }
            EXPECT_EQ(onFrame, 0) << size << ": \"" << ToUtf8(text.text) << "\" meets the frame of its box";
        }
        // Every word of it shows, a line's space at a break aside.
        std::erase(shown, u' ');
        String words = notice;
        std::erase(words, u' ');
        EXPECT_EQ(shown, words) << size;
    }
    PressKey(host::key::RETURN);
    EXPECT_TRUE(RunUntil([] { return RefCast<TitleForm>(FormManager::GetInstance().GetTopForm()) != nullptr; }));
}

const Notice NOTICES[] = {
    {"DamagedSystemRecord", "en_US", false},
    {"DamagedSystemRecordJapanese", "ja_JP", false},
    {"DamagedPreferences", "en_US", true},
    {"DamagedPreferencesJapanese", "ja_JP", true},
};

INSTANTIATE_TEST_SUITE_P(Of, BootNotice, testing::ValuesIn(NOTICES),
                         [](const auto& notice) { return std::string(notice.param.name); });

}  // namespace
}  // namespace quendrast::playtest
