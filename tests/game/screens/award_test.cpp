#include <set>

#include "game/data/programmes/award_data.h"
#include "game/game_test.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/screens/studio/game_form.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast::test {
namespace {

class AwardShow : public GameTest {
protected:
    AwardShow() { StartNewGame(); }

    // Runs the show for a number of ticks, each the first of its frame, since typing advances only then.
    static void Run(AwardCeremony& show, int ticks) {
        for (int i = 0; i < ticks; i++) show.Update(0);
    }
};

TEST_F(AwardShow, AHostLineStaysForItsWaitOrUntilDismissed) {
    AwardCeremony show(*Top<GameForm>());
    const String line = u"ようこそ";
    constexpr int LONG_ENOUGH = 300;

    show.AddAwardMessage(line, 5);
    Run(show, 1);
    ASSERT_TRUE(show.showsMessage_);
    Run(show, LONG_ENOUGH);
    EXPECT_FALSE(show.showsMessage_);

    show.AddAwardMessage(line, AwardCeremony::WAIT_UNTIL_DISMISSED);
    Run(show, LONG_ENOUGH);
    EXPECT_TRUE(show.showsMessage_);
    EXPECT_TRUE(show.awardMsgLay_.IsEnd());
}

TEST_F(AwardShow, APauseHoldsTheNextLineForItsTicks) {
    AwardCeremony show(*Top<GameForm>());
    show.AddAwardTaskWait(3);
    show.AddAwardMessage(u"ようこそ");
    Run(show, 2);
    EXPECT_FALSE(show.showsMessage_);
    Run(show, 1);
    EXPECT_TRUE(show.showsMessage_);
}

// The confetti falls over the whole hall for 48 frames; drawn from a sheet of those frames, it would take more memory
// than every other picture of the show together.
TEST_F(AwardShow, TheConfettiIsDrawnFromLessPictureThanOneOfItsFrames) {
    constexpr int HALL_WIDTH = 240, CONFETTI_HEIGHT = 150;
    const auto bank = MakeRef<ResourceManager>();
    bank->Load(RS_RESOURCE, RSRES_AWARD, 3);
    const Seb& confetti = *bank->seb[RESAWARD_KAMIHUBUKI];
    ASSERT_EQ(confetti.GetMaxFrame(), 48);

    std::set<int> pictures;
    int scraps = 0;
    for (int frame = 0; frame < confetti.GetMaxFrame(); frame++) {
        for (const Sprite& layer : confetti.GetSprites(frame)) {
            if (layer.TexId < 0) continue;
            pictures.insert(layer.TexId);
            scraps++;
        }
    }
    EXPECT_EQ(scraps, 48 * 56);
    int pixels = 0;
    for (const int id : pictures) {
        Image& picture = *bank->img[id];
        picture.Use();
        pixels += picture.GetWidth() * picture.GetHeight();
    }
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels, HALL_WIDTH * CONFETTI_HEIGHT);
    bank->Dispose();
}

class JapaneseAwardShow : public GameTest {
protected:
    JapaneseAwardShow() : GameTest({.locale = "ja_JP"}) { StartNewGame(u"テスト局"); }

    // What the host says to introduce the award of that id, which nobody has won.
    String Introduction(int award) {
        AwardCeremony show(*Top<GameForm>());
        show.form_.awardTable_ = {{award, AwardCeremony::NOT_AWARDED}};
        show.awardSection_ = 0;
        show.QueueIntroduction();
        String said;
        for (const AwardCeremony::Task& task : show.awardTask_) said += task.text;
        return said;
    }
};

// The runner-up's prize of 10,000万 is said as 1億; smaller prizes in 万, as the screens show them.
TEST_F(JapaneseAwardShow, TheHostSaysAPrizeInTheLargestRoundUnit) {
    const String runnerUp = Introduction(AwardData::ID_SEMIGP), direction = Introduction(AwardData::ID_0);
    EXPECT_NE(runnerUp.find(u"賞金1億の"), String::npos) << ToUtf8(runnerUp);
    EXPECT_NE(direction.find(u"賞金1,500万の"), String::npos) << ToUtf8(direction);
}

}  // namespace
}  // namespace quendrast::test
