// Which entries of the main menu call for the player's attention.

#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/subwindow/kits.h"
#include "game/sim/maps/map.h"

namespace quendrast::windows {
namespace {

// Only a record that is both found and flagged new counts. One flagged new before it has been
// found stays silent, so the mark can't give away that it exists.
template <class T>
bool HasNew(const RecordTable<T>& table) {
    return table.Count([](const T& record) { return record.IsFound() && record.new_; }) > 0;
}

// True as soon as one of the given hints is active. An entry with several hints, such as the
// rank-up one, passes them all and shows a single guided mark.
bool IsAnyHintActive(std::initializer_list<int> hints) {
    const RecordTable<YuudouData>& table = Game().yuudouData_;
    // The order of the tests matters: the id is compared with the table's size before it is used
    // as an index, and the entry is tested for null before IsFound is called on it.
    return std::ranges::any_of(hints, [&](int id) { return id < table.Size() && table[id] && table[id]->IsFound(); });
}

bool HasNewStaff() {
    return std::ranges::any_of(Character::GetStaffList(), [](Ptr<Character> person) { return person->new_; });
}

// Empty slots of bangumiHyou_ are skipped, and so is the regular that the current bangumi_ holds
// in regularBangumiSaihen_. Without a current bangumi_ there is nothing to leave out, as remade is
// then null and no filled slot equals it.
bool IsAnyRegularAtALoss() {
    const Ref<Bangumi> remade = Game().bangumi_ ? Game().bangumi_->regularBangumiSaihen_ : nullptr;
    return std::ranges::any_of(Game().bangumiHyou_, [&](const Ref<Bangumi>& regular) {
        return regular && regular != remade && regular->IsSurprize();
    });
}

// The office has a stand for one trophy, and one more with each move.
bool CouldShowAnotherTrophy() {
    // A value of 1 in this save slot silences the mark for good or until it is changed, whatever
    // has been won.
    if (!Game().IsEnableAward() || SaveInt(SAVEI_TROPHY_BIKKURI_MARK_UNVISIBLE) == 1) return false;
    int shown = 0, won = 0;
    // The loop takes in both ends, so the trophy models' ids have to stay consecutive and in this
    // order, with an entry in chipModels_ for each.
    for (int model = ChipModel::ID_TROPY_P2; model <= ChipModel::ID_TROPY_GP; model++) {
        shown += Game().map_->CountBuildings(model);
        won += Game().chipModels_[model]->IsFound() ? 1 : 0;
    }
    // Room and trophies both set the limit. At floor level 0 with 3 won, min(3, 1) is 1, so the
    // mark shows while none stands and goes once one does. At level 2 with 2 won, min(2, 3) is 2.
    return shown < std::min(won, SaveInt(SAVEI_FLOORLEVEL) + 1);
}

// The loss warning doesn't wait for the event, but the count does. Until the event has run, the
// last area isn't looked up at all.
MenuMarks GetScheduleMarks() {
    const bool open = HasRun(EventData::ID_BANGUMIHYOU_DOUNYUU1_ATO);
    return {.urgent = IsAnyRegularAtALoss(),
            .count = open ? Game().areaData_[SaveInt(SAVEI_LAST_AREA)]->GetRivalNokori() : 0,
            .guided = IsAnyHintActive({YuudouData::ID_BANGUMIHYOU})};
}

MenuMarks GetRequestMarks() {
    const bool open = Game().IsEnableOtayoriMenu();
    return {.isNew = open && YoubouData::IsNew(),
            .count = open ? YoubouData::GetFindNum() : 0,
            .guided = IsAnyHintActive({YuudouData::ID_OTAYORI})};
}

MenuMarks GetLocationMarks() {
    const bool open = Game().IsEnableRokehanMenu();
    return {.isNew = open && RokehanData::IsNew(),
            .count = open ? RokehanData::GetFindNum(true) : 0,
            .guided = IsAnyHintActive({YuudouData::ID_ROKEHAN})};
}

MenuMarks GetRankUpMarks() {
    const int rank = Game().GetRank();
    // What remains of the rank's list: with 5 entries and a GetTasseiNum of 2, the count is 3.
    return {.count = RankupData::GetRankupList(rank).Size() - RankupData::GetTasseiNum(rank),
            .guided = IsAnyHintActive({YuudouData::ID_RANKUP_JYOUKEN_F_CLEAR, YuudouData::ID_RANKUP_JYOUKEN_E_CLEAR,
                                       YuudouData::ID_RANKUP_JYOUKEN_D_CLEAR, YuudouData::ID_RANKUP_JYOUKEN_C_CLEAR,
                                       YuudouData::ID_RANKUP_JYOUKEN_B_CLEAR, YuudouData::ID_RANKUP_JYOUKEN_A_CLEAR,
                                       YuudouData::ID_RANKUP_JYOUKEN_S_CLEAR})};
}

// The result is either a new mark or a count, not both. The count adds up the stock of every found
// item, including those that can't be used.
MenuMarks GetItemMarks() {
    int stock = 0;
    for (const ItemData& item : Game().itemData_) {
        if (!item.IsFound()) continue;
        const bool usable = item.Check(ItemData::FLAG_USE) && item.GetStock() > 0;
        // The first usable new item settles the answer, and the stock added up so far is dropped.
        if (usable && item.new_ && item.category_ == ItemData::CATEGORY_ITEM) return {.isNew = true};
        stock += item.GetStock();
    }
    return {.count = stock};
}

MenuMarks GetAchievementMarks() {
    const int waiting = Game().IsEnableZissekiMenu() ? ZissekiData::GetHousyuuNum() : 0;
    return {.isNew = waiting > 0, .count = waiting, .guided = IsAnyHintActive({YuudouData::ID_ZISSEKI})};
}

// A category shows the marks of these of its entries.
MenuMarks Gather(std::initializer_list<int> entries) {
    // Each entry goes back through GetMenuMarks, so a category must not list itself, directly or
    // through another category, or the calls would never end.
    MenuMarks all;
    for (const int entry : entries) {
        const MenuMarks marks = GetMenuMarks(entry);
        all.isNew |= marks.isNew;
        all.urgent |= marks.urgent;
        all.guided |= marks.guided;
        // A stock of 12 leaves the category's count as it was, while the item entry's new mark has
        // already been merged above.
        if (entry != MENU_ITEM) all.count += marks.count;  // a stock is nothing that waits to be done
    }
    return all;
}

}  // namespace

// Categories merge the marks of their entries, and other ids work out their own. An entry that no
// Gather list names, such as MENU_SET_LIST or MENU_RANKUP, shows its marks on itself alone.
MenuMarks GetMenuMarks(int menuId) {
    AppData& game = Game();
    switch (menuId) {
        case MENU_BANGUMI: return Gather({MENU_MAKE, MENU_BANGUMI_HYOU, MENU_YOUBOU, MENU_ROKEHAN});
        case MENU_MAKE: return {.guided = IsAnyHintActive({YuudouData::ID_BANGUMI_SEISAKU})};
        case MENU_BANGUMI_HYOU: return GetScheduleMarks();
        case MENU_YOUBOU: return GetRequestMarks();
        case MENU_ROKEHAN: return GetLocationMarks();
        case MENU_SET_LIST: return {.isNew = SetData::IsNew()};

        case MENU_STAFF: return Gather({MENU_TRAINING, MENU_LEVELUP, MENU_RECRUIT, MENU_DISMISSAL});
        case MENU_TRAINING:
            return {.isNew = HasRun(EventData::ID_KYOUIKU_YUUDOU_ATO) && HasNew(game.trainingData_),
                    .guided = IsAnyHintActive({YuudouData::ID_KYOUIKU})};
        case MENU_LEVELUP: return {.guided = IsAnyHintActive({YuudouData::ID_LEVELUP})};
        case MENU_RECRUIT:
            return {.isNew = game.IsEnableRankupMenu() && HasNew(game.recruitData_),
                    .guided = IsAnyHintActive({YuudouData::ID_KOYOU})};
        // Gated here but not under MENU_CHARALIST, so a new member of staff can mark the list
        // before this entry.
        case MENU_DISMISSAL: return {.isNew = game.IsEnableRankupMenu() && HasNewStaff()};

        case MENU_ACTION: return Gather({MENU_PUBLICITY, MENU_SETSUBI_TOUSHI, MENU_ITEM, MENU_ZISSEKI});
        case MENU_PUBLICITY:
            return {.isNew = HasRun(EventData::ID_SENDEN_UNAGASHITA) && HasNew(game.publicityData_),
                    .guided = IsAnyHintActive({YuudouData::ID_SENDEN_KOUKOKU})};
        case MENU_SETSUBI_TOUSHI:
            // New from the moment the menu is enabled until the event has run, after which only
            // the hints can mark it.
            return {.isNew = game.IsEnableSetsubiToushiMenu() && !HasRun(EventData::ID_HAZIMETE_SETSUBI_TOUSHI_GAMEN),
                    .guided = IsAnyHintActive({YuudouData::ID_HIKKOSHI, YuudouData::ID_SETSUBI_TOUSHI})};
        case MENU_ITEM: return GetItemMarks();
        case MENU_ZISSEKI: return GetAchievementMarks();

        case MENU_RANKUP: return GetRankUpMarks();

        case MENU_INFO: return Gather({MENU_CHARALIST, MENU_AWARD});
        case MENU_CHARALIST: return {.isNew = HasNewStaff()};
        case MENU_AWARD:
            return {.isNew = HasNew(game.awardData_),
                    .urgent = CouldShowAnotherTrophy(),
                    .guided = IsAnyHintActive({YuudouData::ID_TROPHY})};
        // An id without a case gets no marks, so a new menu entry stays unmarked until it has one
        // here.
        default: return {};
    }
}

}  // namespace quendrast::windows
