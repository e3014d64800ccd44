#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/config.h"
#include "game/data/people/character.h"
#include "game/game_test.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/title/rank_form.h"
#include "game/screens/title/sp_form.h"
#include "game/screens/title/title_form.h"
#include "graphics/image.h"
#include "graphics/resource_manager.h"
#include "shell/canvas.h"
#include "shell/sound/sound_base.h"
#include "shell/sound/sound_player.h"
#include "storage/record_store.h"

namespace quendrast::test {
namespace {

namespace key = host::key;
namespace fs = std::filesystem;

constexpr SaveBox FIRST_SAVE{0, false};
constexpr SaveBox FIRST_AUTO{0, true};

using BootTest = GameTest;

TEST_F(BootTest, FirstRunMakesTheRecordsAndLoadsEverything) {
    BootToTitle();
    EXPECT_EQ(RecordStore::OpenRecordStore(RS_SYSTEM).GetNumRecords(), 5);
    EXPECT_TRUE(std::ranges::none_of(SAVE_BOXES, &SaveBox::HasGame));
    EXPECT_EQ(Game().frmBoot_->loadCnt_, Game().frmBoot_->loadMax_);
    EXPECT_EQ(SoundBase::Of(Game().resSound_->sound[RESSOUND_BGM_TITLE])->GetLoop(), SoundPlayer::LOOP_INFINITY);
    EXPECT_EQ(SoundBase::Of(Game().resSound_->sound[RESSOUND_DOOR])->GetSoundType(), SoundPlayer::TYPE_SE);
    EXPECT_TRUE(Shows(u"Site"));
}

// The loader ends the logo wait while the boot form pauses, and the title takes over in that same frame.
TEST_F(BootTest, TheTitleTakesOverInTheFrameInWhichTheLogoWaitEnds) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return Game().frmBoot_->state_ == BootForm::STATE_FINISH; }));
    EXPECT_TRUE(Top<TitleForm>() && !FormManager::GetInstance().CheckInitOrFinish());
}

// The player is told before the title, and the damaged record is kept beside the new one. An empty one, as a first run
// that was cut off leaves, held nothing to lose.
TEST_F(BootTest, DamagedSystemRecordIsSetAsideAndCostsNoGame) {
    StartNewGame(u"Survivor");
    Game().SaveGame();
    const int date = FIRST_SAVE.GetDate();
    const String file = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);

    // An empty record is as damaged as any, as no start leaves one; and each damaged record is kept.
    const std::pair<Bytes, String> cases[] = {
        {Bytes(40, 7), file + u"_damaged"}, {Bytes{1, 2, 3}, file + u"_damaged_2"}, {Bytes{}, file + u"_damaged_3"}};
    for (const auto& [damaged, kept] : cases) {
        Storage::Write(Storage::MEDIA_RECORDSTORE, false, file, damaged);
        FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
        ASSERT_TRUE(RunUntilTop<SubForm>());
        EXPECT_EQ(Top<SubForm>()->text_, u"Damaged settings and records<br>were reset.<br>Your saves are safe.");
        EXPECT_EQ(Game().frmBoot_->state_, BootForm::STATE_FINISH);
        Press(key::RETURN);
        BootToTitle();
        EXPECT_EQ(FIRST_SAVE.GetDate(), date);
        EXPECT_EQ(FIRST_SAVE.GetName(), u"Survivor");
        EXPECT_FALSE(FIRST_AUTO.HasGame());
        EXPECT_EQ(RecordStore::OpenRecordStore(RS_SYSTEM).GetNumRecords(), 5);
    }
    for (const auto& [damaged, kept] : cases) {
        EXPECT_EQ(Storage::Read(Storage::MEDIA_RECORDSTORE, false, kept), damaged) << ToUtf8(kept);
    }
}

fs::path RecordPath(int record) {
    return ToUtf8(*Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + u"/" + RecordStore::GetFileName(RS_SYSTEM, record));
}

