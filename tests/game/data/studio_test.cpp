/*
 * Checks the studio set together with the commands that furnish it and the models that they place.
 * The constructor fills the three tables, whose records are linked by id: a command names its set
 * and, in its steps, the models with their cells. Tests then put art on the set through AddArt and
 * read sizes, prices, bonuses, build lists and drawing order. Art is always given as command ids,
 * which differ from the model ids: command 10 places model 11 and command 11 places model 10,
 * while command 12 places model 12.
 */
#include "core/geometry/dir.h"
#include "game/data/record_test.h"

namespace quendrast::test {
namespace {

class StudioRecords : public RecordTest {
protected:
    StudioRecords() {
        // Commands 0 and 1 furnish the set; 10 to 12 are art.
        Load(game_.scommandData_, COMMANDS,
             {u"id=0 set=0 flag=2 steps=26,1,20,20,-1&26,2,18,18,-1&26,2,16,16,0&26,3,15,15,0&26,4,9,9,0",
              u"id=1 set=0 flag=2 terms=0,22,0,3|0,30,0,50 steps=26,2,17,17,0|26,2,19,19,0",
              u"id=10 flag=9 steps=44,11,0,0,-1", u"id=11 flag=9 steps=26,10,21,21,0",
              u"id=12 flag=8 steps=26,12,0,0,0", u"id=20 steps=40,0", u"id=21 set=7 steps=40,7", u"id=100", u"id=101"});
        Load(game_.chipModels_, MODELS,
             {u"id=1 type=18 width=8 depth=8", u"id=2 flag=141312 positions=0,0,0,0", u"id=3 type=13",
              u"id=4 type=30 positions=1,2,3,0@1,2,3,1@1,2,3,2&5,6,3,2@1,2,3,3",
              u"id=10 width=2 depth=2 cost=100 bonus=0,10 combination=1 flag=18432 positions=0,0,0,0&1,1,0,0",
              u"id=11 width=3 rotate=2 bonus=7,5 combination=3", u"id=12 bonus=0,20 combination=4"});
        Load(game_.setData_, SETS, {u"id=0 combination=1 marks=-1,0,1 x=3 y=-2"});
    }

