// What a game save says that nothing else checks, though the studio relies on it: the station's area, the week of the
// month (which is also the time slot whose regular programme is on), the recruitment under way, the last genre and
// theme, everyone's chair, each agency's level of friendship and the speakers of talks and waiting scripts are known;
// every piece lies within its map, every part of a piece names a cell that has it, every desk has its building and a
// known state, and every person on a map can be drawn; the programmes and their ratings charts name real records, and
// the sets kept with them name real models, frames, people and pictures. A save that breaks any of these is refused
// like any other damaged one.

#include "game/state/save/load_checks.h"

#include "game/data/studio/build_lists.h"
#include "game/data/studio/chip_model.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/sim/programmes/chart_scenario.h"
#include "game/state/delay_event.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

[[noreturn]] void Refuse(StringView what) { throw IllegalFileException(Concat(u"a damaged save: ", what)); }

bool IsIn(const auto& list, int index) { return index >= 0 && index < list.Size(); }

bool HasCell(const Map& map, int xi, int yi) {
    return xi >= 0 && yi >= 0 && xi < map.GetWidthNum() && yi < map.GetHeightNum() && map.GetCell(xi, yi) != nullptr;
}

void CheckFootprint(const Map& map, const sim::Footprint& area) {
    if (area.Any([&](int xi, int yi) { return !HasCell(map, xi, yi); })) Refuse(u"a piece lies off its map");
}

bool IsDesk(int type) {
    return type == ChipModel::TYPE_CHIEF_DESK || type == ChipModel::TYPE_ASSIST_DESK ||
           type == ChipModel::TYPE_STAFF_DESK;
}

void CheckCell(const Map& map, const MapChip& cell) {
    const ModelObject& top = cell.modelObj_;
    if (top.IsChild() && !HasCell(map, top.parentXi_, top.parentYi_)) Refuse(u"a part of a piece has no whole");
    const Ptr<ChipModel> model = cell.GetModel();
    if (!model) return;
    const Ref<Building> building = cell.GetBuilding();
    if (IsDesk(model->type_) && !building) Refuse(u"a desk has no building");
    if (building && building->model_.get() == model.get()) return;  // checked with the buildings
    CheckFootprint(map, sim::Footprint(*model, cell.GetFrame(), cell.xi_, cell.yi_));
}

bool IsFacing(int dir) { return dir >= DIR_UP && dir <= DIR_LEFT; }

// A person is drawn as their character, facing one of the four ways, with the head turned to one of them or following
// the body, and in their own clothes or a costume from the body pictures.
void CheckPerson(const AppData& game, const Human& person) {
    const int chara = person.characterIndex_;
    if (!IsIn(game.characters_, chara) || !game.characters_[chara]) Refuse(u"a person on a map is nobody known");
    if (!IsFacing(person.dir_)) Refuse(u"a person on a map faces no known way");
    if (person.headDir_ != -1 && !IsFacing(person.headDir_)) Refuse(u"a person on a map turns their head no known way");
    const int costume = person.overwriteBodyImgId_;
    if (game.resBody_ && costume != -1 && !IsIn(game.resBody_->img, costume)) {
        Refuse(u"a person on a map wears no known costume");
    }
}

void CheckMap(const AppData& game, const Map& map) {
    sim::ForEachCell(map, [&](const Ref<MapChip>& cell) { CheckCell(map, *cell); });
    for (const Ref<Building>& building : map.buildings_) {
        if (!building->model_) continue;
        if (building->Check(ChipModel::FLAG_DESK) && !IsIn(Building::DESKSTATEWORK, building->deskState_)) {
            Refuse(u"a desk is in no known state");
        }
        CheckFootprint(map, sim::Footprint(*building->model_, building->frame_, building->xi_, building->yi_));
    }
    for (const Ref<Human>& person : map.allHumans_) CheckPerson(game, *person);
}

// The people in the picture of a set.
void CheckCast(const AppData& game, const Bangumi& bangumi) {
    for (const auto& person : bangumi.charaInfo_) {
        for (const auto& part : person) {
            if (!part.HasIndex(HUMANINFO_BODY)) Refuse(u"a person in a set is cut short");
            const int chara = part[HUMANINFO_CHARA];
            if (!IsIn(game.characters_, chara) || !game.characters_[chara]) Refuse(u"a set shows nobody known");
            if (!game.resBody_) continue;
            const auto isPicture = [&](int field) {
                return !part.HasIndex(field) || part[field] == -1 || IsIn(game.resBody_->img, part[field]);
            };
            const bool drawable = IsIn(game.resBody_->seb, part[HUMANINFO_SEB]) && isPicture(HUMANINFO_BODY) &&
                                  isPicture(HUMANINFO_BOUSHI);
            if (!drawable) Refuse(u"a person in a set cannot be drawn");
        }
    }
}

template <class Record>
bool IsRecordOrNone(const RecordTable<Record>& table, int id) {
    return id == -1 || (IsIn(table, id) && table[id]);
}

