// What people in the office decide to do next: work, rest, visit a colleague, pitch an idea, or go home to sleep.

#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int SILENCE_MAX = 10000;  // of communicationFrame_
constexpr int RECORD_BALLOON_TICKS = 40;
constexpr int SHORT_OF_CHAIR = -3;  // pixels

bool IsSeated(const Human& human) { return human.state_ == Human::STATE_SIT; }

const HumanList& GetStaff(const Human& human) { return human.map_->humans_[Human::TYPE_STAFF]; }

int GetEnergyMax(const Character& character) { return character.GetStatus(Character::STATUS_ENERGY); }

// ---- Coming and going ----

void FollowSeatChange(Human& human, const Character& character) {
    if (human.type_ != Human::TYPE_STAFF || character.state_ != Character::STATE_EMPLOY) return;
    const Ref<Building> seat = character.GetSeat();
    if (seat == human.seat_) return;
    // The old commands may lead to the old seat, so they go first; an unchanged seat leaves the
    // script alone. The new seat may be null, for somebody who has lost theirs.
    human.ClearScript();
    IsSeated(human) ? human.AddCommandSitOff() : human.ChangeState(Human::STATE_NORMAL);
    human.SetSeat(seat);
}

void WalkToSeat(Human& human) {
    // Needs seat_ to be set. A positive wait keeps the person hidden for that long before the walk
    // starts.
    if (const int wait = human.GetMoveRouteWait(); wait > 0) {
        human.ChangeState(Human::STATE_HIDE);
        human.flag_ |= Human::FLAG_S_FEEDIN2;
        human.AddCommandWait(wait);
        human.AddCommandState(Human::STATE_NORMAL);
    }
    human.AddCommandMoveRoute(human.seat_->GetChairPosition(0), 0, SHORT_OF_CHAIR);
}

void GoHomeToSleep(Human& human) {
    WalkToExit(human);
    // Queued after the walk, so sleep begins only at the exit; UpdateOfficePost takes over from
    // there.
    human.AddCommandState(Human::STATE_SLEEP);
    SayNowAndThen(human, FUKIDASHI_BYEBYE, 200, 10);
}

void LeaveForGood(Human& human) {
    // Someone not seated may be asleep or hidden, and is made normal before walking.
    IsSeated(human) ? human.AddCommandSitOff() : human.AddCommandState(Human::STATE_NORMAL);
    WalkToExit(human);
    human.AddCommandRemove();
}

void DecideStanding(Human& human, const Character& character) {
    const int energy = character.energy_;
    // At 0 going home is certain, at 1 it is one chance in two, at 2 one in six; from 3 upwards
    // the person stays.
    if (energy < 1 || (energy == 1 && OneIn(2)) || (energy == 2 && OneIn(6))) return GoHomeToSleep(human);
    if (!human.seat_) return;
    if (human.GetMapChip() != human.seat_->GetMapchip()) {
        const Ref<Building> here = human.GetBuilding();
        if (here && here->GetModelId() == CHIP_ENTER) human.dir_ = DIR_RIGHT;
        WalkToSeat(human);
    }
    human.AddCommandSitOn();
}

// ---- Passing the time ----

void QueueRandomRest(Human& human) {
    Array<int> rests;
    for (int rest = 0; rest < Human::RESTID_END; rest++) {
        // Twice the usual time since the last rest of the kind is asked for: a wait of 300 becomes
        // 600.
        if (human.CheckRestEnable(rest, 200)) rests.Add(rest);
    }
    human.AddCommandRest(PickRandom(rests));
    human.AddCommandWait(20);
}

// The secretary and the president make no programmes, but they keep busy.
void LookBusy(Human& human) {
    // One roll decides everything: 0 to 9 a rest, 10 to 19 a call, 20 to 49 the PC, 50 to 99 just
    // waiting. Calls and PC spells last 100 to 150 ticks.
    const int whim = Random(100);
    if (whim < 10) return QueueRandomRest(human);
    if (whim >= 50) return human.AddCommandWait(60);
    const int ticks = 100 + 10 * Random(6);
    whim < 20 ? human.AddCommandCalling(ticks) : human.AddCommandPc(ticks);
    human.AddCommandWait(40);
}

