// The rows that name a staff member and their figures, in the staff pages and the scouting window, as the device
// shows them.

#include "desktop/window/window.h"
#include "game/screens/surfaces/game_view.h"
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

// The names of every staff member of the game's data.
std::vector<String> GetStaffNames() {
    std::vector<String> names;
    for (const Character& person : AppData::GetInstance().characters_) {
        if (person.type_ == Character::TYPE_STAFF) names.push_back(person.name_);
    }
    return names;
}

// The scouting window's header names the staff member on one line, whole, at the name's type or a pixel less, on the
// line of the energy beside it and so clear of the title above, and clear of the member's figure, the window's lines
// and the energy: for every staff member's name in the shown member's place.
TEST_P(ScoutHeader, NamesEveryStaffMemberOnOneLineBesideTheFigure) {
    Play("scene midgame\nopen 64\nwait 20");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_ROKEHAN_LIST);
    Character& shown = *window->chara_;
    const String shownName = shown.name_;
    const std::vector<String> names = GetStaffNames();
    ASSERT_GE(names.size(), 2u);
    for (const char* size : {"480x720", "420x760", "480x480", "800x600", "1000x700"}) {
        Resize(desktop::ParseWindowSize(size));
        const float scale = GameView::GetInstance().GetScaleRatio() / 100;
        for (const String& name : names) {
            shown.name_ = name;
            RunFrames(1);
            const std::string where = std::string(size) + ", " + ToUtf8(name);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << where << ": " << Describe(fault);
            }
            const String words = Language::LT(name);
            const auto drawn = std::ranges::find_if(texts, [&](const auto& text) { return text.text == words; });
            const auto energy =
                std::ranges::find_if(texts, [&](const auto& text) { return text.text == Concat(shown.energy_); });
            ASSERT_NE(drawn, texts.end()) << where << ": not on one line";
            ASSERT_NE(energy, texts.end()) << where;
            EXPECT_LE(std::abs((drawn->y + drawn->height / 2) - (energy->y + energy->height / 2)), scale) << where;
            const host::Screen& screen = host_.GetScreen();
            const int width = screen.GetWidth();
            const int height = screen.GetHeight();
            const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
            std::vector<TextFault> faults = FindScreenFaults(texts, shapes, width, height);
            // The screen's texts under the window are not the header's.
            const auto isOfHeader = [&](const desktop::DrawnText& text) {
                return std::ranges::any_of(std::array{*drawn, *energy}, [&](const desktop::DrawnText& mine) {
                    return text.text == mine.text && text.x == mine.x && text.y == mine.y;
                });
            };
            for (const TextFault& fault : faults) {
                EXPECT_FALSE(isOfHeader(fault.text) || isOfHeader(fault.other)) << where << ": " << Describe(fault);
            }
        }
    }
    shown.name_ = shownName;
}

INSTANTIATE_TEST_SUITE_P(In, ScoutHeader, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
