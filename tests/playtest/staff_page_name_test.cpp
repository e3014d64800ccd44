// The name over a staff member's page, as the device shows it with every staff member of the game on it.

#include "desktop/window/window.h"
#include "game/state/app_data.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"
#include "playtest/text_overlaps.h"
#include "playtest/windows/checked_window.h"

namespace quendrast::playtest {
namespace {

class StaffPageName : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    StaffPageName() : PlayedGameTest(GetParam(), true) { host_.GetStage().GetFonts().SetMeasuringInk(true); }
};

// In the hiring window, whose candidates may be anyone, each name keeps its type or a pixel less on every sheet, and
// stands clear of the salary or the heading beside it, at an upright and a square shape of the window.
TEST_P(StaffPageName, KeepsItsTypeForEveryStaffMember) {
    Play("scene midgame");
    const Ref<CheckedWindow> window = OpenWindow(test_, SubForm::TYPE_STAFF_KOYOU, [](SubForm& form) {
        form.list1_.Clear();
        for (const Character& person : AppData::GetInstance().characters_) {
            if (person.type_ == Character::TYPE_STAFF) form.list1_.Add(person.id_);
        }
    });
    RunFrames(20);
    ASSERT_GT(window->list1_.Size(), 20);
    for (const char* size : {"480x720", "420x760", "480x480"}) {
        Resize(desktop::ParseWindowSize(size));
        for (int page = 0; page < window->list1_.Size(); page++) {
            for (int sheet = 0; sheet < window->tabs_.Size(); sheet++) {
                window->scrollValue_ = sheet;
                RunFrames(2);
                ASSERT_EQ(window->page_, page);
                const String& name = AppData::GetInstance().characters_[window->list1_[page]]->name_;
                const std::string seen = std::string(size) + " on sheet " + std::to_string(sheet) + ": ";
                const std::vector<desktop::DrawnText> texts = JoinLabels(window->GetOwnTexts());
                ASSERT_TRUE(
                    std::ranges::any_of(texts, [&](const desktop::DrawnText& text) { return text.text == name; }))
                    << seen << ToUtf8(name);
                for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                    if (fault.text.text != name) continue;
                    EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << seen << Describe(fault);
                }
                const host::Screen& screen = host_.GetScreen();
                std::vector<TextFault> faults = FindTextFaults(texts, screen.GetWidth(), screen.GetHeight());
                std::ranges::move(FindCoveredTexts(texts, host_.GetStage().GetFonts().GetShapes(),
                                                   window->GetFirstShape(), screen.GetWidth(), screen.GetHeight()),
                                  std::back_inserter(faults));
                for (const TextFault& fault : faults) {
                    if (fault.text.text == name || fault.other.text == name) ADD_FAILURE() << seen << Describe(fault);
                }
            }
            window->scrollValue_ = 0;
            Press(KeyCodeOf("right"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, StaffPageName, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