void PlayOnMonitor(Human& human) {
    for (int lines = 1 + Random(2); lines > 0; lines--) {
        human.AddCommandSTalk(20 + Random(20));
        const bool laughs = OneIn(2);
        const int ticks = 20 + Random(10);
        laughs ? human.AddCommandSWarau(ticks) : human.AddCommandWait(ticks, false);
    }
    human.AddCommandBangumiMake(0);
}

// ---- Challenges ----

// Per cent. It grows with the time since the last challenge, and is held down while the station is new.
int GetChallengeChance(const Bangumi& bangumi) {
    int chance = Ease(0, 20, 600, bangumi.challengeFrame_);
    if (Game().map_->CountBuildings(ChipModel::ID_TROPY_SEMIGP) > 0) chance = chance * 150 / 200;
    chance = chance * ReadBands({{1, 0}, {2, 40}, {3, 80}}, 100, SaveInt(SAVEI_BANGUMI_NUMBER)) / 100;
    return bangumi.challengeLog_.IsEmpty() ? chance * 2 : chance;
}

bool RollChallenge(const Human& human, const Bangumi& bangumi) {
    if (SaveInt(SAVEI_BANGUMI_NUMBER) < SaveInt(SAVEI_CHALLENGE_BANGUMI_NO)) return false;
    const int progress = bangumi.GetMakingProgress();
    if (SaveInt(SAVEI_CHALLENGE_RESERVE) != 0 || progress < 5 || progress >= 60) return false;
    return Chance(GetChallengeChance(bangumi)) && human.map_->CheckTalkChiefPossible();
}

void WalkUpWithChallenge(Human& human) {
    const Building& desk = *human.map_->modelTypeTable_[ChipModel::TYPE_CHIEF_DESK][0];
    const int facing = desk.GetRotateDirect();
    // The desk's own cell is its last column and row, so the middle is found by going back. Facing
    // down with a width of 3 at column 10, that is 10 - 1 = 9, one row in front.
    const Point front = facing == DIR_DOWN
                            ? AppData::GetCellCenter(desk.xi_ - (desk.GetWidthNum() - 1) / 2, desk.yi_ + 1)
                            : AppData::GetCellCenter(desk.xi_ + 1, desk.yi_ - (desk.GetHeightNum() - 1) / 2);
    // Reserved as soon as the visit is planned, so RollChallenge lets nobody else start one during
    // the walk.
    SaveInt(SAVEI_CHALLENGE_RESERVE) = 1;
    human.AddCommandSitOff();
    human.AddCommandMoveRoute(front);
    human.AddCommandRotate((facing + 2) % 4);
    human.AddCommandChallenge();
}

// ---- Work ----

int RollStintLength(int energy) {
    if (energy < 3) return 50;
    const int stamina = ReadBands({{5, 0}, {8, 1}, {12, 2}}, 3, energy);
    // At stamina 3 this is 80 plus 0, 20, 40, 60 or 80, so 80 to 160 ticks; at stamina 0 it is 50
    // or 70.
    return 50 + 10 * stamina + 20 * Random(stamina + 2);
}

void QueueWork(Human& human, const Bangumi& bangumi, bool fireReserved) {
    const int ticks = RollStintLength(human.GetCharacter()->energy_);
    if (bangumi.maikingProcess_ == Bangumi::FPROC_PROOF && bangumi.params_[Bangumi::PARAM_TYPO] > 0) {
        human.AddCommandBangumiProof(ticks);
    } else if (bangumi.maikingProcess_ == Bangumi::FPROC_KIKAKU && bangumi.maikingTime_ < bangumi.makingTimeMax_) {
        // A challenge takes the place of both the stint and the rest after it. A reserved fire
        // rules it out, so that person stays at the desk and works.
        if (!fireReserved && RollChallenge(human, bangumi)) return WalkUpWithChallenge(human);
        human.AddCommandBangumiMake(ticks);
    } else {
        // Nothing to do in this phase: the script stays empty and ControlOffice decides again on
        // its next call.
        return;
    }
    human.AddCommandRest();
}

// ---- Talk ----

