/*
 * Checks that a game survives saving, loading, restarting and carrying over, by comparing stored
 * bytes and the state that a load restores. Play fills the save with varied content, Stored reads
 * a record back raw, and Tamper writes a changed copy of original_ to the first slot for
 * LoadGame(0) to read. original_ therefore has to be taken after a SaveGame and before the first
 * Tamper. Tests start or load several games on the same game_ object, so anything left over from
 * the previous one shows up as a difference.
 */
#include <sstream>

#include "core/config.h"
#include "game/sim/maps/map.h"
#include "game/state/small_game.h"
#include "game/state/text_history.h"
#include "storage/record_store.h"

namespace quendrast {
namespace {

using testing::ElementsAre;

class Saves : public SmallGameTest {
protected:
    static Bytes Stored(int record = RSSYS_SAVE1) { return RecordStore::ReadRecord(RS_SYSTEM, record); }

    // Leaves something in every section of the save.
    void Play() {
        game_.AddMoney(700, REPORT_PRIZE);
        game_.ExecEvent(3);
        // The delay stands first so that the line after it is still waiting when the game is
        // saved.
        game_.ExecuteScript(Lines({{SCR_DELAY, 5, 9}, {SCR_MONEY, 1}}), true, u"text", {4, 5});
        game_.genruData_[1]->Find();
        game_.fan_[3] = 40;
        game_.logGenru_[0] = 1;
        game_.lastTalent_ = {STAR};
        game_.boomTheme_ = {1};
        game_.popupScriptBuffer_.Add({{SCR_DATA, 1}, POPUP_CHARA, u"notice", STAR, 3});
        game_.history_.Add(MakeRef<TextHistory>(TextHistory::TYPE_CHARA, u"line", 0, game_.characters_[STAR], -30, -1));
        game_.history_.Add(MakeRef<TextHistory>(*game_.yuudouData_[2], 0));
        game_.effect_.Add({EFF_POINT, 0, 0, 5, 6, 1});
        game_.effectOnScr_.Add({EFF_COMBO, 0, 0, 5, 6, 1, 2});
        game_.fukidashiHideFrame_[FUKIDASHI_TANOSHIMI] = 12;
        for (int i = 0; i < 2; i++) game_.bangumiList_.Add(MakeRef<Bangumi>()->Init());
        // The timetable points at the second programme, not the first, so that a load which mixes
        // up the references is noticed.
        game_.bangumiHyou_[2] = game_.bangumiList_[1];
        EnterStudio();
        game_.BuildExec(SOFA, 5, 5, DIR_DOWN, BUILD_EFFECT_NONE, -1, nullptr);
        game_.ExecuteScriptStudio(Lines({{SCR_S_DELAY, 2}, {SCR_DATA, 1}}), true, {}, {}, 0, game_.scommandData_[1]);
    }

    // Starts from original_ on each call, so changes do not add up, and writes the record
    // directly, past the checks made by SaveGame.
    void Tamper(const std::function<void(Property&)>& change) {
        Property save;
        save.Load(original_);
        change(save);
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, save.ToByteArray());
    }

    void Buy(int option, int amount = 1) { game_.hikitsugiData_[option]->term_ = amount; }

    void StartWithCarryOver() {
        // The flag is static and has to be set before NewGame, which applies the carry-over.
        AppData::HIKITSUGI = true;
        game_.NewGame(1, u"Heir TV");
    }

    Bytes original_;
};

TEST_F(Saves, ANewGameStartsInAprilWithTwoStaff) {
    // Year 1, month 4, week 2. That week begins at 12:00, so the hour of 13 below means that it is
    // already under way.
    EXPECT_THAT(game_.save_->ints.Slice(SAVEI_YEAR, 3), ElementsAre(1, 4, 2));
    EXPECT_EQ(game_.GetHour(), 13);
    EXPECT_EQ(game_.GetMoney(), 5000);
    EXPECT_EQ(game_.GetPoint(), 10);
    EXPECT_THAT(Character::GetStaffList(), ElementsAre(game_.characters_[PLANNER], game_.characters_[CAMERAMAN]));
    EXPECT_FALSE(game_.characters_[PLANNER]->greeting_);
    EXPECT_FALSE(game_.areaData_[0]->new_);
    EXPECT_TRUE(game_.scommandData_[0]->IsFound());
    EXPECT_FALSE(game_.scommandData_[1]->IsFound());
    EXPECT_EQ(game_.sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME], u"Owl TV");
}

TEST_F(Saves, ASecondGameStartsLikeTheFirst) {
    game_.SaveGame();
    const Bytes first = Stored();
    Play();
    // The extra map and the temporary programme are set on top of Play and checked separately at
    // the end, because equal bytes would not reveal them.
    game_.LoadMapD(MapData::ID_FENRO);
    game_.bangumiTmp_ = game_.bangumi_;

    // Slot and name must match the first game, or the stored bytes would differ for that reason
    // alone.
    game_.NewGame(0, u"Owl TV");
    game_.SaveGame();
    EXPECT_EQ(Stored(), first);
    EXPECT_FALSE(game_.mapD_);
    EXPECT_FALSE(game_.bangumiTmp_);
}

