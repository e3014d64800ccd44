/*
 * Prepares windows about the station's people: hiring, training, levels, jobs and growth.
 * PickPerson is the base for the training, level and job samples, which need its chara_ before
 * they go on. Several samples change the person or the programme in the running game as well as
 * the window, so their effects outlast the window's own fields.
 */
#include "playtest/scenes.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void PickPerson(SubForm& window) {
    window.chara_ = TakeStaffMember();
    window.tabs_ = IdsOf(Character::GetStaffList());
}

void Train(SubForm& window) {
    PickPerson(window);
    window.training_ = Game().trainingData_[1];
}

void LevelUp(SubForm& window) {
    PickPerson(window);
    // One below the maximum, so the person still has a level left to gain in the current job.
    window.chara_->jobLevels_[window.chara_->job_] = JobData::LEVEL_MAX - 1;
}

void ChangeJob(SubForm& window) {
    PickPerson(window);
    window.item_ = Game().itemData_[ItemData::ITEMID_JOB];
    window.chara_->jobFind_.Fill(true);
}

void WorkAtDesk(SubForm& window) {
    // Must come before bangumi_ is read below, so that the window gets the programme just
    // commissioned.
    Commission();
    window.chara_ = TakeStaffMember();
    window.bangumi_ = Game().bangumi_;
    window.item_ = Game().itemData_[ItemData::ITEMID_PARAM0];
}

void Grow(SubForm& window) {
    window.bangumi_ = TakeBroadcast();
    window.list1_ = window.bangumi_->chara_;
    // Runs parallel to list1_: entry i is the growth of the person at i, so three people get 12,
    // 11 and 10.
    for (int i = 0; i < window.list1_.Size(); i++) window.list2_.Add(12 - i);
    // A featured talent's fee grows by more than her growth alone would add.
    if (!window.list1_.IsEmpty()) Game().characters_[window.list1_[0]]->tyuumoku_ = true;
}

}  // namespace

Array<WindowSample> StaffSamples() {
    return {
        {SubForm::TYPE_STAFF_KOYOU, [](SubForm& w) { w.list1_ = Game().GetRecruitList(40, 4); }},
        {SubForm::TYPE_TRAINING_MENU, PickPerson},
        {SubForm::TYPE_TRAINING, Train},
        {SubForm::TYPE_TRAINING_EFFECT, Train},
        {SubForm::TYPE_LEVELUP, LevelUp},
        {SubForm::TYPE_ITEM_CHARA_SELECT, WorkAtDesk},
        {SubForm::TYPE_JOB_SELECT, ChangeJob},
        {SubForm::TYPE_USE_TECHNOROGY, WorkAtDesk},
        {SubForm::TYPE_CHALLENGE2, WorkAtDesk},
        {SubForm::TYPE_TALENT_SEITYOU, Grow},
    };
}

}  // namespace quendrast::playtest