// Past its bound a system record is damaged before it is read, and it is set aside by its name alone: the file is the
// same, sparse as it was, and nothing of it was copied into memory or onto the disk.
TEST_F(BootTest, ASystemRecordPastItsBoundIsSetAsideWithoutBeingRead) {
    StartNewGame(u"Survivor");
    Game().SaveGame();
    const fs::path file = RecordPath(RSSYS_SYSSAVE);
    fs::resize_file(file, std::uintmax_t{32} << 20);
    struct stat before = {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
    ASSERT_TRUE(RunUntilTop<SubForm>());
    EXPECT_EQ(Top<SubForm>()->text_, u"Damaged settings and records<br>were reset.<br>Your saves are safe.");
    struct stat kept = {};
    ASSERT_EQ(stat((file.string() + "_damaged").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino);
    EXPECT_EQ(kept.st_blocks, before.st_blocks);
    EXPECT_LT(fs::file_size(file), 4096U);
    Press(key::RETURN);
    BootToTitle();
    EXPECT_EQ(FIRST_SAVE.GetName(), u"Survivor");
}

// A slot that the file system will not give (a link round to itself) is that slot's fault alone: the game starts, the
// slot is listed as one that cannot be read, and the system record stays as it was, with no copy beside it.
TEST_F(BootTest, ASlotThatIsALinkToItselfCostsNeitherTheStartNorTheSystemRecord) {
    StartNewGame(u"Survivor");
    Game().SaveGame();
    Game().SaveGame(true);
    Game().save_ = nullptr;
    Reboot();
    const String system = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
    const auto systemBody = Storage::Read(Storage::MEDIA_RECORDSTORE, false, system);
    for (const int record : {RSSYS_AUTO1, RSSYS_SAVE1}) {
        fs::remove(RecordPath(record));
        fs::create_symlink(RecordPath(record).filename(), RecordPath(record));
        FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
        ASSERT_TRUE(RunUntilTop<TitleForm>()) << record;
        EXPECT_TRUE(Game().frmTitle_->IsDamaged(SaveBox::OfRecord(record))) << record;
        EXPECT_TRUE(Game().frmTitle_->IsUnreadable(SaveBox::OfRecord(record))) << record;
        EXPECT_TRUE(fs::is_symlink(RecordPath(record))) << record;
        EXPECT_EQ(Storage::Read(Storage::MEDIA_RECORDSTORE, false, system), systemBody) << record;
    }
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RECORDSTORE, system + u"_damaged"));
    EXPECT_EQ(FIRST_SAVE.GetName(), u"Survivor");
}

// With the system record made anew, a slot whose game cannot be read has lost its summary: it stays listed as such,
// not as a free slot that a new game would take without a word, until a game is readable there again.
TEST_F(BootTest, ADamagedSlotBesideADamagedSystemRecordStaysListedAsDamaged) {
    StartNewGame(u"Survivor");
    Game().SaveGame(true);
    Game().save_ = nullptr;
    const Bytes game = RecordStore::ReadRecord(RS_SYSTEM, FIRST_AUTO.GetRecord());
    Storage::Write(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE), Bytes(40, 7));
    Storage::Write(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, FIRST_AUTO.GetRecord()),
                   Bytes(40, 9));
    FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
    ASSERT_TRUE(RunUntilTop<SubForm>());
    Press(key::RETURN);
    BootToTitle();
    ASSERT_TRUE(FIRST_AUTO.HasGame());
    EXPECT_TRUE(Game().frmTitle_->IsDamaged(FIRST_AUTO));
    EXPECT_FALSE(FIRST_SAVE.HasGame());
    Reboot();
    EXPECT_TRUE(Game().frmTitle_->IsDamaged(FIRST_AUTO));

    RecordStore::WriteRecord(RS_SYSTEM, FIRST_AUTO.GetRecord(), game);
    Reboot();
    EXPECT_EQ(FIRST_AUTO.GetName(), u"Survivor");
    EXPECT_FALSE(Game().frmTitle_->IsDamaged(FIRST_AUTO));
}

