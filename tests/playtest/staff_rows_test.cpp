// The rows that name a staff member and their figures, in the staff pages and the scouting window, as the device
// shows them.

#include "desktop/window/window.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"
#include "playtest/text_overlaps.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

struct Case {
    const char* name;
    const char* script;  // from the scene midgame
};

const Case CASES[] = {
    {"StaffPage", "open 16\nwait 20"},
    {"ScoutingWindowOnItsSecondStaffMember", "open 64\nwait 20\nkey right\nwait 10"},
};

class StaffRows : public PlayedGameTest, public testing::WithParamInterface<std::tuple<const char*, Case>> {
protected:
    StaffRows() : PlayedGameTest(std::get<0>(GetParam()), true) {}
};

// A person's name, whose length no box can foresee, may shrink to fit.
bool IsAName(const std::u16string& text) {
    for (const Character& person : AppData::GetInstance().characters_) {
        if (person.name_ == text) return true;
    }
    return false;
}

// A word that stands on its own, as "Energy" before its gauge or a status's name, keeps its type or a
// pixel less, rather than shrink to fit a box that a long word in either language overruns; and a name keeps a space
// from the word after it on its line.
TEST_P(StaffRows, KeepTheirTypeAndAGapAfterTheName) {
    Play("scene midgame\n" + std::string(std::get<1>(GetParam()).script));
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    for (const char* size : {"480x720", "420x760", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        RunFrames(2);
        const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
        for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
            if (IsAName(fault.text.text)) continue;
            EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << size << ": " << Describe(fault);
        }
        const host::Screen& screen = host_.GetScreen();
        for (const TextFault& fault : FindTextFaults(texts, screen.GetWidth(), screen.GetHeight())) {
            EXPECT_NE(fault.kind, TextFault::Kind::Crowded) << size << ": " << Describe(fault);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, StaffRows, testing::Combine(testing::Values("en_US", "ja_JP"), testing::ValuesIn(CASES)),
                         [](const auto& shape) {
                             return std::string(std::get<0>(shape.param)) + "_" + std::get<1>(shape.param).name;
                         });

class ScoutHeader : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    ScoutHeader() : PlayedGameTest(GetParam(), true) {}
};

// The scouting window's header names each staff member in turn at the name's type or a pixel less, a long English
// name on two lines, and clear of the member's figure, the window's lines and the energy beside it.
TEST_P(ScoutHeader, NamesEveryStaffMemberAtItsTypeBesideTheFigure) {
    Play("scene midgame\nopen 64\nwait 20");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const int staff = Character::GetStaffList().Size();
    ASSERT_GE(staff, 2);
    for (const char* size : {"480x720", "420x760", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        for (int member = 0; member < staff; member++) {
            RunFrames(2);
            const String name = GetTopWindow()->chara_->name_;
            const std::string where = std::string(size) + ", " + ToUtf8(name);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << where << ": " << Describe(fault);
            }
            const host::Screen& screen = host_.GetScreen();
            const int width = screen.GetWidth();
            const int height = screen.GetHeight();
            const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
            std::vector<TextFault> faults = FindScreenFaults(texts, shapes, width, height);
            // The screen's texts under the window are not the header's.
            const auto isOfName = [&](const desktop::DrawnText& text) {
                return !text.text.empty() && Language::LT(name).find(text.text) != String::npos;
            };
            for (const TextFault& fault : faults) {
                EXPECT_FALSE(isOfName(fault.text) || isOfName(fault.other)) << where << ": " << Describe(fault);
            }
            Press(host::key::RIGHT);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, ScoutHeader, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
