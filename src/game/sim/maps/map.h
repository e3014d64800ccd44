#pragma once

#include <optional>

#include "core/geometry/location.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "core/geometry/size.h"
#include "game/sim/fwd.h"
#include "game/sim/maps/route_node.h"

namespace quendrast {

using BuildingList = VList<Ref<Building>>;
using HumanList = VList<Ref<Human>>;
using MapChipList = VList<Ref<MapChip>>;

// Where a search would place a piece of art: its anchor cell and frame. No cell means that nothing fits.
struct BuildSpot {
    Ref<MapChip> chip;
    int frame = -1;
};

// A chair's place among the desk groups: Map::groups_[group][row][place].
struct GroupInfo {
    int group = 0;
    int place = 0;
    int row = 0;
};

// The office, the studio or the expo hall: an isometric grid of cells with the buildings and people on it.
class Map {
public:
    static constexpr int STEP_X = 8;
    static constexpr int STEP_Y = 4;
    static constexpr int SIZE_W = 16;
    static constexpr int SIZE_H = 7;

    static constexpr int C3TYPE_DEFAULT = 0;  // step costs come from the models
    static constexpr int C3TYPE_FORCE = 1;    // every step costs the same, through walls too
    static constexpr int C3TYPE_SKY = 2;
    static constexpr int ONE_STEP_COST = 10;

    // The first row and column in which the player may place art.
    static constexpr int STAGE_TOP = 15;
    static constexpr int STAGE_LEFT = 13;

    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // ---- The grid ----

    const Array<Array<Ref<MapChip>>>& GetMapchips() const { return mapchips_; }
    // The cell in a column and row; throws outside the grid.
    const Ref<MapChip>& GetCell(int xi, int yi) const { return mapchips_[yi][xi]; }
    int GetLeft() const { return 0; }
    int GetTop() const { return 0; }
    int GetRight() const { return GetWidthNum() - 1; }
    int GetBottom() const { return GetHeightNum() - 1; }
    int GetWidthNum() const;
    int GetHeightNum() const;
    bool CheckDataRange(int xi, int yi) const;
    bool CheckLot(int xi, int yi) const;
    bool CheckLot(const Ref<MapChip>& chip) const;
    bool CheckLot(const Ref<Building>& building) const;
    Array<Ref<Building>> GetTypeMapChips(int type) const;
    int CountBuildings(int modelId) const;
    std::optional<GroupInfo> GetGroupInfo(const Ref<Building>& seat) const;

    // ---- From map pixels to cells ----

    // Not clamped to the grid. A touch counts three pixels lower than it lands.
    Location GetCellLocation(int x, int y, bool touch) const;
    Location GetCellLocation(float x, float y, bool touch) const;
    Location GetCellLocation(const Point& point, bool touch) const;
    Ref<MapChip> GetMapChip(float x, float y, bool parent) const;
    Ref<Building> GetBuilding(float x, float y) const;
    int GetHeight(float x, float y) const;
    int GetHeight(const Ref<MapChip>& chip, float x, float y) const;
    bool CheckEqualMapChip(float x1, float y1, float x2, float y2) const;

    // ---- Loading and set-up ----

    // Builds the map from its text in the map archive, or from the given text.
    void Init(MapData& mapdata);
    void Init(MapData& mapdata, const String& source);
    void LoadMap(const String& source);
    void Setup();
    void UpdateLotMap();
    void UpdateModelTable();
    void UpdateMapChipView();
    void UpdateViewRange();
    Rect GetViewRange(int l, int t, int r, int b) const;

    // ---- Placing and removing; (xi, yi) is the footprint's bottom-right cell ----

    Ref<MapChip> Build(int buildId, int xi, int yi, bool skipConstruction);
    Ref<MapChip> Build(int buildId, int xi, int yi, bool skipConstruction, int frame);
    Ref<MapChip> BuildGround(int buildId, int xi, int yi, bool skipConstruction);
    Ref<MapChip> BuildGround(int buildId, int xi, int yi, bool skipConstruction, int frame);
    void Destruct(Ref<MapChip> chip, bool notEmpty = true);
    void DestructGround(Ref<MapChip> chip, int usindex);
    void UpdateBuildingList(const Ref<Building>& building);
    // Asks the studio screen to redraw its picture of the map.
    void ChangeMapChip();
    // The same, except while loading or updating buildings, which both end with one request of their own.
    void ChangeMapChipWhenIdle();

    // ---- Route search; a result is valid until the next search ----

    RouteGrid& GetRouteMap(int xi1, int yi1, int xi2, int yi2, int priorityDir, bool force);
    RouteGrid& _getRouteMap(int fromXi, int fromYi, int toXi, int toYi, int priorityDir, int searchLeft = -1,
                            int searchTop = -1, int searchRight = -1, int searchBottom = -1);
    // Gives every reachable cell its walking distance from (xi, yi).
    RouteGrid& GetRouteMapDFS(int xi, int yi, int type = 0, int searchLeft = -1, int searchTop = -1,
                              int searchRight = -1, int searchBottom = -1, Ptr<RouteGrid> nodeMap = nullptr,
                              bool force = false, bool clearnodes = true);
    void PrintRouteNode(const RouteGrid& nodes) const;

    // ---- The tick and the people ----

