/*
 * Plays the studio screen from prepared scenes and checks what the running game leaves behind:
 * calendar, money, broadcasts, awards, crew, set pieces and the pixels of the map. A test opens a
 * scene with Play, often writes save data or screen state directly to reach a rare moment, then
 * lets frames or single updates run and reads the result. Game, screen, stage and programme are
 * shared through global accessors, so a scene has to be open before a helper touches them. Two
 * tests at the start need no scene, as they work on buttons alone, and the picture tests at the
 * end read drawn bitmaps.
 */
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/screens/studio/tick/steps.h"
#include "game/screens/studio/view/view.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/title_form.h"
#include "game/state/delay_event.h"
#include "game/state/text_history.h"
#include "game/ui/form_manager.h"
#include "graphics/offscreen.h"
#include "host/input.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using namespace studio;
namespace key = host::key;

class StudioTest : public PlayedGameTest {
protected:
    // Writes the four calendar fields straight into the save, so none of the work that
    // ProgressTime does at a rollover happens here. Tests use it to stand one FRAME_TIME before a
    // boundary and then step over it.
    static void SetDate(int year, int month, int week, int time) {
        SaveInt(SAVEI_YEAR) = year;
        SaveInt(SAVEI_MONTH) = month;
        SaveInt(SAVEI_WEEK) = week;
        SaveInt(SAVEI_TIME) = time;
    }

    // A programme on air, at the start of a chart with these audiences.
    static Ref<Bangumi> Air(int number, Array<std::int64_t> viewers) {
        const Ref<Bangumi> bangumi = MakeRef<Bangumi>()->Init();
        // The parity of the number goes into two of the arguments, so programmes 1 and 2 are
        // developed with different values there: 1 for the first and 0 for the second.
        bangumi->StartDevelop(0, number % 2, 0, number % 2, -1, {Character::GetTalentList(true)[0]->id_}, -1);
        bangumi->number_ = number;
        bangumi->Publish();
        bangumi->ChangeState(Bangumi::STATE_SALE);
        // Takes its length from the array before the next line moves that array away. The sales so
        // far and the audiences to reach must have one entry for each week of the chart.
        bangumi->chartSale_ = Array<std::int64_t>(viewers.Size());
        bangumi->chartSaleMax_ = std::move(viewers);
        return bangumi;
    }

    // Updates the broadcasts until the programme leaves STATE_SALE. The bound of 1000 ticks keeps
    // a chart that does not end from hanging the run; the tests that check for STATE_ENDSALE then
    // fail instead.
    static void RunChart(const Bangumi& bangumi) {
        for (int tick = 0; tick < 1000 && bangumi.state_ == Bangumi::STATE_SALE; tick++) UpdateBroadcasts(Screen());
    }

    // Searches the commands that the current programme offers for its set, genre and theme, and
    // gives the first that `wanted` accepts. Callers dereference the result at once, so the open
    // scene must offer a match.
    static Ptr<SCommandData> FindCommand(int type, auto wanted) {
        const Bangumi& bangumi = Programme();
        return FindFirst(
            SCommandData::GetSCommandList(type, *bangumi.GetSetdata(), bangumi.GetGenru(), bangumi.GetTheme()), wanted);
    }

    // Takes the first TYPE_2 command whose model lies in a category above SBTN_BUILDCATEGOLY0 and
    // is not of TYPE_S_KANRANSEKI. The null check on the model comes first because a command may
    // have none.
    static const ChipModel& FindOrnament() {
        return *FindCommand(SCommandData::TYPE_2, [](const SCommandData& scmd) {
                    const Ptr<ChipModel> model = scmd.GetModel();
                    return model && model->category_ > GameForm::SBTN_BUILDCATEGOLY0 &&
                           model->type_ != ChipModel::TYPE_S_KANRANSEKI;
                })->GetModel();
    }

    // Sets the old state first, so that the editor finds set mode as the place it was entered
    // from, and then gives the new state two frames to take hold before any key is pressed.
    void EnterEditor(int state) {
        Screen().oldState_ = GameForm::STATE_SET_MODE;
        Screen().ChangeState(state);
        test_.RunFrames(2);
    }