// The longer the office has been quiet, the likelier a talk. There is only one at a time.
Ref<Human> RollTalkPartner(const Human& human) {
    // Counts talks that are still only planned, so nobody else sets out during a walk. The chance
    // is 0 at 100 quiet ticks and reaches 12 per cent at 300.
    if (human.GetCommunicaterNum() > 0 || !Chance(Ease(0, 12, 200, human.communicationFrame_ - 100))) return nullptr;
    const HumanList available = Filter(GetStaff(human), [&](const Human& other) {
        const Character& character = *other.GetCharacter();
        return &other != &human && IsSeated(other) && other.seat_ && !other.CheckFire() &&
               character.energy_ >= GetEnergyMax(character) / 5;
    });
    return available.IsEmpty() ? nullptr : PickRandom(available);
}

// Walks up to whichever side of the colleague's chair is nearer.
void VisitColleague(Human& human, const Human& colleague) {
    const int xi = colleague.seat_->xi_;
    const int yi = colleague.seat_->yi_;
    const RouteGrid& distances = human.map_->GetRouteMapDFS(human.seat_->xi_, human.seat_->yi_);
    // Costs are counted from the visitor's own seat; a tie goes to the right-hand side.
    const int side = distances[yi][xi - 1].cost_ < distances[yi][xi + 1].cost_ ? -1 : 1;
    human.AddCommandSitOff();
    human.AddCommandMoveRoute(AppData::GetCellCenter(xi + side, yi, 2 * side, 0));
    // The seat's cell goes along so that Speak can give up if the colleague is reseated.
    human.AddCommandCommunication(colleague.characterIndex_, xi, yi);
    // Restarts the silence for the whole staff, or a second talk could follow this one at once.
    for (const Ref<Human>& staff : GetStaff(human)) staff->communicationFrame_ = 0;
    human.communicationFrame_ = 0;
}

void AnnounceRecord(Human& human) {
    human.SetFukidashi(FUKIDASHI_SHINKIROKU_AURA, RECORD_BALLOON_TICKS);
    // Cleared so that the record is announced once. UpdateOfficePre carries on from here when this
    // balloon is about to run out.
    human.flag_ &= ~Human::FLAG_RESERVE_SHINKIROKU_AURA;
    if (!Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_YARUKI_MANTAN)) {
        Game().ExecEvent(EventData::ID_HAZIMETE_YARUKI_MANTAN);
    }
}

void DecideSeated(Human& human, const Character& character) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    const bool expectsVisitor = human.GetCommunicater(character) != nullptr;
    // Implies a programme in its FPROC_KIKAKU phase. It keeps the person working even without
    // energy and blocks both starting a talk and making a challenge.
    const bool fireReserved = character.reserveFire_ && bangumi && bangumi->maikingProcess_ == Bangumi::FPROC_KIKAKU;
    if (human.Check(Human::FLAG_RESERVE_SHINKIROKU_AURA)) AnnounceRecord(human);
    const Ref<Human> partner = fireReserved || !human.seat_ ? nullptr : RollTalkPartner(human);

    // While a phase change is waiting nothing new is started, but a record has already been
    // announced above.
    if (IsPhaseChangeWaiting()) return;
    if (partner) return VisitColleague(human, *partner);
    if (character.energy_ <= 0 && !fireReserved) {
        // Speak breaks off when its partner is not seated, so a tired person stays put until the
        // visitor is done.
        if (!expectsVisitor) human.AddCommandSitOff();
    } else if (bangumi) {
        QueueWork(human, *bangumi, fireReserved);
    } else if (OneIn(3)) {
        QueueRandomRest(human);
    } else {
        human.AddCommandWait(20 + 20 * Random(3));
    }
}

// ---- Energy ----

void RecoverAtDesk(Character& character) {
    // Ten hundredths every other tick on average, so about 20 ticks for a point.
    if (OneIn(2)) character.AddEnergyDecimal(10);
    if (character.energy_ <= GetEnergyMax(character)) return;
    character.energy_ = GetEnergyMax(character);
    character.energyDecimal_ = 90;
}

