/*
 * Pairs each of five window types with a function that fills in that window's fields from the
 * current game.
 */
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

// Passes over pieces not yet found and those whose category is 0 or below.
Ptr<ChipModel> AnyArt() {
    return TakeFirst(
        Game().chipModels_.Select([](const ChipModel& piece) { return piece.IsFound() && piece.category_ > 0; }),
        Lack::ART);
}

// The 20 is written through the pointer, so it changes the programme object, not just the window.
void Study(SubForm& window) {
    window.bangumi_ = TakeBroadcast();
    window.bangumi_->housouNum_ = 20;
}

// The list holds each of 0 to 4 once, out of order.
void Teach(SubForm& window) {
    window.bangumi_ = TakeBroadcast();
    window.chara_ = TakeStaffMember();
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