    // Puts the cursor on the first place at which the piece in hand fits, and confirms it.
    Ref<MapChip> PutDown() {
        // Asks the stage for the places that suit the model and frame now set on the screen, and
        // takes the first one. Both must therefore be chosen before the call, either by Place or
        // by picking up a standing piece.
        const Ref<MapChip> cell = (*Stage().GetBuildKouhoList(Screen().buildModel_, Screen().buildFrame_))[0][0];
        MoveCursorTo(cell->GetCenter());
        Press(key::RETURN);
        // Confirming starts something that takes many frames. The fixed wait lets it get under
        // way, and PlayUntil then goes on until the studio is settled, so the caller can read the
        // cell straight away.
        test_.RunFrames(150);
        player_.PlayUntil("the editor", [] { return IsSettledOn("studio"); });
        return cell;
    }

    // Chooses the model by writing it to the screen instead of walking through the art list, then
    // places it as a player would. The cost is still charged, as the test of paying once relies
    // on.
    Ref<MapChip> Place(const ChipModel& model) {
        Screen().buildModel_ = model.id_;
        Screen().buildFrame_ = model.frame_;
        EnterEditor(GameForm::STATE_BUILD);
        return PutDown();
    }
};

// Counts single updates on a bare button. Each call of `run` goes on from where the last one
// stopped, so the numbers add up: hidden through update 5, sliding in at 6, at rest at 14.
TEST(StudioButtonTest, SlidesInAfterItsDelayAndFadesOutAfterATouch) {
    SButton button;
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; i++) button.Update();
        return button.state_;
    };
    button.FeedInAfter(6);
    EXPECT_EQ(run(5), SButton::STATE_HIDE);
    EXPECT_EQ(run(1), SButton::STATE_FEEDIN);
    EXPECT_EQ(button.GetAlpha(), 10);
    EXPECT_EQ(run(8), SButton::STATE_NORMAL);

    // After a touch, 15 updates lead to the fade and one more hides the button. IsTouched must
    // still hold then, so whoever asks after the fade learns of the touch.
    button.ChangeState(SButton::STATE_TOUCHED);
    EXPECT_EQ(run(15), SButton::STATE_FEEDOUT);
    EXPECT_EQ(run(1), SButton::STATE_HIDE);
    EXPECT_TRUE(button.IsTouched());
}

TEST(StudioButtonTest, SteppingSkipsEmptyCategoriesAndEndsWhenAllAreEmpty) {
    StudioButtons buttons;
    // With every category empty the step must come to an end by itself instead of searching round
    // for ever, and it leaves no list open.
    buttons.StepCategory(1);
    EXPECT_FALSE(buttons.subBtnList_);

    // Only category 3 has a button, so a step backwards has to pass over the empty ones and stop
    // there.
    buttons.buildBtnList_[3].Add(MakeRef<SButton>());
    buttons.StepCategory(-1);
    EXPECT_EQ(buttons.buildCategory_, 3);
    EXPECT_TRUE(buttons.subBtnList_);
}

TEST_F(StudioTest, NewYearRollsTheCalendarClearsTheBooksAndAsksForASave) {
    Play("scene medium-office");
    // One FRAME_TIME before the end of week 4 of month 12 in year 2, so the single step below
    // crosses week, month and year together.
    SetDate(2, 12, 4, TIME_WEEK - FRAME_TIME);
    // Gives the year's books something to lose; without this income the two checks for zero could
    // pass although nothing was cleared.
    Game().AddMoney(500, REPORT_BANGUMI);
    Screen().ProgressTime(FRAME_TIME, 0);

    // The digit separators only group the number 3011: year 3, month 01, week 1.
    EXPECT_EQ(DateCode(), 3'01'1);
    EXPECT_EQ(SaveInt(SAVEI_TIME), 0);
    EXPECT_EQ(SaveLong(SAVEL_YEAR_PROFIT), 0);
    EXPECT_EQ(Game().recordReports_[REPORTTERM_YEAR][REPORTTYPE_IN][REPORT_BANGUMI], 0);
    EXPECT_TRUE(Screen().autoSave_);
}

TEST_F(StudioTest, BalloonsThatAreNotSeenGrowOverdue) {
    Play("scene medium-office");
    Game().fukidashiHideFrame_[FUKIDASHI_GOAL] = 0;
    // Ten frames would bring this counter from 9995 to 10005, but it must stop at 10000. The other
    // one starts at 0 and simply reaches 10, which shows that each frame adds one.
    Game().fukidashiHideFrame_[FUKIDASHI_EMOI] = 9995;
    test_.RunFrames(10);
    EXPECT_EQ(Game().fukidashiHideFrame_[FUKIDASHI_GOAL], 10);
    EXPECT_EQ(Game().fukidashiHideFrame_[FUKIDASHI_EMOI], 10000);
}

