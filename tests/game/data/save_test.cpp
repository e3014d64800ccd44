/*
 * Checks how records are stored in a save and what loading and a new game do to them. The fixture
 * fills small tables, and GetSamples pairs a record from them with hand-written bytes and a check
 * on a value read from them. Several tests walk through these samples: they load them, write them
 * back, reset them or cut them short. The bytes refer to people and commands by id and hold lists
 * as long as those of the tables, so a change to the tables in the constructor can invalidate a
 * sample.
 */
#include "core/io/input_stream.h"
#include "game/data/record_test.h"

namespace quendrast::test {
namespace {

class RecordSaves : public RecordTest {
protected:
    RecordSaves() {
        // Command 3 is there for the set, whose stored art names it. Id 2 stays a gap inside the
        // table, which the last check of DamagedBytesFailTheLoad needs.
        Load(game_.scommandData_, COMMANDS, {u"id=0 type=0 steps=35,1|5,1", u"id=3"});
        Load(game_.jobData_, JOBS, {u"id=0 genres=0,0 themes=1", u"id=1 needs=2"});
        Load(game_.zimusyoData_, AGENCIES, {u"id=0 rewards=7,1|7,2"});
        // Loaded directly, without the NewGame that the Load helper would run on them. A test that
        // needs a person in a fresh state calls NewGame itself.
        game_.characters_.Load({PEOPLE.Line(u"id=0 type=0 job=0 levels=1 salary=300"),
                                PEOPLE.Line(u"id=1 type=1 talent=5,6 agency=0 flag=33")});
        Load(game_.areaData_, AREAS, {u"id=0 rivals=1,2"});
        Load(game_.genruData_, GENRES, {u"id=0"});
        Load(game_.themeData_, THEMES, {u"id=0 bonus=0,0"});
        Load(game_.youbouData_, LETTERS, {u"id=0"});
        Load(game_.rokehanData_, LOCATIONS, {u"id=0 thresholds=50,100"});
        Load(game_.skillData_, SKILLS, {u"id=0"});
        Load(game_.chipModels_, MODELS, {u"id=0"});
        Load(game_.setData_, SETS, {u"id=0 marks=0,1"});
        Load(game_.itemData_, ITEMS, {u"id=0"});
        Load(game_.zissekiData_, ACHIEVEMENTS, {u"id=0"});
    }

    // The stored form of a record in the middle of a game, and a value that the record must have read from it.
    struct Sample {
        // Goes into the failure message, since the samples share the same assertions.
        const char* name;
        Ptr<BaseData> record;
        Bytes bytes;
        // Holds only after the bytes were restored into the record, so it is a function to be
        // called then and not a value worked out in advance.
        std::function<bool()> wasUnderstood;
    };