// The start fills in missing records only where nothing stands: a pipe and a link that leads nowhere, which the store
// does not count as records, stay as they are, and the pipe's slot is listed as one that cannot be read.
TEST_F(BootTest, TheStartAddsARecordOnlyWhereNothingStands) {
    BootToTitle();
    const fs::path nowhere = RecordPath(RSSYS_SYSSAVE).parent_path().parent_path() / "nowhere";
    fs::remove(RecordPath(RSSYS_AUTO1));
    ASSERT_EQ(mkfifo(RecordPath(RSSYS_AUTO1).c_str(), 0600), 0);
    fs::remove(RecordPath(RSSYS_AUTO2));
    fs::create_symlink(nowhere, RecordPath(RSSYS_AUTO2));
    Reboot();
    EXPECT_TRUE(fs::is_fifo(RecordPath(RSSYS_AUTO1)));
    EXPECT_TRUE(fs::is_symlink(RecordPath(RSSYS_AUTO2)));
    EXPECT_FALSE(fs::exists(nowhere));
    ASSERT_TRUE(FIRST_AUTO.HasGame());
    EXPECT_TRUE(Game().frmTitle_->IsUnreadable(FIRST_AUTO));
    EXPECT_FALSE(SaveBox::OfRecord(RSSYS_AUTO2).HasGame());
}

// A game saved in the first slot, and the place of the system record.
class SystemRecordTest : public GameTest {
protected:
    void SetUp() override {
        StartNewGame(u"Survivor");
        Game().SaveGame();
        Game().save_ = nullptr;
        Reboot();
        fs::remove(file_);
    }

    // Boots again, and expects the start to end in `told`, with the link still in the record's place and no copy.
    void ExpectTheStartToEndIn(const String& told) {
        FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
        ASSERT_TRUE(RunUntilTop<SubForm>());
        EXPECT_EQ(Top<SubForm>()->text_, told);
        EXPECT_EQ(Game().frmBoot_->state_, BootForm::STATE_ERROR);
        EXPECT_EQ(Faults::Take().size(), 1U);
        EXPECT_TRUE(fs::is_symlink(file_));
        EXPECT_FALSE(fs::exists(file_.string() + "_damaged"));
    }

    const fs::path file_ = RecordPath(RSSYS_SYSSAVE);
};

// What stands in the system record's place and is no file that the game can read is told of by its place and cause,
// and left as it is.
TEST_F(SystemRecordTest, ALinkRoundToItselfEndsTheStartSayingWhereAndWhy) {
    fs::create_symlink(file_.filename(), file_);
    ExpectTheStartToEndIn(u"The game cannot keep its data: " + FromUtf8(file_.string()) +
                          u" is a symbolic link that leads to no file.");
}

// As on a disk that is not mounted: the game makes no folder outside the data folder.
TEST_F(SystemRecordTest, ALinkIntoAMissingFolderOutsideMakesNoFolderThere) {
    const fs::path elsewhere = file_.parent_path().parent_path().parent_path() / "elsewhere";
    fs::create_symlink(elsewhere / "rs/0000", file_);
    ExpectTheStartToEndIn(u"The game cannot keep its data: a symbolic link leads to " +
                          FromUtf8((elsewhere / "rs/0000").string()) + u", in a folder that does not exist.");
    EXPECT_FALSE(fs::exists(elsewhere));
}

// Beside the saves, a missing system record held nothing that they need: it is made anew without a word.
TEST_F(SystemRecordTest, AMissingOneBesideTheSavesIsMadeAnewWithoutAWord) {
    FormManager::GetInstance().ChangeCurrentForm(Game().frmBoot_);
    ASSERT_TRUE(RunUntilTop<TitleForm>());
    EXPECT_EQ(FIRST_SAVE.GetName(), u"Survivor");
    EXPECT_TRUE(fs::is_regular_file(file_));
    EXPECT_FALSE(fs::exists(file_.string() + "_damaged"));
}

// The preferences hold the chosen language, which a damaged file takes back to the device's: the player is told so
// once, before the title, and not again as the game restarts for a change of language.
class DamagedPreferencesTest : public GameTest {
protected:
    DamagedPreferencesTest() : GameTest({.preferences = "14:_language_pack\n10:s*Japa"}) {}
};

