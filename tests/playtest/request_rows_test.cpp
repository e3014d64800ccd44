// The rows of the letter corner, as the device shows them.

#include "desktop/window/window.h"
#include "game/data/programmes/youbou_data.h"
#include "game/sim/programmes/bangumi.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"
#include "text/language.h"

#include <set>

namespace quendrast::playtest {
namespace {

using sim::Game;

class RequestRows : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    RequestRows() : PlayedGameTest(GetParam(), true) {}
};

// With every request open, each row's title and its tries stand at their type or a pixel less: a long title takes
// the room that the tries leave.
TEST_P(RequestRows, KeepTheirTypeWithEveryRequestOpen) {
    // That state opens every request, and answers the one with the longest title by the programme in production.
    Play("scene midgame\nopen 60 in-production\nwait 20");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    const auto open = YoubouData::GetYoubouList();
    const int requests = open.Size();
    ASSERT_GT(requests, SubForm::SHOW_LIST_NUM_5);
    for (const char* size : {"480x720", "420x760", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        std::set<String> seen;
        for (int row = 0; row < requests; row++) {
            RunFrames(2);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            for (const desktop::DrawnText& text : texts) seen.insert(text.text);
            for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1)
                    << size << ", row " << row + 1 << ": " << Describe(fault);
            }
            Press(host::key::DOWN);
        }
        for (const Ptr<YoubouData>& request : open)
            EXPECT_TRUE(seen.contains(Language::LT(request->GetName()))) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(In, RequestRows, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
