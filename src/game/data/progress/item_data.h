#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// An item of "items.txt" that the station can hold in stock.
class ItemData : public AnnouncedData {
public:
    static constexpr int ITEMID_PARAM0 = 0;
    static constexpr int ITEMID_PARAM1 = 1;
    static constexpr int ITEMID_PARAM2 = 2;
    static constexpr int ITEMID_PARAM3 = 3;
    static constexpr int ITEMID_TYPO = 4;
    static constexpr int ITEMID_FIRE = 5;
    static constexpr int ITEMID_HEAL = 6;  // restores the energy of all staff
    static constexpr int ITEMID_ENERGY = 7;
    static constexpr int ITEMID_JOB = 8;
    static constexpr int ITEMID_HOUSOU_HOUSHIN = 9;  // opens the choice of a regular programme

    static constexpr int CATEGORY_ITEM = 0;
    static constexpr int STATE_COMPLETE = 3;

    static constexpr int FLAG_USE = 2;
    static constexpr int FLAG_SALE = 4;           // sold by the merchant
    static constexpr int FLAG_TECHNOLOGY = 8;     // dearer with every one owned
    static constexpr int FLAG_CHARA = 16;         // used on a staff member
    static constexpr int FLAG_DEVELOP_ONLY = 32;  // usable only during a production
    static constexpr int FLAG_FEATURE_TEAM = 64;
    static constexpr int FLAG_OFFICE = 128;

    ItemData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The merchant goes on offering an item that is used up.
    bool CheckBuyInfinity() const;
    int GetPrice() const;
    int GetStock() const { return stock_; }
    // The stock never falls below 0.
    void AddStock(int num);

    // What using the item reveals, or null.
    Ptr<GenruData> GetScriptGenru() const;
    Ptr<ThemeData> GetScriptTheme() const;

    // The script with a line in front that shows `text`, unless it has such a line or there is no text.
    static ScriptRef CheckSpecialTalk(const ScriptRef& script, const Array<String>& text);

    int sort_ = 0;
    int category_ = CATEGORY_ITEM;
    int icon_ = 0;
    int firstStock_ = 0;
    int price_ = 0;
    int points_ = 0;  // research points that one use costs; 0 for an item that is used up
    ScriptRef purchaseScript_;
    ScriptRef execsScript_;
    String explain_;

    int stock_ = 0;
};

}  // namespace quendrast
