/*
 * Ties a save box to its record number and to the date, money and name that the system save holds
 * for it. Getters and summary writers share the same references, so a change shows at once, but it
 * is up to the caller to store it. The date getters cope without a system save; name, money and
 * the writers need sysSave_ set.
 */
#include "game/state/save/save_box.h"

#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/state/app_data.h"
#include "game/state/calendar_dates.h"
#include "text/language.h"

namespace quendrast {
namespace {

Property& SystemSave() { return *AppData::GetInstance().sysSave_; }

int& DateOf(SaveBox box) {
    return SystemSave().ints[box.slot + (box.autoSave ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE)];
}

String& NameOf(SaveBox box) {
    return SystemSave().strs[box.slot + (box.autoSave ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME)];
}

String& MoneyOf(SaveBox box) {
    return SystemSave().strs[box.slot + (box.autoSave ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY)];
}

}  // namespace

// Undoes GetRecord, as long as the record numbers run in the order of SAVE_BOXES: RSSYS_SAVE1 + 2
// gives {0, true}.
SaveBox SaveBox::OfRecord(int record) { return SAVE_BOXES[record - RSSYS_SAVE1]; }

// Laid over the defaults, almost nothing would pass for a game, so the record must have each of its arrays.
Ref<Property> SaveBox::Parse(const Bytes& payload) {
    Property stored;
    stored.Load(payload);
    for (int type = 0; type < Property::TYPE_END; type++) {
        if (stored.Size(type) == 0) throw IllegalFileException(u"not a game save");
    }
    const Ref<Property> game = AppData::MakeDefaultSave();
    game->Load(payload);
    return game;
}

int SaveBox::GetRecord() const { return slot + (autoSave ? RSSYS_AUTO1 : RSSYS_SAVE1); }

int SaveBox::GetDate() const { return AppData::GetInstance().sysSave_ ? DateOf(*this) : NO_GAME; }

String SaveBox::GetDateText() const {
    // Weeks count from 1 and the names from 0. UNKNOWN_GAME has week 0, so its index of -1 yields
    // an empty name.
    const String slotName = ZIKANTAI_NAME.HasIndex(GetWeek() - 1) ? ZIKANTAI_NAME[GetWeek() - 1] : String();
    return Language::LT(u"<0>年<1>月<2>", Concat(DateArguments(GetYear(), GetMonth(), 2), u"\t", slotName));
}

const String& SaveBox::GetName() const { return NameOf(*this); }

// The summary only copies the game's money; a damaged one shows as none, rather than fail the title's every frame.
std::int64_t SaveBox::GetMoney() const {
    try {
        return JLong::ParseLong(MoneyOf(*this));
    } catch (const std::exception&) {
        return 0;
    }
}

void SaveBox::Summarise(const Property& game) const {
    // Year 3, month 11, week 2 gives 31102, from which GetMonth gets 311 % 100 = 11. Month and
    // week must stay below 100.
    DateOf(*this) = game.ints[SAVEI_YEAR] * 10'000 + game.ints[SAVEI_MONTH] * 100 + game.ints[SAVEI_WEEK];
    MoneyOf(*this) = Concat(game.lngs[SAVEL_MONEY]);
    NameOf(*this) = game.strs[SAVES_NAME];
}

// The old name and money stay behind, as HasGame looks at the date alone.
void SaveBox::ClearSummary() const { DateOf(*this) = NO_GAME; }

void SaveBox::MarkUnknownGame() const {
    DateOf(*this) = UNKNOWN_GAME;
    MoneyOf(*this) = u"0";
    NameOf(*this).clear();
}

}  // namespace quendrast
