// Building a map from its text, and deriving its tables.
//
// A map text has two lines that are not read, then one line for each layer of the whole grid. Rows are separated by
// tabs and cells by commas; a cell is "model&frame", where the model -1 leaves the cell alone. Earlier lines lie on
// top.

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"
#include "storage/jar_inflater.h"
#include "storage/record_store.h"

namespace quendrast {

using namespace sim;

namespace {

// LoadMap also measures the grid from this line, so a text needs at least one layer after the two
// skipped lines.
constexpr int FIRST_LAYER_LINE = 2;

// An entry that the archive lacks becomes an IOException naming the file. Reading the empty
// optional instead would be undefined behaviour.
String ReadMapText(const String& filename) {
    const JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_MAP));
    const std::optional<Bytes> text = archive.GetData(filename);
    if (!text) throw IOException(Concat(u"The map archive has no ", filename));
    return JString::New(*text);
}

// Ground models go into the ground stacks of their whole footprint at once. Other models are only
// noted on the one cell, and BuildModels places them once all layers are in.
void PlaceFromText(Map& map, MapChip& cell, const String& item) {
    const Array<String> fields = StringUtil::Split(item, u"&");
    const int id = JInteger::ParseInt(fields[0]);
    const int frame = JInteger::ParseInt(fields[1]);
    // The test must come before the model lookup, as -1 is no index into chipModels_. A model from
    // a lower layer stays, and only a cell that still has none becomes the empty chip.
    if (id == -1) {
        if (!cell.GetModel()) cell.SetModelId(CHIP_EMPTY, 0);
        return;
    }
    const ChipModel& model = *Game().chipModels_[id];
    if (!model.Check(ChipModel::FLAG_GROUND)) return cell.SetModelId(id, frame);

    const Footprint footprint(model, frame, cell.xi_, cell.yi_);
    // The footprint reaches up and left from this cell, and ApplyLayer goes down and right, so the
    // cells it touches already exist. Index 0 puts the piece before the entries of the layers
    // applied earlier, which lie below it.
    footprint.ForEach([&](int xi, int yi) { footprint.LayGround(*map.GetCell(xi, yi), id, frame, 0); });
}

// The grid must have its size already, since the loops take their limits from it. Each layer needs
// at least as many rows and cells as the first one, and anything beyond that is ignored.
void ApplyLayer(Map& map, const String& line) {
    const Array<String> rows = StringUtil::Split(line, u"\t");
    for (int yi = 0; yi < map.GetHeightNum(); yi++) {
        const Array<String> items = StringUtil::Split(rows[yi], u",");
        for (int xi = 0; xi < map.GetWidthNum(); xi++) {
            Ref<MapChip>& cell = map.mapchips_[yi][xi];
            // The first layer applied creates the cells. Later ones must reuse them, or the ground
            // and models laid so far would be lost.
            if (!cell) cell = MakeRef<MapChip>(map, xi, yi);
            PlaceFromText(map, *cell, items[xi]);
        }
    }
}

// Turns the models that the text left on the cells into buildings. The scan meets an anchor after the rest of its
// footprint, so each is built once.
void BuildModels(Map& map, bool large) {
    ForEachCell(map, [&](const Ref<MapChip>& cell) {
        const Ptr<ChipModel> model = cell->GetModel(false);
        if (!model) return;
        // Sizes split the models between the two passes: one by one goes with the small pass,
        // while one by two or two by one already counts as large.
        const bool wanted = large ? model->sizeWidth_ >= 2 || model->sizeHeight_ >= 2
                                  : model->sizeWidth_ == 1 && model->sizeHeight_ == 1;
        if (wanted) map.Build(model->id_, cell->xi_, cell->yi_, true, cell->GetFrame());
    });
}

// The camera may roam over the floor picture, whose left corner lies at the height of the grid's.
FixedArray<int, 4> MeasureWorldView(const MapData& data) {
    // For a floor picture 400 wide and 300 high, left is -200 + 8 = -192 and top is 100, which
    // gives {-192, 100, 208, 400}. UpdateViewRange turns these edges back into a position and a
    // size.
    const Sprite floor = Game().resFloor_->seb[data.id_]->GetSprite(0, 0);
    const int left = -floor.W / 2 + Map::STEP_X;
    const int top = floor.W / 4;
    return {left, top, left + floor.W, top + floor.H};
}

