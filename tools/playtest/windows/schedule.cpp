/*
 * Prepares windows about the timetable's regular programmes, and one about a past broadcast.
 * TakeRegular is the shared first step: it stores the first filled slot and that slot's programme,
 * or stops the command if no slot is filled. The samples built on it then add to those fields or
 * replace them.
 */
#include "playtest/windows/samples.h"

#include "playtest/windows/subjects.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void TakeRegular(SubForm& window) {
    window.value1_ = TakeRegularSlot();
    window.bangumi_ = Game().bangumiHyou_[window.value1_];
}

// Gives the regular programme a few broadcasts to show.
void AirRegular(SubForm& window) {
    TakeRegular(window);
    Bangumi& programme = *window.bangumi_;
    programme.housouNum_ = 5;
    // With five broadcasts the sales fall from 7/20 of the area's zinkou_ to 3/20; a count above 7
    // would bring the factor down to zero.
    for (int i = 0; i < programme.housouNum_; i++) (*programme.regularSales_)[i] = CurrentArea().zinkou_ * (7 - i) / 20;
}

void ChoosePolicy(SubForm& window) {
    TakeRegular(window);
    window.item_ = Game().itemData_[ItemData::ITEMID_HOUSOU_HOUSHIN];
}

void Reorganise(SubForm& window) {
    TakeRegular(window);
    // Replaces the timetable slot that TakeRegular left here with the programme's place in
    // bangumiList_.
    window.value1_ = Game().bangumiList_.IndexOf(window.bangumi_);
}

void Trend(SubForm& window) {
    window.bangumi_ = TakeBroadcast();
    window.value1_ = 3;
    window.value5_ = -1;
}

}  // namespace

Array<WindowSample> ScheduleSamples() {
    return {
        {SubForm::TYPE_BANGUMI_HYOU2, TakeRegular},
        {SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN, ChoosePolicy},
        {SubForm::TYPE_BANGUMI_SAIHEN_MENU, Reorganise},
        {SubForm::TYPE_BANGUMI_HYOU, AirRegular},
        {SubForm::TYPE_WIN, AirRegular},
        {SubForm::TYPE_TREND, Trend},
    };
}

}  // namespace quendrast::playtest
