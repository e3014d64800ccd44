#include "playtest/scenes.h"
#include "playtest/windows/samples.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void Judge(SubForm& window) {
    window.genru_ = Game().genruData_[1];
    window.theme_ = Game().themeData_[1];
    window.value1_ = Bangumi::BONUSRANK_GREAT;
}

void JudgeSet(SubForm& window) {
    Judge(window);
    window.setdata_ = Game().setData_[0];
    window.value1_ = window.setdata_->themeBonus_[window.theme_->id_];
}

void RaiseHopes(SubForm& window) {
    window.value1_ = Bangumi::KITAI_BIG;
    window.value2_ = Bangumi::BONUSRANK_GREAT;
}

// With the set and the cast of the last shoot.
void Complete(SubForm& window) {
    Bangumi& programme = Commission();
    programme.buildInfo_ = Game().bangumiList_[0]->buildInfo_;
    programme.charaInfo_ = Game().bangumiList_[0]->charaInfo_;
    window.bangumi_ = Game().bangumi_;
}

// In production, on a theme that is in a boom, whose mark blinks beside its name.
void CompleteOnBoom(SubForm& window) {
    Complete(window);
    Game().boomTheme_.Clear();
    Game().boomTheme_.Add(window.bangumi_->GetTheme()->id_);
}

void ListHistory(SubForm& window) {
    for (int i = 0; i < Game().bangumiList_.Size(); i++) window.list1_.Add(i);
}

void ListRegulars(SubForm& window) {
    for (const Ref<Bangumi>& regular : Game().bangumiHyou_) {
        if (regular) window.list1_.Add(Game().bangumiList_.IndexOf(regular));
    }
}

}  // namespace

Array<WindowSample> ResultSamples() {
    return {
        {SubForm::TYPE_GENRU_THEME_RESULT, Judge},
        {SubForm::TYPE_SET_THEME_RESULT, JudgeSet},
        {SubForm::TYPE_SNS, RaiseHopes},
        {SubForm::TYPE_BANGUMI_INFO, CompleteOnBoom},
        {SubForm::TYPE_BANGUMI_KANSEI, Complete},
        {SubForm::TYPE_CROSS_REVIEW, Complete},
        {SubForm::TYPE_HOUSOU_KEKKA, [](SubForm& w) { w.bangumi_ = Game().bangumiList_[0]; }},
        {SubForm::TYPE_BACKNUMBER_INFO, ListHistory},
        {SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER_INFO, ListHistory},
        {SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO, ListRegulars},
    };
}

}  // namespace quendrast::playtest