// Gives null both for a cell without a building and for a desk without a chair, so the groups may
// hold nulls.
Ref<Building> ChairOfDeskAt(const Map& map, int xi, int yi) {
    const Ref<Building> desk = map.GetCell(xi, yi)->GetBuilding();
    return desk ? desk->GetChair() : nullptr;
}

// Staff desks stand in blocks of two by two, at most one block a row. The lowest block comes first.
void FindDeskGroups(Map& map) {
    VList<Array<Array<Ref<Building>>>> groups;
    for (int yi = 0; yi < map.GetHeightNum(); yi++) {
        // Rows are scanned from the top and cells from the left, so the first desk cell found is
        // the upper left corner of its block.
        const Ref<MapChip>* corner = std::ranges::find_if(map.mapchips_[yi], [](const Ref<MapChip>& cell) {
            return cell && cell->GetModelType() == ChipModel::TYPE_STAFF_DESK;
        });
        if (corner == map.mapchips_[yi].end()) continue;

        const int xi = (*corner)->xi_;
        const int width = (*corner)->GetWidthNum();
        const int depth = (*corner)->GetHeightNum();
        const auto chairsOfRow = [&](int row) {
            return Array<Ref<Building>>{ChairOfDeskAt(map, xi, row), ChairOfDeskAt(map, xi + width, row)};
        };
        groups.InsertElementAt({chairsOfRow(yi), chairsOfRow(yi + depth)}, 0);
        // Jumps over the rest of the block, which would otherwise be taken for another group. For
        // desks two deep at row 8, yi becomes 11 and the loop's own step makes it 12, the first
        // row below the block.
        yi += 2 * depth - 1;
    }
    map.groups_ = groups.ToArray();

    map.seats_.Clear();
    for (const auto& group : map.groups_) {
        // Goes round the block: upper left, lower left, lower right, upper right. Missing chairs
        // are left out here, whereas groups_ keeps them as null so that row and place still tell
        // the position.
        for (const Ref<Building>& chair : {group[0][0], group[1][0], group[1][1], group[0][1]}) {
            if (chair) map.seats_.Add(chair);
        }
    }
}

void Trace(const ChipModel& model, const auto&... details) {
    if (Config::PRINT && !model.IsEmptyChip()) Log::Info(Concat(u"#### ", model.name_, details...));
}

// A picture that is missing should fail now, with its place, and not in the middle of a frame.
void RequireSprite(const MapChip& cell) {
    try {
        // The result is dropped, as the call is made only for the exception it may raise. The
        // caller has already checked that the cell has a model.
        Game().resChip_->seb[cell.GetModel()->seb_]->GetBRect(cell.GetFrame());
    } catch (const std::exception&) {
        Log::Info(Concat(u"#### ", cell.xi_, u" ", cell.yi_, u" ", cell.GetFrame()));
        throw;
    }
}

void ListForRendering(Map& map, const Ref<MapChip>& cell) {
    const bool showsGround = std::ranges::any_of(cell->usModelObj_, [](const ModelObject& ground) {
        return ground.IsParent() && !ground.model_->Check(ChipModel::FLAG_HIDDEN);
    });
    // This comes before the model check, because a cell without a model can still show ground.
    if (showsGround) map.renderGroundChips_.Add(cell);

    const Ptr<ChipModel> model = cell->GetModel();
    if (!model) return;
    Trace(*model, u" a ");
    // Only the anchor passes, so an object of two by two cells is listed once and not four times.
    if (cell->GetParent() != cell) return;
    const bool hidden = model->Check(ChipModel::FLAG_HIDDEN);
    Trace(*model, u" b ", cell->Check(ChipModel::FLAG_HIDDEN), hidden);
    if (hidden) return;
    Trace(*model, u" c ");
    // Comes after the hidden check, so a model that is not drawn needs no picture.
    RequireSprite(*cell);
    map.renderChips_.Add(cell);
}

void ResetTable(Array<BuildingList>& table, int size) {
    // The first call fixes the size and later calls keep it, replacing every list with an empty
    // one.
    table = Array<BuildingList>(table.IsEmpty() ? size : table.Size());
}

}  // namespace

void Map::Init(MapData& mapdata) { Init(mapdata, ReadMapText(mapdata.filename_)); }

void Map::Init(MapData& mapdata, const String& source) {
    LoadMap(source);
    // Only a pointer is kept, so the caller's object must outlive its use here. Setup reads it to
    // find the floor picture.
    data_ = &mapdata;
    {
        // The block ends before Setup on purpose: UpdateModelTable returns at once while loading_
        // is true, and the tables would stay unfilled.
        ScopedValue loading(loading_, true);
        buildings_.Clear();
        updateBuildings_.Clear();
        BuildModels(*this, false);
        BuildModels(*this, true);
        RemoveAllHumans();
    }
    Setup();
}