    SetData& Set() { return *game_.setData_[0]; }
    ChipModel& Model(int id) { return *game_.chipModels_[id]; }
    // Writes the art straight into the set and leaves its cached values as they were, so a test
    // that needs them worked out again calls ClearBuildInfo.
    void AddArt(const Array<int>& commands) { Set().extendScmd_ = LookUp(game_.scommandData_, commands); }
    Array<int> GetArtButtons() {
        return GetIds(SCommandData::GetSCommandList(SCommandData::TYPE_2, Set(), nullptr, nullptr));
    }
};

TEST_F(StudioRecords, AFootprintTurnsOnlyInTheFramesThatAllowIt) {
    EXPECT_TRUE(Model(11).Check(ChipModel::FLAG_BUILDING));
    EXPECT_EQ(Model(11).GetWidthNum(), 3);
    // Model 11 is 3 wide and 1 deep. It turns to 1 by 3 for RIGHT, while LEFT keeps the unturned
    // width.
    EXPECT_EQ(Model(11).GetWidthNum(Dir::RIGHT), 1);
    EXPECT_EQ(Model(11).GetHeightNum(Dir::RIGHT), 3);
    EXPECT_EQ(Model(11).GetWidthNum(Dir::LEFT), 3);
    EXPECT_EQ(Model(2).GetCenter(100, 50, -1), Point(108, 54));
    EXPECT_EQ(Model(10).GetCenter(100, 50, -1), Point(103, 48));
}

TEST_F(StudioRecords, AudienceStandsAreFilledUpToSixSeats) {
    // In the table, @ parts the directions and & the seats of one direction. Index 5 is the sixth
    // seat, which the table does not give. For RIGHT it lies 50 right of and 25 above the only
    // given seat, 1,2. For DOWN, where two are given, it lies 20 left of and 10 above the second,
    // 5,6.
    const auto& seats = Model(4).usePos_;
    EXPECT_EQ(seats[Dir::UP][5], (Array<int>{1, 2, 3, 0}));
    EXPECT_EQ(seats[Dir::RIGHT][5], (Array<int>{51, -23, 3, 1}));
    EXPECT_EQ(seats[Dir::DOWN][5], (Array<int>{-15, -4, 3, 2}));
}

TEST_F(StudioRecords, UpgradingArtAlsoPaysForThePlacedCopies) {
    // Two copies of model 10 and one of model 11.
    AddArt({11, 10, 11});
    Model(10).LevelUP();
    EXPECT_EQ(Model(10).GetLevelUpCost(), 400);
    // Command 11 asks for the price of model 10, which one level has taken from the 100 in the
    // table to 150.
    EXPECT_EQ(game_.scommandData_[11]->GetCost(), 150);
    EXPECT_EQ(Model(10).GetBonusParam(1, 3), 16);
    EXPECT_EQ(Model(11).GetBonusParam(1, 3), 13);
    // A parameter without a bonus in the table stays at 0 at a higher level too.
    EXPECT_EQ(Model(10).GetBonusParam(0, 3), 0);
    EXPECT_EQ(GetIds(SCommandData::GetLevelUpList()), (Array<int>{10, 11}));
}

TEST_F(StudioRecords, ArtButtonsFollowTheModelsAndOfferRemovalOnceThereIsArt) {
    EXPECT_EQ(GetArtButtons(), (Array<int>{11, 10}));
    // Until it is found, model 12 keeps its command 12 off the list. The removal button comes last
    // and needs at least one piece of art.
    Model(12).ChangeState(ChipModel::STATE_FINDED);
    AddArt({10});
    EXPECT_EQ(GetArtButtons(), (Array<int>{11, 10, 12, SCommandData::SCMD_BUILD_TEKKYO}));
    EXPECT_TRUE(Model(12).IsDestructOK());
    EXPECT_FALSE(Model(2).IsDestructOK());
}

TEST_F(StudioRecords, ACommandThatOpensASetStandsForItsFirstPiece) {
    EXPECT_EQ(GetIds(game_.scommandData_[20]->GetNextSetCommand(0)), (Array<int>{0, 1}));
    EXPECT_TRUE(game_.scommandData_[20]->GetNextSetCommand(1).IsEmpty());
    EXPECT_EQ(game_.scommandData_[20]->GetModel(), game_.chipModels_[1]);
    // Set 7 is furnished only by command 21, which opens set 7 again. Looking for a first piece
    // has to end with null here instead of going round for ever.
    EXPECT_FALSE(game_.scommandData_[21]->GetModel()) << "its set leads back to itself";
    // The pair comes from the end of the second term, 0,30,0,50, and not from the first.
    EXPECT_EQ(game_.scommandData_[1]->GetTermPara(), (ParamValue{0, 50}));
}

TEST_F(StudioRecords, SuitableArtCombinesWithEarlierKindsOfIt) {
    constexpr int HEAT = 8;
    // Two copies of model 10 add up to 10 + 10 and give no heat, because a piece does not combine
    // with its own kind.
    AddArt({11, 11});
    EXPECT_EQ(Set().GetParam(1), 20);
    EXPECT_EQ(Set().GetParam(HEAT), 0);

    // These are models 10, 10, 11, 12 and 10. The third and the fifth piece follow another
    // suitable kind and gain 1 each, while model 12 adds its plain 20. The cost sums the widths 2,
    // 2, 3, 1 and 2, not the areas.
    AddArt({11, 11, 10, 12, 11});
    EXPECT_EQ(Set().GetParam(1), 10 + 10 + (5 + 1) + 20 + (10 + 1));
    EXPECT_EQ(Set().GetParam(HEAT), 5 + (5 + 3 + 2) + (3 + 2));
    EXPECT_EQ(Set().GetCost(), 2 + 2 + 3 + 1 + 2);
}

TEST_F(StudioRecords, ThemeAndGenreMarksGiveTheBonusRank) {
    // The three themes have equal bonuses, so the differences between them come from the set. The
    // ranks are listed theme by theme: 0, 2, 2, then 1, 1, 1, then 2, 3, 4.
    Load(game_.themeData_, THEMES, {u"id=0 bonus=-1,0,99", u"id=1 bonus=-1,0,99", u"id=2 bonus=-1,0,99"});
    Array<int> ranks;
    for (int theme = 0; theme < 3; ++theme) {
        for (int genre = 0; genre < 3; ++genre) ranks.Add(Set().GetBonusRank(genre, theme));
    }
    EXPECT_EQ(ranks, (Array<int>{0, 2, 2, 1, 1, 1, 2, 3, 4}));
    EXPECT_EQ(Set().GetThemeBonusName(0), u"悪い");
    EXPECT_EQ(Set().GetThemeBonusName(2), u"相性○");
}

TEST_F(StudioRecords, BuildListsHoldThePiecesOfAFullCastFromBackToFront) {
    const BuildLists& lists = Set().InitBuildInfo();
    EXPECT_EQ(lists[BUILDINFO_TYPE_YUKA].Size(), 1);
    Array<int> columns;
    for (const BuildEntry& entry : lists[BUILDINFO_TYPE_BUILDING]) columns.Add(entry[BUILDINFO_XI]);
    // Columns 9, 16 and 18 come from command 0 and 17 from the first script of command 1. Its
    // second script, with column 19, is not used.
    EXPECT_EQ(columns, (Array<int>{9, 16, 17, 18}));
    // The step for this cell gives the frame as -1, which is found as frame 0.
    EXPECT_TRUE(Set().ExistBuildInfo(Model(2), 18, 18, 0));
    EXPECT_FALSE(Set().ExistBuildInfo(Model(2), 18, 18, 1));
}

TEST_F(StudioRecords, ALongPieceIsDrawnAfterWhatStandsBehindItsMiddle) {
    const ChipModel& bench = Model(11);  // on the cells 8 to 10 of row 10
    const ChipModel& chair = Model(2);
    // Column and row of the chair add up to 19 here as well as at 8, 11, yet it goes before the
    // bench here and after it there, so that sum alone cannot decide. Both argument orders are
    // checked because a sort needs consistent answers.
    EXPECT_TRUE(SetData::Zsort(chair, 10, 9, 0, bench, 10, 10, 0));
    EXPECT_FALSE(SetData::Zsort(bench, 10, 10, 0, chair, 10, 9, 0));
    EXPECT_TRUE(SetData::Zsort(bench, 10, 10, 0, chair, 8, 11, 0));
    EXPECT_FALSE(SetData::Zsort(chair, 8, 11, 0, bench, 10, 10, 0));
}

TEST_F(StudioRecords, ThePeopleLimitIsCachedUntilTheArtOrTheGameChanges) {
    EXPECT_EQ(Set().GetHumanNumMax(), 3);
    AddArt({11});
    EXPECT_EQ(Set().GetHumanNumMax(), 3);
    Set().ClearBuildInfo();
    // The two positions of model 10 raise the limit from 3 to 5, but only now that the cached
    // value is gone.
    EXPECT_EQ(Set().GetHumanNumMax(), 5);
    EXPECT_EQ(Set().GetHumanNumDefaultMax(), 3);
    Set().NewGame();
    EXPECT_EQ(Set().GetHumanNumMax(), 3);
}

TEST_F(StudioRecords, ThePictureIsCentredOnTheSetOrOnItsFirstPerson) {
    EXPECT_EQ(Set().GetOffSet(76, 61), Point(2, -2));
    const HumanInfo nobody{{}};
    EXPECT_EQ(Set().GetOffSet2(40, 41, &nobody), Point(7, 1));
    const HumanInfo cast{{}, {HumanPart{0, 10, 150}}};
    EXPECT_EQ(Set().GetOffSet4(40, 40, &cast), Point(-14, -10));
}

}  // namespace
}  // namespace quendrast::test