TEST_F(StudioTest, TheEndingStartsOnlyOnATickThatMovedTheClock) {
    Play("scene medium-office");
    SetDate(ENDING_YEAR, 3, 4, TIME_WEEK - FRAME_TIME);
    const int before = Game().eventNum_[EventData::ID_ED_START];
    // The date is the same for both calls and only the flag differs. With true the ending's event
    // is counted once; with false the call must refuse and leave the count alone, or a clock that
    // stands still would start it again.
    EXPECT_TRUE(CloseFiscalYear(Screen(), true));
    EXPECT_FALSE(CloseFiscalYear(Screen(), false));
    EXPECT_EQ(Game().eventNum_[EventData::ID_ED_START], before + 1);
}

TEST_F(StudioTest, ABroadcastBooksEveryYenAndCountsEachViewerOnce) {
    Play("scene medium-office");
    // A number other than this programme's own, which is 1.
    SaveInt(SAVEI_FAN_ZOUKA_BANGUMI_NO) = 100;
    const std::int64_t money = Game().GetMoney();
    const Ref<Bangumi> bangumi = Air(1, {700, 400, 900});
    RunChart(*bangumi);

    EXPECT_EQ(bangumi->state_, Bangumi::STATE_ENDSALE);
    // The programme's sales add up all three weeks, 700 + 400 + 900 = 2000, while the total below
    // takes 900, the largest week, since the same viewers come back.
    EXPECT_EQ(bangumi->sales_, 2000);
    EXPECT_EQ(SaveLong(SAVEL_TOTAL_SALES), 900);
    EXPECT_GT(bangumi->profit_, 0);
    // Profit is kept in units 10000 times finer than money, and what does not fill a whole unit of
    // money waits in the save as a remainder. A profit of 25000 would give 2 of money and a
    // remainder of 5000. The equation holds only if that remainder starts at zero.
    EXPECT_EQ((Game().GetMoney() - money) * 10000 + SaveLong(SAVEL_BANGUMI_POFIT_DECIMAL), bangumi->profit_);
}

TEST_F(StudioTest, BeatingAnotherProgrammesRatingIsAnnouncedOnce) {
    Play("scene medium-office");
    const auto announcements = [] {
        const String line = MyFormBase::LT(u"最高視聴率を更新しました！");
        return Filter(Game().history_, [&](const TextHistory& entry) { return entry.text_ == line; }).Size();
    };
    // One hundredth of the first area's population. The first programme reaches it with no rival
    // and is not announced; the second reaches twice as much, which must give exactly one line in
    // the history and make number 2 the best.
    const std::int64_t onePercent = Game().areaData_[0]->GetTotalZinkou() / 100;
    RunChart(*Air(1, {onePercent}));
    EXPECT_EQ(announcements(), 0);
    RunChart(*Air(2, {2 * onePercent}));
    EXPECT_EQ(announcements(), 1);
    EXPECT_EQ(SaveInt(SAVEI_BANGUMI_BEST_NUMBER), 2);
}

TEST_F(StudioTest, AChartThatBreaksOffEndsItsBroadcast) {
    Play("scene medium-office");
    // The negative audience in the middle ends the chart there. The sales stay at 500, where
    // counting the third week too would have made 1000.
    const Ref<Bangumi> bangumi = Air(1, {500, -1, 500});
    RunChart(*bangumi);
    EXPECT_EQ(bangumi->state_, Bangumi::STATE_ENDSALE);
    EXPECT_EQ(bangumi->sales_, 500);
}

TEST_F(StudioTest, AWonSpecialAwardIsWithdrawn) {
    Play("scene ceremony");
    AwardData& award = *Game().awardData_[AwardData::ID_0];
    award.flag_ |= AwardData::FLAG_SPECIAL;
    // Each row pairs an award with its result. The first is won; the second has 0 for a result,
    // and its prize count must stay 0 after booking.
    Screen().awardTable_ = {{award.id_, GameForm::AWARD_OWN}, {AwardData::ID_1, 0}};
    BookAwardResults(Screen());

    EXPECT_EQ(award.state_, AwardData::STATE_COMPLETE);
    EXPECT_FALSE(award.noticeAbolition_);
    EXPECT_EQ(award.prizeName_[0], Game().bangumiList_[0]->name_);
    EXPECT_EQ(Game().awardData_[AwardData::ID_1]->prizeCount_, 0);
}

