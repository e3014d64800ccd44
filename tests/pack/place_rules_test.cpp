/*
 * Holds the real maps, sets and pieces against their rules, first unedited and then with one edit
 * at a time, each of which must bring up its own complaint.
 */
#include <gmock/gmock.h>

#include "edited_content.h"

namespace quendrast::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::vector<Rule> PLACE_RULES = {CheckMaps, CheckSets, CheckPieces};

TEST(PlaceRules, AcceptTheContentAsItIs) {
    EXPECT_THAT(ComplaintsAfter({"maps/office_small.toml", "", ""}, PLACE_RULES), testing::IsEmpty());
}

TEST(PlaceRules, FindWhatWouldBreakAnOfficeOrAShoot) {
    const std::string office = "maps/office_small.toml", set = "tables/sets/lounge.toml";
    // The two numbers after a piece are its position. From 21 21, the table meets the sofa at 21
    // 19 and leaves the floor at 25 21. Other cases keep the position and change the direction or
    // the piece itself, as with the fish tank, so that each edit breaks one rule about the same
    // few things.
    const std::pair<Edit, std::string> cases[] = {
        {{office, "\"pavement 28 33 1 1\",", ""}, "no route leads from the exit"},
        {{office, "steel_chair 21 30 up", "steel_chair 21 30 down"}, "needs its desk before it"},
        {{office, "steel_desk 25 29 up", "steel_desk 28 29 up"}, "in blocks of two by two"},
        {{"maps/studio_small.toml", "camera_spot", "crew_spot"}, "needs its camera_spot"},
        {{set, "lounge_table 21 21", "lounge_table 21 19"}, "overlaps lounge_sofa"},
        {{set, "lounge_table 21 21", "lounge_table 25 21"}, "is off the floor"},
        {{set, "lounge_table 21 21", "fish_tank 21 21"}, "is art"},
        {{set, "lounge_sofa 22 18", "lounge_sofa 22 16"}, "the room for art on this set is 15"},
    };
    for (const auto& [edit, complaint] : cases)
        EXPECT_THAT(ComplaintsAfter(edit, PLACE_RULES), Contains(HasSubstr(complaint)));
}

}  // namespace
}  // namespace quendrast::pack
