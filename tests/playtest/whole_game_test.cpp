/*
 * Plays games by script from a fresh start and then reads the save's counters. One game runs to
 * its ending and a second one starts in the same process, a Japanese game plays its opening
 * stretch, and a saved game is compared with itself after a load.
 */
#include "game/screens/title/title_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"
#include "storage/record_store.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

TEST_F(PlayedGameTest, AWholeGameReachesItsEndingAndLeadsToTheNext) {
    Play("new-game\nautoplay 16 6");
    EXPECT_EQ(SaveInt(SAVEI_ENDING), 1);
    EXPECT_GT(SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU), 30);
    EXPECT_GE(Game().GetRank(), GRADE_D);
    EXPECT_GT(Game().GetHighScore(), 0);

    // The second game starts over the finished one, so year 1 shows that the old date is gone
    // before playing on.
    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    player_.StartNewGame();
    ASSERT_EQ(SaveInt(SAVEI_YEAR), 1);
    player_.PlayTo(1, 12);
    EXPECT_GT(SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU), 0);
}

struct JapaneseGameTest : PlayedGameTest {
    JapaneseGameTest() : PlayedGameTest("ja_JP") {}
};

TEST_F(JapaneseGameTest, TheFirstYearPlaysThrough) {
    Play("new-game\nautoplay 2 4");
    EXPECT_GE(SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU), 3);
}

TEST_F(PlayedGameTest, ASavedGameComesBackAsItWas) {
    Play("new-game\nautoplay 3 1\nplay-until office");
    const int date = DateCode();
    const std::int64_t money = Game().GetMoney();
    const int shows = Game().bangumiList_.Size();
    Game().SaveGame();

    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    test_.RunFrames(2);
    Game().LoadGame(0);
    EXPECT_EQ(DateCode(), date);
    EXPECT_EQ(Game().GetMoney(), money);
    EXPECT_EQ(Game().bangumiList_.Size(), shows);
    // Equal numbers are not enough: the loaded game must also play on.
    player_.ContinueGame();
    player_.PlayTo(3, 6);
}

}  // namespace
}  // namespace quendrast::playtest
