// The list of hosts for a planned programme, as the device shows it.

#include "desktop/window/window.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {
namespace {

class HostList : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    HostList() : PlayedGameTest(GetParam(), true) {}
};

bool IsHeading(const std::u16string& text) {
    for (const char16_t* heading : {u"Name", u"Fame", u"Fee", u"名前", u"人気", u"出演料"}) {
        if (text == heading) return true;
    }
    return false;
}

// The label of the chosen talent's fit with the programme stands by its row. It never covers the list's headings,
// whichever row is chosen, also not the first one's, right under them.
TEST_P(HostList, TheFitLabelLeavesTheHeadingsWhole) {
    Play("scene midgame\nopen 50\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    for (const char* size : {"480x720", "480x480", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        for (int row = 0; row < 5; row++) {
            const std::string name = std::string(size) + ", row " + std::to_string(row + 1);
            RunFrames(2);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            const host::Screen& screen = host_.GetScreen();
            std::vector<TextFault> faults = FindTextFaults(texts, screen.GetWidth(), screen.GetHeight());
            std::ranges::move(FindCoveredTexts(texts, host_.GetStage().GetFonts().GetShapes(), 0, screen.GetWidth(),
                                               screen.GetHeight()),
                              std::back_inserter(faults));
            EXPECT_EQ(std::ranges::count_if(texts, [](const auto& text) { return IsHeading(text.text); }), 3) << name;
            for (const TextFault& fault : faults) {
                EXPECT_FALSE(IsHeading(fault.text.text) || IsHeading(fault.other.text))
                    << name << ": " << Describe(fault);
            }
            Press(host::key::DOWN);
        }
        for (int row = 0; row < 5; row++) Press(host::key::UP);
    }
}

INSTANTIATE_TEST_SUITE_P(In, HostList, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
