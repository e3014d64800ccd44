// The choice of who uses an item: a stamina drink, a change of job, or a technique for the programme in production.

#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// Drink raises the status by one per drink and stops here: at 29 a drink still works, at 30 it is
// refused.
constexpr int STAMINA_MAX = 30;

// The status is the size of the stamina gauge, not what is left in it; DrawStamina shows energy_
// out of this same status.
bool HasFullStamina(const Character& person) { return person.GetStatus(Character::STATUS_ENERGY) >= STAMINA_MAX; }

void Init(SubForm& form) {
    form.list1_ = IdsOf(Character::GetStaffList());
    InitMainSheet(form);
}

// Hands the child the shown person and the item, and returns it so that the caller can add more,
// as UseTechnology does with bangumi_.
SubForm& OpenUse(SubForm& form, int type) {
    SubForm& use = OpenChild(form, type);
    use.chara_ = &GetShownPerson(form);
    use.item_ = form.item_;
    return use;
}

void Drink(SubForm& form) {
    Character& person = GetShownPerson(form);
    // Tested before the stock is touched, so select on a person with a full gauge costs nothing
    // and the window stays open.
    if (HasFullStamina(person)) return;
    form.item_->AddStock(-1);
    person.status_[Character::STATUS_ENERGY]++;
    RunAs(person, EventData::ID_ENERGY_DRINK, NameInSentence(person.name_));
    form.Pop();
}

void ChangeJob(SubForm& form) {
    // Without a mapS_ there is no crew member to look up, and the job change goes ahead.
    const Ref<Human> crew = Game().mapS_ ? Game().mapS_->SearchHuman(GetShownPerson(form)) : nullptr;
    if (crew && crew->skill_ && crew->skillFrame_ >= 1) {
        form.Push(u"撮影スキル使用中は\n転職できません");
    } else {
        OpenUse(form, SubForm::TYPE_JOB_SELECT);
    }
}

void UseTechnology(SubForm& form) {
    // The points are checked before anything is taken; the points and the item are then both spent
    // before the technique's window opens.
    if (!RequirePoints(form, form.item_->points_)) return;
    Game().SubPoint(form.item_->points_);
    form.item_->AddStock(-1);
    OpenUse(form, SubForm::TYPE_USE_TECHNOROGY).bangumi_ = Game().bangumi_;
}

void Update(SubForm& form) {
    const Ref<SubForm> use = TakeChild(form);
    // A child that ended with ANSWER_NONE leaves this window open, and the same call goes on to
    // read input for another choice.
    if (use && use->result_ != ANSWER_NONE) {
        form.Pop(1);
    } else if (!ChooseOnStaffPages(form)) {
        CloseOnBack(form);
    } else if (form.item_->id_ == ItemData::ITEMID_ENERGY) {
        Drink(form);
    } else if (form.item_->id_ == ItemData::ITEMID_JOB) {
        ChangeJob(form);
    } else {
        UseTechnology(form);
    }
}

String GetPrompt(const ItemData& item) {
    if (item.id_ == ItemData::ITEMID_ENERGY) return Text(u"<0>を使う人を選択", item.name_);
    if (item.id_ == ItemData::ITEMID_JOB) return u"転職する人を選びます";
    return item.Check(ItemData::FLAG_TECHNOLOGY) ? u"ﾃｸﾆｯｸを使う人を選択" : u"";
}

void Draw(SubForm& form, Graphics& g) {
    const ItemData& item = *form.item_;
    // Item ids up to ITEMID_PARAM3 serve directly as indexes into MAIN_STATUS, so the two orders
    // must agree. Later ids give -1, which frames no status.
    const int status = item.id_ <= ItemData::ITEMID_PARAM3 ? Character::MAIN_STATUS[item.id_] : -1;
    const std::optional<Window> window = DrawStaffPage(g, form, {.title = u"誰が使いますか？", .markedStatus = status});
    if (!window) return;
    DrawStaffPrompt(g, *window, GetPrompt(item));
    // The same test as in Drink, so the button gives way to the red notice exactly when a drink
    // would be refused.
    if (item.id_ == ItemData::ITEMID_ENERGY && HasFullStamina(GetShownPerson(form))) {
        DrawFooter(g, *window, u"これ以上スタミナアップできません", RED);
    } else {
        DrawStaffButton(g, form, *window, u"使う");
    }
}

}  // namespace

WindowType ItemUserChoiceWindow() { return MakeStaffPageRow(SubForm::TYPE_ITEM_CHARA_SELECT, Init, Update, Draw); }

}  // namespace quendrast::windows
