/*
 * Checks the map: converting points to cells, building from text, finding routes, placing art in
 * the studio, and saving. Most tests draw a small map as text or use the fixture's office or
 * studio, then compare cells as plain pairs of numbers. Route searches keep state in the map
 * between calls, so the order of searches matters in some tests.
 */
#include "game/sim/sim_test.h"

namespace quendrast::test {
namespace {

using testing::ElementsAre;

using MapTest = SimTest;
using Cell = std::pair<int, int>;

// No chip becomes (-1, -1), so that a failed comparison prints coordinates and a missing chip does
// not crash the test.
Cell CellOf(const Ref<MapChip>& chip) { return chip ? Cell(chip->xi_, chip->yi_) : Cell(-1, -1); }

// The cells of the route found to (xi, yi), from the goal back to the start.
std::vector<Cell> Trace(const RouteGrid& nodes, int xi, int yi) {
    std::vector<Cell> route;
    // A from-coordinate of -1 marks the start and ends the walk. The new pair is built in full
    // before it is assigned, so yi is still looked up with the old xi.
    for (; xi != -1; std::tie(xi, yi) = Cell(nodes[yi][xi].fromX_, nodes[yi][xi].fromY_)) route.emplace_back(xi, yi);
    return route;
}

TEST_F(MapTest, PointsAndCellsConvertBothWays) {
    const Map& map = *game_.map_;
    // From (24, 88), a step of (8, 4) raises Xi by one and a step of (-8, 4) raises Yi by one.
    // Both together give (24, 96) and cell (13, 11).
    const std::pair<Point, Cell> cases[] = {{{24, 88}, {12, 10}}, {{16, 92}, {12, 11}}, {{32, 92}, {13, 10}},
                                            {{24, 96}, {13, 11}}, {{-8, 88}, {10, 12}}, {{-20, -20}, {-4, -1}}};
    for (const auto& [point, cell] : cases) {
        const Location found = map.GetCellLocation(point, false);
        EXPECT_EQ(Cell(found.Xi, found.Yi), cell) << point.X << "," << point.Y;
    }
    for (const Ref<Building>& building : map.buildings_) {
        const Point centre = building->GetCenter();
        EXPECT_EQ(centre, building->GetMapchip()->GetCenter());
        EXPECT_EQ(map.GetBuilding(centre.X, centre.Y), building);
    }
    // For this same point GetCellLocation still names a cell, (-4, -1), but there is no chip there
    // to return.
    EXPECT_EQ(map.GetMapChip(-20, -20, false), nullptr);
    EXPECT_EQ(AppData::TransormIsometricView(16, 0), Point(8, 4));
    EXPECT_EQ(AppData::GetEvenlyDivisionArea(0, 100, 4, 5, 3).center, 83);
}

TEST_F(MapTest, TextBecomesBuildingsOnStackedGround) {
    const Ref<Map> map = MakeMap({u"....", u".=.r", u"...."});
    ASSERT_EQ(map->buildings_.Size(), 1);
    EXPECT_EQ(map->GetCell(0, 1)->GetBuilding(), map->buildings_[0]);
    EXPECT_EQ(CellOf(map->GetCell(0, 1)->GetParent()), Cell(1, 1));
    // The rug's letter stands at (3, 1), yet the rug also lies under (2, 0).
    EXPECT_EQ(map->GetCell(2, 0)->GetUnderStackTopModelId(), RUG);
    EXPECT_EQ(map->GetCell(2, 0)->GetHeight(), 3);

    // Removing through a covered cell takes the whole building away, so its parent cell (1, 1) is
    // empty too. In the same way, lifting the rug at (2, 0) brings back the floor at (3, 1).
    map->Destruct(map->GetCell(0, 1));
    map->DestructGround(map->GetCell(2, 0), 0);
    EXPECT_TRUE(map->GetCell(1, 1)->IsEmptyChip());
    EXPECT_EQ(map->CountBuildings(PIANO), 0);
    EXPECT_TRUE(map->renderChips_.IsEmpty());
    EXPECT_EQ(map->GetCell(3, 1)->GetUnderStackTopModelId(), FLOOR);
}

TEST_F(MapTest, BrokenTextFailsTheLoad) {
    for (const char16_t* text : {u"\n", u"\n\n1&0,1&0\t1&0", u"\n\n1", u"\n\nx&0", u"\n\n9999&0"}) {
        Map map;
        EXPECT_THROW(map.LoadMap(text), Exception);
        // The flag must be reset on the way out of a failed load as well.
        EXPECT_FALSE(map.loading_);
    }
}

TEST_F(MapTest, SeatsGoRoundTheirDeskGroup) {
    std::vector<Cell> seats;
    for (const Ref<Building>& seat : game_.map_->seats_) seats.push_back(CellOf(seat->GetMapchip()));
    // The order runs down one column of the group and back up the other.
    EXPECT_THAT(seats, ElementsAre(Cell(3, 1), Cell(3, 4), Cell(4, 4), Cell(4, 1)));
    const GroupInfo info = game_.map_->GetGroupInfo(game_.map_->seats_[1]->GetDesk()).value();
    EXPECT_EQ(Cell(info.place, info.row), Cell(0, 1));
}

TEST_F(MapTest, RoutesAvoidWallsAndCrossHolesOnlyWhenForced) {
    const Ref<Map> map = MakeMap({u".#. .", u".+. .", u".#. ."});
    // The wall in column 1 has its door in row 1, so the way to the neighbouring column leads
    // down, through the door and up again. The list starts at the goal.
    EXPECT_THAT(Trace(map->GetRouteMap(0, 0, 2, 0, 0, false), 2, 0),
                ElementsAre(Cell(2, 0), Cell(2, 1), Cell(1, 1), Cell(0, 1), Cell(0, 0)));
    // Column 3 is a hole in all rows, which cuts off column 4. With the last argument true, the
    // route goes straight across it in five cells.
    EXPECT_FALSE(map->GetRouteMap(0, 1, 4, 1, 0, false)[1][4].IsFixed());
    EXPECT_EQ(Trace(map->GetRouteMap(0, 1, 4, 1, 0, true), 4, 1).size(), 5u);
    EXPECT_EQ(map->c3Type_, Map::C3TYPE_DEFAULT);

    const RouteGrid& distances = map->GetRouteMapDFS(0, 0);
    // Four steps through the door at 10 each; the wall cell beside the start is never reached.
    EXPECT_EQ(distances[0][2].cost_, 40);
    EXPECT_EQ(distances[0][1].cost_, RouteNode::UNREACHED);
}

TEST_F(MapTest, ARouteSetsOffStraightAlongTheRowItsStartWasLastReachedFrom) {
    const Ref<Map> map = MakeMap({u".....", u"....."});
    map->GetRouteMap(1, 1, 0, 1, 0, false);  // leaves cell (0, 1) reached from its own row
    const RouteGrid& nodes = map->GetRouteMap(0, 1, 4, 1, 0, false);
    const int firstStep = nodes[1][1].cost_ - nodes[1][0].cost_;
    EXPECT_EQ(nodes[1][2].cost_ - nodes[1][1].cost_, firstStep);  // both straight on

    map->GetRouteMap(0, 0, 0, 1, 0, false);  // now (0, 1) was reached from the row above
    const RouteGrid& turned = map->GetRouteMap(0, 1, 4, 1, 0, false);
    // The start now counts as entered from above, so the first step along the row is a turn and
    // costs twice the straight step after it.
    EXPECT_EQ(turned[1][1].cost_ - turned[1][0].cost_, 2 * (turned[1][2].cost_ - turned[1][1].cost_));
}

TEST_F(MapTest, SearchWithAWideFrontLosesNoCell) {
    constexpr int SIZE = 199;  // its front holds nearly 400 cells
    const Ref<Map> map = MakeMap(Array<String>(SIZE, String(SIZE, u'.')));
    // No cell lies at (-1, -1), so the search cannot stop early at a goal and has to settle the
    // entire map.
    for (const auto& row : map->GetRouteMap(SIZE / 2, SIZE / 2, -1, -1, 0, false)) {
        ASSERT_TRUE(std::ranges::all_of(row, &RouteNode::IsFixed));
    }
    // The corner is 99 columns and 99 rows from the centre, which makes 198 steps, or SIZE - 1.
    EXPECT_EQ(map->GetRouteMapDFS(SIZE / 2, SIZE / 2)[0][0].cost_, (SIZE - 1) * Map::ONE_STEP_COST);
}

TEST_F(MapTest, ArtFindsItsSpotAlongEachSide) {
    const Map& studio = OpenStudio();
    const ChipModel& piano = *game_.chipModels_[PIANO];
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipUegawa(piano).chip), Cell(19, 15));
    Place(PIANO, 19, 15);
    // With the first spot taken, the search moves two cells along the same side.
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipUegawa(piano).chip), Cell(17, 15));
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipUegawa(*game_.chipModels_[STANDS]).chip), Cell(22, 15));

    const BuildSpot left = studio.SearchBuildMapChipHidarigawa(piano);
    EXPECT_EQ(CellOf(left.chip), Cell(13, 21));
    EXPECT_EQ(left.frame, DIR_LEFT);
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipMigigawa(piano).chip), Cell(22, 21));
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipShitagawa(piano).chip), Cell(19, 24));
    EXPECT_EQ(CellOf(studio.SearchBuildMapChipKado(piano).chip), Cell(14, 15));
    Place(PLANT, 13, 15);
    // A single plant is enough to leave the corner without a spot. The office in the next check
    // offers none because it is not a studio.
    EXPECT_EQ(studio.SearchBuildMapChipKado(piano).chip, nullptr);
    EXPECT_EQ(game_.map_->SearchBuildMapChipUegawa(piano).chip, nullptr);
}

