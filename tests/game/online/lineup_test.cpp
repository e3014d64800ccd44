/*
 * Checks the list of advertised games: which rows are kept, how showings are counted, what is
 * asked of the server and what the screen does. The fixture's server answers 500 from the start,
 * so the lists come from the tests themselves or from the package. Lineup().Start() is run on a
 * worker while frames go on.
 */
#include "core/text/jstring.h"
#include "game/online/lineup_form.h"
#include "game/online/my_lineup.h"
#include "game/online/service_screen_test.h"
#include "storage/codecs.h"

namespace quendrast::test {
namespace {

namespace key = morvo::host::key;

class LineupTest : public ServiceScreenTest {
protected:
    LineupTest() { server_.Answer("", 500); }

    static MyLineup& Lineup() { return MyLineup::GetInstance(); }
    static Bytes MakeList(StringView text) { return Compressor::Compress(StringEx::GetBytes(text)); }

    // Cuts each address at its first & and adds a blank. A list that is refused leaves the earlier
    // one loaded, so the result is then that of the earlier call.
    static String LinksOf(StringView list) {
        Lineup().LoadLineupList(MakeList(list));
        const LineupManager::Lineups entries = Lineup().GetLineups().value();
        String links;
        for (const auto& entry : entries) links += entry->GetURL().substr(0, entry->GetURL().find(u'&')) + u" ";
        return links;
    }
};

TEST_F(LineupTest, TheListKeepsWhatThisGameMayAdvertiseAndSurvivesADamagedSuccessor) {
    const String kept = u"https://a.test market://details?id=b.c ";
    EXPECT_EQ(LinksOf(u"261\tA@https://a.test@@0@0,5&274,-1\n266\tB@b.c@@0@0,5\n270\tBarred@x@@0@0,5&274,0\n"
                      u"274\tItself@x@@0@0,5\n999\tUnreleased@x@@0@0,5"),
              kept);
    // In turn: an empty row, a path that climbs out of its folder, and a number far too large. One
    // bad row refuses the whole list.
    for (const StringView damaged : {u"261\tA@x@@0@0,5\n\n", u"261\tA@x@/../../y@0@0,5", u"2000000000\tA@x@@0@0,5"}) {
        EXPECT_EQ(LinksOf(damaged), kept);
    }
}

TEST_F(LineupTest, AShowCountStopsAtItsLimit) {
    LineupManager::PutPreferences(u"list.bin", MakeList(u"261\tA@x@@0@0,5"));
    // Two bytes give the length, high byte first (262 is 1 and 6), and one count for each number
    // from 0 to 261 follows.
    Bytes counts(2 + 262, 126);
    counts[0] = 262 >> 8;
    counts[1] = 262 & 255;
    Lineup().Load(counts);
    for (int i = 0; i < 2; i++) RunOnWorker([] { Lineup().Start(); });
    // The first start takes the count of 261 from 126 to 127, the largest signed byte, and the
    // second leaves it there. The other counts must not move.
    counts[2 + 261] = 127;
    EXPECT_EQ(Lineup().Write(), counts);
}

// The stamp is the server's own, so it goes back exactly as it came, blanks and all. (Decoding the request trims the
// ends of its parameters, so the stamp's blank stands at its start.)
TEST_F(LineupTest, TheListIsAskedForWithTheStampAsTheServerSentIt) {
    const std::string stamp = "  2024-11-01\n09:00";
    LineupManager::PutPreferences(u"update.txt", Bytes(stamp.begin(), stamp.end()));
    RunOnWorker([] { Lineup().Start(); });
    const std::vector<httplib::Request> requests = RequestsFor("lineup.php");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(ToUtf8(MorvoBase::DecodeUrl(FromUtf8(requests[0].target))), testing::HasSubstr("&time=" + stamp));
}

TEST_F(LineupTest, WithTheServerDownThePackagedDebutIsShownAndLeadsToItsStorePage) {
    host_.GetSettings().Set("sites.android_store", u"https://store.test/?id=");
    RunOnWorker([] { Lineup().Start(); });
    ASSERT_TRUE(Lineup().CheckShowableLineup());
    FormManager::GetInstance().Push(MakeRef<LineupForm>());
    ASSERT_TRUE(RunUntilTop<LineupForm>());
    Press(key::RETURN);
    ASSERT_TRUE(Top<LineupForm>()) << "keys count only after the reveal";
    ASSERT_TRUE(RunUntil([&] { return Shows(u"To title screen"); }));
    EXPECT_TRUE(Shows(u"Lamplight"));

    // The cursor starts on the way back to the title, so it has to move up to reach the game.
    Press(key::UP);
    Press(key::RETURN);
    ASSERT_EQ(plugin_->webPages.size(), 1u);
    EXPECT_TRUE(plugin_->webPages[0].starts_with(u"https://store.test/?id=com.morvo.lighthouse"));
    TapText(u"To title screen");
    EXPECT_FALSE(Top<LineupForm>());
    // Leaving the screen lets go of the entry's picture.
    EXPECT_FALSE(Lineup().GetShowableLineups()[0]->GetImage());
}

}  // namespace
}  // namespace quendrast::test
