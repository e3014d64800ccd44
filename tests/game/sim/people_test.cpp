/*
 * Plays the office and the studio tick by tick and checks what the people in them end up doing.
 * The fixture takes SimTest's small world, hires staff or sets up a shoot, then advances a map
 * until a condition holds or a fixed number of ticks has passed. After each tick it gathers the
 * scripts and states it finds in two sets, which the tests search for the behaviour they expect.
 * The helpers reach the maps and the current show through game_, so starting a shoot replaces the
 * studio and the show of the one before.
 */
#include <set>

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/sim_test.h"
#include "game/ui/form_manager.h"
#include "storage/record_store.h"

namespace quendrast::test {
namespace {

using sim::SaveInt;
using testing::Contains;
using testing::IsSupersetOf;

class PeopleTest : public SimTest {
protected:
    // FormManager is a singleton, so the form pushed here lies above whatever earlier tests left
    // behind. A test that later finds a SubForm on top therefore knows that it was opened during
    // its own run.
    PeopleTest() {
        game_.InitSystemSaveData();
        game_.frmGame_ = MakeRef<GameForm>();
        FormManager::GetInstance().Push(game_.frmGame_);
    }

    // A tick and a frame, noting what was done.
    void Tick(Map& map) {
        map.Update(true, true);
        // No test draws the effects, so they are dropped here instead of piling up over thousands
        // of ticks.
        game_.effectOnScr_.Clear();
        for (const Ref<Human>& human : map.allHumans_) {
            if (human->Visible()) human->UpdatePaintInfo();
            // Sampled once per tick, after the update: a script or state that begins and ends
            // within one update leaves no trace in the sets.
            opcodes_.insert(human->GetFirstScriptId());
            states_.insert(human->state_);
        }
    }

    // The condition is tested before each tick, so one that already holds costs no tick, and it is
    // evaluated once more for the result. It must therefore have no side effects. Giving up after
    // 5000 ticks turns a person who is stuck into a failed check instead of an endless loop.
    bool TickUntil(Map& map, const std::function<bool()>& done) {
        for (int tick = 0; tick < 5000 && !done(); tick++) Tick(map);
        return done();
    }

    // Brings an employee in at the street entrance and lets the office run until he sits. Those
    // ticks also move everybody else in the office and feed opcodes_ and states_, so hiring a
    // second person advances the first.
    Ref<Human> Hire(int id) {
        game_.characters_[id]->ChangeState(Character::STATE_EMPLOY);
        const Ref<Human> staff = game_.map_->CreateHuman(Human::TYPE_STAFF, id);
        const Point exit = game_.map_->modelTable_[CHIP_ENTER][0]->GetCenter();
        staff->SetPosition(exit.X, exit.Y, DIR_UP);
        EXPECT_TRUE(TickUntil(*game_.map_, [&] { return staff->state_ == Human::STATE_SIT; }));
        return staff;
    }

    // Three talents, who will find their places among `model`, a cameraman and an audience.
    Ref<Bangumi> StartShoot(int mode, int model, int frame = DIR_UP) {
        // The mode is written into the shared set data, where it stays until the next call; the
        // BUILD_SET command added below refers to the same set 0.
        game_.setData_[0]->mode_ = mode;
        game_.characters_[CAMERAMAN]->ChangeState(Character::STATE_EMPLOY);
        const Ref<Bangumi> show = Commission();
        show->phase_ = Bangumi::PHASE_STUDIO;
        show->SetMakingProcess(Bangumi::FPROC_STUDIO, Bangumi::MAKING_TIME_STUDIO);
        show->scmdHistory_.Add(game_.scommandData_[BUILD_SET]);
        game_.frmGame_->state_ = GameForm::STATE_STUDIO;

        // The studio has to be opened before anything is placed, because Place builds in
        // game_.mapS_. A fresh map also clears away the furniture and people of an earlier shoot.
        Map& studio = OpenStudio();
        Place(STANDS, 22, 24);
        const auto enter = [&](int type, int id) {
            const Ref<Human> human = studio.CreateHuman(type, id);
            const Point door = AppData::GetCellCenter(14, 23);
            human->SetPosition(door.X, door.Y, DIR_UP);
            human->ChangeState(Human::STATE_S_WAIT);
        };
        enter(Human::TYPE_S_STAFF, CAMERAMAN);
        for (int i = 0; i < 3; i++) {
            // The three pieces stand at x = 15, 17 and 19 in row 17, one for each talent, and are
            // built before any tick runs.
            Place(model, 15 + 2 * i, 17, frame);
            enter(Human::TYPE_S_TALENT, HOST + i);
        }
        return show;
    }

    // Moves the studio and the show's clock together. The clock goes up after the tick, so the
    // first tick still sees the old time, and a second call carries on where the first stopped.
    void Shoot(Bangumi& show, int ticks) {
        for (; ticks > 0; ticks--, show.maikingTime_++) Tick(*game_.mapS_);
    }