TEST_F(MapTest, ArtHasACostAndCombinesWithOtherArt) {
    Map& studio = OpenStudio();
    const auto lamp = Place(LAMP, 20, 15), plant = Place(PLANT, 15, 15), piano = Place(PIANO, 16, 18);
    EXPECT_EQ(studio.GetCostmax(), 18);
    EXPECT_EQ(studio.GetCost(), 4);
    EXPECT_EQ(studio.GetKodouguNum(), 1);
    // The candidates for removal come in two groups. The plant is listed before the lamp although
    // it was placed later, so the order is not that of placing.
    EXPECT_THAT(*studio.GetTekkyoKouhoList(), ElementsAre(ElementsAre(plant, lamp), ElementsAre(piano)));
    EXPECT_EQ((*studio.GetBuildKouhoList(PIANO, DIR_UP))[0].Size(), 5);

    const Ptr<SetData> set = game_.setData_[0];
    EXPECT_EQ(studio.GetBangumiParam(set, Bangumi::PARAM0), (4 + 1) + (10 + 2));
    EXPECT_EQ(studio.GetBangumiParam(set, Bangumi::PARAM_STUDIO_NETSU), 3 + (3 + 2));
}

TEST_F(MapTest, SetBonusArrivesLateAndOnlyForAProgramme) {
    Map& studio = OpenStudio();
    const Ref<Building> plant = Place(PLANT, 15, 15);
    // Without a programme the wait still runs down to 0, but the plant stays in the list of
    // buildings to update because nobody can receive its bonus yet.
    plant->buildBonusParamWait_ = 1;
    studio.Update(false, true);
    EXPECT_EQ(plant->buildBonusParamWait_, 0);
    EXPECT_TRUE(studio.updateBuildings_.Contains(plant));

    const Ref<Bangumi> bangumi = Commission();
    // With a wait of 2, the first update must leave the parameter alone and the second hands the
    // bonus out.
    Place(LAMP, 16, 15)->buildBonusParamWait_ = 2;
    studio.Update(false, true);
    EXPECT_EQ(bangumi->params_[Bangumi::PARAM1], 0);
    studio.Update(false, true);
    EXPECT_THAT(bangumi->params_, ElementsAre(0, 7, 0, 0, 0, 7, 0, 0, 2, 0));
}

