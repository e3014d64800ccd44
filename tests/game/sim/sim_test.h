#pragma once

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "game/data/record_test.h"
#include "game/sim/support.h"

namespace quendrast::test {

// A small station: a few records of each kind, a furnished office with nobody in it, and a studio on demand.
//
//     ############    # wall      + door         E exit
//     #..cc....p.#    c chair facing down        d its desk
//     #..dd....k.#    C chair facing up          D its desk
//     #..DD......#    p the president's chair    k his desk
//     #..CC......#    < where passers-by come    > where they go
//     #..........#
//     #####+######
//     <....E.....>
class SimTest : public RecordTest {
protected:
    // Chip models
    static constexpr int FLOOR = 1;
    static constexpr int WALL = 5;
    static constexpr int DOOR = 6;
    static constexpr int MARK = 21;
    static constexpr int SOFA = 22;
    static constexpr int QUIZ_DESK = 23;
    static constexpr int PLANT = 24;  // the three pieces of art that can be removed; all suit the set
    static constexpr int LAMP = 25;
    static constexpr int PIANO = 26;  // two cells wide
    static constexpr int RUG = 27;    // ground, two by two
    static constexpr int STANDS = ChipModel::ID_S_KANRANSEKI_4MASU;
    static constexpr int RING = ChipModel::ID_S_Q1E_STAGE;

    // People
    static constexpr int PLANNER = 2;
    static constexpr int CAMERAMAN = 3;
    static constexpr int HOST = 4;  // the first of three talents, who suit the only genre and theme
    static constexpr int MISFIT = 7;
    static constexpr int SPONSOR = 8;

    // Studio commands
    static constexpr int BUILD_SET = 0;
    static constexpr int TAKE_SPONSOR = 4;
    static constexpr int INVITE_MISFIT = 5;

    SimTest();

    // One layer of `symbols`, as in the picture above, on a floor. A blank is a hole in the floor.
    Ref<Map> MakeMap(const Array<String>& symbols);
    // An empty stage of ten by ten cells from (13, 15), with its upper and left walls.
    Map& OpenStudio();
    Ref<Building> Place(int model, int xi, int yi, int frame = DIR_UP);
    // A programme with three talents that has just gone into planning.
    Ref<Bangumi> Commission();

    static Bytes Save(const auto& record) {
        ByteArrayOutputStream os;
        record.Serialize(os);
        return os.ToByteArray();
    }
    static Ref<Map> LoadMap(const Bytes& saved);
    static Ref<Bangumi> LoadBangumi(const Bytes& saved);

private:
    void LoadModels();
    void LoadPeople();
    void LoadShows();
};

}  // namespace quendrast::test
