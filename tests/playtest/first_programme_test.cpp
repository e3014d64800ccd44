// The road that every player takes, by keys alone.
#include "game/screens/title/title_form.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

// The parameter is the locale handed to the played game, so the same road is taken once with
// English text and once with Japanese.
class FirstProgrammeTest : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    FirstProgrammeTest() : PlayedGameTest(GetParam()) {}
};

TEST_P(FirstProgrammeTest, GoesFromANewGameToTheEndOfItsBroadcast) {
    Play(R"(
        new-game
        play-until planning
        play-until set-editor
        play-until shoot
        play-until editing
        play-until on-air
        play-until off-air
    )");
    // Fatal, because the checks below read element 0: with an empty list there would be no
    // programme to look at.
    ASSERT_EQ(Game().bangumiList_.Size(), 1);
    const Bangumi& first = *Game().bangumiList_[0];
    EXPECT_GT(first.profit_, 0);
    EXPECT_EQ(first.GetSetdata()->extendScmd_.Size(), 1) << "the art stays with the set";
    EXPECT_EQ(first.charaInfo_.Size(), first.chara_.Size()) << "the whole cast was in the picture";
    EXPECT_FALSE(Game().mapS_);
}

// The lambda names each instance by its locale, so a failure reads as `en_US` or `ja_JP` and not
// as a bare index. GoogleTest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, FirstProgrammeTest, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return locale.param; });

TEST_F(PlayedGameTest, AnAutoSaveDuringTheShootIsContinuedThereAndGoesOnAir) {
    Play("new-game\nplay-until shoot\nplay-until auto-save");
    ASSERT_EQ(Screen().state_, GameForm::STATE_STUDIO);
    const String name = Programme().name_;
    const int date = DateCode();
    const int people = Stage().allHumans_.Size();
    // Kept for the comparison after the game is continued, which must put a new screen in place
    // and not return to this one.
    const Ref<GameForm> oldScreen = Game().frmGame_;

    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    player_.ContinueGame();
    EXPECT_NE(Game().frmGame_, oldScreen);
    EXPECT_EQ(Screen().state_, GameForm::STATE_STUDIO);
    EXPECT_EQ(DateCode(), date);
    EXPECT_EQ(Stage().allHumans_.Size(), people);

    // The list fills when a programme goes on air. The name was read before the game went back to
    // the title, so a match shows that the shoot carried over is the one broadcast.
    player_.PlayUntil("the broadcast", [] { return !Game().bangumiList_.IsEmpty(); });
    EXPECT_EQ(Game().bangumiList_[0]->name_, name);
}

TEST_F(PlayedGameTest, TheCeremonyRunsToItsEndAndItsWinsAreBooked) {
    Play("scene ceremony\nplay-until ceremony\nplay-until office\nwait 1");
    EXPECT_GT(AwardData::GetClearNum(), 0);
    EXPECT_FALSE(Game().resAward_);
}

TEST_F(PlayedGameTest, TheExpoRunsToItsEndAndCountsItsVisitors) {
    Play("scene expo\nplay-until expo\nplay-until office");
    EXPECT_EQ(SaveInt(SAVEI_FENRO_KAISUU), 1);
    EXPECT_GT(SaveInt(SAVEI_BEST_FENRO_NINNZUU), 0);
    EXPECT_FALSE(Game().mapD_);
}

}  // namespace
}  // namespace quendrast::playtest
