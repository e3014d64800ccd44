/*
 * Sets up windows that show programmes and how they are rated. ResultSamples ties window types to
 * functions that fill the window's fields, some of which change the running game first. Judge and
 * Complete serve as base steps: JudgeSet and CompleteOnBoom run them first and then read what they
 * stored in the window. Samples that take a past broadcast or a regular programme stop the command
 * when the game has none.
 */
#include "playtest/scenes.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"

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
    // The theme's id picks the entry, so Judge must run first; the result replaces the rank it
    // left in value1_.
    window.value1_ = window.setdata_->themeBonus_[window.theme_->id_];
}

void RaiseHopes(SubForm& window) {
    window.value1_ = Bangumi::KITAI_BIG;
    window.value2_ = Bangumi::BONUSRANK_GREAT;
}

// With the set and the cast of the last shoot.
void Complete(SubForm& window) {
    // Taken before Commission, so a game without a broadcast stops here before a new programme is
    // begun.
    const Ref<Bangumi> last = TakeBroadcast();
    Bangumi& programme = Commission();
    programme.buildInfo_ = last->buildInfo_;
    programme.charaInfo_ = last->charaInfo_;
    window.bangumi_ = Game().bangumi_;
}

// In production, on a theme that is in a boom, whose mark blinks beside its name.
void CompleteOnBoom(SubForm& window) {
    Complete(window);
    Game().boomTheme_.Clear();
    Game().boomTheme_.Add(window.bangumi_->GetTheme()->id_);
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
        {SubForm::TYPE_HOUSOU_KEKKA, [](SubForm& w) { w.bangumi_ = TakeBroadcast(); }},
        {SubForm::TYPE_BACKNUMBER_INFO, [](SubForm& w) { w.list1_ = ListBroadcasts(); }},
        {SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER_INFO, [](SubForm& w) { w.list1_ = ListBroadcasts(); }},
        {SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO, [](SubForm& w) { w.list1_ = ListRegulars(); }},
    };
}

}  // namespace quendrast::playtest