// A programme names its area, genre, theme, set, location and viewer request by id, each -1 until it has one.
void CheckRecords(const AppData& game, const Bangumi& bangumi) {
    const bool known =
        IsRecordOrNone(game.areaData_, bangumi.area_) && IsRecordOrNone(game.genruData_, bangumi.genru_) &&
        IsRecordOrNone(game.themeData_, bangumi.theme_) && IsRecordOrNone(game.setData_, bangumi.setId_) &&
        IsRecordOrNone(game.rokehanData_, bangumi.rokehanId_) && IsRecordOrNone(game.youbouData_, bangumi.youbouId_);
    if (!known) Refuse(u"a programme names a record that does not exist");
}

// A point of a ratings chart tells of the guest who came on or the skill that was used.
void CheckChart(const AppData& game, const Bangumi& bangumi) {
    for (const ChartScenario& point : bangumi.chartScenario_) {
        const bool known = IsRecordOrNone(game.characters_, point.charaId_) &&
                           IsRecordOrNone(game.skillData_, point.skillId_) &&
                           (point.type_ != ChartScenario::TYPE_GUEST_TOUJYOU || point.charaId_ != -1) &&
                           (point.type_ != ChartScenario::TYPE_SKILL || point.skillId_ != -1);
        if (!known) Refuse(u"a ratings chart tells of someone or something unknown");
    }
}

void CheckSet(const AppData& game, const Bangumi& bangumi) {
    CheckRecords(game, bangumi);
    CheckChart(game, bangumi);
    if (bangumi.housouNum_ < 0) Refuse(u"a programme was broadcast fewer than no times");
    if (bangumi.chartIndex_ > bangumi.chartSale_.Size()) Refuse(u"a programme has more weeks than its chart");
    if (!IsIn(Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS_VALUE, bangumi.regularHousouHoushin_)) {
        Refuse(u"a regular programme follows no known policy");
    }
    for (const int chara : bangumi.chara_) {
        if (!IsIn(game.characters_, chara) || !game.characters_[chara]) Refuse(u"a programme casts nobody known");
    }
    CheckCast(game, bangumi);
    for (const auto& list : bangumi.buildInfo_) {
        for (const auto& entry : list) {
            if (!entry.HasIndex(BUILDINFO_FRAME)) continue;
            const int modelId = entry[BUILDINFO_MODELID];
            if (modelId < 0 || modelId >= game.chipModels_.Size() || !game.chipModels_[modelId])
                Refuse(u"a set has no such model");
            const int frame = entry[BUILDINFO_FRAME];
            if (frame < -1 || frame >= game.chipModels_[modelId]->GetSeb()->GetMaxFrame()) {
                Refuse(u"a set has no such frame");
            }
        }
    }
}

// The save slots that hold the id of a record, the office chair of each person, and the speaker that each waiting
// script goes on with.
void CheckNamedRecords(const AppData& game) {
    const auto& slots = game.save_->ints;
    const bool known = IsRecordOrNone(game.recruitData_, slots[SAVEI_RECRUIT_ID]) &&
                       IsRecordOrNone(game.genruData_, slots[SAVEI_LAST_GENRU]) &&
                       IsRecordOrNone(game.themeData_, slots[SAVEI_LAST_THEME]) &&
                       IsRecordOrNone(game.characters_, slots[SAVEI_TALK_CHARA]);
    if (!known) Refuse(u"the game names a record that does not exist");
    for (const Character& person : game.characters_) {
        const bool seated = person.seatId_ == -1 || (game.map_ && IsIn(game.map_->seats_, person.seatId_));
        if (!seated) Refuse(u"someone sits on no chair");
    }
    for (const DelayEventList* waiting : {&game.delayEvents_, &game.delayEventsStudio_}) {
        for (const Ref<DelayEvent>& event : *waiting) {
            if (!IsRecordOrNone(game.characters_, event->chara_)) Refuse(u"a waiting script has no known speaker");
        }
    }
}

// An agency's friendship is at one of its levels, whose experience the table gives.
void CheckAgencies(const AppData& game) {
    for (const ZimusyoData& agency : game.zimusyoData_) {
        if (agency.level_ < 0 || agency.level_ > ZimusyoData::LEVEL_MAX) {
            Refuse(u"an agency's friendship is at no level");
        }
    }
}

}  // namespace

void CheckLoadedGame(const AppData& game) {
    if (!IsIn(game.areaData_, game.save_->ints[SAVEI_LAST_AREA])) Refuse(u"the station is in no known area");
    const int week = game.save_->ints[SAVEI_WEEK];
    if (week < 1 || week > ONE_DAY_WEEK) Refuse(u"the calendar stands at no week of the month");
    CheckNamedRecords(game);
    CheckAgencies(game);
    if (game.map_) CheckMap(game, *game.map_);
    if (game.mapS_) CheckMap(game, *game.mapS_);
    for (const Ref<Bangumi>& bangumi : game.bangumiList_) CheckSet(game, *bangumi);
    if (game.bangumi_) CheckSet(game, *game.bangumi_);
}

}  // namespace quendrast