TEST_F(Saves, ALoadedGameSavesTheSameBytesAgain) {
    Play();
    game_.SaveGame(true);
    // Replaces the state in memory, so that what is checked below must come from the record.
    game_.NewGame(1, u"Another");

    game_.LoadGame(0, true);
    EXPECT_EQ(game_.GetMoney(), 5700);
    // This compares references: the timetable must hold the very programme in the list, not an
    // equal copy. The same goes for the hint in the history.
    EXPECT_EQ(game_.bangumiHyou_[2], game_.bangumiList_[1]);
    EXPECT_EQ(game_.history_[1]->yuudou_, game_.yuudouData_[2]);
    game_.SaveGame();
    // The automatic save was the source and the ordinary record was written after loading it, so
    // equality means that nothing was lost or altered on the way.
    EXPECT_EQ(Stored(RSSYS_SAVE1), Stored(RSSYS_AUTO1));
}

// A hint's words come from its record, which the language of the game that loads it decides.
TEST_F(Saves, AHintIsShownInTheLanguageOfTheGameThatLoadsIt) {
    game_.history_.Add(MakeRef<TextHistory>(*game_.yuudouData_[2], 0));
    game_.SaveGame();
    // Changed after saving, so the new words can only come from looking up the record during the
    // load.
    game_.yuudouData_[2]->explain_ = u"in another language";

    game_.LoadGame(0);
    EXPECT_EQ(game_.history_.LastElement()->text_, u"in another language");
}

TEST_F(Saves, TheSystemSaveSummarisesEachRecord) {
    game_.NewGame(1, u"Second");
    Saved(SAVEI_YEAR) = 3;
    Saved(SAVEI_MONTH) = 11;
    game_.SaveGame(true);

    // Clears the summary in memory, so that the values below must have been read from storage.
    game_.InitSystemSaveData();
    ASSERT_TRUE(game_.LoadSystem());
    // -1 marks a record without a save. The date packs year, month and week: 3 * 10,000 + 11 * 100
    // + 2 = 31102.
    EXPECT_THAT(game_.sysSave_->ints.Slice(SYSSAVEI_SAVE1_DATE, 5), ElementsAre(-1, -1, -1, 31102, 1));
    EXPECT_EQ(game_.sysSave_->strs[SYSSAVES_AUTO2_NAME], u"Second");
    EXPECT_EQ(game_.sysSave_->strs[SYSSAVES_AUTO2_MONEY], u"5000");
    EXPECT_FALSE(Stored(RSSYS_AUTO2).IsEmpty());
}

TEST_F(Saves, AGameThatCouldNotBeLoadedAgainLeavesTheLastSaveAlone) {
    game_.SaveGame();
    const Bytes before = Stored();
    // A line of 128 values is one too long to be loaded again. The error has to come before the
    // record is written, which the unchanged bytes confirm.
    game_.popupScriptBuffer_.Add({ScriptLine(128), POPUP_ASSIST, u"", -1, 0});
    EXPECT_ANY_THROW(game_.SaveGame());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(game_.saveLine_, 5);
}

TEST_F(Saves, OlderSavesLoadAndDamagedOnesAreRefused) {
    Play();
    game_.SaveGame();
    original_ = Stored();

    // These sections may be empty, as in a save that lacks them, and the load must go through
    // without them.
    for (const int section : {SAVEB_STRTBLE, SAVEB_RECORD, SAVEB_MAP_S, SAVEB_BOOM_THEME, SAVEB_GENRU}) {
        Tamper([&](Property& save) { save.bins[section].Clear(); });
        EXPECT_NO_THROW(game_.LoadGame(0)) << "section " << section;
    }
    // Cuts the integers off from SAVEI_RANK on. The load has to supply the missing ones, such as
    // 100 for the best trend rank.
    Tamper([](Property& save) { save.ints.Resize(SAVEI_RANK); });
    game_.LoadGame(0);
    EXPECT_EQ(Saved(SAVEI_BEST_TREND_RANK), 100);

    for (const int section : {SAVEB_DELAY_EVENTS, SAVEB_POPUP_BUFFER, SAVEB_MAP, SAVEB_BANGUMIS, SAVEB_BANGUMI_HYOU,
                              SAVEB_EFFECT, SAVEB_HISTORY, SAVEB_FUKIDASHI, SAVEB_LAST_TALENT}) {
        Tamper([&](Property& save) { save.bins[section].Clear(); });
        EXPECT_ANY_THROW(game_.LoadGame(0)) << "empty section " << section;
        // Fill keeps the section's length, so this tests wrong contents, where the case above
        // tests missing ones.
        Tamper([&](Property& save) { save.bins[section].Fill(0x7F); });
        EXPECT_ANY_THROW(game_.LoadGame(0)) << "garbled section " << section;
    }
    // The same section was accepted when empty, but contents that do not fit are still refused.
    Tamper([](Property& save) { save.bins[SAVEB_GENRU][1]++; });
    EXPECT_ANY_THROW(game_.LoadGame(0));
    // Slot 1 has not been saved in this test, and -1 is no slot; both must throw instead of
    // starting from blank data.
    EXPECT_ANY_THROW(game_.LoadGame(1));
    EXPECT_ANY_THROW(game_.LoadGame(-1));
}