TEST_F(StudioTest, AShootEndsEvenIfASponsorCancelsItsReservedEnd) {
    Play("scene busy-shoot\nwait 30");
    Bangumi& bangumi = Programme();
    SCommandData& sponsor = *FindCommand(SCommandData::TYPE_3, [](const SCommandData&) { return true; });
    sponsor.bonusMoney_ = 777;
    sponsor.bonusWeek_ = 0;
    // Making time is full and the proof phase is reserved, so the shoot is due to end at the
    // moment the sponsor's effect starts and puts that end at risk.
    bangumi.maikingTime_ = bangumi.makingTimeMax_;
    ReservePhase(bangumi, Bangumi::PHASE_PROOF);
    bangumi.StartEffSponsor(&sponsor);
    // Read after the effect has started, so the difference of 777 is what comes in from the key
    // press on.
    const std::int64_t money = Game().GetMoney();

    Press(key::RETURN);
    EXPECT_EQ(Game().GetMoney(), money + 777) << "hurrying the sponsor along pays all the same";
    test_.RunUntil(
        "the editing", [&] { return bangumi.phase_ == Bangumi::PHASE_PROOF; }, 400);
}

// The narrator called by a crew member's skill talks and laughs while the skill runs, and then goes.
TEST_F(StudioTest, ANarratorLeavesWhenTheNarrationEnds) {
    Play("scene narration");
    ASSERT_EQ(Stage().humans_[Human::TYPE_S_NARRATION].Size(), 1);
    const Ref<Human> narrator = Stage().humans_[Human::TYPE_S_NARRATION][0];
    ASSERT_GT(narrator->skillFrame_, 0);
    // Collected inside the wait's condition, which is asked again as the game runs. The talking
    // script has gone by the end, so a look after the wait would miss it.
    bool spoke = false;
    test_.RunUntil(
        "the end of the narration",
        [&] {
            spoke |= narrator->ExistScript(Human::SCR_S_TALK);
            return narrator->skillFrame_ == 0;
        },
        2000);
    EXPECT_TRUE(spoke);
    RunFrames(2);
    // The stage holds a person in two lists, one by type and one of all. Leaving must clear both,
    // or the narrator would live on in the other.
    EXPECT_TRUE(Stage().humans_[Human::TYPE_S_NARRATION].IsEmpty());
    EXPECT_FALSE(Stage().allHumans_.Contains(narrator));
}

TEST_F(StudioTest, ArtIsPaidOnceMovedForFreeAndTakesItsBonusWithIt) {
    Play("scene set-editor");
    const ChipModel& model = FindOrnament();
    const std::int64_t money = Game().GetMoney();
    // The programme's values before any art stands, kept to show that placing changes them and
    // that removal brings the main ones back.
    const Array<int> bare = Programme().params_;
    const Ref<MapChip> first = Place(model);
    ASSERT_EQ(first->GetModelId(), model.id_);
    EXPECT_NE(Programme().params_, bare);

    EnterEditor(GameForm::STATE_REPLACE);
    // The cursor still rests on the cell where the piece was put down, so Return picks that piece
    // up.
    Press(key::RETURN);
    EXPECT_EQ(PutDown()->GetModelId(), model.id_);
    EXPECT_NE(first->GetModelId(), model.id_);
    EXPECT_EQ(Stage().CountBuildings(model.id_), 1);
    // Checked after the move, so one cost has been taken for placing and moving together.
    EXPECT_EQ(Game().GetMoney(), money - model.GetCost());

    EnterEditor(GameForm::STATE_DESTRUCT);
    Press(key::RETURN);
    EXPECT_EQ(Stage().CountBuildings(model.id_), 0);
    for (const int param : Bangumi::MAIN_PARAMS) EXPECT_EQ(Programme().params_[param], bare[param]);
    for (const int arrow : {key::UP, key::DOWN, key::LEFT, key::RIGHT}) Press(arrow);
    EXPECT_TRUE(IsSettledOn("studio")) << "the arrows have nothing to step through";
}

