#include "playtest/windows/samples.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void TakeRegular(SubForm& window) {
    const auto& slots = Game().bangumiHyou_;
    const auto filled = std::ranges::find_if(slots, [](const Ref<Bangumi>& regular) { return regular != nullptr; });
    window.bangumi_ = *filled;
    window.value1_ = filled - slots.begin();
}

void ChoosePolicy(SubForm& window) {
    TakeRegular(window);
    window.item_ = Game().itemData_[9];
}

void Reorganise(SubForm& window) {
    TakeRegular(window);
    window.value1_ = Game().bangumiList_.IndexOf(window.bangumi_);
}

void Trend(SubForm& window) {
    window.bangumi_ = Game().bangumiList_[0];
    window.value1_ = 3;
    window.value5_ = -1;
}

}  // namespace

Array<WindowSample> ScheduleSamples() {
    return {
        {SubForm::TYPE_BANGUMI_HYOU2, TakeRegular},
        {SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN, ChoosePolicy},
        {SubForm::TYPE_BANGUMI_SAIHEN_MENU, Reorganise},
        {SubForm::TYPE_WIN, TakeRegular},
        {SubForm::TYPE_TREND, Trend},
    };
}

}  // namespace quendrast::playtest
