/*
 * Plays a short game, saves it, then hands the game spoiled copies of that save, which it must
 * load or refuse with an exception. The sound save stays in one box and the spoiled ones go to the
 * auto-save box of the same slot, so a test can return to the sound one between cases. Random
 * damage cuts or flips bytes. Aimed damage patches the stored map at offsets found by walking it,
 * or spoils the live game and lets the game write that out itself. The last two tests turn to the
 * system record and to an auto-save that runs out of room.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "game/screens/studio/game_form.h"
#include "game/screens/title/title_form.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/played_game_test.h"
#include "storage/record_store.h"
#include "support/full_disk.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

// Both boxes belong to slot 0 and differ only in the auto-save flag. Tests write damage to
// AUTO_SAVED and keep SAVED as the master copy, so a test that overwrites SAVED must put the same
// bytes back.
constexpr SaveBox SAVED{0, false};
constexpr SaveBox AUTO_SAVED{0, true};

// Gives the raw stored bytes, without loading them into the game, so saves can be compared byte
// for byte.
Bytes ReadSave(SaveBox box) { return RecordStore::ReadRecord(RS_SYSTEM, box.GetRecord()); }

// Room for the system record, but not for a save, whose every write breaks off part of the way through.
constexpr rlim_t ROOM_BYTES = 4096;

class SaveSafetyTest : public PlayedGameTest {
protected:
    // The tests need what this play leaves behind: people on the map, a programme with a ratings
    // chart, and an auto-save besides the one made here by hand.
    void SetUp() override {
        Play("new-game\nautoplay 2 4\nplay-until office");
        Game().SaveGame();
    }

    // Cuts the save short, or overwrites a few of its bytes.
    Bytes Damage(Bytes save) {
        // About one save in ten is cut, possibly down to nothing. The rest keep their length, so
        // that damage also reaches the checks on values and not just those on length.
        if (test_.Random(10) == 0) {
            save.Resize(test_.Random(save.Size()));
            return save;
        }
        // One to four bytes change. The mask runs from 1 to 255 and is never 0, so each round
        // really alters the byte it hits.
        for (int left = 1 + test_.Random(4); left > 0; --left) {
            const int place = test_.Random(save.Size());
            save[place] ^= 1 + test_.Random(255);
        }
        return save;
    }
};

// Where a stored map keeps the model ids of its first cell, of the first ground under a cell and of its first building.
struct ModelIdPlaces {
    // Offsets into the map's bytes, not model ids. -1 means that the map holds no such thing.
    int cell = -1;
    int ground = -1;
    int building = -1;
};

// The high byte comes first and the result is signed: 1, 2 reads as 258, and 255, 255 as -1.
int ReadShortAt(const Bytes& bytes, int at) { return static_cast<std::int16_t>(bytes[at] << 8 | bytes[at + 1]); }

// Keeps the low 16 bits, high byte first, to match ReadShortAt: 258 is stored as 1, 2.
void WriteShortAt(Bytes& bytes, int at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

// A map record: its id, frame, width and height, a sized presence bitmap, the present cells, then the buildings.
ModelIdPlaces FindModelIds(const Bytes& map) {
    // Width and height take one byte each, at 5 and 6. The bitmap's own four-byte size follows at
    // 7 and is skipped, so the bitmap starts at 11.
    constexpr int GRID_AT = 5;
    constexpr int CELL_BYTES = 8;    // model, frame, building, parent column and row, ground count
    constexpr int GROUND_BYTES = 8;  // model, frame, parent column and row
    const int width = map[GRID_AT];
    const int height = map[GRID_AT + 1];
    const int bitmapAt = GRID_AT + 2 + 4;
    // One bit a cell, rounded up to whole bytes: a map of 10 by 10 needs 13, so its cells start at
    // 24. The walk expects at least one present cell, as the first is taken to stand right here.
    int at = bitmapAt + (width * height + 7) / 8;
    ModelIdPlaces places;
    places.cell = at;
    for (int bit = 0; bit < width * height; bit++) {
        // Absent cells take no bytes after the bitmap, so the offset must not move for them. Bits
        // count from the lowest of each byte: cell 9 is the second bit of the second byte.
        if (!(map[bitmapAt + bit / 8] & 1 << bit % 8)) continue;
        // The ground count is the last byte of a cell, and it sets how far the next cell lies: one
        // with two grounds takes 8 + 2 * 8 = 24 bytes.
        const int grounds = map[at + CELL_BYTES - 1];
        if (grounds > 0 && places.ground == -1) places.ground = at + CELL_BYTES;
        at += CELL_BYTES + grounds * GROUND_BYTES;
    }
    // The walk ends on the number of buildings, a short. The first building opens with its model
    // id, two bytes further on.
    if (ReadShortAt(map, at) > 0) places.building = at + 2;
    return places;
}

// A variable that is set but holds no number makes std::stoi throw, which fails the test instead
// of quietly falling back to the usual count.
int CountAsked(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoi(asked) : usual;
}

// SAVE_MUTATIONS=5000 tries more of them.
int CountOfAttempts() { return CountAsked("SAVE_MUTATIONS", 300); }

TEST_F(SaveSafetyTest, ADamagedSaveLoadsOrIsRefusedAndHarmsNoOther) {
    const int attempts = CountOfAttempts();
    const Bytes sound = ReadSave(SAVED);
    std::vector<Bytes> others;
    for (const SaveBox box : SAVE_BOXES) {
        // The box that takes the damage gets an empty entry, so that others keeps the same indices
        // as SAVE_BOXES for the comparison below.
        others.push_back(box.GetRecord() == AUTO_SAVED.GetRecord() ? Bytes{} : ReadSave(box));
    }
    const std::int64_t money = Game().GetMoney();
    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    test_.RunUntil("the title", [] { return IsSettledOn("title"); });

    int refused = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        RecordStore::WriteRecord(RS_SYSTEM, AUTO_SAVED.GetRecord(), Damage(sound));
        try {
            Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave);
        } catch (const std::exception&) {
            ++refused;
        }
    }
    std::cout << attempts << " damaged saves, " << refused << " refused, the others loaded\n";
    // Both outcomes must turn up, or the damage would be testing only one of them. This takes at
    // least two attempts, so SAVE_MUTATIONS=1 cannot pass.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, attempts);
    for (int box = 0; box < SAVE_BOXES.Size(); box++) {
        if (SAVE_BOXES[box].GetRecord() != AUTO_SAVED.GetRecord()) {
            EXPECT_TRUE(ReadSave(SAVE_BOXES[box]) == others[box]);
        }
    }

    // After all those loads the game that is continued must have the money noted before them, and
    // must still be playable.
    player_.ContinueGame();
    EXPECT_EQ(Game().GetMoney(), money);
    player_.PlayTo(2, 8);
}

TEST_F(SaveSafetyTest, ASaveWhoseMapNamesAModelThatDoesNotExistIsRefused) {
    AppData& game = Game();
    // Finds the first empty entry among the models, an id inside the table's range that a check of
    // the range alone would let through.
    int missing = 0;
    while (game.chipModels_[missing]) ++missing;
    const Bytes sound = ReadSave(SAVED);
    Property save;
    save.Load(sound);
    const ModelIdPlaces places = FindModelIds(save.bins[SAVEB_MAP]);
    ASSERT_NE(places.ground, -1);
    ASSERT_NE(places.building, -1);
    // Confirms that the walk landed on a real model id, so that the writes below hit the intended
    // field.
    ASSERT_TRUE(game.chipModels_[ReadShortAt(save.bins[SAVEB_MAP], places.building)]);

    for (const int place : {places.cell, places.ground, places.building}) {
        // The second id is the first one past the table's end. With three places this makes six
        // saves, each rebuilt from the sound bytes so that it holds a single wrong id.
        for (const int model : {missing, game.chipModels_.Size()}) {
            Property damaged;
            damaged.Load(sound);
            WriteShortAt(damaged.bins[SAVEB_MAP], place, model);
            RecordStore::WriteRecord(RS_SYSTEM, AUTO_SAVED.GetRecord(), damaged.ToByteArray());
            EXPECT_ANY_THROW(game.LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave))
                << "model " << model << " at " << place;
        }
    }

    // Loading the sound save and saving again must give identical bytes, which shows that the
    // refused loads left nothing behind that reaches a save.
    game.LoadGame(SAVED.slot, SAVED.autoSave);
    game.SaveGame();
    EXPECT_TRUE(ReadSave(SAVED) == sound);
}

// Each of these once loaded, and failed when the person was drawn or went on with what they were doing.
TEST_F(SaveSafetyTest, ASaveWithAPersonWhoCannotBeDrawnOrGoOnIsRefused) {
    // Each entry spoils one person in the running game. The game then writes the save itself, so
    // the record is well formed and only the value is wrong.
    const std::pair<const char*, std::function<void(Human&)>> spoilings[] = {
        {"nobody known", [](Human& person) { person.characterIndex_ = Game().characters_.Size(); }},
        {"facing nowhere", [](Human& person) { person.dir_ = 9; }},
        {"head turned nowhere", [](Human& person) { person.headDir_ = -8'650'753; }},
        {"in no known costume", [](Human& person) { person.overwriteBodyImgId_ = -64'257; }},
        {"resting in no known way", [](Human& person) { person.AddCommandRest(318'767'104); }},
        {"turning to nowhere", [](Human& person) { person.AddCommandRotate(-2); }},
    };
    for (const auto& [what, spoil] : spoilings) {
        // A fresh load clears away the previous spoiling, so each refusal answers to one cause.
        Game().LoadGame(SAVED.slot, SAVED.autoSave);
        spoil(*Game().map_->allHumans_[0]);
        Game().SaveGame(AUTO_SAVED.autoSave);
        EXPECT_ANY_THROW(Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave)) << what;
    }
    // The same round trip without a spoiling must load; otherwise the throws above could come from
    // the trip itself.
    Game().LoadGame(SAVED.slot, SAVED.autoSave);
    Game().SaveGame(AUTO_SAVED.autoSave);
    EXPECT_NO_THROW(Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave));
}

// A programme and the points of its ratings chart name records by id; each of these once failed as it was drawn.
TEST_F(SaveSafetyTest, ASaveWithAProgrammeOfRecordsThatDoNotExistIsRefused) {
    const std::pair<const char*, std::function<void(Bangumi&)>> spoilings[] = {
        {"area", [](Bangumi& programme) { programme.area_ = 4'849'664; }},
        {"genre", [](Bangumi& programme) { programme.genru_ = Game().genruData_.Size(); }},
        {"theme", [](Bangumi& programme) { programme.theme_ = -41; }},
        {"set", [](Bangumi& programme) { programme.setId_ = Game().setData_.Size(); }},
        {"location", [](Bangumi& programme) { programme.rokehanId_ = -2; }},
        {"viewer request", [](Bangumi& programme) { programme.youbouId_ = Game().youbouData_.Size(); }},
        {"guest on the chart", [](Bangumi& programme) { programme.chartScenario_[0].charaId_ = -41; }},
        {"skill on the chart",
         [](Bangumi& programme) { programme.chartScenario_[0] = ChartScenario(ChartScenario::TYPE_SKILL); }},
    };
    // The spoilings write to the first programme and the first point of its chart, so both must
    // exist before any of them runs.
    ASSERT_FALSE(Game().bangumiList_.IsEmpty());
    ASSERT_FALSE(Game().bangumiList_[0]->chartScenario_.IsEmpty());
    for (const auto& [what, spoil] : spoilings) {
        Game().LoadGame(SAVED.slot, SAVED.autoSave);
        spoil(*Game().bangumiList_[0]);
        Game().SaveGame(AUTO_SAVED.autoSave);
        EXPECT_ANY_THROW(Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave)) << what;
    }
}

// Slots of the save, people's chairs and waiting scripts name records and pieces by number; each of these once failed
// as the game went on.
TEST_F(SaveSafetyTest, ASaveThatNamesARecordThatDoesNotExistIsRefused) {
    const std::pair<const char*, std::function<void(AppData&)>> spoilings[] = {
        {"recruitment", [](AppData& game) { game.save_->ints[SAVEI_RECRUIT_ID] = -106; }},
        {"last genre", [](AppData& game) { game.save_->ints[SAVEI_LAST_GENRU] = game.genruData_.Size(); }},
        {"last theme", [](AppData& game) { game.save_->ints[SAVEI_LAST_THEME] = -2; }},
        {"speaker", [](AppData& game) { game.save_->ints[SAVEI_TALK_CHARA] = game.characters_.Size(); }},
        {"chair", [](AppData& game) { Character::GetStaffList()[0]->seatId_ = game.map_->seats_.Size(); }},
        {"week, and so the time slot of the regular programme",
         [](AppData& game) { game.save_->ints[SAVEI_WEEK] = 29; }},
        {"agency's friendship", [](AppData& game) { (*game.zimusyoData_.begin()).level_ = -1'862'270'975; }},
        {"speaker of a waiting script",
         [](AppData& game) {
             // The script is queued while the speaker is wrong, and the slot is set back to -1
             // before the save. The refusal then has to come from the waiting script, not from the
             // slot, which the "speaker" entry covers.
             game.save_->ints[SAVEI_TALK_CHARA] = 1'174'405'119;
             game.ExecuteScript(MakeRef<Script>(Script{{SCR_DELAY, 5}, {SCR_MONEY, 1}}), true);
             game.save_->ints[SAVEI_TALK_CHARA] = -1;
         }},
    };
    for (const auto& [what, spoil] : spoilings) {
        Game().LoadGame(SAVED.slot, SAVED.autoSave);
        spoil(Game());
        Game().SaveGame(AUTO_SAVED.autoSave);
        EXPECT_ANY_THROW(Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave)) << what;
    }
}

// A damaged save that loads plays on with no fault. SAVE_MUTATIONS_PLAYED=200 plays more of them.
TEST_F(SaveSafetyTest, ALoadedDamagedSavePlaysOnWithNoFault) {
    const int wanted = CountAsked("SAVE_MUTATIONS_PLAYED", 12);
    constexpr int FRAMES = 300;
    const Bytes sound = ReadSave(SAVED);
    FormManager& forms = FormManager::GetInstance();
    std::vector<std::string> faults;
    int played = 0;
    int refused = 0;
    // Only saves that load count towards the number wanted: 12 played and 30 refused make 42
    // attempts. The attempt number in a fault's text therefore counts the refused ones too.
    for (int attempt = 0; played < wanted; ++attempt) {
        forms.ChangeCurrentForm(Game().frmTitle_);
        test_.RunUntil("the title", [] { return IsSettledOn("title"); });
        RecordStore::WriteRecord(RS_SYSTEM, AUTO_SAVED.GetRecord(), Damage(sound));
        try {
            Game().LoadGame(AUTO_SAVED.slot, AUTO_SAVED.autoSave);
        } catch (const std::exception&) {
            Game().save_ = nullptr;  // as the title leaves it
            ++refused;
            continue;
        }
        ++played;
        // The form is made anew once the save has loaded, so it starts from the loaded game and
        // not from the one played before.
        Game().frmGame_ = MakeRef<GameForm>();
        forms.ChangeCurrentForm(Game().frmGame_);
        const int start = test_.GetHost().GetEngine().GetFrameCount();
        player_.PlayUntil("a few hundred frames",
                          [&] { return test_.GetHost().GetEngine().GetFrameCount() - start >= FRAMES; });
        // Faults are gathered after each game, to name the attempt they came from, and judged only
        // at the end, so one bad save does not hide the others.
        for (const std::string& fault : Faults::Take()) {
            faults.push_back("attempt " + std::to_string(attempt) + ": " + fault);
        }
    }
    std::cout << played << " damaged saves played, " << refused << " refused, " << faults.size() << " faults\n";
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The settings, summaries and scores of a damaged system record are shown on the title; no game is touched.
TEST_F(SaveSafetyTest, ADamagedSystemRecordLoadsOrIsRefusedAndTheTitleShowsIt) {
    const int attempts = CountOfAttempts();
    const Bytes sound = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
    const Bytes game = ReadSave(SAVED);
    int refused = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, Damage(sound));
        try {
            Game().LoadSystem();
        } catch (const std::exception&) {
            ++refused;
            // A refused record is not shown; the next attempt writes a new one over it.
            continue;
        }
        FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
        test_.RunUntil("the title", [] { return IsSettledOn("title"); });
        const TitleForm& title = *Game().frmTitle_;
        // The list of saved games is where the summaries appear, so the title is played on to it
        // and given ten more frames to draw.
        player_.PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
        test_.RunFrames(10);
    }
    std::cout << attempts << " damaged system records, " << refused << " refused, the others shown\n";
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, attempts);
    EXPECT_TRUE(ReadSave(SAVED) == game);
}

TEST_F(SaveSafetyTest, AnAutoSaveOnAFullDiskTellsThePlayerAndKeepsTheEarlierOne) {
    const Bytes earlier = ReadSave(AUTO_SAVED);
    const int earlierDate = AUTO_SAVED.GetDate();
    // Without an earlier auto-save the comparison below would prove nothing.
    ASSERT_FALSE(earlier.IsEmpty());
    {
        // The limit lasts as long as this object, so the block must close before the part that
        // saves with room again.
        const morvo::test::FullDisk full(ROOM_BYTES);
        player_.PlayUntil("the warning", [&] { return test_.ShowsText("Could not auto-save"); });
    }
    EXPECT_TRUE(ReadSave(AUTO_SAVED) == earlier);
    // The date must stand still as well, or the box would announce a newer save than the one it
    // holds.
    EXPECT_EQ(AUTO_SAVED.GetDate(), earlierDate);

    // The automatic player does not play on unsaved past the warning, but stops there and says why. Answered, the
    // game saves again with room.
    const auto nextAutoSave = [&] { return AUTO_SAVED.GetDate() > earlierDate; };
    // The warning is still open here, so the player must throw at once with the game's own words.
    EXPECT_THAT([&] { player_.PlayUntil("the next auto-save", nextAutoSave); },
                testing::ThrowsMessage<Failure>(testing::StrEq(
                    "a save failed: the game says \"Could not auto-save: the file size limit was reached.\"")));
    // Closes the warning; while it stands, the next call would stop in the same way. A later date
    // then proves that a new save was written.
    Press(host::key::RETURN);
    player_.PlayUntil("the next auto-save", nextAutoSave);
}

}  // namespace
}  // namespace quendrast::playtest
