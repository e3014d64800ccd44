/*
 * Answers what each investment has reached, what it offers and what its next level costs, and
 * carries out the raise. Each question switches on the type and reads a save slot, together with a
 * price list here or a table of records. Training and publicity go through Curriculum, which works
 * directly on its slot. LevelUp asks IsMax first and then changes the save, except for the office
 * move, which it only starts. No payment is taken on the way.
 */
#include "game/sim/toushi_ctrl.h"

#include "core/text/string_util.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/support.h"
#include "game/state/text_history.h"
#include "text/language.h"

namespace quendrast {

using namespace sim;

namespace {

// Fills the price lists at their top level, so that asking for a price there still finds an entry.
constexpr int UNAVAILABLE = std::numeric_limits<int>::max();

// By the present number of slots, and by the present office level.
constexpr FixedArray CM_COSTS{0, 4000, 10000, 17500, 35000, 50000, UNAVAILABLE};
// Indexed by the number of slots, 0 to CM_MAX, so it needs one entry more than CM_MAX, as does
// CM_COSTS.
constexpr FixedArray CM_NAMES{u"", u"Lv.1", u"Lv.2", u"Lv.3", u"Lv.4", u"Lv.5", u"Lv.MAX"};
constexpr FixedArray OFFICE_COSTS{6000, 20000, UNAVAILABLE};
constexpr FixedArray OFFICE_NAMES{u"オフィス街", u"自社ビル", u"高層ビル"};
constexpr FixedArray OFFICE_SEATS{4, 6, 8};

// Training and publicity work alike: each level opens the records of a table that name it.
template <class Record>
struct Curriculum {
    const RecordTable<Record>& table;
    // A reference to the save slot itself, so raising it changes the save at once.
    int& level;
    int discoveryEvent;

    bool IsMax() const {
        // The ceiling comes from the records, so adding one with a higher level extends the
        // investment.
        int highest = 0;
        for (const Record& record : table) highest = std::max(highest, record.level_);
        return level == highest;
    }

    int CountFound() const {
        return table.Count([](const Record& record) { return record.IsFound(); });
    }

    int GetNextCost() const {
        // The first record of the next level sets the price for the whole level. If no record has
        // that level, the price is 0.
        const Ptr<Record> next = table.First([&](const Record& record) { return record.level_ == level + 1; });
        return next ? next->levelUpCost_ : 0;
    }

