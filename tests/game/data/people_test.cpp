/*
 * Checks the rules for staff, talents, agencies, trainings and skills on a handful of small
 * records. The fixture loads genre, theme, jobs, commands, agency and people into the game's
 * shared data, and each test then changes the fields it needs and reads the results. The ids tie
 * the records together: people point to jobs and to the agency, and commands point to people. Most
 * expected values can be worked out from the columns given here.
 */
#include "game/data/record_test.h"
#include "game/sim/maps/map.h"
#include "game/ui/gutil.h"

namespace quendrast::test {
namespace {

class People : public RecordTest {
protected:
    People() {
        Load(game_.genruData_, GENRES, {u"id=0"});
        Load(game_.themeData_, THEMES, {u"id=0"});
        Load(game_.jobData_, JOBS,
             {u"id=0 percent=100,150,100,100,100 costs=5,6,7,8 gains=1,2,0,0,0&0,4,0,0,0&0,8,0,0,0&0,0,0,0,0",
              u"id=1 needs=3", u"id=2 needs=4", u"id=3 type=1 needs=9 genres=3 themes=-1",
              u"id=4 type=1 needs=9 genres=1 themes=2"});
        Load(game_.scommandData_, COMMANDS,
             {u"id=0 type=0 steps=35,10 flag=0", u"id=1 type=0 steps=35,11 flag=0", u"id=2 type=0 steps=35,12 flag=0",
              u"id=3 type=3 steps=36,20 flag=0", u"id=4 type=0"});
        // The agency's leader is person 20, while talents 10 to 12 join it through their own
        // agency column.
        game_.zimusyoData_.Load({AGENCIES.Line(u"id=0 chara=20 exp=3,5,8,12,20")});
        Load(game_.characters_, PEOPLE,
             {u"id=0 type=0 job=0 levels=3 salary=100 speed=20", u"id=1 type=0", u"id=2 type=0",
              u"id=10 type=1 talentJob=3 talent=100,40 agency=0 flag=1",
              u"id=11 type=1 talentJob=3 talent=110,0 agency=0 flag=1",
              u"id=12 type=1 talentJob=4 talent=1,0 agency=0 flag=1", u"id=20 type=2 talk=hello|there script=7,1"});
        game_.zimusyoData_[0]->NewGame();
    }