TEST_F(MapTest, StandsBringAndTakeTheirAudience) {
    Map& studio = OpenStudio();
    const Ref<Building> stands = Place(STANDS, 20, 20);
    EXPECT_EQ(studio.humans_[Human::TYPE_S_CUSTOMER].Size(), 6);
    studio.Destruct(stands->GetMapchip());
    EXPECT_TRUE(studio.allHumans_.IsEmpty());

    // With this character's flag cleared, the same stands bring nobody.
    game_.characters_[9]->flag_ = 0;
    Place(STANDS, 20, 20);
    EXPECT_TRUE(studio.allHumans_.IsEmpty());
}

TEST_F(MapTest, SaveLinksSeatsAndHomesAgain) {
    Map& office = *game_.map_;
    const Ref<Human> planner = office.CreateHuman(Human::TYPE_STAFF, PLANNER);
    EXPECT_EQ(Save(*planner).Size(), 150);
    planner->SetSeat(office.seats_[2]);
    planner->home_ = office.buildings_[3];
    planner->AddCommandMoveRoute(120, 64);
    planner->fukidashiText_ = u"楽しみ";
    planner->reserveEventScript_.Add(MakeRef<const Script>(Script{{1, 2}, {3}}));

    const Ref<Map> loaded = LoadMap(Save(office));
    const Ref<Human> again = loaded->humans_[Human::TYPE_STAFF][0];
    // The links are compared with objects of the loaded map, not of the old one. The seat must
    // also list the person, as the link runs both ways.
    EXPECT_EQ(again->seat_, loaded->seats_[2]);
    EXPECT_EQ(again->seat_->belongs_[0], again);
    EXPECT_EQ(again->home_, loaded->buildings_[3]);
    EXPECT_EQ(*again->GetFirstScript(), *planner->GetFirstScript());
    EXPECT_EQ(again->fukidashiText_, planner->fukidashiText_);
    // Saving the loaded map again must give the same bytes, which also covers fields not compared
    // one by one above.
    EXPECT_EQ(Save(*loaded), Save(office));
}

