/*
 * Holds the real content against the rules on people, programmes and business. Unedited, it must
 * raise no complaint. Then each case spoils one text through ComplaintsAfter and looks for the
 * complaint that this should bring.
 */
#include <gmock/gmock.h>

#include "edited_content.h"

namespace quendrast::pack {
namespace {

const std::vector<Rule> ECONOMY_RULES = {CheckPeople, CheckProgrammes, CheckBusiness};

TEST(EconomyRules, AcceptTheContentAsItIs) {
    EXPECT_THAT(ComplaintsAfter({"tables/people/staff.toml", "", ""}, ECONOMY_RULES), testing::IsEmpty());
}

TEST(EconomyRules, FindWhatTheGameWouldTripOver) {
    const std::string talents = "tables/people/talents_sunny.toml", areas = "tables/programmes/areas.toml";
    // Where the replaced text ends just before a value, the edit adds to the front of that value:
    // a 9 goes before the digits already there, and a list gets one more entry at its head, so the
    // rest of the line stays as it was.
    const std::pair<Edit, std::string> cases[] = {
        {{talents, "agency = \"sunny\"", ""}, "needs an agency"},
        {{talents, "join haruka 0", "join ponta 0"}, "haruka needs a command to join"},
        {{"tables/people/staff.toml", "\"founder\", ", ""}, "founder who is a writer"},
        {{areas, "top_popularity = ", "top_popularity = 9"}, "city needs top_popularity above"},
        {{areas, "rival_ratings = [", "rival_ratings = [9"}, "so that they can be beaten"},
        {{"tables/business/publicity.toml", "fans = [", "fans = [[1, 0], "}, "a limit above 0"},
        {{"tables/business/locations.toml", "finds_at = [", "finds_at = [1, "}, "one find for each"},
    };
    for (const auto& [edit, complaint] : cases)
        EXPECT_THAT(ComplaintsAfter(edit, ECONOMY_RULES), testing::Contains(testing::HasSubstr(complaint)));
}

}  // namespace
}  // namespace quendrast::pack
