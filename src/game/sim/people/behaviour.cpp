/*
 * Gives the behaviour scripts their shared helpers: some step a motion or add to a human's script,
 * others answer questions about the programme, a human's place and the machine's speed. They keep
 * no state of their own but work on the human passed in, the running game and the saved settings.
 * Without a programme, the queries about its set and mode answer -1.
 */
#include "game/sim/people/behaviour.h"

#include "game/ui/form_manager.h"
#include "graphics/resource_manager.h"

namespace quendrast::sim {

bool RunMotion(Human& human, Command& command) {
    // The head turns on the first tick; a motion of 3 ticks reports its end on the third call.
    if (command[STEP] == 0) human.headDir_ = command[HEAD_DIR];
    return ++command[STEP] >= command[TICKS];
}

void WalkToExit(Human& human) {
    const BuildingList& exits = human.map_->modelTable_[CHIP_ENTER];
    if (!exits.IsEmpty()) human.AddCommandMoveRoute(PickRandom(exits)->GetCenter());
}

void EarnChatPoints(Human& human) {
    int& bonusesLeft = SaveInt(SAVEI_KENKYUU_POINT_BONUS_NUM);
    const bool boosted = human.GetCharacter()->pointBonusTime_ > 0 || bonusesLeft > 0;
    // A bonus is used up even when pointBonusTime_ already gives the boost.
    if (bonusesLeft > 0) bonusesLeft--;
    const int rank = Game().GetRank();
    // At rank 3 with a boost: 4 + 1 + (0 to 3), so 5 to 8 points.
    human.AddPoints((boosted ? 4 : 1) + rank / 2 + Random(rank % 2 + 3));
}

void QueueIdleBalloon(Human& human, int balloon) {
    human.AddCommandFukidashi(balloon, BALLOON_TICKS);
    human.fukidashiInterval_ = Human::FUKIDASHI_INTERVAL;
}

void AnimateWalk(Human& human) {
    const bool moving = human.vx_ != 0 || human.vy_ != 0;
    human.frame_ = moving ? (human.frame_ + 1) % (Human::NEVER / 2) : 0;
}

bool IsPhaseChangeWaiting() { return Game().bangumi_ && Game().bangumi_->phaseResearve_ != -1; }

int GetCurrentSetId() { return Game().bangumi_ ? Game().bangumi_->GetCurrentSetId() : -1; }

// The test for -1 also covers a null bangumi_.
int GetActingMode() { return GetCurrentSetId() == -1 ? -1 : Game().bangumi_->GetBangumiMode(true); }

bool IsOffStage(Ptr<const ChipModel> model) {
    return model && (model->id_ == ChipModel::ID_S_TALENT_TAIKI || model->type_ == ChipModel::TYPE_S_SYUTUGENICHI);
}

bool HasSeatAtHome(const Human& human) {
    const Ptr<VisitAnimeData> pose = human.home_ ? human.home_->model_->GetVisitAnime() : nullptr;
    return pose && pose->sebChara_ == RESBODY_S_SIT_U;
}

int GetIndexInType(const Human& human) {
    const HumanList& peers = human.map_->humans_[human.type_];
    for (int i = 0; i < peers.Size(); i++) {
        if (peers[i].get() == &human) return i;
    }
    return -1;
}

int GetBodyFrameCount(int seb) { return Game().resBody_->seb[seb]->GetMaxFrame(); }

bool HasRoomForExtras() {
    constexpr int SLUGGISH_FPS = 14;
    return SaveInt(SAVEI_QUALITY) == QUALITY_HIGH && FormManager::GetInstance().GetFps() > SLUGGISH_FPS;
}

}  // namespace quendrast::sim
