/*
 * Fills the windows that report results and rewards: new genres, themes and sets, gifts,
 * level-ups, achievements and rank-up goals. Some functions set only fields of the window, while
 * others leave the window alone and change the game's own data, which has to be in place before
 * the window reads it.
 */
#include "playtest/windows/samples.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void LevelUp(SubForm& window) {
    window.genru_ = Game().genruData_[0];
    // Sets the level on the genre that the window now refers to, so genru_ must be assigned first.
    window.genru_->level_ = 2;
}

void Gift(SubForm& window) {
    window.item_ = Game().itemData_[ItemData::ITEMID_HEAL];
    window.value1_ = 2;
}

void CompleteAchievements(SubForm&) {
    // Clears the achievements at indices 0 to 4, so at least five must exist.
    for (int id = 0; id < 5; id++) Game().zissekiData_[id]->ChangeState(ZissekiData::STATE_CLEAR);
}

// With nothing left to pay, the list shows itself at once.
void RewardAchievements(SubForm&) {
    for (ZissekiData& achievement : Game().zissekiData_) {
        // Achievements whose condition does not hold yet keep their state.
        if (!Game().CheckTermScript(achievement.clearTermScript_)) continue;
        achievement.ChangeState(ZissekiData::STATE_CLEAR);
        // Each one passes through the cleared state before it counts as received, so the two calls
        // keep this order.
        achievement.ChangeState(ZissekiData::STATE_GET);
    }
}

void ChooseAmount(SubForm& window) {
    window.value2_ = HikitsugiData::ID_0;
    window.value3_ = 2;
    window.value4_ = 300;
}

// The rank-up goals with every one of them reached, which offers the rank-up.
void ReachEveryGoal(SubForm&) {
    // Takes only the goals listed for the game's present rank, so a change of rank beforehand
    // changes which are cleared.
    for (const Ptr<RankupData> goal : RankupData::GetRankupList(Game().GetRank())) {
        goal->ChangeState(RankupData::STATE_CLEAR);
    }
}

}  // namespace

Array<WindowState> ReportStates() { return {{SubForm::TYPE_RANKUP_LIST, "reached", ReachEveryGoal}}; }

// CompleteAchievements serves two window types, as it ignores the window. The fan changes mix
// gains, losses and zeros, from -10 to 19, so one window shows all three.
Array<WindowSample> ReportSamples() {
    return {
        {SubForm::TYPE_NEWGAME, [](SubForm& w) { w.text_ = StationName(); }},
        {SubForm::TYPE_NEW_GENRU, [](SubForm& w) { w.genru_ = Game().genruData_[3]; }},
        {SubForm::TYPE_NEW_THEME, [](SubForm& w) { w.theme_ = Game().themeData_[3]; }},
        {SubForm::TYPE_GIFT, Gift},
        {SubForm::TYPE_GET_POINT, [](SubForm& w) { w.value1_ = 25; }},
        {SubForm::TYPE_NEW_SET, [](SubForm& w) { w.setdata_ = Game().setData_[1]; }},
        {SubForm::TYPE_GENRU_THEME_LEVELUP, LevelUp},
        {SubForm::TYPE_FAN_CHANGE, [](SubForm& w) { w.list1_ = {5, 3, 0, 19, -10, 8, 0, -8, 4, 6}; }},
        {SubForm::TYPE_ZISSEKI_LIST, RewardAchievements},
        {SubForm::TYPE_GET_ZISSEKI, CompleteAchievements},
        {SubForm::TYPE_CLEAR_POINT, CompleteAchievements},
        {SubForm::TYPE_HIKITSUGI, [](SubForm&) { Game().SetHighScore(300); }},
        {SubForm::TYPE_HIKITSUGI_VALUE, ChooseAmount},
    };
}

}  // namespace quendrast::playtest
