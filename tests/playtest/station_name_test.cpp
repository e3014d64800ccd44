// A name entered at the longest length that the entry keeps.
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

class StationNameTest : public PlayedGameTest {};

// The entry keeps 18 characters, the 18th of which is here a space: the name is shown, and kept, without it.
TEST_F(StationNameTest, CutToItsLongestLengthEndsOnNoSpace) {
    Play(R"(
        until title
        wait 30
        key return
        until-text Start
        key return
        wait 20
        key return
        wait 20
        key return
        wait 10
        type Sunny Hills Media Group
        wait 10
    )");
    const std::vector<std::string> texts = test_.GetTexts();
    EXPECT_EQ(std::ranges::count(texts, "Sunny Hills Media"), 1) << testing::PrintToString(texts);
}

}  // namespace
}  // namespace quendrast::playtest
