// The stand at the expo, and the people who come to see it.

#include "game/data/people/character.h"
#include "game/data/studio/build_lists.h"
#include "game/data/studio/chip_model.h"
#include "game/screens/studio/expo/expo.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast::expo {
namespace {

// Fills the expo hall in two stages. FurnishHall rebuilds the programme's set, seats talents from
// its records in that set, raises the barrier and ticks the hall. AdmitVisitors then adds a wave
// of visitors, each with a queue of commands that carries it from hidden to removed. Both stages
// take the barrier's row from the hall's floor depth, so the crowd stays in line with the barrier
// whatever the size of the set.
constexpr int MEDIUM_FLOOR = 12;
constexpr int LARGE_FLOOR = 15;

// Visitors gather in three rows of nine, behind the barrier.
constexpr int VISITOR_ROWS = 3;
constexpr int VISITOR_PLACES = 9;
constexpr int VISITOR_COLUMN = 27;
constexpr int BARRIER_TO_VISITORS = 3;
constexpr int TALKER_INTERVAL = 10;
constexpr int VISITOR_REMARKS = 8;

// The barrier keeps clear of a larger set.
int BarrierRow(const Map& hall) {
    // Depth 12 gives row 28 and depth 15 gives row 31; any other depth falls back to row 25.
    const int depth = hall.GetFloorSize().Height;
    return depth == MEDIUM_FLOOR ? 28 : depth == LARGE_FLOOR ? 31 : 25;
}

void RebuildSet(const AppData& game, Map& hall, const Bangumi& programme) {
    for (const auto& pieces : programme.buildInfo_) {
        for (const Array<int>& piece : pieces) {
            const int id = piece[BUILDINFO_MODELID], xi = piece[BUILDINFO_XI], yi = piece[BUILDINFO_YI];
            // Ground pieces go in through BuildGround, which is given no frame; the rest keep the
            // frame they were recorded with.
            if (game.chipModels_[id]->Check(ChipModel::FLAG_LOWEST | ChipModel::FLAG_GROUND)) {
                hall.BuildGround(id, xi, yi, true);
            } else {
                hall.Build(id, xi, yi, true, piece[BUILDINFO_FRAME]);
            }
        }
    }
}

// False if the talent's place is not in the hall.
bool PlaceTalent(Map& hall, const Array<int>& record) {
    Human& talent = *hall.CreateHuman(Human::TYPE_S_TALENT, record[HUMANINFO_CHARA]);
    talent.SetPosition(record[HUMANINFO_X], record[HUMANINFO_Y2], talent.dir_);
    talent.ChangeState(Human::STATE_S_WAIT);

    const int xi = record[HUMANINFO_XI], yi = record[HUMANINFO_YI];
    // The range check has to come before GetCell, as a recorded cell may lie outside this hall.
    const Ref<Building> home = hall.CheckDataRange(xi, yi) ? hall.GetCell(xi, yi)->GetBuilding() : nullptr;
    if (!home) return false;
    talent.home_ = talent.visit_ = home;
    talent.homePosIndex_ = talent.visitPosIndex_ = record[HUMANINFO_USE_POS];
    // The recorded place decides which way the talent faces; without one the talent keeps the
    // direction it was created with.
    const std::optional<UsePos> place = home->GetUsePos(talent.homePosIndex_);
    if (place) talent.SetPosition(talent.x_, talent.y_, place->dir);
    return place.has_value();
}

void RaiseBarrier(Map& hall) {
    const int row = BarrierRow(hall);
    hall.Build(ChipModel::ID_FENRO_KEIBIIN, 27, row, true, Human::DIR_DOWN);
    hall.Build(ChipModel::ID_FENRO_POUL, 25, row, true, 0);
    hall.Build(ChipModel::ID_FENRO_POUL, 18, row, true, 0);
    hall.Build(ChipModel::ID_FENRO_KEIBIIN, 15, row, true, Human::DIR_DOWN);
}

Ref<Human> MakeVisitor(Map& hall, const Point& at) {
    const Vector<Ptr<Character>> crowd = Character::GetKankyakuList();
    const Ref<Human> visitor = hall.CreateHuman(Human::TYPE_S_CUSTOMER, crowd[AppData::SRandom(crowd.Size())]->id_);
    visitor->SetPosition(at.X, at.Y, Human::DIR_UP);
    visitor->ChangeState(Human::STATE_HIDE);
    // A random start from 0 to 19 keeps the visitors from moving in step.
    visitor->frame_ = AppData::SRandom(20);
    return visitor;
}

// They fade in, step up to the barrier, look for a while and fade away.
void PlanVisit(Human& visitor, int turn, bool largeSet) {
    // Taken before anything is queued, so both moves below are measured from the starting spot and
    // not from wherever the visitor has got to.
    const int x = ToInt(visitor.x_), y = ToInt(visitor.y_);
    // Later turns enter later: turn 0 waits about 4 and turn 5 about 44, each with a small random
    // shift.
    visitor.AddCommandWait(4 + 8 * turn + AppData::SRandom2(4));
    visitor.AddCommandFlagOn(Human::FLAG_S_FEEDIN2);
    visitor.AddCommandState(Human::STATE_NORMAL);
    const int nearer = AppData::SRandom2(4);
    // With nearer at 2 the visitor goes to x + 12, y - 6; at 0 it goes the full 16 and 8.
    visitor.AddCommandMove(x + 16 - 2 * nearer, y - 8 + nearer);
    visitor.AddCommandRotate(Human::DIR_UP);
    // Turns 0, 10 and 20 speak, so a full wave of 27 has three talkers.
    if (turn % TALKER_INTERVAL == 0)
        visitor.AddCommandFukidashi(FUKIDASHI_DOKIDOKI + AppData::SRandom(VISITOR_REMARKS), 30);
    visitor.AddCommandState(Human::STATE_S_WAIT);
    visitor.AddCommandWait(30 + AppData::SRandom(30), false);
    visitor.AddCommandState(Human::STATE_NORMAL);
    visitor.AddCommandFlagOn(Human::FLAG_S_FEEDOUT2);
    // After a large set the visitor goes only half of the full step back; otherwise it returns to
    // where it began.
    largeSet ? visitor.AddCommandMove(x + 8, y - 4) : visitor.AddCommandMove(x, y);
    visitor.AddCommandRemove();
}

}  // namespace

