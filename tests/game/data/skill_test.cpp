/*
 * Runs skills in a small studio and checks whom they affect and what they cost afterwards. The
 * fixture fills the tables first, then builds a map and a programme, and last places one crew
 * member and one talent on the map. ExecuteBonus gets those two and leaves its marks on the
 * people, on their characters and in the history of the skill, from which the tests read the
 * result.
 */
#include "game/data/record_test.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast::test {
namespace {

// A shoot with one talent and one of the crew. Another talent is free to narrate.
class Skills : public RecordTest {
protected:
    Skills() {
        Load(game_.jobData_, JOBS, {u"id=0"});
        Load(game_.scommandData_, COMMANDS, {u"id=0 steps=35,1", u"id=1 steps=35,2"});
        Load(game_.zimusyoData_, AGENCIES, {u"id=0"});
        Load(game_.characters_, PEOPLE,
             {u"id=0 type=0 job=0 levels=1", u"id=1 type=1 agency=0 flag=1", u"id=2 type=1 speed=8 agency=0 flag=1",
              u"id=3 type=0 job=0 levels=1"});
        Load(game_.skillData_, SKILLS,
             {u"id=2 cost=30 points=150 frames=60 flag=2", u"id=4 frames=90 flag=4", u"id=7 frames=200"});

        // Both members must point to the same map, as the fixture creates people through one of
        // them. The tables are sized before that, so that every human type has its slot.
        game_.map_ = game_.mapS_ = MakeRef<Map>();
        game_.map_->modelTable_.Resize(ChipModel::ID_TROPY_P1 + 1);
        game_.map_->humans_.Resize(Human::TYPE_END);
        game_.bangumi_ = MakeRef<Bangumi>();
        // Only talent 1 is in the cast, which leaves talent 2 as the one who can be called in.
        game_.bangumi_->chara_ = {1};
        crew_ = game_.mapS_->CreateHuman(Human::TYPE_S_STAFF, 0);
        talent_ = game_.mapS_->CreateHuman(Human::TYPE_S_TALENT, 1);
    }

    Ref<Human> crew_;
    Ref<Human> talent_;
};

TEST_F(Skills, ATakenUpToolBoostsItsParameterAndRaisesThePrice) {
    SkillData& camera = *game_.skillData_[SkillData::ID_KAMERA];
    // A script that is still waiting, to show that taking up the tool clears it.
    crew_->scriptBangumiMakeStudio_.AddElement(MakeRef<Array<int>>(Array<int>{Human::SCR_BANGUMI_MAKE}));
    camera.ExecuteBonus(crew_, talent_);
    EXPECT_TRUE(crew_->Check(Human::FLAG_S_CAMERA1));
    EXPECT_TRUE(crew_->scriptBangumiMakeStudio_.IsEmpty());
    EXPECT_EQ(crew_->GetCharacter()->reserveParam_, Bangumi::PARAM2);
    EXPECT_EQ(crew_->skillFrame_, 60);
    EXPECT_FALSE(talent_->skill_);

    // The second use by another crew member puts 0 and 3 into the history. The cost has then gone
    // from 30 to 60 and the points from 150 to 500, so the two do not rise by the same factor.
    camera.ExecuteBonus(game_.mapS_->CreateHuman(Human::TYPE_S_STAFF, 3), talent_);
    EXPECT_EQ(GetIds(camera.history_), (Array<int>{0, 3}));
    EXPECT_EQ(camera.GetCost(*game_.bangumi_), 60);
    EXPECT_EQ(camera.GetCostPoint(*game_.bangumi_), 500);
}

TEST_F(Skills, MakeUpLandsOnTheTalent) {
    game_.skillData_[SkillData::ID_MEIKU]->ExecuteBonus(crew_, talent_);
    EXPECT_TRUE(talent_->Check(Human::FLAG_SKILL_AURA));
    EXPECT_TRUE(talent_->GetCharacter()->reserveFire_);
    EXPECT_FALSE(crew_->GetCharacter()->reserveFire_);
    // Both are busy for the 90 frames of the skill, although only the talent gets the aura.
    EXPECT_EQ(talent_->skillFrame_, 90);
    EXPECT_EQ(crew_->skillFrame_, 90);
}

TEST_F(Skills, NarrationCallsInATalentFromOutsideTheCast) {
    SkillData& narration = *game_.skillData_[SkillData::ID_NARRATION];
    narration.ExecuteBonus(crew_, nullptr);
    const Human& narrator = *game_.mapS_->humans_[Human::TYPE_S_NARRATION][0];
    EXPECT_EQ(narrator.GetCharacter()->id_, 2);
    EXPECT_EQ(narrator.idleParamTimeMax_, 125);
    // Command 1 is the one whose step names talent 2.
    EXPECT_TRUE(game_.scommandData_[1]->executed_);

    // With both talents in the cast nobody is free to narrate, so the second call adds nothing to
    // the history.
    game_.bangumi_->chara_ = {1, 2};
    narration.ExecuteBonus(crew_, nullptr);
    EXPECT_EQ(narration.history_.Size(), 1);
}

}  // namespace
}  // namespace quendrast::test