TEST_F(StudioTest, APieceThatCannotBeRemovedIsNotCopiedByMovingIt) {
    Play("scene set-editor");
    const ChipModel& model = FindOrnament();
    Place(model);
    // Empties the set's own list of commands, and with that the standing piece cannot be taken
    // off. The move must then leave one piece, not the old one and a new one besides.
    Programme().GetSetdata()->extendScmd_.Clear();
    EnterEditor(GameForm::STATE_REPLACE);
    Press(key::RETURN);
    ASSERT_TRUE(Screen().replaceFrom_);
    PutDown();
    EXPECT_EQ(Stage().CountBuildings(model.id_), 1);
}

TEST_F(StudioTest, WithoutArtCommandsTheArtButtonOpensNothing) {
    Play("scene set-editor");
    // No command counts as found any more, so Return on the art button has nothing to list and the
    // pointer to the open list stays null.
    for (SCommandData& scmd : Game().scommandData_) scmd.state_ = SCommandData::STATE_UNFINDED;
    Press(key::RETURN);
    EXPECT_FALSE(Screen().buttons_->subBtnList_);
}

// On a touch screen a second finger that spreads away from the first pinches the map, and the piece no longer
// follows the drag.
TEST_F(StudioTest, TwoFingersSpreadOnTheMapPinchAndStopThePieceFollowing) {
    Play("scene set-editor");
    const ChipModel& model = FindOrnament();
    Screen().buildModel_ = model.id_;
    Screen().buildFrame_ = model.frame_;
    EnterEditor(GameForm::STATE_BUILD);
    // Takes x in the game's own coordinates, holds y at 40 below the top of the view, and turns
    // the point into window coordinates before posting it.
    const auto finger = [&](desktop::PointerEvent::Kind kind, int finger, int x) {
        const Point at = GameView::GetInstance().LocalTouchToScreen(x, GameForm::VIEW_Y + 40);
        Post(desktop::PointerEvent{.kind = kind, .x = float(at.X), .y = float(at.Y), .finger = finger});
    };
    using P = desktop::PointerEvent;
    finger(P::DOWN, 0, 100);
    test_.RunFrames(2);
    ASSERT_TRUE(Screen().touchBuildDrag_) << "the finger went down on the map";

    finger(P::MOVE, 0, 98);
    finger(P::DOWN, 1, 140);
    test_.RunFrames(2);
    // The fingers stand 42 apart, at 98 and 140, and spread to 62 and then 82. Two frames after
    // each step let the screen read both positions.
    for (const int spread : {10, 20}) {
        finger(P::MOVE, 0, 98 - spread);
        finger(P::MOVE, 1, 140 + spread);
        test_.RunFrames(2);
    }
    EXPECT_FALSE(Screen().touchBuildDrag_);
    finger(P::UP, 0, 78);
    finger(P::UP, 1, 160);
    test_.RunFrames(2);
}

// Down and up within one frame, as a quick hand does.
void PressInOneFrame(Playtest& test, int key) {
    for (const bool down : {true, false}) test.GetHost().GetStage().Post(desktop::KeyEvent{key, down});
    test.RunFrames(1);
}

// Buys the first prop of the open art list for the crew to set up, and gives its model. It flies in for a while
// before it stands.
int BuyFirstProp(Playtest& test) {
    test.RunFrames(5);
    PressInOneFrame(test, key::RETURN);
    // Reading the first entry needs a flight to be there. An exception is used since GoogleTest's
    // ASSERT macros cannot leave a function that returns a value.
    if (Game().delayEventsStudio_.IsEmpty()) throw Failure("no piece is in the air");
    const DelayEvent& flight = *Game().delayEventsStudio_[0];
    return (*flight.script_)[flight.line_][BUILDINFO_MODELID];
}

TEST_F(StudioTest, AShowCancelledWhileAPieceFliesInTakesTheFlightAlong) {
    Play("scene busy-shoot\nwait 30\ntap-text Art");
    BuyFirstProp(test_);
    test_.RunFrames(5);
    test_.PressKey('m');
    for (const char* entry : {"Shows", "Progress", "Cancel", "Yes"}) {
        test_.RunFrames(5);
        test_.TapText(entry);
    }
    EXPECT_FALSE(Game().mapS_);
    EXPECT_TRUE(Game().delayEventsStudio_.IsEmpty());

    // The office goes on, past what the cancelled show has to say.
    for (int frame = 0; frame < 300; frame++) {
        // A settled screen gets one frame to go on, and otherwise Return answers whatever is open,
        // so messages cannot hold the office up during the 300 rounds.
        if (IsSettledOn("studio")) {
            test_.RunFrames(1);
        } else {
            Press(key::RETURN);
        }
    }
    EXPECT_EQ(Screen().state_, GameForm::STATE_MAIN);
    EXPECT_TRUE(Game().delayEventsStudio_.IsEmpty());
}

