/*
 * Holds the story tables against the rules on scripts, progress and reach. A case names a file, a
 * text in it, its replacement and a complaint; ExpectComplaints turns that into an Edit and
 * searches what ComplaintsAfter returns.
 */
#include <gmock/gmock.h>

#include "edited_content.h"

namespace quendrast::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::vector<Rule> STORY_RULES = {CheckScripts, CheckProgress, CheckReach};

// A file of tables/story, a text in it, what replaces that, and the complaint that must follow.
struct Case {
    std::string file;
    std::string from;
    std::string to;
    std::string complaint;
};

void ExpectComplaints(const std::vector<Case>& cases) {
    for (const auto& [file, from, to, complaint] : cases) {
        EXPECT_THAT(ComplaintsAfter({"tables/story/" + file + ".toml", from, to}, STORY_RULES),
                    Contains(HasSubstr(complaint)));
    }
}

// The unedited content is checked against RULES here, not against the STORY_RULES of the other
// tests.
TEST(StoryRules, AcceptTheContentAsItIs) {
    EXPECT_THAT(ComplaintsAfter({"tables/story/features.toml", "", ""}, RULES), testing::IsEmpty());
}

TEST(StoryRules, FindScriptsThatTheGameWouldGetWrong) {
    // Semicolons separate the parts of a script, and some rules are about their order: money 1
    // takes the last place from request_met, and year 2 takes the first from kessaku_genru.
    ExpectComplaints({
        {"areas", "rival town 0", "not rival town 0", "negates a direct condition"},
        {"features", "\"rank 2\"", "\"s_ninnzuu talent 1\"", "asks about the studio"},
        {"requests", "event request_met", "event request_met; money 1", "must run request_met last"},
        {"office", "money arg0 staff", "money -100 staff", "must do `money arg0`"},
        {"production", "fans 10 1", "fans 10 1 arg0", "uses an argument"},
        {"production", "fans 10 1", "fans 10", "must do `fans N 1`"},
        {"masterpieces", "kessaku_genru talk", "year 2; kessaku_genru talk", "as its first condition"},
    });
}

TEST(StoryRules, FindRewardsAndRequestsThatCannotWork) {
    // The limit is 989, so the content's 980 passes and 990 does not.
    ExpectComplaints({
        {"carry_over", "most = 980", "most = 990", "at most 989"},
        {"achievements", "\"money 300\"", "\"fans 1; money 300\"", "must be one line"},
        {"requests", "; find_genru music", "", "before its genre is found"},
    });
}

TEST(StoryRules, FindRecordsThatNoGameReaches) {
    // The complaint names what can no longer be reached, which may be far from the edit: dropping
    // scouting_menu from a feature and moving a discovery's date both cut off moon_base.
    ExpectComplaints({
        {"features", "  event scouting_menu", "", "reach location moon_base"},
        {"features", "\"event first_result\"", "\"event hiring_intro\"", "reach event rank_menu"},
        {"discoveries", "date 140430000", "date 170430000", "reach location moon_base"},
        {"achievements", "genru_find_num 24", "genru_find_num 128", "reach achievement genres_24"},
        {"ranks", "promoted rank_e title_e", "promoted rank_e title_d", "reach phrase title_e"},
    });
}

}  // namespace
}  // namespace quendrast::pack