    void Update(bool updateHuman, bool updateBuilding);
    void UpdateAlpha() {}
    Ref<Human> CreateHuman(int type, int charaIndex);
    void RemoveHuman(Ref<Human> human);
    void RemoveAllHumans();
    Ref<Human> SearchHuman(int chara) const { return SearchHuman(chara, allHumans_); }
    Ref<Human> SearchHuman(int chara, const HumanList& humans) const;
    Ref<Human> SearchHuman(const Character& chara) const { return SearchHuman(chara, allHumans_); }
    Ref<Human> SearchHuman(const Character& chara, const HumanList& humans) const;
    int SearchHumanIndex(int chara) const { return SearchHumanIndex(chara, allHumans_); }
    int SearchHumanIndex(int chara, const HumanList& humans) const;
    Ref<Human> SearchHumanId(int id) const;
    int GetFukidashiNum(int fukidashiNo) const;
    bool CheckTalkChiefPossible() const;

    // ---- Studio art ----

    // What the placed art adds to one programme parameter.
    int GetBangumiParam(Ptr<SetData> setdata, int p) const;
    BuildingList GetTachiichiBuildingList(int id) const;
    bool ExistBuildWait() const;
    BuildSpot SearchBuildMapChipUegawa(const ChipModel& model) const;      // along the upper wall
    BuildSpot SearchBuildMapChipHidarigawa(const ChipModel& model) const;  // along the left wall
    BuildSpot SearchBuildMapChipMigigawa(const ChipModel& model) const;    // along the floor's right edge
    BuildSpot SearchBuildMapChipShitagawa(const ChipModel& model) const;   // along the floor's bottom edge
    BuildSpot SearchBuildMapChipKado(const ChipModel& model) const;        // in the corner
    BuildSpot SearchBuildMapChipKadoA(const ChipModel& model) const;       // beside the corner
    // Rows of removable pieces, and rows of anchor cells where a model fits. Each is kept, whatever the arguments,
    // until it is cleared; clearing leaves a list that a caller still holds as it was.
    Ref<const VList<BuildingList>> GetTekkyoKouhoList();
    Ref<const VList<MapChipList>> GetBuildKouhoList(int buildNo, int frame);
    void ClearTekkyoKouho() { tekkyoKouho_ = nullptr; }
    void ClearBuildKouho() { buildKouho_ = nullptr; }
    Size GetFloorSize() const;
    int GetStageBottom() const;
    int GetStageRight() const;
    bool CheckBuildLot(int xi, int yi) const;
    bool CheckBuildLot(int xi, int yi, const ChipModel& model, int frame) const;
    int GetBuildLeft(const ChipModel& model, int frame) const;
    int GetBuildTop(const ChipModel& model, int frame) const;
    int GetCostmax() const;
    int GetCost() const;
    int GetKodouguNum() const;

    // ---- Landmarks of the office ----

    // Entrances and exits of passers-by, each listed once for every cell that it covers.
    const BuildingList& GetTsuukouninnIriguchi();
    const BuildingList& GetTsuukouninnDeguchi();
    VList<Location> GetTrophyLocation() const;
    int GetTrophyMax() const;
    Ref<Building> GetTrophyBuilding(const AwardData& award) const;
    BuildingList GetTrophyBuildingList() const;

    // ---- Saving ----

    void Serialize(OutputStream& os) const;
    static void SerializeHumans(OutputStream& os, const HumanList& humans);
    void Deserialize(InputStream& stream);
    HumanList DeserializeHumans(InputStream& stream);
    // Links cells, buildings and people again and sets the map up.
    void DeserializeFinal();

    Ptr<MapData> data_;
    int frame_ = 0;  // ticks so far

    // The camera's range, in map pixels.
    int viewX_ = 0;
    int viewY_ = 0;
    int viewW_ = 0;
    int viewH_ = 0;
    FixedArray<int, 4> worldView_{};  // left, top, right, bottom

    // The plot and the visible cells: both are always the whole grid.
    int lotLeft_ = 0;
    int lotTop_ = 0;
    int lotRight_ = 0;
    int lotBottom_ = 0;
    int mcViewLeft_ = 0;
    int mcViewTop_ = 0;
    int mcViewRight_ = 0;
    int mcViewBottom_ = 0;

    Array<Array<Ref<MapChip>>> mapchips_;  // by row, then column; null where there is no cell
    MapChipList renderChips_;              // anchor cells drawn as objects
    MapChipList renderGroundChips_;        // cells drawn as ground

    BuildingList buildings_;              // in placing order
    BuildingList updateBuildings_;        // those that need a tick
    Array<BuildingList> modelTable_;      // by model id
    Array<BuildingList> modelTypeTable_;  // by model type
    Array<Ref<Building>> staffChairs_;
    Array<Array<Array<Ref<Building>>>> groups_;  // desk groups, each two rows of two chairs
    Array<Ref<Building>> seats_;                 // the chairs of all groups

    HumanList allHumans_;      // in order of creation
    Array<HumanList> humans_;  // by human type

    bool loading_ = false;  // while the map is built from a text or a save
    bool update_ = true;    // false while the buildings are ticked

    int c3Type_ = C3TYPE_DEFAULT;
    RouteGrid routeMap_;

private:
    friend class MapLink;

    void AddToModelTables(const Ref<Building>& building);

    Ref<Ptr<Map>> self_;  // shared with every MapLink; nulled when the map dies
    bool isSetUp_ = false;
    VList<Ptr<RouteNode>> routeQueue_;  // the open list; kept so that a search allocates nothing
    VList<int> deserializeHumans_;
    Ref<const VList<BuildingList>> tekkyoKouho_;
    Ref<const VList<MapChipList>> buildKouho_;
    std::optional<BuildingList> tsuukouninnIriguchi_;
    std::optional<BuildingList> tsuukouninnDeguchi_;
};

}  // namespace quendrast