TEST_F(DamagedPreferencesTest, AreToldOfOnceBeforeTheTitle) {
    Launch();
    ASSERT_TRUE(RunUntilTop<SubForm>());
    EXPECT_EQ(Top<SubForm>()->text_, u"Damaged preferences<br>were reset. Please choose<br>your language again.");
    Press(key::RETURN);
    BootToTitle();
    Reboot();
    EXPECT_TRUE(Top<TitleForm>());
}

// Preferences, or the device's own store beside them, that are a folder are left as they stand, with what the user
// keeps there: the player is told before the title that the settings cannot be kept, and plays on.
class PreferencesThatAreAFolderTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    PreferencesThatAreAFolderTest() : GameTest({.folders = {GetParam()}}) {}
};

TEST_P(PreferencesThatAreAFolderTest, AreLeftAndToldOfBeforeTheTitle) {
    const fs::path folder = ToUtf8(host_.GetFiles().GetDataPath()) + "/" + GetParam();
    std::ofstream(folder / "notes") << "the user's";
    Launch();
    ASSERT_TRUE(RunUntilTop<SubForm>());
    EXPECT_EQ(Top<SubForm>()->text_, u"Preferences cannot be kept: a folder of the same name is in the way.");
    Press(key::RETURN);
    ASSERT_TRUE(RunUntilTop<TitleForm>());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_FALSE(fs::exists(folder.string() + "_damaged"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesThatAreAFolderTest, testing::Values("preferences", "device-preferences"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == std::string_view("preferences") ? "Engine" : "Device");
                         });

// As when the game was stopped after writing a save and before writing the system record.
TEST_F(BootTest, ASummaryThatIsOneSaveOldIsBroughtUpToDate) {
    StartNewGame(u"Survivor");
    Game().SaveGame();
    const int date = FIRST_SAVE.GetDate();
    Property& later = *Game().save_;
    later.ints[SAVEI_MONTH] += 1;
    later.lngs[SAVEL_MONEY] = 123'456;
    later.strs[SAVES_NAME] = u"Later";
    RecordStore::WriteRecord(RS_SYSTEM, FIRST_SAVE.GetRecord(), later.ToByteArray());

    Reboot();
    EXPECT_EQ(FIRST_SAVE.GetDate(), date + 100);
    EXPECT_EQ(FIRST_SAVE.GetMoney(), 123'456);
    EXPECT_EQ(FIRST_SAVE.GetName(), u"Later");
    EXPECT_FALSE(FIRST_AUTO.HasGame());
    ASSERT_TRUE(Game().LoadSystem());
    EXPECT_EQ(FIRST_SAVE.GetDate(), date + 100);
}

// A first run writes the system record before it adds the slots, so one cut off leaves a whole system record.
TEST_F(BootTest, FirstRunThatWasCutOffIsCompleted) {
    Launch();
    Game().InitSystemSaveData();
    Game().sysSave_->ints[SYSSAVEI_BGM_LEVEL] = 2;
    Game().SaveSystem();
    BootToTitle();
    EXPECT_EQ(RecordStore::OpenRecordStore(RS_SYSTEM).GetNumRecords(), 5);
    EXPECT_EQ(Game().sysSave_->ints[SYSSAVEI_BGM_LEVEL], 2);
    EXPECT_FALSE(
        Storage::Exists(Storage::MEDIA_RECORDSTORE, RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE) + u"_damaged"));
}

TEST_F(BootTest, MissingTablesEndInAMessageAndThenTheSupportScreen) {
    Launch();
    RecordStore::RegistResource(RSRES_XLS, RSFILENAMESS[RS_RESOURCE][RSRES_MAP]);
    ASSERT_TRUE(RunUntilTop<SubForm>());
    EXPECT_TRUE(RunUntil([&] { return Shows(u"could not be"); }, 50));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("manual.txt")));

    Post(desktop::KeyEvent{key::HASH, true});
    RunFrames(10);
    PressKey(key::RETURN);
    EXPECT_TRUE(RunUntil([&] { return Shows(u"Show the error"); }, 10));
}