TEST_F(MapTest, DamagedSaveThrowsOrLoadsButNeverCrashes) {
    // The map is tiny because the loop below loads it twice for each byte of the save.
    const Ref<Map> map = MakeMap({u"c.", u".+"});
    map->CreateHuman(Human::TYPE_STAFF, PLANNER)->SetSeat(map->buildings_[0]);
    const Bytes saved = Save(*map);
    const auto loads = [](const Bytes& bytes) {
        try {
            ByteArrayInputStream stream(bytes);
            Map loaded;
            loaded.Deserialize(stream);
            loaded.DeserializeFinal();
            return true;
        } catch (const Exception&) {
            return false;
        }
    };
    ASSERT_TRUE(loads(saved));
    int refused = 0;
    for (int i = 0; i < saved.Size(); i++) {
        // A save cut short at any point has to be refused.
        EXPECT_FALSE(loads(saved.Slice(0, i))) << i;
        Bytes damaged = saved;
        // Flips the low seven bits, so the byte always changes. Such a save may load or throw;
        // anything other than an Exception escapes the lambda and fails the test.
        damaged[i] ^= 0x7F;
        refused += !loads(damaged);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(MapTest, DiscardedMapFreesItsPeopleAndLeavesNoDanglingLink) {
    const Ref<Human> remembered = game_.map_->CreateHuman(Human::TYPE_STAFF, CAMERAMAN);
    // Only a weak reference is kept here, while the other person is held by a strong one and
    // outlives the map.
    const std::weak_ptr<Human> seated = game_.map_->CreateHuman(Human::TYPE_STAFF, PLANNER);
    seated.lock()->SetSeat(game_.map_->seats_[0]);
    game_.map_ = nullptr;
    // The person and the seat refer to each other. If both links owned their target, neither would
    // be freed with the map.
    EXPECT_TRUE(seated.expired());
    // The survivor no longer has a map, and asking for its location must throw instead of reading
    // freed memory.
    EXPECT_THROW(remembered->GetLocation(), NullReferenceException);
}

}  // namespace
}  // namespace quendrast::test
