/*
 * Checks the queue of commands that a person on the map works through. Tests append commands, call
 * Update to run them and then look at the person or at the opcodes still queued. The fixture
 * places one planner at a known cell, so that routes have a fixed start.
 */
#include "game/sim/sim_test.h"

namespace quendrast::test {
namespace {

using testing::ElementsAre;

class CommandTest : public SimTest {
protected:
    CommandTest() { Put(5, 7); }

    void Put(int xi, int yi) {
        const Point centre = AppData::GetCellCenter(xi, yi);
        human_->SetPosition(centre.X, centre.Y, DIR_UP);
    }

    std::vector<int> GetOpcodes() const {
        std::vector<int> opcodes;
        // The first number of a command is its opcode; the rest are its arguments.
        for (const auto& command : human_->script_) opcodes.push_back((*command)[0]);
        return opcodes;
    }

    Ref<Human> human_ = game_.map_->CreateHuman(Human::TYPE_STAFF, PLANNER);
};

TEST_F(CommandTest, WaitBlocksOneTickLessThanItsLength) {
    human_->AddCommandWait(3);
    human_->AddCommandRotate(DIR_LEFT);
    human_->AddCommandRemove();
    // A wait of 3 holds two updates. In the third the rotation and the removal both run, and false
    // reports that the person is gone.
    EXPECT_TRUE(human_->Update() && human_->Update());
    EXPECT_EQ(human_->dir_, DIR_UP);
    EXPECT_FALSE(human_->Update());
    EXPECT_EQ(human_->dir_, DIR_LEFT);
}

TEST_F(CommandTest, RouteUnfoldsAheadOfLaterCommandsAndStopsAtTheDoor) {
    human_->AddCommandMoveRoute(AppData::GetCellCenter(5, 4), 0, -3);
    human_->AddCommandHappy();
    human_->AddCommandWait(1);
    human_->Update();
    // The route is replaced in place by its steps, one move for each of the three cells from row 7
    // to row 4, ahead of the commands queued later.
    EXPECT_THAT(GetOpcodes(), ElementsAre(Human::SCR_OPEN_DOOR, Human::SCR_MOVE, Human::SCR_OPEN_DOOR, Human::SCR_MOVE,
                                          Human::SCR_MOVE, Human::SCR_HAPPY, Human::SCR_WAIT));
    const Point goal = AppData::GetCellCenter(5, 4);
    EXPECT_THAT(*human_->GetIkisakiMoveScript(), ElementsAre(Human::SCR_MOVE, goal.X - 2, goal.Y + 1, 0));
}

TEST_F(CommandTest, RouteToWhereOneStandsGoesNowhereEvenWithAnOffset) {
    human_->MoveStart(ToInt(human_->x_), ToInt(human_->y_), 0, false, -3);
    EXPECT_THAT(GetOpcodes(), ElementsAre());
}

TEST_F(CommandTest, FailingCommandStaysAndTheQueueAppendsAgain) {
    human_->AddCommandOpenDoor(99, 99);
    // The exception leaves the command at the head of the queue.
    EXPECT_THROW(human_->Update(), IndexOutOfRangeException);
    human_->AddCommandWait(1);
    human_->AddCommandRemove();
    EXPECT_THAT(GetOpcodes(), ElementsAre(Human::SCR_OPEN_DOOR, Human::SCR_WAIT, Human::SCR_REMOVE));
}

TEST_F(CommandTest, StudioWorkHasAQueueOfItsOwn) {
    const Ref<Human> talent = game_.map_->CreateHuman(Human::TYPE_S_TALENT, HOST);
    talent->AddCommandBangumiMake(0);
    // Clearing the ordinary queue must not touch the studio work.
    talent->ClearScript();
    EXPECT_TRUE(talent->ExistScript(Human::SCR_BANGUMI_MAKE));
    EXPECT_NE(talent->id_, human_->id_);
}

TEST_F(CommandTest, PasserByWithoutAnExitIsRemoved) {
    const Ref<Map> deadEnd = MakeMap({u"<.."});
    deadEnd->CreateHuman(Human::TYPE_TSUUKOUNINN, 9)->InitTsuukouninn(0);
    deadEnd->Update(true, true);
    EXPECT_TRUE(deadEnd->allHumans_.IsEmpty());
}

}  // namespace
}  // namespace quendrast::test