// The load's log counts the tables by their place in the list of tables, also one that was saved empty.
TEST_F(Saves, TheLoadLogCountsEachTableByItsPlaceInTheList) {
    game_.SaveGame();
    original_ = Stored();
    Tamper([](Property& save) { save.bins[SAVEB_GENRU].Clear(); });
    const bool printed = Config::PRINT;
    // Config::PRINT is static, so it is put back even if the load throws, or later tests would run
    // with logging on.
    const ScopeExit restore([&] { Config::PRINT = printed; });
    Config::PRINT = true;
    testing::internal::CaptureStderr();
    game_.LoadGame(0);
    std::istringstream log(testing::internal::GetCapturedStderr());

    const std::string heading = ToUtf8(u"#### データリストのデシリアライズ ");
    std::vector<std::string> counted;
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(heading)) counted.push_back(line.substr(heading.size()));
    }
    std::vector<std::string> places;
    const Array<AppData::DataSection> tables = game_.GetDataList();
    for (int place = 0; place < tables.Size(); place++) {
        // A table with section -1 is not saved and gets no log line, but it keeps its place:
        // sections 4, -1, 7 would be logged as 0 and 2.
        if (tables[place].section != -1) places.push_back(std::to_string(place));
    }
    EXPECT_EQ(counted, places);
}

TEST_F(Saves, MoneyAndPointsCarryOverEvenWithoutAFinishedGame) {
    Buy(HikitsugiData::ID_0, 300);
    Buy(HikitsugiData::ID_1, 7);
    StartWithCarryOver();
    // 5000 + 300, and below 10 + 7 points. MakeHikitsugi was not called, so these two options do
    // not depend on a finished game.
    EXPECT_EQ(game_.GetMoney(), 5300);
    EXPECT_EQ(game_.GetPoint(), 17);
    EXPECT_FALSE(game_.CheckAlreadyEvent(EventData::ID_KOYOU_UNAGASHJITA));

    // The test resets neither the flag nor the amounts bought, so this start shows that a
    // carry-over applies to one new game.
    game_.NewGame(0, u"Plain");
    EXPECT_EQ(game_.GetMoney(), 5000);
}

TEST_F(Saves, OnlyTheChosenPartsOfAFinishedGameCarryOver) {
    Character& planner = *game_.characters_[PLANNER];
    planner.status_[1] = 60;
    planner.trainingStatus_[1] = 9;
    game_.genruData_[0]->Find();
    game_.genruData_[0]->level_ = 4;
    game_.fan_[0] = 500;
    game_.rokehanData_[0]->Find();
    game_.rokehanData_[0]->value_ = 60;
    game_.youbouData_[0]->state_ = YoubouData::STATE_CLEAR;
    game_.zimusyoData_[0]->level_ = 1;
    Saved(SAVEI_LAST_AREA) = 1;
    Saved(SAVEI_FLOORLEVEL) = 2;
    Saved(SAVEI_KYOUIKU_LEVEL) = 2;
    // Records the finished game as it stands, so the values above must be set before it and the
    // purchases are made afterwards.
    game_.MakeHikitsugi();

    Buy(HikitsugiData::ID_7, 50);
    for (const int option : {2, 13, 14, 16, 17}) Buy(option);
    game_.hikitsugiData_[2]->finishEventIds_ = {5};
    StartWithCarryOver();

    EXPECT_EQ(planner.status_[1], 40);
    // With 50 bought, 9 comes back as 4, half of it rounded down. The status above goes from 60 to
    // 40, so it is not simply halved.
    EXPECT_EQ(planner.trainingStatus_[1], 4);
    EXPECT_EQ(planner.promising_, 15);
    EXPECT_EQ(game_.genruData_[0]->level_, 4);
    // The 500 fans were part of the finished game, but no option bought here brings them along.
    EXPECT_EQ(game_.fan_[0], 0);
    // Of the rewards only the discoveries are had again, and a location's items not even that.
    EXPECT_TRUE(game_.genruData_[1]->IsFound());
    EXPECT_TRUE(game_.themeData_[1]->IsFound());
    EXPECT_EQ(game_.itemData_[0]->stock_, 0);
    EXPECT_EQ(game_.itemData_[1]->stock_, 2);
    EXPECT_EQ(game_.GetMoney(), 5000);

    // Follows from the floor level of 2 in the finished game; a new game without carry-over does
    // not start from it.
    EXPECT_EQ(game_.map_->data_, game_.mapData_[2]);
    EXPECT_TRUE(game_.areaData_[0]->IsAllWin());
    EXPECT_TRUE(game_.trainingData_[0]->IsFound());
    for (const int event : {5, 16, 33}) EXPECT_TRUE(game_.CheckAlreadyEvent(event)) << event;
}

}  // namespace
}  // namespace quendrast