    // Numbers are stored with the high byte first: the item ends in 0, 0, 1, 0, which is a stock
    // of 256, and the employee's 255, 246 is -10 in two signed bytes. Lists follow their count.
    // The set ends in two build lists, the first empty and the second with one entry of one
    // number, hence the 9 at [1][0][0].
    Array<Sample> GetSamples() {
        // The checks run after this function has returned, so they may refer only to g, which is
        // bound to the lasting game state, and not to an object local to this function.
        const AppData& g = game_;
        // clang-format off
        return {
            {"area", g.areaData_[0], {1, 0, 2, 0, 1}, [&] { return g.areaData_[0]->GetRivalNokori() == 1; }},
            {"genre", g.genruData_[0], {1, 1, 3, 9, 0, 200, 4, 0, 1, 0, 0},
             [&] { return g.genruData_[0]->level_ == 3 && g.genruData_[0]->exp_ == 200; }},
            {"theme", g.themeData_[0], {1, 0, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 100, 2, 0, 1},
             [&] { return g.themeData_[0]->level_ == 2 && g.themeData_[0]->count_ == 7; }},
            {"letter", g.youbouData_[0], {2, 0, 0, 0, 0, 100, 0, 0, 0, 3},
             [&] { return g.youbouData_[0]->count_ == 3; }},
            {"location", g.rokehanData_[0], {1, 0, 0, 0, 0, 60, 0, 0, 0, 2, 1, 0},
             [&] { return g.rokehanData_[0]->GetPercent() == 60; }},
            {"job", g.jobData_[0], {1, 0, 2, 1, 0, 1, 1}, [&] { return !g.jobData_[0]->findGenruBonus_[1]; }},
            {"skill", g.skillData_[0], {1, 2, 0, 0, 0, 1, 0, 0, 0, 0},
             [&] { return g.skillData_[0]->history_[0] == g.characters_[1]; }},
            {"agency", g.zimusyoData_[0], {1, 0, 0, 0, 1, 0, 0, 0, 4, 2, 1, 0},
             [&] { return g.zimusyoData_[0]->exp_ == 4; }},
            {"model", g.chipModels_[0], {1, 4, 2, 7, 0},
             [&] { return g.chipModels_[0]->CheckFindSetBonus(*g.setData_[0]); }},
            {"command", g.scommandData_[0], {1, 1, 2, 1, 0, 1, 0},
             [&] { return g.scommandData_[0]->visible_ && !g.scommandData_[0]->new_; }},
            {"set", g.setData_[0],
             {1, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 2, 0, 1, 1, 0, 0, 0, 3,
              0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9},
             [&] { return g.setData_[0]->overwriteBuildInfo_[1][0][0] == 9; }},
            {"item", g.itemData_[0], {1, 0, 0, 0, 1, 0}, [&] { return g.itemData_[0]->GetStock() == 256; }},
            {"achievement", g.zissekiData_[0], {3, 0, 0, 0, 1, 55},
             [&] { return g.zissekiData_[0]->clearDate_ == 311; }},
            {"special talent", g.characters_[1],
             {1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 9, 2, 0, 0, 0, 30, 0, 0, 0, 0, 1},
             [&] { return g.characters_[1]->GetNinki(false) == 35 && g.characters_[1]->tyuumoku_; }},
            {"employee", g.characters_[0],
             {2, 0, 0, 0, 1, 104, 1, 2, 2, 1,                                // state, mark, salary, job, levels
              5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0,                               // gains of level-ups
              5, 0, 10, 0, 0, 0, 20, 0, 19, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0,  // statuses and their trained part
              2, 1, 0, 1, 1,                                                 // open and new jobs
              5, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 3, 1,                       // bonuses, promise, greeting
              0, 6, 255, 246, 0, 1, 0, 50, 1, 0, 2, 0, 8, 1,                 // energy, seat, boost, aura
              0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'x'},
             [&] { return g.characters_[0]->GetStatus(1) == 136 && g.characters_[0]->energyDecimal_ == -10; }},
        };
        // clang-format on
    }
};

// Writing the same bytes back is not enough, because reading and writing could agree on the wrong
// field. The check on a known value in between rules that out.
TEST_F(RecordSaves, StoredFormsAreReadAndWrittenBackUnchanged) {
    for (const Sample& sample : GetSamples()) {
        Restore(*sample.record, sample.bytes);
        EXPECT_TRUE(sample.wasUnderstood()) << sample.name;
        EXPECT_EQ(Save(*sample.record), sample.bytes) << sample.name;
    }
}

TEST_F(RecordSaves, ANewGameForgetsEverythingThatWasSaved) {
    for (const Sample& sample : GetSamples()) {
        if (sample.record == game_.zissekiData_[0]) continue;  // below
        sample.record->NewGame();
        // The expected bytes come from a first NewGame and not from a constant, so the test holds
        // whatever starting values the tables give.
        const Bytes fresh = Save(*sample.record);
        Restore(*sample.record, sample.bytes);
        sample.record->NewGame();
        EXPECT_EQ(Save(*sample.record), fresh) << sample.name;
    }
}

// An achievement starts over, but keeps the date on which it was last cleared until it is cleared again.
TEST_F(RecordSaves, ANewGameRestartsAnAchievementButKeepsItsClearDate) {
    ZissekiData& achievement = *game_.zissekiData_[0];
    // The last four bytes are the date, 256 + 55 = 311. The new game sets the leading 3 to 0 and
    // leaves them alone.
    Restore(achievement, {3, 0, 0, 0, 1, 55});
    achievement.NewGame();
    EXPECT_EQ(Save(achievement), (Bytes{0, 0, 0, 0, 1, 55}));
}

TEST_F(RecordSaves, CarryOverChoicesSurviveTheNewGameThatTheyAreFor) {
    HikitsugiData& option = *Load(game_.hikitsugiData_, CARRY_OVERS, {u"id=0"})[0];
    // The choice is made before the new game that it applies to, so a NewGame that reset it would
    // throw it away just before use.
    option.term_ = 3;
    option.NewGame();
    EXPECT_EQ(option.term_, 3);
}

TEST_F(RecordSaves, LoadingAStartingTalentDoesNotMarkTheirButtonNewAgain) {
    Character& talent = *game_.characters_[1];
    talent.NewGame();
    // Starting a new game with this talent marks command 0 as new. The exchange checks that and
    // clears the mark at once, so that a mark found after loading can only come from Deserialize.
    EXPECT_TRUE(std::exchange(game_.scommandData_[0]->new_, false));

    ByteArrayInputStream stream(Save(talent));
    talent.Deserialize(stream);
    EXPECT_FALSE(game_.scommandData_[0]->new_);
}

TEST_F(RecordSaves, ListsFromOtherVersionsOfTheTablesAreCutOrPadded) {
    // The job has two genres and one theme. The three stored genre flags 1, 0, 1 are cut to the
    // first two, and the empty theme list is padded with false.
    Restore(*game_.jobData_[0], {1, 0, 3, 1, 0, 1, 0});
    EXPECT_EQ(game_.jobData_[0]->findGenruBonus_, (Array<bool>{true, false}));
    EXPECT_EQ(game_.jobData_[0]->findThemeBonus_, Array<bool>{false});

    Character& person = *game_.characters_[0];
    person.NewGame();
    person.jobLevels_ = {1, 4, 5};
    person.jobBonus_ = {1, 2, 3, 4, 5, 6};
    person.jobFind_ = person.jobNew_ = {true, true, true};
    // Stored behind the lists that are too long. It comes back as 9 only if loading also consumes
    // the surplus entries instead of leaving them in the stream.
    person.promising_ = 9;
    Restore(person, Save(person));
    EXPECT_EQ(person.jobLevels_, (Array<int>{1, 4}));
    EXPECT_EQ(person.jobBonus_, (Array<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(person.promising_, 9);

    // A stored level of 9 comes back as LEVEL_MAX.
    Restore(*game_.chipModels_[0], {1, 9, 255});
    EXPECT_EQ(game_.chipModels_[0]->level_, ChipModel::LEVEL_MAX);
}

TEST_F(RecordSaves, AListTooLongForItsCountFailsTheSave) {
    SkillData& skill = *game_.skillData_[0];
    // The count of this list is one signed byte, so 127 entries are the most it can state. One
    // more must fail the save, as a wrapped count would make the stored list unreadable.
    skill.history_ = Vector<Ptr<Character>>(Array<Ptr<Character>>(127, game_.characters_[0]));
    Restore(skill, Save(skill));
    EXPECT_EQ(skill.history_.Size(), 127);

    skill.history_.AddElement(game_.characters_[0]);
    EXPECT_THROW(Save(skill), OverflowException);
}

TEST_F(RecordSaves, DamagedBytesFailTheLoad) {
    for (const Sample& sample : GetSamples()) {
        // Without its last byte a record runs out of input, whatever field comes last.
        EXPECT_THROW(Restore(*sample.record, sample.bytes.Slice(0, sample.bytes.Size() - 1)), IOException)
            << sample.name;
    }
    // The four bytes 127, 255, 255, 255 are a list length of 2147483647, which has to be refused
    // before anything of that size is set up.
    EXPECT_THROW(Restore(*game_.rokehanData_[0], {1, 0, 0, 0, 0, 0, 127, 255, 255, 255}), IllegalFileException);
    // One history entry naming person 2, while the table ends at person 1.
    EXPECT_THROW(Restore(*game_.skillData_[0], {1, 1, 0, 0, 0, 2}), IndexOutOfRangeException);

    // One piece of art naming command 2. That id lies inside the table, which reaches to 3, but
    // has no record, so it fails as a null and not as an index out of range.
    const Bytes artWithoutACommand{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0};
    EXPECT_THROW(Restore(*game_.setData_[0], artWithoutACommand), NullReferenceException);
}

}  // namespace
}  // namespace quendrast::test
