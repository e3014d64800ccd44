// The save records of a map, its cells and its buildings. They name each other by list index, so the links are made in
// a second pass, once everything has been read.

#include "game/sim/maps/footprint.h"
#include "game/sim/save_io.h"

namespace quendrast {

using namespace sim;

namespace {

// Runs with a SaveWriter or a SaveReader as io, so one list of fields fixes the order for both
// directions. The other Transfer functions work the same way.
void TransferSite(auto& io, auto& building) {
    io.Short(building.xi_, building.yi_, building.buildWait_);
    io.Short(building.buildEffectType_, building.buildEffectFrame_, building.buildEffectWait_);
}

void TransferState(auto& io, auto& building) {
    // The desk fields are in the record only for a desk model, so on loading the model must be set
    // before this runs; otherwise the fields after them would be read from the wrong place.
    if (building.Check(ChipModel::FLAG_DESK)) io.Int(building.deskState_, building.deskOpenFrame_);
    io.Bool(building.visible_);
    io.Int(building.setId_, building.buildPosition_);
    io.Int(building.buildBonusParam_, building.buildBonusParamValue_, building.buildBonusParamWait_);
}

void TransferWorkingValues(auto& io, auto& values) {
    io.List(
        values, [&](auto& value) { io.Int(value); }, CountSize::Byte);
}

// The presence bitmap has one bit for each grid position, row by row and lowest bit first.
Bytes MakePresenceBitmap(const Map& map) {
    // Adding 7 rounds up to whole bytes: 10 by 5 positions need 57 / 8 = 7 bytes.
    Bytes bitmap((map.GetWidthNum() * map.GetHeightNum() + 7) / 8);
    ForEachCell(map, [&](const Ref<MapChip>& cell) {
        // On a map 10 wide, the cell 3, 2 has bit 23, which is bit 7 of byte 2.
        const int bit = cell->yi_ * map.GetWidthNum() + cell->xi_;
        bitmap[bit / 8] |= 1 << bit % 8;
    });
    return bitmap;
}

// A stored model id must name a model of the table, or be -1 where the record allows none. One that names a model
// no longer there would be written back as -1 and read again as the empty chip, so the save is refused.
int KnownModelId(int id) {
    if (id != -1 && !Game().chipModels_[id]) {
        throw IllegalFileException(Concat(u"A saved map names chip model ", id, u", which does not exist"));
    }
    return id;
}

void ReadGrid(Map& map, SaveReader& in) {
    int width = 0;
    int height = 0;
    in.Byte(width, height);
    const Bytes bitmap = StreamUtil::Read(in.stream, true);
    map.mapchips_ = JTool::MakeArray<Ref<MapChip>>(height, width);
    // The cell records carry no position, so this walk must meet the cells in the order in which
    // Map::Serialize wrote them. A clear bit leaves its grid entry without a cell.
    for (int bit = 0; bit < width * height; bit++) {
        if (!(bitmap[bit / 8] & 1 << bit % 8)) continue;
        const Ref<MapChip> cell = MakeRef<MapChip>(map, bit % width, bit / width);
        map.mapchips_[cell->yi_][cell->xi_] = cell;
        cell->Deserialize(in.stream);
    }
}

}  // namespace

// ---- A cell ----

void MapChip::Serialize(OutputStream& os) const {
    SaveWriter out(os);
    out.Short(modelObj_.GetModelId());
    out.Byte(modelObj_.frame_);
    out.Short(modelObj_.building_ ? map_->buildings_.IndexOf(modelObj_.building_) : -1);
    out.Byte(modelObj_.parentXi_, modelObj_.parentYi_, usModelObj_.Size());
    for (const ModelObject& ground : usModelObj_) {
        out.Short(ground.GetModelId(), ground.frame_, ground.parentXi_, ground.parentYi_);
    }
}

void MapChip::Deserialize(InputStream& stream) {
    SaveReader in(stream);
    int modelId = 0;
    int frame = 0;
    in.Short(modelId);
    in.Byte(frame);
    in.Short(deserializeBuilding_);
    // Clearing first keeps SetModelId from returning early on a model that was there before.
    modelObj_ = {};
    // SetModelId resets the parent to -1, so the stored parent is read only after it.
    SetModelId(KnownModelId(modelId), frame);
    in.Byte(modelObj_.parentXi_, modelObj_.parentYi_);

    const auto readGround = [&](ModelObject& ground) {
        in.Short(modelId, ground.frame_, ground.parentXi_, ground.parentYi_);
        ground.model_ = Game().chipModels_[KnownModelId(modelId)];
    };
    in.List(usModelObj_, readGround, CountSize::Byte);
}

void MapChip::DeserializeFinal() {
    // The index is used up here, so a second call changes nothing. It cannot be resolved in
    // Deserialize, because the cells are read before the buildings.
    const int index = std::exchange(deserializeBuilding_, -1);
    if (index != -1) modelObj_.building_ = map_->buildings_[index];
}

// ---- A building ----

void Building::Serialize(OutputStream& os) const {
    SaveWriter out(os);
    out.Short(GetModelId());
    out.Byte(frame_);
    TransferSite(out, *this);
    for (const Ref<Human>& user : belongs_) out.Short(map_->allHumans_.IndexOf(user));
    TransferWorkingValues(out, param_);
    TransferState(out, *this);
}

void Building::Deserialize(InputStream& stream, VList<int>& buf) {
    SaveReader in(stream);
    int modelId = 0;
    in.Short(modelId);
    in.Byte(frame_);
    // The model comes first: it decides the number of user slots below and whether the record has
    // desk fields.
    SetModelId(KnownModelId(modelId), frame_);
    TransferSite(in, *this);
    // The number of users is not stored; the model says how many there are.
    for (int slot = 0; slot < belongs_.Size(); slot++) buf.Add(StreamUtil::ReadShort(stream));

    Array<int> values;
    TransferWorkingValues(in, values);
    // An empty stored list leaves the values that are already there.
    if (!values.IsEmpty()) param_ = std::move(values);
    TransferState(in, *this);
}

// Takes the indices from the front of buf, which all buildings share, so they must come here in
// the order in which they were read. With two slots and then one, buf 4, -1, 7 gives the first
// building person 4 and nobody, and the second building person 7.
void Building::DeserializeFinal(VList<int>& buf) {
    for (Ref<Human>& user : belongs_) {
        const int index = buf.FirstElement();
        buf.RemoveElementAt(0);
        user = index == -1 ? nullptr : map_->allHumans_[index];
    }
}

// ---- The map ----

void Map::Serialize(OutputStream& os) const {
    SaveWriter out(os);
    out.Byte(data_->id_);
    out.Int(frame_);
    out.Byte(GetWidthNum(), GetHeightNum());
    StreamUtil::Write(os, MakePresenceBitmap(*this), true);
    ForEachCell(*this, [&](const Ref<MapChip>& cell) { cell->Serialize(os); });
    out.Short(buildings_.Size());
    for (const Ref<Building>& building : buildings_) building->Serialize(os);
    SerializeHumans(os, allHumans_);
}

void Map::SerializeHumans(OutputStream& os, const HumanList& humans) {
    SaveWriter(os).List(humans, [&](const Ref<Human>& human) { human->Serialize(os); });
}

// Reads the fields in the order of Map::Serialize and leaves the links between the lists open
// until DeserializeFinal.
void Map::Deserialize(InputStream& stream) {
    ScopedValue loading(loading_, true);
    SaveReader in(stream);
    buildings_.Clear();
    updateBuildings_.Clear();
    // Indices left from an earlier load would shift the user slots of the buildings.
    deserializeHumans_.Clear();

    data_ = Game().mapData_[StreamUtil::ReadByte(stream)];
    in.Int(frame_);
    ReadGrid(*this, in);
    for (int left = in.Checked(StreamUtil::ReadShort(stream)); left > 0; left--) {
        const Ref<Building> building = MakeRef<Building>();
        building->map_ = *this;
        building->Deserialize(stream, deserializeHumans_);
        buildings_.Add(building);
    }

    allHumans_ = DeserializeHumans(stream);
    humans_ = Array<HumanList>(Human::TYPE_END);
    for (const Ref<Human>& human : allHumans_) humans_[human->type_].Add(human);
}

HumanList Map::DeserializeHumans(InputStream& stream) {
    constexpr int NO_LIST = -1;
    HumanList humans;
    const int count = StreamUtil::ReadInt(stream);
    // A stored -1 means no list and gives an empty one; it is sorted out before the count goes
    // through Checked.
    if (count == NO_LIST) return humans;
    for (int left = SaveReader(stream).Checked(count); left > 0; left--) {
        const Ref<Human> human = MakeRef<Human>();
        human->map_ = *this;
        human->Deserialize(stream);
        humans.Add(human);
    }
    return humans;
}

// Needs the lists that Deserialize fills, and runs once for each load, as the buildings use up
// deserializeHumans_. Setup comes last, when the links have been made.
void Map::DeserializeFinal() {
    ForEachCell(*this, [](const Ref<MapChip>& cell) { cell->DeserializeFinal(); });
    for (const Ref<Building>& building : buildings_) building->DeserializeFinal(deserializeHumans_);
    for (const Ref<Human>& human : allHumans_) human->DeserializeFinal();
    Setup();
}

}  // namespace quendrast
