// The items in stock that can be used, one a page.

#include "game/data/record_lists.h"
#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/company/item_card.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {
namespace {

constexpr int ANSWER_USED = 1;

void Init(SubForm& form) {
    // The list is taken once, as the window opens. A later fall in stock does not change it, so
    // HearFrom has to drop a used-up item itself.
    form.list1_ = IdsOf(InFileOrder(Game().itemData_.Select([](const ItemData& item) {
        return item.category_ == ItemData::CATEGORY_ITEM && item.Check(ItemData::FLAG_USE) && item.stock_ > 0;
    })));
    // One flag for each record in the whole item table, not for each listed item, because
    // ClearItemMarks passes the flags on together with that table.
    form.newFlag_ = Array<bool>(Game().itemData_.Size());
}

// The staff also find research points more often for a while.
void RefreshStaff(ItemData& item) {
    constexpr int BONUS_TICKS = 600;
    constexpr int BONUS_FINDS = 7;
    for (const Ptr<Character> member : Character::GetStaffList()) {
        member->energy_ = member->GetStatus(Character::STATUS_ENERGY);
        member->energyDecimal_ = 99;
        member->pointBonusTime_ = BONUS_TICKS;
    }
    SaveInt(SAVEI_KENKYUU_POINT_BONUS_NUM) = BONUS_FINDS;
    item.AddStock(-1);
    Game().ExecEvent(EventData::ID_DRINK);
}

void Use(SubForm& form, ItemData& item) {
    // The refusals are tested before the branches that open a window or run a script, so a refused
    // item changes nothing here except that an event explains why. The plain FLAG_CHARA branch
    // relies on the test above it having ruled out an empty staff.
    if (item.Check(ItemData::FLAG_DEVELOP_ONLY) && !Game().CheckMakingBangumi()) {
        Game().ExecEvent(EventData::ID_NGITEM_NOMAKE);
    } else if (item.Check(ItemData::FLAG_CHARA) && Game().GetStaffNum() == 0) {
        Game().ExecEvent(EventData::ID_NGITEM_EMPTY);
    } else if (item.Check(ItemData::FLAG_CHARA)) {
        OpenChild(form, SubForm::TYPE_ITEM_CHARA_SELECT).item_ = &item;
    } else if (item.id_ == ItemData::ITEMID_HOUSOU_HOUSHIN) {
        OpenChild(form, SubForm::TYPE_BANGUMI_HYOU_SELECT);
    } else {
        // Everything without a window of its own runs its script. For items other than the healing
        // one that is all: the window stays open and no stock is taken here.
        Game().ExecuteScript(item.execsScript_, true);
        if (item.id_ != ItemData::ITEMID_HEAL) return;
        RefreshStaff(item);
        form.Pop(ANSWER_USED);
    }
}

void HearFrom(SubForm& form, const SubForm& child, ItemData& item) {
    if (child.result_ == ANSWER_NONE) {
        // A child that closed without an answer may still have left the stock at zero. The
        // reference to the item outlives the drop, since only its id leaves list1_.
        if (item.stock_ < 1) DropListedItem(form, form.page_);
        if (form.list1_.IsEmpty()) form.Pop(ANSWER_USED);
    } else if (child.type_ == SubForm::TYPE_BANGUMI_HYOU_SELECT) {
        // The chosen slot arrives as an index into bangumiHyou_. Choosing it is only half the job,
        // so this window stays open while a second child takes the programme and the item, and
        // that child's answer comes back through this same function.
        SubForm& policy = OpenChild(form, SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN);
        policy.bangumi_ = Game().bangumiHyou_[child.result_];
        policy.item_ = &item;
    } else {
        form.Pop(ANSWER_USED);
    }
}

void Update(SubForm& form) {
    // The child is heard before the arrow keys, so that page_ still names the item it was opened
    // for.
    if (const Ref<SubForm> child = TakeChild(form)) return HearFrom(form, *child, *GetListedItem(form, form.page_));
    StepHorizontally(form.page_, form.list1_.Size());
    if (const Ptr<ItemData> item = GetListedItem(form, form.page_); item && SelectPressed()) return Use(form, *item);
    CloseOnBack(form);
}

void DrawCostOfUse(Graphics& g, const Edges& box, const ItemData& item) {
    const int y = box.bottom - 11;
    // An item without a point price is paid for with its own stock, so a notice stands where the
    // price would be.
    if (item.points_ < 1) {
        DrawLabelIn(g, u"使うと数が減ります", box.left + 73, y, box.width - 82, Rgb(255, 63, 171), CENTER_MIDDLE);
        return;
    }
    const String label = u"使う知識";
    DrawDigits(g, GetPointPriceSheet(item.points_), item.points_, box.right - 8, y, RIGHT_MIDDLE);
    DrawLabel(g, label, box.right - 48, y, BLACK, RIGHT_MIDDLE);
    // The line is laid out from the right: the digits end 8 pixels from the edge, the label 48,
    // and the icon 2 pixels left of the label, however wide the label is.
    DrawIcon(g, RESCOM_DATA, box.right - g.StringWidth(label) - 50, y, 0, RIGHT_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawItemCard(g, form);
    const Ptr<ItemData> item = GetListedItem(form, form.page_);
    if (item) {
        DrawItemStock(g, window, Text(u"<0>ｺ", item->stock_));
        DrawCostOfUse(g, window.box, *item);
        DrawBlackButton(g, form, window, u"使う");
    }
    DrawItemNotice(g, form, window, item);
}

}  // namespace

WindowType ItemUseWindow() {
    return {.type = SubForm::TYPE_USE_ITEM_SELECT,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = ClearItemMarks,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 0};
}

}  // namespace quendrast::windows