// The UI thread makes the banks while the loader reads on: a bank that cannot be read still ends the load, after the
// banks before it are made and before any after it.
TEST_F(BootTest, ABankThatCannotBeReadEndsTheLoadBetweenTheBanksAroundIt) {
    Launch();
    RecordStore::RegistResource(RSRES_GAME, u"no_such_bank");
    ASSERT_TRUE(RunUntilTop<SubForm>());
    EXPECT_TRUE(RunUntil([&] { return Shows(u"could not be"); }, 50));
    EXPECT_EQ(Game().frmBoot_->state_, BootForm::STATE_ERROR);
    EXPECT_NE(Game().resTitle_, nullptr);
    EXPECT_EQ(Game().resGame_, nullptr);
    EXPECT_EQ(Game().resChip_, nullptr);
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("no_such_bank")));
}

// The floors are the largest pictures, and a screen shows few of them: each is decoded when it is first drawn, and lets
// its texture go once it has not been drawn for a while, or when the office moves, to be decoded again when it is next
// drawn.
TEST_F(BootTest, FloorPicturesHoldATextureOnlyWhileTheyAreInUse) {
    const auto decoded = [] {
        Array<Ref<Image>> images;
        for (const Ref<Image>& image : Game().resFloor_->img) {
            if (image && image->GetImage()) images.Add(image);
        }
        return images;
    };
    BootToTitle();
    EXPECT_TRUE(decoded().IsEmpty());

    StartNewGame();
    RunFrames(5);
    const Array<Ref<Image>> drawn = decoded();
    ASSERT_FALSE(drawn.IsEmpty());
    EXPECT_LT(drawn.Size(), Game().resFloor_->img.Size() / 2);
    const Ref<Image>& floor = drawn[0];
    const Array<int> pixels = floor->GetARGBPixels(0, 0, floor->GetWidth(), floor->GetHeight());

    Config::checkCount_ += 10'000;
    Image::UnuseExpirationImages();
    EXPECT_TRUE(decoded().IsEmpty());
    floor->CheckUse();
    EXPECT_FALSE(decoded().IsEmpty());
    Game().ChangeOfficeLevel(1);
    EXPECT_TRUE(decoded().IsEmpty());
    floor->CheckUse();
    EXPECT_EQ(floor->GetARGBPixels(0, 0, floor->GetWidth(), floor->GetHeight()), pixels);
}

class TitleTest : public GameTest {
protected:
    void OpenSlots() {
        Press(key::RETURN);
        Press(key::RETURN);
        ASSERT_EQ(Top<TitleForm>()->state_, TitleForm::STATE_SAVESLOT);
    }
};

TEST_F(TitleTest, MouseWorksAcrossAResize) {
    BootToTitle();
    RunFrames(TitleForm::MENU_FRAME);
    for (const desktop::Size size : {desktop::Size{480, 720}, {960, 540}, {640, 480}, {400, 900}}) {
        Post(desktop::ResizeEvent{size});
        RunFrames(15);
        TapText(u"High Scores");
        ASSERT_TRUE(Top<RankForm>()) << size.width;
        // Back took the place of Quit on the soft key, and a tap before it has shown for a reaction's time is Quit's.
        RunUntil([] { return !Canvas::GetInstance().IsSoftLabelSettling(SOFT_KEY_2); });
        TapText(u"Back");
        ASSERT_TRUE(Top<TitleForm>()) << size.width;
    }
}

// A covered title stands still, so a window that opens while the logo drops in ends the opening at once; the logo is
// then at rest under the window and after it.
TEST_F(TitleTest, AWindowThatOpensDuringTheOpeningEndsIt) {
    struct Way {
        std::function<void()> open, close;
    };
    const Way byTheGlobe{[&] { Tap(desktop::DEFAULT_WINDOW_SIZE.width - 40, 40); },
                         [&] { plugin_->panelsAreFinished = true; }};
    const Way byTheQuitKey{[&] { PressKey(key::RIGHT_SHIFT); }, [&] { Press(key::RETURN); }};
    BootToTitle();
    for (const Way& way : {byTheGlobe, byTheQuitKey}) {
        plugin_->panelsAreFinished = false;
        Game().frmTitle_->Init();
        RunFrames(TitleForm::LOGO_FRAME + 10);
        way.open();
        RunFrames(4);
        ASSERT_FALSE(Top<TitleForm>());
        EXPECT_GE(Game().frmTitle_->titleFrame_, TitleForm::MENU_FRAME);
        way.close();
        ASSERT_TRUE(RunUntilTop<TitleForm>());
    }
}