// True once fully rested.
bool Sleep(Character& character) {
    character.energyDecimal_ += 30;
    if (character.energyDecimal_ >= 100) {
        character.energyDecimal_ -= 100;
        character.energy_ = std::min(character.energy_ + 1, GetEnergyMax(character));
    }
    // Full energy alone isn't enough; half a point more is needed. Filling up with 10 hundredths
    // left over takes two more ticks, to 40 and then 70.
    return character.energy_ >= GetEnergyMax(character) && character.energyDecimal_ >= 50;
}

}  // namespace

void Human::ControlOffice() {
    const Ptr<Character> character = GetCharacter();
    if (!character) return;
    // Comes before the script test, because a new seat empties the script and may fill it again.
    FollowSeatChange(*this, *character);
    // Decisions are made only when all queued commands are done. The first branch that fits wins,
    // so dismissed staff don't reach the later ones; an employed member of staff who is asleep
    // matches none and is left alone.
    if (!script_.IsEmpty()) return;

    const bool employed = character->state_ == Character::STATE_EMPLOY;
    if (type_ == TYPE_VTR) {
        PlayOnMonitor(*this);
    } else if (character->type_ == Character::TYPE_STAFF && !employed) {
        LeaveForGood(*this);
    } else if (character->Check(Character::FLAG_SPECIAL) && state_ == STATE_NORMAL && seat_) {
        WalkToSeat(*this);
        AddCommandSitOn();
    } else if (character->id_ <= CHARA_SYATYOU && state_ == STATE_SIT) {
        if (!IsPhaseChangeWaiting()) LookBusy(*this);
    } else if (employed && state_ == STATE_SIT) {
        DecideSeated(*this, *character);
    } else if (employed && state_ == STATE_NORMAL) {
        DecideStanding(*this, *character);
    }
}

void Human::UpdateOfficePre() {
    for (int& ticks : lastRestFrames_) ticks++;
    if (state_ == STATE_SIT) {
        communicationFrame_ = std::min(communicationFrame_ + 1, SILENCE_MAX);
        if (!Game().bangumi_) RecoverAtDesk(*GetCharacter());
    }
    // On the last tick of the record balloon the next one takes its place, so this runs once per
    // record.
    if (fukidashiNo_ == FUKIDASHI_SHINKIROKU_AURA && fukidashiTime_ == 1) {
        SetFukidashi(FUKIDASHI_YARUKI_MANTAN, RECORD_BALLOON_TICKS);
        Game().AddEffectGameAnimation(Game().effect_, RESGAME_EFFECT_TENANTUSE01, ToInt(x_), ToInt(y_), 0);
        GetCharacter()->shinkirokuAura_ = true;
    }
}

void Human::UpdateOfficePost() {
    if (state_ == STATE_NORMAL) return AnimateWalk(*this);
    frame_ = 0;
    if (state_ == STATE_SLEEP && Sleep(*GetCharacter())) {
        ChangeState(STATE_NORMAL);
        dir_ = DIR_RIGHT;
    }
}

bool Human::CheckRestEnable(int id, int scale) const {
    const int slot = RESTPATTERN[id];
    return slot == -1 || lastRestFrames_[slot] >= scale * RESTPATTERN_WAIT[slot] / 100;
}

// Between two stints, hands stay on the desk.
int Human::GetIdleSitFrame() const {
    if (!lastSitWork_ || !Game().CheckMakingBangumi()) return SIT_NORMAL;
    return Game().bangumi_->maikingProcess_ == Bangumi::FPROC_PROOF ? SIT_WRITE1 : SIT_OPERATE1;
}

Ref<Human> Human::GetCommunicater(const Character& target) const {
    return FindFirst(GetStaff(*this), [&](const Human& staff) {
        // Finds a talk anywhere in the script, so a colleague still walking over counts as well.
        const Ref<Command> talk = staff.GetScript(SCR_COMMUNICATION);
        return talk && (*talk)[TALK_PARTNER] == target.id_;
    });
}

int Human::GetCommunicaterNum() const {
    return Filter(GetStaff(*this), [](const Human& staff) { return staff.ExistScript(SCR_COMMUNICATION); }).Size();
}

Ref<Human> Human::GetChallenger() const {
    return FindFirst(GetStaff(*this), [](const Human& staff) { return staff.ExistScript(SCR_CHALLENGE); });
}

}  // namespace quendrast