    std::set<int> opcodes_;
    std::set<int> states_;
};

TEST_F(PeopleTest, TiredEmployeeLeavesByTheDoorSleepsAndReturns) {
    Map& office = *game_.map_;
    const Ref<Human> planner = Hire(PLANNER);
    const Ref<Building> door = office.modelTable_[DOOR][0];
    // The planner has just come in through this door, the one gap in the wall between street and
    // office. Waiting for the swing to return to 0 keeps his arrival apart from the departure
    // tested below.
    ASSERT_TRUE(TickUntil(office, [&] { return door->param_[Building::DOOR_SWING] == 0; }));
    Commission();
    Character& character = *planner->GetCharacter();
    character.energy_ = character.energyDecimal_ = 0;

    EXPECT_TRUE(TickUntil(office, [&] { return planner->GetBuilding() == door; }));
    EXPECT_GT(door->param_[Building::DOOR_OPENING], 0);
    ASSERT_TRUE(TickUntil(office, [&] { return planner->state_ == Human::STATE_SLEEP; }));
    EXPECT_EQ(planner->GetBuilding()->GetModelId(), CHIP_ENTER);

    ASSERT_TRUE(TickUntil(office, [&] { return planner->state_ == Human::STATE_SIT; }));
    EXPECT_EQ(planner->visit_, office.seats_[0]);
    EXPECT_EQ(planner->dir_, DIR_DOWN);
    // The same 20 that LoadPeople gives staff as their first status value, so sleep has refilled
    // the energy that was set to 0 above.
    EXPECT_EQ(character.energy_, 20);
}

// The conditions are awaited one after another on the same running office, so each search starts
// where the previous one ended. The second employee gives the planner somebody to chat with.
TEST_F(PeopleTest, StaffPlanChatAndEditUntilNoNgIsLeft) {
    Map& office = *game_.map_;
    const Ref<Human> planner = Hire(PLANNER);
    Hire(CAMERAMAN);
    const Ref<Bangumi> show = Commission();
    const int points = game_.GetPoint();
    EXPECT_TRUE(TickUntil(office, [&] { return game_.GetPoint() > points; }));
    EXPECT_TRUE(TickUntil(office, [&] { return planner->CheckFire(); }));
    EXPECT_TRUE(TickUntil(office, [&] { return show->params_[Bangumi::PARAM_TYPO] > 2; }));
    // GetMinStatus picks the lowest parameter, so a value above 0 there means that all those it
    // compares have grown.
    EXPECT_GT(show->params_[show->GetMinStatus()], 0);
    EXPECT_EQ(show->params_[Bangumi::PARAM_WADAI], show->params_[Bangumi::PARAM1]);
    EXPECT_THAT(opcodes_, IsSupersetOf({Human::SCR_REST, Human::SCR_COMMUNICATION, Human::SCR_COMMUNICATION_RECV}));

    show->SetMakingProcess(Bangumi::FPROC_PROOF);
    EXPECT_TRUE(TickUntil(office, [&] { return show->params_[Bangumi::PARAM_TYPO] == 0; }));

    // The changed state belongs to the character, not to the figure on the map; the figure still
    // needs ticks to go before SearchHuman stops finding it.
    planner->GetCharacter()->ChangeState(Character::STATE_FINDED);
    EXPECT_TRUE(TickUntil(office, [&] { return !office.SearchHuman(PLANNER); }));
}

TEST_F(PeopleTest, ChallengeIsPitchedAtThePresidentsDesk) {
    Map& office = *game_.map_;
    const Ref<Human> president = office.CreateHuman(Human::TYPE_SPECIAL, CHARA_SYATYOU);
    // SetPosition takes map coordinates like those of GetCenter, whereas GetCell counts cells.
    // Cell (9, 1) is the chief's chair in the office plan, with the desk below it at (9, 2), so
    // the planner must end at (9, 3), facing the desk from the other side.
    president->SetPosition(8, 20, DIR_UP);
    president->SetSeat(office.GetCell(9, 1)->GetBuilding());
    const Ref<Human> planner = Hire(PLANNER);
    // Commission numbers the show one above the saved counter, so this one becomes number 6, just
    // after the challenge number 5.
    SaveInt(SAVEI_BANGUMI_NUMBER) = SaveInt(SAVEI_CHALLENGE_BANGUMI_NO) = 5;
    SaveInt(SAVEI_CHALLENGE_RESERVE) = 0;
    const Ref<Bangumi> show = Commission();
    show->maikingTime_ = Bangumi::MAKING_TIME_KIKAKU / 2;
    show->challengeFrame_ = 600;

    // The cast yields null while the GameForm from the constructor is on top, so a non-null result
    // means that a window has opened.
    const auto window = [] { return RefCast<SubForm>(FormManager::GetInstance().GetTopForm()); };
    ASSERT_TRUE(TickUntil(office, [&] { return window() != nullptr; }));
    EXPECT_EQ(window()->type_, SubForm::TYPE_CHALLENGE2);
    EXPECT_EQ(window()->chara_, planner->GetCharacter());
    EXPECT_EQ(planner->GetMapChip(), office.GetCell(9, 3));
}

TEST_F(PeopleTest, PassersByCrossTheStreetAndVanish) {
    Commission();
    game_.characters_[HOST]->tyuumoku_ = true;
    game_.characters_[HOST]->name_ = u"Mio";
    Map& office = *game_.map_;
    // People join allHumans_ in the order of creation, so index 4 is the passer-by set up with 4.
    // The cast and the host's name must be in place before this loop, as the text is made here.
    for (int i = 0; i < 10; i++) office.CreateHuman(Human::TYPE_TSUUKOUNINN, 9)->InitTsuukouninn(i);
    EXPECT_EQ(office.allHumans_[4]->fukidashiText_, u"Mioさん楽しみ");
    EXPECT_TRUE(TickUntil(office, [&] { return office.allHumans_.IsEmpty(); }));
    EXPECT_THAT(opcodes_, Contains(Human::SCR_MOVE));
}

TEST_F(PeopleTest, EveryActingModeRunsAWholeShoot) {
    struct Show {
        int mode;
        int furniture;
        int opcode;  // typical of it
        // The state in which StartShoot puts everybody, for the modes where the opcode is the
        // telling part.
        int state = Human::STATE_S_WAIT;
    };
    const Show shows[] = {
        {SetData::MODE_TALK_0, SOFA, Human::SCR_S_FLIP},
        {SetData::MODE_QUIZ_0, QUIZ_DESK, Human::SCR_S_TALK, Human::STATE_S_MARU},
        {SetData::MODE_QUIZ_1, QUIZ_DESK, Human::SCR_S_TALK, Human::STATE_S_HAYAOSHI},
        {SetData::MODE_QUIZ_2, SOFA, Human::SCR_S_TALK, Human::STATE_S_KANASHIMU},
        {SetData::MODE_DORAMA, MARK, Human::SCR_S_TALK},
        {SetData::MODE_ONGAKU_0, MARK, Human::SCR_S_TALK},
        {SetData::MODE_HOUDOU, SOFA, Human::SCR_S_DRINK},
        {SetData::MODE_SYOKUZI, SOFA, Human::SCR_S_TALK},
        {SetData::MODE_SOCCER, MARK, Human::SCR_WAIT},
        {SetData::MODE_SUMOU, SOFA, Human::SCR_S_TALK},
        {SetData::MODE_TENNIS, MARK, Human::SCR_WAIT},
        {SetData::MODE_BOXING, RING, Human::SCR_S_BOXING_GUARD},
        {SetData::MODE_DANCE, MARK, Human::SCR_WAIT},
        {SetData::MODE_KYOUSHITSU, SOFA, Human::SCR_S_TALK},
        {SetData::MODE_KOUSYA, MARK, Human::SCR_S_WARAU},
        {SetData::MODE_HERO, MARK, Human::SCR_S_BOXING_PUNCH},
    };
    for (const Show& kind : shows) {
        SCOPED_TRACE(kind.mode);
        // Without clearing, a script or state met in an earlier mode would satisfy the check for
        // this one.
        opcodes_.clear();
        states_.clear();
        const Ref<Bangumi> show = StartShoot(kind.mode, kind.furniture);
        Shoot(*show, Bangumi::MAKING_TIME_STUDIO);
        EXPECT_THAT(opcodes_, Contains(kind.opcode));
        EXPECT_THAT(states_, Contains(kind.state));
        EXPECT_GT(show->talentMakeNum_, 10);
        EXPECT_GT(show->paramsTalent_[Bangumi::PARAM0], 0);
        show->RecordBuildInfo();
        // The three talents; the cameraman is in the studio too but is not counted.
        EXPECT_EQ(show->charaInfo_.Size(), 3);
    }
}

TEST_F(PeopleTest, DancersWithoutALeaderWait) {
    // The marks are built with frame 4 in place of the default DIR_UP. After 100 ticks all three
    // dancers must still be waiting.
    Shoot(*StartShoot(SetData::MODE_DANCE, MARK, 4), 100);
    for (const Ref<Human>& dancer : game_.mapS_->humans_[Human::TYPE_S_TALENT]) {
        EXPECT_EQ(dancer->GetFirstScriptId(), Human::SCR_WAIT);
    }
}

TEST_F(PeopleTest, ShootSavedHalfWayGoesOnWithEverybodyInPlace) {
    SaveInt(SAVEI_SAVEDATA_VERSION) = 1;
    Shoot(*StartShoot(SetData::MODE_TALK_0, SOFA), Bangumi::MAKING_TIME_STUDIO / 2);
    const Bytes studio = Save(*game_.mapS_);
    // Both are saved before they are replaced, and the show is loaded first, so game_.bangumi_
    // already holds the loaded one while the map is read. Saving the loaded map must give the same
    // bytes again, which catches a field that is written but not restored.
    game_.bangumi_ = LoadBangumi(Save(*game_.bangumi_));
    game_.mapS_ = LoadMap(studio);
    EXPECT_EQ(Save(*game_.mapS_), studio);

    std::set<Building*> sofas;
    for (const Ref<Human>& talent : game_.mapS_->humans_[Human::TYPE_S_TALENT]) {
        // A home must point at a sofa of the loaded map, not at one of the old map, and no two
        // talents may share one.
        EXPECT_TRUE(game_.mapS_->modelTable_[SOFA].Contains(talent->home_));
        sofas.insert(talent->home_.get());
    }
    EXPECT_EQ(sofas.size(), 3u);
    const int turns = game_.bangumi_->talentMakeNum_;
    Shoot(*game_.bangumi_, Bangumi::MAKING_TIME_STUDIO / 2);
    EXPECT_GT(game_.bangumi_->talentMakeNum_, turns);
}

TEST_F(PeopleTest, OnlyTheHostHoldsAMicrophoneAndNotInADrama) {
    const auto seatedPoses = [&](int mode) {
        const Ref<Bangumi> show = StartShoot(mode, SOFA, DIR_DOWN);
        Shoot(*show, 100);
        std::vector<int> poses;
        for (const Ref<Human>& talent : game_.mapS_->humans_[Human::TYPE_S_TALENT]) {
            // Clearing the script and the overriding animation leaves the pose that follows from
            // state, seat and role alone, so the result does not depend on what a talent was doing
            // at tick 100. Talents are listed in order of entry, host first.
            talent->ClearScript();
            talent->overwriteSeb_ = -1;
            talent->UpdatePaintInfo();
            poses.push_back(talent->paintInfo_[0].seb_);
        }
        return poses;
    };
    EXPECT_THAT(seatedPoses(SetData::MODE_TALK_0),
                testing::ElementsAre(RESBODY_S_MIKE_SIT_D, RESBODY_S_SIT_D, RESBODY_S_SIT_D));
    EXPECT_THAT(seatedPoses(SetData::MODE_DORAMA), testing::Each(RESBODY_S_SIT_D));
}

TEST_F(PeopleTest, RegularBroadcastPaysOnceAndCanBeatItsRival) {
    SaveInt(SAVEI_BEST_SHITYOURITSU) = 1000;
    const Ref<Bangumi> show = Commission();
    show->Publish();
    show->chartSale_[2] = 16000;
    show->profit_ = 40'000'000;
    game_.bangumiHyou_[0] = show;
    show->regularPower_ = show->GetRegularInitPower();

    const std::int64_t money = game_.GetMoney();
    show->StartRegular();
    for (int tick = 0; tick < ONE_WEEK_FRAME; tick++) show->UpdateRegular();
    // Takings of 1030 less an upkeep of 700, booked once although a whole week of updates runs.
    EXPECT_EQ(game_.GetMoney() - money, 1030 - 700);
    EXPECT_EQ(show->regularYearFan_, 3);

    show->StopRegular();
    // In tenths of a percent, 41 is 4.1%. It beats the rivals' 30 that LoadShows gives area 0, but
    // would lose to the 60 of area 1.
    EXPECT_EQ(show->GetRegularShityouritsu(-1), 41);
    EXPECT_EQ(RefCast<SubForm>(FormManager::GetInstance().GetTopForm())->type_, SubForm::TYPE_WIN);
}

TEST_F(PeopleTest, RegularSlotSurvivesALongHistoryASaveAndALoad) {
    const Ref<Bangumi> regular = game_.bangumiHyou_[1] = Commission();
    regular->name_ = u"Evergreen";
    regular->Publish();
    // With the regular show this makes 38 published, more than the history of 36 holds, so the
    // slot has to keep its programme by itself.
    for (int i = 0; i < 37; i++) Commission()->Publish();
    game_.bangumi_ = nullptr;

    for (int record = RSSYS_SYSSAVE; record <= RSSYS_AUTO2; record++) RecordStore(RS_SYSTEM).AddRecord();
    game_.SaveGame();
    game_.LoadGame(0);
    // A different object with the old name shows that the programme came out of the save and is
    // not just the old pointer left in place.
    EXPECT_NE(game_.bangumiHyou_[1], regular);
    EXPECT_EQ(game_.bangumiHyou_[1]->name_, u"Evergreen");
}

}  // namespace
}  // namespace quendrast::test