// The set must stand before the talents come, because PlaceTalent looks up the building on each
// talent's cell.
void FurnishHall(AppData& game, Map& hall, const Bangumi& programme) {
    RebuildSet(game, hall, programme);
    for (const auto& records : programme.charaInfo_) {
        for (const Array<int>& record : records) {
            if (PlaceTalent(hall, record)) break;
        }
    }
    RaiseBarrier(hall);
    // Two ticks let everything settle before it is first seen.
    hall.Update(true, true);
    hall.Update(true, true);
}

void AdmitVisitors(Map& hall, int chance) {
    Vector<Ref<Human>> wave;
    for (int row = 0; row < VISITOR_ROWS; row++) {
        // On a floor 12 deep the barrier is at row 28, so the visitors' rows are 31, 32 and 33.
        const Point nearest = AppData::GetCellCenter(VISITOR_COLUMN, BarrierRow(hall) + BARRIER_TO_VISITORS + row);
        for (int place = 0; place < VISITOR_PLACES; place++) {
            // Rolled separately for each place: a chance of 0 admits nobody, 100 fills all 27
            // places.
            if (AppData::SRandom(100) >= chance) continue;
            // The last place is the nearest point itself; place 0 lies eight steps away, 96 to the
            // left and 48 up.
            const Ref<Human> visitor = MakeVisitor(hall, nearest - Point(12, 6) * (VISITOR_PLACES - 1 - place));
            wave.InsertElementAt(visitor, AppData::SRandom(wave.Size() + 1));
        }
    }
    const bool largeSet = hall.GetFloorSize().Height == LARGE_FLOOR;
    for (int turn = 0; !wave.IsEmpty(); turn++) {
        // Turns are drawn at random, so visitors don't appear row by row. Removing the one just
        // planned gives each a single plan and ends the loop.
        const int next = AppData::SRandom(wave.Size());
        PlanVisit(*wave[next], turn, largeSet);
        wave.RemoveElementAt(next);
    }
}

}  // namespace quendrast::expo
