/*
 * Loads broadcast areas and tracks which rival programmes the player has beaten in them. The rival
 * columns and win_ share the time slot as their index, and rival_ sets the length of win_. The
 * questions about victory are answered by counting the flags in win_, so no separate total has to
 * be kept in step.
 */
#include "game/data/programmes/area_data.h"

#include "game/data/people/character.h"
#include "game/data/progress/event_data.h"
#include "game/data/record_line.h"
#include "game/data/save_fields.h"
#include "game/state/app_data.h"

namespace quendrast {

AreaData::AreaData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    image_ = cells.Int(2);
    icon_ = cells.Int(3);
    cost_ = cells.Int(4);
    zinkou_ = cells.Int(5);
    difficulty_ = cells.Int(6);
    maxMoney_ = cells.Int(7);
    limitShityouritsu_ = cells.Int(8);
    limitNinki_ = cells.Int(9);
    rival_ = cells.Ints(10);
    rivalChara_ = cells.Ints(11);
    rivalBangumiName_ = cells.Texts(12);
    regularShityouritsuRatio_ = cells.Int(13);
    rivalBougyoRatio_ = cells.Int(14);
    subRegularPower_ = cells.Int(15);
    termsScript_ = cells.OneScript(16);
    execsScript_ = cells.OneScript(17);
    flag_ = cells.Int(18);
}

void AreaData::NewGame() {
    DiscoverableData::NewGame();
    win_ = Array<bool>(rival_.Size());
}

void AreaData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    // One flag for each time slot, however many the save holds.
    win_ = Array<bool>(rival_.Size());
    Overlay(win_, ReadFlags(stream));
}

void AreaData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    WriteFlags(os, win_);
}

Vector<Ptr<AreaData>> AreaData::GetAreaList(bool find) {
    return AppData::GetInstance().areaData_.Select([find](const AreaData& area) { return !find || area.IsFound(); });
}

std::int64_t AreaData::GetTotalZinkou() const {
    // zinkou_ is the audience at the rating cap, and 1000 tenths of a per cent are everybody:
    // 200000 people at a cap of 400 make 500000. Converting to float before multiplying keeps the
    // product from overflowing an int. The cap must not be 0.
    return ToLong(static_cast<float>(zinkou_) * 1000 / static_cast<float>(limitShityouritsu_));
}

Ptr<Character> AreaData::GetRivalChara(int zikantai) const {
    return AppData::GetInstance().characters_[rivalChara_[zikantai]];
}

// The events follow one another in the order of the area ids, so area 2 has ID_AREA_SEIHA0 + 2.
int AreaData::GetWinTermEventId() const { return EventData::ID_AREA_SEIHA0 + id_; }

// Also true for an area without time slots, as there is no flag left to count.
bool AreaData::IsAllWin() const { return GetRivalNokori() == 0; }

int AreaData::GetRivalNokori() const { return static_cast<int>(std::count(win_.begin(), win_.end(), false)); }

}  // namespace quendrast
