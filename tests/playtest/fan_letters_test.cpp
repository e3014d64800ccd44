// Fan letters as an English reader meets them.

#include <set>

#include "core/text/jstring.h"
#include "game/data/progress/event_ids.h"
#include "game/screens/subwindow/kits/game.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using windows::Arguments;
using windows::Game;

class FanLetters : public PlayedGameTest {
protected:
    void SetUp() override { Play("scene midgame"); }

    // The sender's line and the letter's text of a critic's letter on the programme's weakest quality.
    std::vector<String> ReceiveCritique() {
        Game().ExecEvent(EventData::ID_FAN_LETTER_KESSAKU_IGAI,
                         Arguments(u"Robot Lounge", u"トーク", u"ロボット", u"独創性"));
        RunFrames(30);
        std::vector<String> texts;
        for (const desktop::DrawnText& text : GetTexts()) texts.push_back(text.text);
        Game().RemoveAllSubForms();
        RunFrames(5);
        return texts;
    }
};

// Now and then a letter comes from a talent of some job: "From an idol", never "From Idol".
TEST_F(FanLetters, NameATalentsJobAsASentenceDoes) {
    std::set<String> jobs;
    for (const JobData& job : Game().jobData_) jobs.insert(StringEx::ToLowerCase(MyFormBase::LT(job.name_)));
    int fromTalents = 0;
    for (int letter = 0; letter < 40 && fromTalents < 3; letter++) {
        for (const String& text : ReceiveCritique()) {
            if (!text.starts_with(u"From ")) continue;
            const String sender = text.substr(5);
            const std::size_t space = sender.find(u' ');
            const String article = sender.substr(0, space);
            const String rest = space == String::npos ? String() : sender.substr(space + 1);
            EXPECT_FALSE(std::ranges::any_of(jobs, [&](const String& job) {
                return StringEx::EqualsIgnoreCase(job, sender);
            })) << ToUtf8(text);
            if (!jobs.contains(rest)) continue;
            fromTalents++;
            EXPECT_EQ(article, StringView(u"aeiou").find(rest.front()) != StringView::npos ? u"an" : u"a")
                << ToUtf8(text);
        }
    }
    EXPECT_GT(fromTalents, 0);
}

}  // namespace
}  // namespace quendrast::playtest
