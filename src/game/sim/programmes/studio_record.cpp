// What a programme remembers of its studio: the art and the cast, for its thumbnail and its booth at the expo.

#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

// Marks on the floor and other helpers that are no part of the picture.
bool IsBackstage(const ChipModel& model) {
    constexpr FixedArray MARKS{ChipModel::TYPE_ENTER, ChipModel::TYPE_S_STAFF_TACHIICHI,
                               ChipModel::TYPE_S_TALENT_TAIKI};
    return MARKS.Contains(model.type_) || model.id_ == ChipModel::ID_S_TALENT_SYUTUGEN ||
           model.Check(ChipModel::FLAG_COUNT_NO);
}

// The result is an index into the row lists, so GetBuildInfo must have sized them before.
int GetCategory(const ChipModel& model, bool ground) {
    switch (model.type_) {
        case ChipModel::TYPE_S_YUKA: return BUILDINFO_TYPE_YUKA;
        case ChipModel::TYPE_S_WALL: return BUILDINFO_TYPE_WALL;
        case ChipModel::TYPE_S_MAT:
        case ChipModel::TYPE_S_HINADAN:
            // This one stage counts as a building when it lies in a cell's ground list, and as a
            // mat when it comes from the building list.
            return ground && model.id_ == ChipModel::ID_S_Q1E_STAGE ? BUILDINFO_TYPE_BUILDING : BUILDINFO_TYPE_MAT;
        default: return BUILDINFO_TYPE_BUILDING;
    }
}

void RecordPiece(Bangumi::RowLists& lists, const ChipModel& model, int xi, int yi, int frame, bool ground) {
    // The columns are 0, model id, cell x, cell y and frame; readers find them by position.
    if (!IsBackstage(model)) lists[GetCategory(model, ground)].Add({0, model.id_, xi, yi, frame});
}

// One row of twelve numbers for each painted part of the human type, with the talent's index and
// home repeated in every row. The caller must make sure that home_ is set.
VList<Array<int>> RecordTalent(const Human& talent) {
    VList<Array<int>> rows;
    for (const Human::PaintInfo& part : talent.paintInfo_) {
        if (part.type_ != GOBJTYPE_HUMAN) continue;
        rows.Add({talent.characterIndex_, part.x_, part.y_, part.y2_, part.seb_, part.frame_, part.flag_,
                  part.bodyImgId_, talent.home_->xi_, talent.home_->yi_, talent.homePosIndex_, part.boushiImgId_});
    }
    return rows;
}

}  // namespace

int Bangumi::GetBuildNum() const {
    const auto isAddedArt = [](const Building& piece) {
        const int type = piece.GetModelType();
        // Leaves out pieces that carry a set id, so only those with -1 are counted.
        return piece.setId_ == -1 && piece.Check(ChipModel::FLAG_STUDIO) && !piece.Check(ChipModel::FLAG_COUNT_NO) &&
               type != ChipModel::TYPE_S_SYUTUGENICHI && type != ChipModel::TYPE_S_TALENT_TAIKI;
    };
    return Filter(Game().mapS_->buildings_, isAddedArt).Size();
}

Bangumi::RowLists Bangumi::GetBuildInfo() const {
    const Map& studio = *Game().mapS_;
    RowLists lists;
    lists.SetSize(BUILDINFO_TYPE_END);
    ForEachCell(studio, [&](const Ref<MapChip>& cell) {
        for (const ModelObject& ground : cell->usModelObj_) {
            // Child entries and hidden models get no row.
            if (ground.IsChild() || ground.model_->Check(ChipModel::FLAG_HIDDEN)) continue;
            RecordPiece(lists, *ground.model_, cell->xi_, cell->yi_, ground.frame_, true);
        }
    });
    for (const Ref<Building>& piece : studio.buildings_) {
        RecordPiece(lists, *piece->model_, piece->xi_, piece->yi_, piece->frame_, false);
    }
    return lists;
}

void Bangumi::RecordBuildInfo() {
    const Ref<Map> studio = Game().mapS_;
    // Without a studio the earlier record stays as it is.
    if (!studio) return;

    SetData& set = *GetSetdata();
    set.ClearBuildInfo();
    set.overwriteBuildInfo_ = GetBuildInfo();
    // The set keeps the rows as they were gathered; the programme takes the list that
    // SortBuildInfoList makes of them, so this must follow the assignment above.
    buildInfo_ = SetData::SortBuildInfoList(set.overwriteBuildInfo_);

    // Emptied first, so that recording again replaces the cast instead of adding to it.
    charaInfo_.Clear();
    for (const Ref<Human>& talent : studio->humans_[Human::TYPE_S_TALENT]) {
        // RecordTalent reads the home's cell, so talents without one are skipped.
        if (talent->home_) charaInfo_.Add(RecordTalent(*talent));
    }
}

}  // namespace quendrast
