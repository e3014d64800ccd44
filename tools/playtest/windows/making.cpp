/*
 * Fills the windows for planning and making a programme with genres, themes, people, sets and a
 * cast. Produce is the base of most of them: it runs Commission, then hands the game's current
 * programme to the window, and the functions built on it read or change that programme afterwards.
 */
#include "playtest/scenes.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void Plan(SubForm& window) {
    // Index 1 is the second entry, so the game needs at least two genres and two themes.
    window.genru_ = Game().genruData_[1];
    window.theme_ = Game().themeData_[1];
    window.list2_ = {TakeTalent()->id_};
}

void Produce(SubForm& window) {
    Commission();
    window.bangumi_ = Game().bangumi_;
}

void Work(SubForm& window) {
    Produce(window);
    window.chara_ = TakeStaffMember();
}

void ShowSets(SubForm& window) { window.list1_ = IdsOf(SetData::GetSetDataList()); }

// As for a player who has been in the set editor, which the window insists on.
void OfferSets(SubForm& window) {
    Produce(window);
    ShowSets(window);
    // The theme comes from the programme, so Produce has to run first.
    window.theme_ = window.bangumi_->GetTheme();
    Game().EndEvent(EventData::ID_HAZIMETE_SET_TYOUSEI_GAMEN);
}

void CallForCast(SubForm& window) {
    Produce(window);
    // Leaves exactly one entry in the programme's cast, whatever number Commission gave it.
    window.bangumi_->chara_.Resize(1);
}

void RevealCast(SubForm& window) {
    Produce(window);
    // Lists the cast as Commission left it, without the resizing in CallForCast.
    window.list1_ = window.bangumi_->chara_;
}

}  // namespace

Array<WindowSample> MakingSamples() {
    return {
        {SubForm::TYPE_GENRU_SELECT, Plan},         {SubForm::TYPE_THEME_SELECT, Plan},
        {SubForm::TYPE_TALENT_SELECT_LIST, Plan},   {SubForm::TYPE_VTR_ROKEHAN_LIST, Plan},
        {SubForm::TYPE_KIKAKU_SELECT, Produce},     {SubForm::TYPE_KIKAKU, Work},
        {SubForm::TYPE_SET_SELECT, OfferSets},      {SubForm::TYPE_SET_DETAIL, OfferSets},
        {SubForm::TYPE_SET_DETAIL2, ShowSets},      {SubForm::TYPE_TALENT_BOSYUU, CallForCast},
        {SubForm::TYPE_TALENT_BOSYUU2, RevealCast},
    };
}

}  // namespace quendrast::playtest