TEST_F(StudioTest, ASetIsDoneOnlyOnceThePieceThatTheCrewSetsUpHasLanded) {
    Play("scene set-editor\nwait 10");
    Press(key::RETURN);
    const int prop = BuyFirstProp(test_);
    // Asks to leave set mode while the prop is still flying. The request must be refused with the
    // set kept, and the same key works further down once the landing is over.
    PressInOneFrame(test_, KeyCodeOf("soft1"));
    EXPECT_EQ(Screen().state_, GameForm::STATE_SET_MODE) << "the piece is still in the air";
    ASSERT_TRUE(Game().mapS_);

    test_.RunUntil("the landing", [] { return IsSettledOn("studio") && Game().delayEventsStudio_.IsEmpty(); });
    test_.RunFrames(60);
    Press(KeyCodeOf("soft1"));
    EXPECT_EQ(Screen().state_, GameForm::STATE_MAIN);
    const auto& layout = Programme().GetSetdata()->overwriteBuildInfo_;
    EXPECT_TRUE(AnyOf(layout, [&](const auto& group) {
        return AnyOf(group, [&](const Array<int>& row) { return row[BUILDINFO_MODELID] == prop; });
    })) << "the set keeps the piece";
}

TEST_F(StudioTest, AGameSavedWhileAPieceFliesInLandsItAfterTheLoad) {
    Play("scene busy-shoot\nwait 30\ntap-text Art");
    const int prop = BuyFirstProp(test_);
    // Counted while the bought piece is still in the air, so its landing after the load must add
    // exactly one.
    const int standing = Stage().CountBuildings(prop);
    Game().SaveGame();

    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    player_.ContinueGame();
    ASSERT_EQ(Screen().state_, GameForm::STATE_STUDIO);
    ASSERT_EQ(Game().delayEventsStudio_.Size(), 1);
    test_.RunUntil("the landing", [] { return Game().delayEventsStudio_.IsEmpty(); });
    EXPECT_EQ(Stage().CountBuildings(prop), standing + 1);
}

// Earlier versions could drop the studio before a shoot's scripts were done, and save them so.
TEST_F(StudioTest, WithoutAStudioTheOfficeDropsWhatAShootLeftWaitingAndRunsTheRest) {
    Play("scene medium-office");
    const auto wait = [](Script lines) {
        Game().delayEventsStudio_.Add(
            MakeRef<DelayEvent>(MakeRef<Script>(std::move(lines)), 0, 1, -1, -1, String(), Array<int>(), nullptr));
    };
    // A build step for a set that the office scene does not have; it must be dropped, while the
    // money script queued behind it still pays its 123.
    wait({{SCR_S_BUILD_EXEC, ChipModel::ID_S_KANRANSEKI_4MASU, 10, 10, -1, BUILD_EFFECT, -1}});
    wait({{SCR_MONEY, 123}});
    const std::int64_t money = Game().GetMoney();
    test_.RunFrames(5);
    EXPECT_TRUE(Game().delayEventsStudio_.IsEmpty());
    EXPECT_EQ(Game().GetMoney(), money + 123);
}

// Draws real pixels, which the tests below read back, and fixes the language to English so that
// their scripts can tap texts by name.
struct StudioPictureTest : PlayedGameTest {
    StudioPictureTest() : PlayedGameTest("en_US", /*pixels=*/true) {}
};