    void LevelUp() {
        // Raised before the loop, which then opens the records of the new level: going from 2 to 3
        // finds each record of level 3 and runs one event for each.
        level++;
        for (Record& record : table) {
            if (record.level_ != level) continue;
            record.Find();
            Game().ExecEvent(discoveryEvent, record.name_);
        }
    }
};

Curriculum<TrainingData> Training() {
    return {Game().trainingData_, SaveInt(SAVEI_KYOUIKU_LEVEL), EventData::ID_NEW_TRAINING};
}

Curriculum<PublicityData> Publicity() {
    return {Game().publicityData_, SaveInt(SAVEI_SENDEN_LEVEL), EventData::ID_NEW_PUBLICITY};
}

// How many levels ahead a question looks.
int GetStep(int type, bool next) { return next && !ToushiCtrl::IsMax(type) ? 1 : 0; }

// SAVEI_LAST_AREA counts from 0. GetStep gives 0 at the last area, which keeps the index inside
// the table.
const AreaData& GetArea(int step) { return *Game().areaData_[SaveInt(SAVEI_LAST_AREA) + step]; }

void ExpandArea() {
    SaveInt(SAVEI_LAST_AREA)++;
    Game().ExecEvent(EventData::ID_HOUSOU_AREA_KAKUDAI);
    // The new area brings a rating limit of its own, so the mark and the history entry for the old
    // one are cleared.
    SaveInt(SAVEI_SHITYOURITSU_JYOUGEN_TASSITA) = 0;
    Game().RemoveHistory(TextHistory::TYPE_SHITYOURITSU_OVER);
}

void AddCmSlot() {
    SaveInt(SAVEI_CM_NUM)++;
    Game().ExecEvent(EventData::ID_CM_WAKU_KAKUTYOU);
}

// The studio screen plays the move, and raises the level when it gets there.
void StartOfficeMove() {
    Game().RemoveAllSubForms();
    GameForm& screen = *Game().frmGame_;
    // Set before the change of state, so that the target level is there when the state begins. The
    // saved level stays the same here, so IsMax and GetLevel still answer for the old office.
    screen.removalLevel_ = SaveInt(SAVEI_FLOORLEVEL) + 1;
    screen.ChangeState(GameForm::STATE_REMOVAL);
}

}  // namespace

// An unknown type is never at its maximum; LevelUp then falls through to its default and does
// nothing.
bool ToushiCtrl::IsMax(int type) {
    switch (type) {
        case TYPE_HOUSOU_AREA: return SaveInt(SAVEI_LAST_AREA) >= Game().areaData_.Size() - 1;
        case TYPE_KYOUIKU: return Training().IsMax();
        case TYPE_CM: return SaveInt(SAVEI_CM_NUM) >= CM_MAX;
        case TYPE_SENDEN: return Publicity().IsMax();
        case TYPE_ZIMUSYO: return SaveInt(SAVEI_FLOORLEVEL) >= ZIMUSYO_MAX;
        case TYPE_LEVELUP: return SCommandData::GetLevelUpList().IsEmpty();
        default: return false;
    }
}

int ToushiCtrl::GetLevel(int type) {
    switch (type) {
        // Areas and offices are saved from 0 but shown from 1; the other levels are returned as
        // they are saved.
        case TYPE_HOUSOU_AREA: return SaveInt(SAVEI_LAST_AREA) + 1;
        case TYPE_KYOUIKU: return Training().level;
        case TYPE_CM: return SaveInt(SAVEI_CM_NUM);
        case TYPE_SENDEN: return Publicity().level;
        case TYPE_ZIMUSYO: return SaveInt(SAVEI_FLOORLEVEL) + 1;
        case TYPE_LEVELUP: return -1;
        default: return 0;
    }
}

int ToushiCtrl::GetValue(int type, bool next) {
    const int step = GetStep(type, next);
    const int office = SaveInt(SAVEI_FLOORLEVEL) + step;
    switch (type) {
        case TYPE_HOUSOU_AREA: return GetArea(step).limitShityouritsu_;
        case TYPE_KYOUIKU: return Training().CountFound() + step;
        case TYPE_CM: return SaveInt(SAVEI_CM_NUM) + step;
        case TYPE_SENDEN: return Publicity().CountFound() + step;
        // In the first office this gives 4 seats, or 6 for the next one.
        case TYPE_ZIMUSYO: return OFFICE_SEATS.HasIndex(office) ? OFFICE_SEATS[office] : 0;
        case TYPE_LEVELUP: return SCommandData::GetLevelUpList().Size();
        default: return UNAVAILABLE;
    }
}

String ToushiCtrl::GetValueText(int type, bool next) {
    // Turned away here, because GetValue would answer an unknown type with UNAVAILABLE.
    if (type < 0 || type >= TYPE_END) return {};
    const int value = GetValue(type, next);
    // The limit is in tenths of a per cent: 253 is split into 25 and 3 and reads 25.3%.
    if (type == TYPE_HOUSOU_AREA) return StringUtil::Replace(u"<0>.<1>%", Concat(value / 10, u'\t', value % 10));
    return Language::LT(type == TYPE_ZIMUSYO ? u"<0>人" : u"<0>ｺ", value);
}

String ToushiCtrl::GetName(int type, bool next) {
    switch (type) {
        case TYPE_HOUSOU_AREA: return GetArea(GetStep(type, next)).name_;
        case TYPE_KYOUIKU:
        case TYPE_SENDEN: return Language::LT(u"Lv.<0>", GetLevel(type));
        case TYPE_CM: return CM_NAMES[GetValue(type, next)];
        case TYPE_ZIMUSYO: return Language::LT(OFFICE_NAMES[SaveInt(SAVEI_FLOORLEVEL) + GetStep(type, next)]);
        default: return {};
    }
}

int ToushiCtrl::GetCost(int type) {
    switch (type) {
        // The price of moving on is stored with the present area, not with the one to be gained.
        case TYPE_HOUSOU_AREA: return GetArea(0).cost_;
        case TYPE_KYOUIKU: return Training().GetNextCost();
        // The entry at the present number is the price of one more: with 3 slots the fourth costs
        // 17500.
        case TYPE_CM: return CM_COSTS[SaveInt(SAVEI_CM_NUM)];
        case TYPE_SENDEN: return Publicity().GetNextCost();
        case TYPE_ZIMUSYO: return OFFICE_COSTS[SaveInt(SAVEI_FLOORLEVEL)];
        case TYPE_LEVELUP: return 0;
        default: return UNAVAILABLE;
    }
}

int ToushiCtrl::GetLockRank(int type, int lv) {
    // Levels here count from 1, as GetLevel gives them, so leaving the first office takes rank 3
    // and leaving the second rank 5.
    if (type == TYPE_ZIMUSYO && lv == 1) return 3;
    if (type == TYPE_ZIMUSYO && lv == 2) return 5;
    // From 3 slots on, the rank needed equals the number of slots; with 4 it is rank 4. Everything
    // else is open from rank 1.
    return type == TYPE_CM && 3 <= lv && lv <= CM_MAX ? lv : 1;
}

void ToushiCtrl::LevelUp(int type) {
    // Keeps the saved levels within the tables that the other questions index with them.
    if (IsMax(type)) return;
    switch (type) {
        case TYPE_HOUSOU_AREA: return ExpandArea();
        case TYPE_KYOUIKU: return Training().LevelUp();
        case TYPE_CM: return AddCmSlot();
        case TYPE_SENDEN: return Publicity().LevelUp();
        case TYPE_ZIMUSYO: return StartOfficeMove();
        default: return;  // art is upgraded in a window of its own
    }
}

}  // namespace quendrast