// The menu of a saved game leaves the game's name, date and money in view, and stands whole on the screen, at every
// shape that the window takes while it is open.
TEST_F(TitleTest, ASavedGamesMenuLeavesItsSummaryInView) {
    const auto overlap = [](const desktop::DrawnText& a, const desktop::DrawnText& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    StartNewGame(u"Mine");
    Game().SaveGame();
    Reboot();
    RunFrames(TitleForm::MENU_FRAME);
    Press(key::RETURN);
    Press(key::RETURN);
    ASSERT_TRUE(Top<SubForm>());
    for (const desktop::Size size : {desktop::Size{480, 720}, {420, 760}, {480, 480}, {800, 600}, {1000, 700}}) {
        Post(desktop::ResizeEvent{size});
        RunFrames(15);
        std::vector<desktop::DrawnText> summary, menu;
        for (const desktop::DrawnText& drawn : GetTexts()) {
            if (drawn.text == u"Mine" || drawn.text.starts_with(u"Apr Yr") || drawn.text.ends_with(u"G")) {
                summary.push_back(drawn);
            } else if (drawn.text == u"Continue" || drawn.text == u"Start Over" || drawn.text == u"Delete") {
                menu.push_back(drawn);
            }
        }
        ASSERT_EQ(summary.size(), 3U) << size.width;
        ASSERT_EQ(menu.size(), 3U) << size.width;
        for (const desktop::DrawnText& entry : menu) {
            for (const desktop::DrawnText& part : summary) {
                EXPECT_FALSE(overlap(entry, part)) << ToUtf8(entry.text) << " over " << ToUtf8(part.text) << " at "
                                                   << size.width << "x" << size.height;
            }
            EXPECT_TRUE(entry.x >= 0 && entry.y >= 0 && entry.x + entry.width <= size.width &&
                        entry.y + entry.height <= size.height)
                << ToUtf8(entry.text) << " at " << size.width << "x" << size.height;
        }
    }
}

TEST_F(TitleTest, AutoSaveContinuesAtOnce) {
    StartNewGame(u"Resumed");
    Game().SaveGame(true);
    Game().save_ = nullptr;
    Reboot();
    OpenSlots();
    Press(key::UP);
    PressKey(key::RETURN);
    EXPECT_EQ(FormManager::GetInstance().GetFormIndex(Game().frmTitle_.get()), -1);
    EXPECT_EQ(Game().save_->strs[SAVES_NAME], u"Resumed");
}

// A new game in the empty box of a slot would auto-save over the slot's auto-saved game: the player is asked first,
// and the question opens on No, which keeps the auto-save.
TEST_F(TitleTest, ANewGameBesideAnAutoSaveAsksBeforeReplacingIt) {
    StartNewGame(u"Resumed");
    Game().SaveGame(true);
    Game().save_ = nullptr;
    Reboot();
    OpenSlots();
    Press(key::RETURN);
    ASSERT_TRUE(Shows(u"your auto-save"));
    Press(key::RETURN);
    EXPECT_TRUE(RunUntil([&] { return Top<TitleForm>() != nullptr; }, 10));
    EXPECT_TRUE((SaveBox{0, true}.HasGame()));

    Press(key::RETURN);
    TapText(u"Yes");
    EXPECT_TRUE(RunUntil([&] { return Top<SubForm>() && Top<SubForm>()->type_ == SubForm::TYPE_NEWGAME; }, 10));
}

// Starting over in a slot replaces its saved game, and with the first auto-save its auto-saved game too: where the
// slot holds one, the question names both.
TEST_F(TitleTest, StartingOverNamesTheAutoSaveThatItWouldReplace) {
    const auto askStartOver = [&] {
        Game().save_ = nullptr;
        Reboot();
        OpenSlots();
        Press(key::RETURN);
        TapText(u"Start Over");
        return std::pair(Shows(u"saved game"), Shows(u"auto-save"));
    };
    StartNewGame(u"Saved");
    Game().SaveGame();
    EXPECT_EQ(askStartOver(), std::pair(true, false));
    Game().LoadGame(0, false);
    Game().SaveGame(true);
    ASSERT_TRUE((SaveBox{0, true}.HasGame()));
    EXPECT_EQ(askStartOver(), std::pair(true, true));
}

TEST_F(TitleTest, DamagedSaveLeavesTheTitleUsable) {
    StartNewGame();
    Game().SaveGame(true);
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_AUTO1, {0, 0, 0, 9});
    Reboot();
    OpenSlots();
    Press(key::UP);
    Press(key::RETURN);
    EXPECT_FALSE(Game().save_);
    EXPECT_EQ(Faults::Take().size(), 1U);
    Top<SubForm>()->Pop();
    EXPECT_TRUE(RunUntil([&] { return Shows(u"Back") && Shows(u"Save Slot"); }, 10));
}

