/*
 * Fills an item from one row of its table, carries the number owned through a new game, saving and
 * loading, and works out the price from it. The remaining methods search scripts for an action
 * line: to find the genre or theme an item reveals, or to see whether a special talk is already
 * there.
 */
#include "game/data/progress/item_data.h"

#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/state/app_data.h"
#include "storage/stream_util.h"

namespace quendrast {

namespace {

// By the number already owned.
constexpr FixedArray TECHNOLOGY_SURCHARGES{0, 5000, 11000, 19000, 29000};

}  // namespace

ItemData::ItemData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    category_ = cells.Int(2);
    icon_ = cells.Int(3);
    firstStock_ = cells.Int(4);
    price_ = cells.Int(5);
    points_ = cells.Int(6);
    termsScript_ = cells.OneScript(7);
    findsScript_ = cells.OneScript(8);
    purchaseScript_ = cells.OneScript(9);
    execsScript_ = cells.OneScript(10);
    explain_ = cells.Text(11);
    flag_ = cells.Int(12);
}

void ItemData::NewGame() {
    AnnouncedData::NewGame();
    stock_ = firstStock_;
}

void ItemData::Deserialize(InputStream& stream) {
    AnnouncedData::Deserialize(stream);
    // Must stay in step with Serialize: base data first, then the stock.
    stock_ = StreamUtil::ReadInt(stream);
}

void ItemData::Serialize(OutputStream& os) const {
    AnnouncedData::Serialize(os);
    StreamUtil::WriteInt(os, stock_);
}

bool ItemData::CheckBuyInfinity() const { return points_ == 0 && Check(FLAG_USE); }

// The surcharge is looked up by the stock, clamped to the table's last index. A technology with
// price 1000 costs 12000 when 2 are owned, and from 4 owned on it stays at 30000.
int ItemData::GetPrice() const {
    if (!Check(FLAG_TECHNOLOGY)) return price_;
    return price_ + TECHNOLOGY_SURCHARGES[std::clamp(stock_, 0, TECHNOLOGY_SURCHARGES.Size() - 1)];
}

void ItemData::AddStock(int num) { stock_ = std::max(stock_ + num, 0); }

Ptr<GenruData> ItemData::GetScriptGenru() const {
    return GetSubject(AppData::GetInstance().genruData_, FindAction(*execsScript_, SCR_GENRU));
}

Ptr<ThemeData> ItemData::GetScriptTheme() const {
    return GetSubject(AppData::GetInstance().themeData_, FindAction(*execsScript_, SCR_THEME));
}

ScriptRef ItemData::CheckSpecialTalk(const ScriptRef& script, const Array<String>& text) {
    if (text.IsEmpty() || FindAction(*script, SCR_SPECIAL_TALK)) return script;

    // Builds a new script with the talk line first and leaves the one passed in as it was.
    Script withTalk{ScriptLine{SCR_SPECIAL_TALK}};
    withTalk.AddAll(*script);
    return MakeRef<Script>(std::move(withTalk));
}

}  // namespace quendrast
