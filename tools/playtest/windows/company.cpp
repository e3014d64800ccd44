#include "playtest/windows/samples.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

Ptr<ChipModel> AnyArt() {
    return Game().chipModels_.Select([](const ChipModel& piece) { return piece.IsFound() && piece.category_ > 0; })[0];
}

void Study(SubForm& window) {
    window.bangumi_ = Game().bangumiList_[0];
    window.bangumi_->housouNum_ = 20;
}

void Teach(SubForm& window) {
    window.bangumi_ = Game().bangumiList_[0];
    window.chara_ = Character::GetStaffList().FirstElement();
    window.list3_ = {0, 4, 2, 3, 1};
}

}  // namespace

Array<WindowSample> CompanySamples() {
    return {
        {SubForm::TYPE_NEW_BUILDING, [](SubForm& w) { w.model_ = AnyArt(); }},
        {SubForm::TYPE_BIJUTSU_LEVELUP_CONFIRM, [](SubForm& w) { w.list1_ = {AnyArt()->id_}; }},
        {SubForm::TYPE_ITEM_HENGE, Study},
        {SubForm::TYPE_ITEM_HENGE_CHARA, Teach},
        {SubForm::TYPE_ITEM_HENGE2, Teach},
    };
}

}  // namespace quendrast::playtest