// A folder where the save's file should be: the player is told why the save stays, and the title goes on.
TEST_F(TitleTest, ASaveThatCannotBeDeletedSaysWhyAndStaysListed) {
    StartNewGame(u"Kept");
    Game().SaveGame();
    Game().save_ = nullptr;
    Reboot();
    const std::filesystem::path file = ToUtf8(*Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + u"/" +
                                              RecordStore::GetFileName(RS_SYSTEM, FIRST_SAVE.GetRecord()));
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);

    OpenSlots();
    for (const int code : {key::RETURN, key::DOWN, key::DOWN, key::RETURN, key::LEFT, key::RETURN}) Press(code);
    ASSERT_TRUE(Top<SubForm>());
    EXPECT_EQ(Top<SubForm>()->text_, u"Could not delete the save: a folder of the same name is in the way.");
    EXPECT_TRUE(FIRST_SAVE.HasGame());
    Press(key::RETURN);
    ASSERT_TRUE(RunUntilTop<TitleForm>());
    EXPECT_TRUE(Shows(u"Kept"));
}

// The system save still lists a game whose record was damaged since; the title says so in place of its date and money.
TEST_F(TitleTest, ADamagedSaveIsListedAsDamaged) {
    StartNewGame(u"Broken");
    Game().SaveGame();
    Game().SaveGame(true);
    Game().save_ = nullptr;
    RecordStore::WriteRecord(RS_SYSTEM, FIRST_SAVE.GetRecord(), {0, 0, 0, 9});
    Reboot();
    OpenSlots();
    ASSERT_TRUE(FIRST_SAVE.HasGame());
    EXPECT_TRUE(Game().frmTitle_->IsDamaged(FIRST_SAVE));
    EXPECT_FALSE(Game().frmTitle_->IsDamaged(FIRST_AUTO));
    EXPECT_TRUE(Shows(u"This save is damaged"));
    // Both were saved at the same moment: only the auto-saved game shows the date.
    ASSERT_EQ(FIRST_SAVE.GetDateText(), FIRST_AUTO.GetDateText());
    EXPECT_EQ(std::ranges::count(GetTexts(), FIRST_AUTO.GetDateText(), &desktop::DrawnText::text), 1);
}

TEST_F(TitleTest, OnlyAGamePastTheEndingUnlocksFastMode) {
    StartNewGame();
    for (const auto& [month, unlocked] : {std::pair{3, 0}, {4, 1}}) {
        Game().save_->ints[SAVEI_YEAR] = 16;
        Game().save_->ints[SAVEI_MONTH] = month;
        FIRST_AUTO.Summarise(*Game().save_);
        Game().frmTitle_->Init();
        EXPECT_EQ(Game().sysSave_->ints[SYSSAVEI_OPEN_HIGHSPEED], unlocked);
    }
}

TEST_F(TitleTest, ScreensMakeDoWithTooFewPeople) {
    BootToTitle();
    for (Character& person : Game().characters_) {
        if (person.id_ > 4) person.type_ = Character::TYPE_NONE;
    }
    Game().frmTitle_->Init();
    Press(key::RETURN);
    Press(key::DOWN);
    Press(key::RETURN);
    EXPECT_TRUE(Shows(u"No record yet"));
}

}  // namespace
}  // namespace quendrast::test