void Map::LoadMap(const String& source) {
    ScopedValue loading(loading_, true);
    try {
        const Array<String> lines = StringUtil::Split(source, u"\n");
        const Array<String> rows = StringUtil::Split(lines[FIRST_LAYER_LINE], u"\t");
        const int width = StringUtil::Split(rows[0], u",").Size();
        Log::Info(Concat(width, u" ", rows.Size()));
        mapchips_ = JTool::MakeArray<Ref<MapChip>>(rows.Size(), width);
        for (int line = lines.Size() - 1; line >= FIRST_LAYER_LINE; line--) ApplyLayer(*this, lines[line]);
    } catch (const std::exception& error) {
        Log::Info(error);
        throw;
    }
}

// The order matters: UpdateMapChipView reads worldView_, and GetTypeMapChips reads the tables that
// UpdateModelTable fills.
void Map::Setup() {
    worldView_ = MeasureWorldView(*data_);
    UpdateLotMap();
    UpdateModelTable();
    UpdateMapChipView();

    for (const Ref<Building>& building : buildings_) building->fukidashiNo_ = building->drawFukidashiNo_ = -1;
    updateBuildings_ = Filter(buildings_, [](const Building& building) { return building.IsUpdatePossible(); });
    staffChairs_ = GetTypeMapChips(ChipModel::TYPE_STAFF_CHAIR);
    FindDeskGroups(*this);

    renderChips_.Clear();
    renderGroundChips_.Clear();
    ForEachCell(*this, [&](const Ref<MapChip>& cell) { ListForRendering(*this, cell); });
    isSetUp_ = true;

    Game().UpdateFloorChip(SaveInt(SAVEI_FLOORLEVEL));
    ChangeMapChip();
}

// The edges are inclusive: a grid of 30 columns gives lotRight_ 29.
void Map::UpdateLotMap() {
    lotLeft_ = GetLeft();
    lotTop_ = GetTop();
    lotRight_ = GetRight();
    lotBottom_ = GetBottom();
}

void Map::UpdateModelTable() {
    if (loading_) return;
    int maxId = -1;
    int maxType = -1;
    for (const ChipModel& model : Game().chipModels_) {
        maxId = std::max(maxId, model.id_);
        maxType = std::max(maxType, model.type_);
    }
    // Ids index the table directly, so it needs one slot more than the highest id. Ids that no
    // model uses keep an empty list.
    ResetTable(modelTable_, maxId + 1);
    ResetTable(modelTypeTable_, maxType + 1);
    for (const Ref<Building>& building : buildings_) AddToModelTables(building);
}

void Map::AddToModelTables(const Ref<Building>& building) {
    const ChipModel& model = *building->model_;
    modelTable_[model.id_].Add(building);
    // A model of type -1 has no slot by type, so its buildings can be found by model id only.
    if (model.type_ != -1) modelTypeTable_[model.type_].Add(building);
}

void Map::UpdateMapChipView() {
    mcViewLeft_ = GetLeft();
    mcViewTop_ = GetTop();
    mcViewRight_ = GetRight();
    mcViewBottom_ = GetBottom();
    UpdateViewRange();
}

void Map::UpdateViewRange() {
    viewX_ = worldView_[RECT_LEFT];
    viewY_ = worldView_[RECT_TOP];
    viewW_ = worldView_[RECT_RIGHT] - viewX_;
    viewH_ = worldView_[RECT_BOTTOM] - viewY_;
}

Rect Map::GetViewRange(int l, int t, int r, int b) const {
    constexpr int MARGIN = 16;
    // On screen, columns run down to the right and rows down to the left. The leftmost cell is
    // therefore the bottom-left one, the rightmost the top-right one, and the highest and lowest
    // are (l, t) and (r, b).
    const int left = AppData::GetIsometricX(l, b);
    const int right = AppData::GetIsometricX(r, t) + SIZE_W;
    const int top = AppData::GetIsometricY(l, t);
    const int bottom = AppData::GetIsometricY(r, b);
    // The margin counts twice in the size because the origin has moved by one margin as well: a
    // span of 200 becomes 232 wide.
    return Rect(left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN);
}

}  // namespace quendrast