// Zoomed in, the screen shows the top left of the map's picture only, and a caption's close-up looks beyond it.
TEST_F(StudioPictureTest, CloseUpsEnlargeADrawnPieceOfTheMapOutsideTheView) {
    Play("scene caption\nwait 2");
    Screen().SetScale(1000);
    Screen().offGameScreen_->Clear(0);  // so that only what is drawn from now on shows
    test_.RunFrames(2);
    const Rect shown(GameForm::VIEW_X, GameForm::VIEW_Y, Screen().GetGameWidth(), Screen().GetGameHeight());
    Array<Rect> sources = GetCloseUpSources(Screen());
    if (const auto caption = GetCaptionCloseUpSource(Screen())) sources.Add(*caption);
    // The corner of each piece that lies furthest from the view's corner.
    const auto far = [](const Rect& source) { return Point(source.GetRight() - 2, source.GetBottom() - 2); };
    const auto outside = std::ranges::find_if(
        sources, [&](const Rect& source) { return !shown.Contains(far(source).X, far(source).Y); });
    ASSERT_NE(outside, sources.end()) << "no close-up looks beyond the view";
    // The layer was cleared to fully transparent after zooming in, so an alpha of 255 here can
    // only come from a drawing made since then, outside the part that the screen shows.
    EXPECT_EQ(host::ToPixel(Screen().offGameScreen_->GetImage()->GetPixel(far(*outside).X, far(*outside).Y)).a, 255);
}

// While two hints run along the top of the view, a camera's close-up stands below them, its white frame whole.
TEST_F(StudioPictureTest, ACloseUpStandsClearOfTheTickersLines) {
    Play("scene busy-shoot\nwait 20\ntap-text Staff\nwait 5\ntap-text Close-Up\nwait 2\ntap-text Close-Up\nwait 40");
    // Only the two hints added below may run in the ticker, so the number of lines above the
    // close-up is known.
    Game().history_.Clear();
    for (const int hint : {YuudouData::ID_BIJUTSU, YuudouData::ID_SPONCOR}) {
        Game().AddHistory(*Game().yuudouData_[hint], 0);
    }
    test_.RunFrames(10);
    ASSERT_FALSE(GetCloseUpSources(Screen()).IsEmpty());
    for (const int hint : {YuudouData::ID_BIJUTSU, YuudouData::ID_SPONCOR}) {
        EXPECT_TRUE(test_.ShowsText(ToUtf8(TextLayout::RemoveTag(MyFormBase::LT(Game().yuudouData_[hint]->explain_)))))
            << hint;
    }

    const host::Bitmap window = host_.GetStage().ReadWindow();
    // Window pixels for each game pixel, by which the sizes below are multiplied.
    const int scale = window.width / (GameForm::VIEW_X + GameForm::VIEW_W);
    const auto white = [&](int x, int y) { return window.FromTop(x, y) == host::Pixel{255, 255, 255, 255}; };
    // The frame's left side, from its top corner down.
    int top = GameForm::VIEW_Y * scale;
    while (top < window.height / 2 && !white(0, top)) top++;
    int bottom = top;
    while (bottom < window.height && white(0, bottom)) bottom++;
    // A ticker line over the frame's top would shorten the white run. Its full 42 game pixels, and
    // the unbroken top edge checked next, show that nothing covers it.
    EXPECT_EQ(bottom - top, 42 * scale) << "from " << top;
    for (int x = 0; x < 60 * scale; x++) ASSERT_TRUE(white(x, top)) << x << "," << top;
}

// The map's layer covers what the screen and the close-ups read at the present zoom, and no more: zoomed in, it
// shrinks.
TEST_F(StudioPictureTest, TheMapLayerIsMadeAtTheSizeThatIsRead) {
    Play("scene caption\nwait 2");
    const auto layerArea = [] {
        Array<Rect> read = GetCloseUpSources(Screen());
        if (const auto caption = GetCaptionCloseUpSource(Screen())) read.Add(*caption);
        read.Add({GameForm::VIEW_X, GameForm::VIEW_Y, Screen().GetGameWidth(), Screen().GetGameHeight()});
        const Ref<Image>& layer = Screen().offGameScreen_->GetImage();
        // Each area that is read must fit inside the layer. That sets the lower bound on its size;
        // the comparison of the two zooms at the end shows that it does not stay larger than
        // needed.
        for (const Rect& area : read) {
            EXPECT_LE(area.GetRight(), layer->GetWidth());
            EXPECT_LE(area.GetBottom(), layer->GetHeight());
        }
        return layer->GetWidth() * layer->GetHeight();
    };
    const int atFurthestZoom = layerArea();
    Screen().SetScale(Screen().GetScaleMax());
    test_.RunFrames(2);
    EXPECT_LT(layerArea(), atFurthestZoom);
}

}  // namespace
}  // namespace quendrast::playtest