    Character& Person(int id) { return *game_.characters_[id]; }
    GenruData& Genre() { return *game_.genruData_[0]; }
    ThemeData& Theme() { return *game_.themeData_[0]; }
};

TEST_F(People, StartingLevelsBringTheirGainsPayRisesAndJobs) {
    Character& staff = Person(0);
    EXPECT_EQ(staff.cost_, 140);
    EXPECT_EQ(staff.energy_, 11);
    // Level 3 means two level-ups. The second column of gains adds 2 and then 4 to a base of 1,
    // and the job's 150 percent turns 7 into 10 after integer division. Energy uses the first
    // column in the same way: 10 + 1 = 11.
    EXPECT_EQ(staff.GetStatus(Character::STATUS0), (1 + 2 + 4) * 150 / 100);
    EXPECT_EQ(staff.GetLevelUpCost(), 7);
    EXPECT_EQ(staff.GetOfficeWowrkSpeed(), 24);
    // Job 1 needs level 3 and is open from the start; job 2 needs level 4 and is not.
    EXPECT_EQ(staff.jobFind_, (Array<bool>{true, true, false, false, false}));

    // Setting the level directly opens no job, so UpdateFindJobs has to be called. It returns just
    // the jobs that are newly open, here job 2, and leaves out job 1, which was found before.
    staff.jobLevels_[0] = 5;
    EXPECT_EQ(staff.UpdateFindJobs(), Array<int>{2});
    EXPECT_EQ(staff.jobNew_, (Array<bool>{false, false, true, false, false}));
    // Four costs cover the steps from level 1 to level 5, so at level 5 there is no next cost and
    // the result is -1.
    EXPECT_EQ(staff.GetLevelUpCost(), -1);
    EXPECT_EQ(Character::GetLevelUpNum(), 2);
}

TEST_F(People, CostsFollowTheSumOfLevels) {
    // The rows sit on both sides of the bends. The challenge cost grows by 100 a level up to 2500
    // at level 24, then by 50: level 25 gives 2550 and level 30 gives 2800. The rise shrinks from
    // 120 to 105 over the same range and stays there.
    const struct {
        int level, challenge, rise;
    } cases[] = {{10, 1100, 120}, {11, 1200, 115}, {20, 2100, 110}, {24, 2500, 105}, {25, 2550, 105}, {30, 2800, 105}};
    for (const auto& [level, challenge, rise] : cases) {
        Person(1).jobLevels_[0] = level;
        EXPECT_EQ(Person(1).GetChallengeCost(), challenge) << level;
        EXPECT_EQ(Person(1).GetSalalyUpRatio(), rise) << level;
    }
}

TEST_F(People, EnergyCarriesHundredthsAndStaysInRange) {
    Character& staff = Person(1);
    staff.energy_ = 1;
    // -250 is two whole points and 50 hundredths. The energy stops at 0 instead of -1, but the -50
    // is kept, so 149 more only reaches 99 and one further hundredth makes a whole point. The
    // return value is the new energy, which 5000 cannot lift above the maximum of 10.
    EXPECT_EQ(staff.AddEnergyDecimal(-250), 0);
    EXPECT_EQ(staff.energyDecimal_, -50);
    EXPECT_EQ(staff.AddEnergyDecimal(149), 0);
    EXPECT_EQ(staff.AddEnergyDecimal(1), 1);
    EXPECT_EQ(staff.AddEnergyDecimal(5000), 10);
}

TEST_F(People, HiringTakesTheFirstFreeSeat) {
    game_.map_ = MakeRef<Map>();
    // Seats belong to the map, so one must exist before anybody is hired. Two seats for three
    // people leave the last one with seatId_ -1.
    game_.map_->seats_.Resize(2);
    for (const int id : {0, 1, 2}) Person(id).ChangeState(Character::STATE_EMPLOY);
    EXPECT_EQ(Person(1).seatId_, 1);
    EXPECT_EQ(Person(2).seatId_, -1);

    // Emptied first, to show that leaving the staff refills the energy to this person's maximum of
    // 11.
    Person(0).energy_ = 0;
    Person(0).ChangeState(Character::STATE_FINDED);
    EXPECT_TRUE(Person(0).new_);
    EXPECT_EQ(Person(0).energy_, 11);
    EXPECT_EQ(GetIds(Character::GetStaffList()), (Array<int>{1, 2}));

    // Person 2 leaves and is hired again, and this time gets seat 0, which person 0 gave up.
    Person(2).ChangeState(Character::STATE_FINDED);
    Person(2).ChangeState(Character::STATE_EMPLOY);
    EXPECT_EQ(Person(2).seatId_, 0);
}

TEST_F(People, FoundPeopleOpenTheirCommandsAndTheirAgency) {
    EXPECT_FALSE(Character::IsNewTalent());
    EXPECT_TRUE(game_.scommandData_[0]->IsFound());
    // The leader comes first, followed by the agency's talents.
    EXPECT_EQ(GetIds(game_.zimusyoData_[0]->GetZimusyoCharaList()), (Array<int>{20, 10, 11, 12}));
    EXPECT_EQ(ZimusyoData::GetZimusyoList().Size(), 1);

    EXPECT_FALSE(game_.scommandData_[3]->IsFound());
    Person(20).ChangeState(Character::STATE_FINDED);
    EXPECT_TRUE(game_.scommandData_[3]->IsFound());
    // The talk column becomes a talk step placed ahead of the steps from the script column.
    EXPECT_EQ(*Person(20).execsScript_, (Script{{SCR_SPECIAL_TALK}, {SCR_FLAG_ON, 1}}));
}

TEST_F(People, AHotTalentIsMorePopularAndDearer) {
    Character& talent = Person(10);
    talent.tyuumoku_ = true;
    EXPECT_EQ(talent.GetNinki(false), 100);
    EXPECT_EQ(talent.GetNinki(true), 135);
    EXPECT_EQ(talent.GetNinkiRank(), 4);
    EXPECT_EQ(talent.GetSyutuenRyou(false), 1040);
    EXPECT_EQ(talent.GetSyutuenRyou(true), 1458);

    RokehanData& location = *Load(game_.rokehanData_, LOCATIONS, {u"id=0 talents=10,20,12"})[0];
    // The first term is half of the raised fee, 1458 / 2 = 729, so a talent's hot year also makes
    // a location dearer.
    EXPECT_EQ(location.GetVTRCost(), 729 + 252);
}

TEST_F(People, MiscastingHelpsOnlyOriginality) {
    const Character& talent = Person(12);
    EXPECT_EQ(talent.GetStudioPowerTalent(JobData::TOKUI_BAD, 0), 9);
    // For index 1, originality, a bad match gives 26, as much as a great match gives index 0. For
    // index 0 the same bad match gives only 9.
    EXPECT_EQ(talent.GetStudioPowerTalent(JobData::TOKUI_BAD, 1), 26);
    EXPECT_EQ(talent.GetStudioPowerTalent(JobData::TOKUI_GREAT, 0), 26);
    EXPECT_EQ(talent.GetStudioPowerTalent(-2, 1), 11);
}

TEST_F(People, TalentsAreOfferedByKnownAffinityAndThenByPopularity) {
    SetData& set = *Load(game_.setData_, SETS, {u"id=0"})[0];
    // Talent 12 has a popularity of just 1 but the best known match through job 4, so it leads.
    // Talents 11 and 10 share job 3 and are ordered by their popularity, 110 before 100. The
    // commands that these talents open follow the same order.
    EXPECT_EQ(GetIds(Character::GetTalentList(Genre(), Theme())), (Array<int>{12, 11, 10}));
    EXPECT_EQ(GetIds(SCommandData::GetSCommandList(SCommandData::TYPE_0, set, &Genre(), &Theme())),
              (Array<int>{2, 1, 0}));

    // The match itself is unchanged, only no longer known to the player, so talent 12 drops to the
    // place its popularity gives it.
    game_.jobData_[4]->findGenruBonus_[0] = game_.jobData_[4]->findThemeBonus_[0] = false;
    EXPECT_EQ(GetIds(Character::GetTalentList(Genre(), Theme())), (Array<int>{11, 10, 12}));
    EXPECT_EQ(Person(12).GetAisyouValue(Genre(), Theme(), true), 2);
}

TEST_F(People, TagsCountAsGoodButDoNotColourTheJob) {
    JobData& job = *game_.jobData_[3];
    // The genre's 3 and the theme's -1 balance out to 0 here, while the job's colour leaves the 3
    // aside and shows the red of the -1.
    EXPECT_EQ(job.GetTokui(Genre(), Theme()), 0);
    EXPECT_EQ(job.GetColorJob(Genre(), Theme()), GUtil::COLOR_RED);
    EXPECT_EQ(job.GetColorTag1(Genre(), Theme()), GUtil::COLOR_BLACK);
    EXPECT_EQ(job.GetColorTag2(Genre(), Theme()), GUtil::COLOR_DARK_BLUE);
}

TEST_F(People, NobodyIsHotTwoYearsRunning) {
    const auto pick = [] {
        Character::UpdateTyuumokuTalent();
        return GetIds(Character::GetTyuumokuTalentList());
    };
    EXPECT_EQ(pick(), Array<int>{12});
    EXPECT_EQ(pick(), Array<int>{10});

    // Talent 10 is hot from the pick before, so now all three are and none can follow. That empty
    // year frees them all for the next pick.
    Person(11).tyuumoku_ = Person(12).tyuumoku_ = true;
    EXPECT_TRUE(pick().IsEmpty());
    EXPECT_EQ(pick(), Array<int>{12});
}

TEST_F(People, ASpentAuraFlaresAfterFourFrames) {
    Character& person = Person(10);
    const auto aura = [&] { return std::pair(person.GetAuraSebId(), person.GetAuraFrame()); };
    EXPECT_EQ(aura(), std::pair(-1, -1));
    person.tyuumoku_ = true;
    EXPECT_EQ(aura(), std::pair(88, 2));

    // The four readings come before updates one to four and show frame 0 of animation 88. After
    // the fourth update animation 25 takes over, at frame 4.
    person.UseShinkirokuAura();
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(aura(), std::pair(88, 0));
        Character::UpdateShinkirokuAuraFrame();
    }
    EXPECT_EQ(aura(), std::pair(25, 4));
}

TEST_F(People, AnAgencyGainsOneLevelAtATime) {
    ZimusyoData& agency = *game_.zimusyoData_[0];
    // The first level takes 3 of the 10 points. The remaining 7 would pay the 5 for the next level
    // too, but one call raises the level once at most.
    agency.AddExp(10);
    EXPECT_EQ(std::pair(agency.level_, agency.exp_), std::pair(1, 7));

    // The 7 points are still there, so 20 - 7 = 13 are missing. Adding 15 reaches the last level,
    // where the surplus is dropped and further points are ignored.
    agency.level_ = 4;
    EXPECT_EQ(agency.GetAtoExp(), 13);
    agency.AddExp(15);
    agency.AddExp(1);
    EXPECT_EQ(std::pair(agency.level_, agency.exp_), std::pair(5, 0));
}

TEST_F(People, TrainingArrowsShowTheSizeOfTheGain) {
    const auto& trainings =
        Load(game_.trainingData_, TRAININGS, {u"id=0 effect=2,9&3,9&6,9&0,9", u"id=1 effect=-2,9&-3,9&-6,9&0,9"});
    Array<int> frames;
    for (const TrainingData& training : trainings) {
        for (int status = 0; status < Character::STATUS_END; ++status) {
            // A gain of zero has no arrow, so eight entries give six frames. Gains of 2, 3 and 6
            // map to frames 0 to 2, and the same losses to 5 to 7.
            if (const auto arrow = training.GetEffectSebFrameStatus(status)) frames.Add(arrow->frame);
        }
    }
    EXPECT_EQ(frames, (Array<int>{0, 1, 2, 5, 6, 7}));
}

TEST_F(People, NarrationLastsLongerWithLevelAndTrophy) {
    const auto& skills = Load(game_.skillData_, SKILLS, {u"id=0 caption=a", u"id=1 caption=b", u"id=7 frames=200"});
    game_.map_ = MakeRef<Map>();
    game_.map_->modelTable_.Resize(ChipModel::ID_TROPY_P1 + 1);
    EXPECT_EQ(skills[7]->GetBonusFrame(3), 360);
    // An entry in the model table is enough to count as owning the trophy, even a null one. It
    // adds a fifth: 360 * 1.2 = 432.
    game_.map_->modelTable_[ChipModel::ID_TROPY_P1].AddElement(nullptr);
    EXPECT_EQ(skills[7]->GetBonusFrame(3), 432);

    // The argument runs two ahead of the skill id: 2 reads skill 0 and 3 reads skill 1. By that
    // count 9 is skill 7, which has no caption.
    EXPECT_EQ(SkillData::GetKikakuText(2), u"a");
    EXPECT_EQ(SkillData::GetKikakuText(3), u"b");
    EXPECT_EQ(SkillData::GetKikakuText(9), std::nullopt);
}

// A letter sets the leading talent in as "<1>さん"; a name that carries its own honorific takes no second.
TEST_F(People, AFilledInNameThatEndsInAnHonorificTakesNoSecond) {
    const String letter = u"『<0>』で泣きました。<1>さんには幸せになってほしいです。";
    const struct {
        String name, expected;
    } cases[] = {{u"朝倉はるか", u"『夢』で泣きました。朝倉はるかさんには幸せになってほしいです。"},
                 {u"ななちゃん", u"『夢』で泣きました。ななちゃんには幸せになってほしいです。"},
                 {u"謎野教授", u"『夢』で泣きました。謎野教授には幸せになってほしいです。"}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(game_.Replace(letter, u"夢\t" + name), expected) << ToUtf8(name);
    }
    // Only the placeholder that the name fills loses it.
    EXPECT_EQ(game_.Replace(u"<0>さんと<co=1,2,3><1></co>さん", u"田中\tモルボくん"),
              u"田中さんと<co=1,2,3>モルボくん</co>");
}

}  // namespace
}  // namespace quendrast::test
