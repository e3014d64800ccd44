// Making a programme. Work comes in turns, each of which raises a parameter a little, slips in an NG scene, or catches
// fire. Editing takes the NG scenes out again.

#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

// Burn ends a fire on its sixtieth call, when the counter in FIRE_STEP reaches this value.
constexpr int FIRE_TICKS = 60;
// Steps 19, 21 and so on up to 57 make twenty chances of a rise in one fire.
constexpr int FIRE_FIRST_RISE = 19;  // rises come on every other step from this one
constexpr int FIRE_LAST_RISE = 57;
// This must be an odd step within the range of rises, since TryRise is not called on the others.
// Ten chances, steps 19 to 37, have gone by before it.
constexpr int FIRE_SURE_RISE = 39;     // a fire that has given nothing by then gives something
constexpr int CATCHES_FIRE = -1;       // in place of a turn's amount
constexpr int HEAT_SCALE = 10;         // studio heat is stored ten times as fine as it is shown
constexpr int PROOF_EFFECT_OWNER = 8;  // the element of an EFF_PROOF that holds the person's id

// What one turn does to the programme.
struct Turn {
    int param = 0;
    int power = 0;
    // While RollOutcome works this may hold CATCHES_FIRE, but afterwards it is zero or more.
    // StartFire does not read it: a fire lives on the parameter and the power alone.
    int amount = 0;
    bool fire = false;
};

bool IsTalent(const Human& human) { return human.type_ == Human::TYPE_S_TALENT; }

bool IsOfficeStaff(const Human& human) { return human.type_ == Human::TYPE_STAFF; }

// The command of a fire in progress, or null.
Ref<Command> GetFire(const Human& human) {
    // Office staff keep their work in the ordinary script, everyone else in the separate studio
    // script. The opcode is tested before the mode, because that slot is a work mode only in a
    // SCR_BANGUMI_MAKE command.
    const Ref<Command> head =
        Human::GetFirstScript(IsOfficeStaff(human) ? human.script_ : human.scriptBangumiMakeStudio_);
    return head && (*head)[OPCODE] == Human::SCR_BANGUMI_MAKE && (*head)[WORK_MODE] == MODE_FIRE ? head : nullptr;
}

// ---- Which parameter a turn raises ----

// A talent who suits the show plays to a viewer's request, or else for fun.
int RollStrongSuit(const Bangumi& bangumi) {
    // The request is considered half the time. If it gives weight to none of the main parameters,
    // the choice falls through to the last line, just as it does without a request.
    if (const Ptr<YoubouData> request = bangumi.GetYoubou(); request && OneIn(2)) {
        Array<int> wanted;
        for (const int param : Bangumi::MAIN_PARAMS) {
            if (request->termPoint_[param] != 0) wanted.Add(param);
        }
        if (!wanted.IsEmpty()) return PickRandom(wanted);
    }
    return bangumi.bonusRank_ == Bangumi::BONUSRANK_DOKUSOUTEKI && Chance(34) ? Bangumi::PARAM1 : Bangumi::PARAM0;
}

// One of the crew whose skill is running may steer a talent to another parameter.
int AskCrew(const Bangumi& bangumi, int param) {
    // One helper is picked at random and only that one is tried, so a helper whose skill does not
    // apply leaves the talent's own choice standing.
    const HumanList helpers = bangumi.GetSkillHumanList();
    if (helpers.IsEmpty()) return param;

    const Human& helper = *PickRandom(helpers);
    const SkillData& skill = *helper.skill_;
    const int level = helper.GetCharacter()->GetJobLevel();
    const bool directs = skill.id_ == SkillData::ID_DAMEDASHI;
    // Only these two skills grow more persuasive with job level: at level 5 they add 30 to the
    // base ratio.
    const int chance = skill.bonusRatio_ + (directs || skill.id_ == SkillData::ID_TEROPPU ? 6 * level : 0);
    if (skill.GetBonusFrame(level) <= 0 || !Chance(chance)) return param;
    // A skill without a parameter of its own changes nothing, except ID_DAMEDASHI, which sends the
    // talent to the main parameter that is lowest at present.
    if (skill.bonusParam_ == -1) return directs ? bangumi.GetMinStatus() : param;
    return skill.bonusParam_ == Bangumi::PARAM_WADAI ? param : skill.bonusParam_;
}

// Serves talents and narration alike. The choice passes through three stages, each able to replace
// the one before: a random main parameter, the pull of the genre and theme, then the crew. Power
// is worked out last because it depends on the parameter finally chosen. Genre and theme are
// dereferenced, so both must be set.
Turn AimPerformer(const Character& talent, const Bangumi& bangumi) {
    int param = PickRandom(Bangumi::MAIN_PARAMS);
    const int tokui = talent.GetJob()->GetTokui(*bangumi.GetGenru(), *bangumi.GetTheme());
    if (tokui == JobData::TOKUI_GOOD || tokui == JobData::TOKUI_GREAT) {
        if (Chance(33)) param = RollStrongSuit(bangumi);
    } else if (tokui == JobData::TOKUI_BAD && Chance(80)) {
        param = Bangumi::PARAM1;
    }
    param = AskCrew(bangumi, param);
    return {param, talent.GetStudioPowerTalent(tokui, param)};
}

// Only studio staff with a skill are steered; the rest pick a main parameter at random. Studio
// heat is chosen only while the skill has frames left, whereas other skill parameters apply even
// when it has none.
int AimStaff(const Human& human, const Bangumi& bangumi) {
    const int param = PickRandom(Bangumi::MAIN_PARAMS);
    if (human.type_ != Human::TYPE_S_STAFF || !human.skill_) return param;
    const SkillData& skill = *human.skill_;
    if (skill.bonusParam_ == -1) return skill.id_ == SkillData::ID_DAMEDASHI ? bangumi.GetMinStatus() : param;
    return skill.bonusParam_ == Bangumi::PARAM_STUDIO_NETSU && human.skillFrame_ < 1 ? param : skill.bonusParam_;
}

// Nothing when a VTR has no influence left to give.
std::optional<Turn> Aim(const Human& human, const Bangumi& bangumi) {
    const Character& character = *human.GetCharacter();
    if (IsTalent(human) || human.type_ == Human::TYPE_S_NARRATION) return AimPerformer(character, bangumi);
    if (human.type_ == Human::TYPE_VTR) {
        const int param = bangumi.GetVTRParamIndex();
        // RunWork takes the empty result as the end of the command.
        if (param == -1) return std::nullopt;
        return Turn{param, character.GetStudioPowerTalent(JobData::TOKUI_NORMAL, param) / 2};
    }
    const int param = AimStaff(human, bangumi);
    return Turn{param, character.GetBangumiParamPower(param)};
}

// ---- By how much ----

// `luck` runs from 0 to 99; the very luckiest turns give `jackpot`.
int RollAmount(int power, int luck, int jackpot) {
    // The weakest turns have no jackpot: 21 luck values in 100 give 2 and the others give 1.
    if (power < 16) return luck <= 20 ? 2 : 1;
    if (power <= 25) return ReadBands({{32, 1}, {63, 2}, {94, 3}}, jackpot, luck);
    if (power <= 45) {
        if (luck <= 30) return (luck <= 10 ? 1 : 2) + Random(2);
        // The range widens with power. At 26 the division gives 0, so the result is 3; at 45 it is
        // 20 * 3 / 20 + 1 = 4, so the result is 3 to 6. Luck of 86 or more takes the jackpot.
        return luck <= 85 ? 3 + Random((power - 25) * 3 / 20 + 1) : jackpot;
    }
    if (power <= 70) {
        if (luck <= 30) return (luck <= 10 ? 2 : 4) + Random(2);
        return luck <= 85 ? 5 + Random((power - 45) * 3 / 25 + 1) : jackpot;
    }
    // There is no upper limit on power here. At 100, middling luck gives 7 + Random(6), that is 7
    // to 12, and the jackpot already starts at luck 81.
    if (luck <= 30) return luck <= 10 ? 3 + Random(3) : 5 + Random(4);
    return luck <= 80 ? 7 + Random((power - 70) / 6 + 1) : jackpot;
}

// A hot studio sets talents on fire, and one early turn of every programme is sure to.
bool RollTalentFire(Bangumi& bangumi) {
    // The count goes up on each call, and the old count is compared. The target lies from 4 to 23
    // for a programme number that is not negative: number 7 gives 11, so the twelfth talent turn
    // is the sure one.
    const bool sure = bangumi.talentMakeNum_++ == SaveInt(SAVEI_BANGUMI_NUMBER) % 20 + 4;
    return sure || Random(1000) < 100 + Ease(0, 250, Bangumi::PARAM_STUDIO_NETSU_MAX, bangumi.GetStudioNetsu());
}

// Turns the power set by Aim into an amount and a fire flag. It must run before GetNgChance, which
// reads the flag.
void RollOutcome(const Human& human, Bangumi& bangumi, Turn& turn) {
    const int luck = Random(100);
    turn.amount = RollAmount(turn.power, luck, IsOfficeStaff(human) ? CATCHES_FIRE : 0);
    // The talent test has to come first, or turns by other people would advance the count that
    // decides the sure fire.
    if (IsTalent(human) && RollTalentFire(bangumi)) turn.amount = CATCHES_FIRE;
    // The marker must be read before the next line raises it to zero. A reserved fire sets the
    // flag whatever the roll gave.
    turn.fire = turn.amount == CATCHES_FIRE || human.GetCharacter()->reserveFire_;
    turn.amount = std::max(turn.amount, 0);

    if (turn.param == Bangumi::PARAM_STUDIO_NETSU) {
        // Heat has a small scale of its own, so the rolled amount is thrown away and the same luck
        // is read again. The fire flag is already settled and stays as it was.
        turn.amount = IsTalent(human) ? 1 : ReadBands({{32, 1}, {63, 2}, {94, 3}}, 1, luck);
    }
    const int favoured = human.skill_ ? human.skill_->bonusParam_ : -1;
    // A talent whose skill favours points or heat burns on a main parameter instead. The test
    // looks at the skill, not at the parameter the turn had, and the power is not worked out
    // again.
    if (turn.fire && IsTalent(human) && (favoured == Bangumi::PARAM_POINT || favoured == Bangumi::PARAM_STUDIO_NETSU)) {
        turn.param = PickRandom(Bangumi::MAIN_PARAMS);
    }
}

// ---- Mistakes ----

int GetClumsiness(const Human& human) {
    const Character& character = *human.GetCharacter();
    if (character.type_ == Character::TYPE_STAFF) {
        // Tiredness counts only for office staff and only below 6 energy: at 2 it adds 4 * 10 / 4
        // = 10, at 5 it adds 10 / 4 = 2.
        const int fatigue = IsOfficeStaff(human) ? std::max(6 - character.energy_, 0) * 10 / 4 : 0;
        return fatigue +
               ReadBands({{26, 15}, {51, 13}, {101, 10}, {251, 8}}, 7, character.GetStatus(Character::STATUS0));
    }
    if (human.type_ == Human::TYPE_VTR) return 0;
    return ReadBands({{41, 10}, {81, 9}, {161, 8}, {241, 7}}, 6, character.GetTalentStatus(Character::TALENT_STATUS0));
}

// Per cent. At a desk, even a fire can go wrong.
int GetNgChance(const Human& human, const Bangumi& bangumi, const Turn& turn) {
    // Fires away from the desk and turns with a reserved parameter cannot be spoiled, so Spoil
    // does not overwrite a reserved choice.
    if ((turn.fire && !IsOfficeStaff(human)) || human.GetCharacter()->reserveParam_ != -1) return 0;
    // The more NG scenes there already are, the less likely another becomes, down to zero past the
    // last band. With 40 scenes and a clumsiness of 13 the chance is 13 * 65 / 100 = 8, or 4 with
    // the trophy building. Owning several of them does not halve it again.
    const int mercy = ReadBands({{30, 100}, {50, 65}, {70, 40}, {90, 20}}, 0, bangumi.params_[Bangumi::PARAM_TYPO]);
    const int chance = GetClumsiness(human) * mercy / 100;
    return Game().map_->CountBuildings(ChipModel::ID_TROPY_NG) > 0 ? chance / 2 : chance;
}

// The fire flag is left alone, so a spoiled fire at a desk burns on and adds NG scenes. An amount
// of 5 becomes 2 scenes, 6 becomes 3 or 4, and even an amount of 0 costs 1 or 2.
void Spoil(Turn& turn) {
    int scenes = std::max(turn.amount / 2, 1);
    if (scenes % 2 == 1 && OneIn(2)) scenes++;
    turn.param = Bangumi::PARAM_TYPO;
    turn.amount = std::min(scenes, 6);
}

// ---- Fires ----

int GetTalentFirePower(int power) {
    // Flattens high powers in three stretches that join without a drop: 49 gives 24, 50 gives 25,
    // 99 and 100 both give 41, and 200 gives 66.
    if (power < 50) return power / 2;
    return power < 100 ? (power - 50) / 3 + 25 : (power - 100) / 4 + 41;
}

// Turns the command in progress into a fire by rewriting its slots. RunWork then hands each later
// call to Burn while the mode stays MODE_FIRE.
void StartFire(Human& human, Command& command, const Turn& turn) {
    Character& character = *human.GetCharacter();
    Game().PlaySe(RESSOUND_FIRE);
    command[WORK_MODE] = MODE_FIRE;
    command[FIRE_STEP] = command[FIRE_TOTAL] = 0;
    // Taking the reserved parameter also clears it, so it serves for one fire only.
    command[FIRE_PARAM] = character.reserveParam_ != -1 ? std::exchange(character.reserveParam_, -1) : turn.param;
    command[FIRE_POWER] = IsTalent(human) ? GetTalentFirePower(turn.power) : turn.power;
    // A rise of nothing changes no parameter, but it opens the fire's pop-up, to which the later
    // rises of the same parameter are added.
    human.ParamUp(command[FIRE_PARAM], 0, true);

    if (IsTalent(human) && !Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_TALENT_AURA)) {
        Game().ExecEvent(EventData::ID_HAZIMETE_TALENT_AURA);
    }
    // Clears the reservation and makes sure at least 40 steps are left: at step 50 of 60 the limit
    // becomes 90. A longer limit is kept.
    if (std::exchange(character.reserveFire_, false)) command[TICKS] = std::max(command[TICKS], command[STEP] + 40);
}

// The chance of a rise, in fiftieths.
int GetRiseOdds(int power) {
    if (power <= 20) return power / 5 + 5;
    if (power <= 45) return (power - 20) * 6 / 25 + 10;
    if (power <= 100) return (power - 45) * 7 / 55 + 16;
    if (power <= 150) return (power - 100) * 6 / 50 + 23;
    return power <= 230 ? (power - 150) * 10 / 80 + 29 : 40;
}

// The first rises come more easily, the later ones are larger.
void TryRise(Human& human, Command& command, int step) {
    const int total = command[FIRE_TOTAL];
    // The bonuses add up: 45 while the total is at most 2, then 15 up to 5. A power of 20 starts
    // out as 65, which gives 18 in fifty, and falls back to 9 in fifty once the total passes 5.
    const int power = command[FIRE_POWER] + (total <= 2 ? 30 : 0) + (total <= 5 ? 15 : 0);
    const bool lucky = Random(100) / 2 < GetRiseOdds(power);
    if (!lucky && !(step >= FIRE_SURE_RISE && total == 0)) return;

    int amount = 1;
    // The first two rises are 1 each. A total of 2 to 6 gives 1 or 2, 7 to 13 gives 2 or 3, and
    // anything above gives 2 to 4.
    if (total > 1) amount = (total <= 6 ? 1 : 2) + Random(total <= 13 ? 2 : 3);
    if (command[FIRE_PARAM] == Bangumi::PARAM_STUDIO_NETSU) amount = 1;
    // Counts the rise as rolled, even if the parameter is near its limit and takes less.
    command[FIRE_TOTAL] += amount;
    human.ParamUp(command[FIRE_PARAM], amount, true);
}

bool Burn(Human& human, Command& command) {
    const int step = command[FIRE_STEP]++;
    if (step % 2 == 1 && FIRE_FIRST_RISE <= step && step <= FIRE_LAST_RISE) TryRise(human, command, step);
    if (command[FIRE_STEP] < FIRE_TICKS) {
        // Step and limit move together, so the distance between them is the same after the fire as
        // before.
        command[STEP]++;
        command[TICKS]++;  // a fire takes no work time
        return false;
    }
    command[WORK_MODE] = MODE_WORK;
    if (IsTalent(human)) human.SetKankyakuHannou(command[FIRE_PARAM], command[FIRE_TOTAL]);
    return true;
}

// ---- Plain turns ----

void Deliver(Human& human, const Turn& turn) {
    if (!IsTalent(human)) {
        human.ParamUp(turn.param, turn.amount, false);
        return;
    }
    // Points ignore the rolled amount and give 1 to 3. For anything else a talent's turn is worth
    // at least 1, even when the roll came to 0.
    const int amount = turn.param == Bangumi::PARAM_POINT ? 1 + Random(3) : std::max(turn.amount, 1);
    human.ParamUp(turn.param, amount, false);
    human.SetKankyakuHannou(turn.param, amount);
}

// True when enough work has gathered for a turn, or a reserved fire is due.
bool GatherWork(Human& human, Command& command) {
    Character& character = *human.GetCharacter();
    if (character.reserveFire_) {
        // The wait runs down once per call, and the limit is raised to match the step RunWork will
        // add, so the command does not run out before the fire comes.
        character.reserveFireWait_--;
        command[TICKS]++;
    }
    human.prgWorks_ += character.speed_;
    if (human.prgWorks_ < human.GetMakingPrgTime() && !(character.reserveFire_ && character.reserveFireWait_ < 1)) {
        return false;
    }
    // Work beyond the threshold is dropped. At a speed of 150 and a threshold of 1000, the seventh
    // call reaches 1050 and the next turn starts again from 0.
    human.prgWorks_ = 0;
    return true;
}

// ---- Pop-ups ----

// The figures of a VTR share one running total on the monitor.
void ShowOnMonitor(int param, int amount) {
    // The pop-up belongs to the first VTR person on the map, whichever of them did the work, so
    // there must be at least one. A change of parameter starts the total afresh.
    auto& popup = Game().map_->humans_[Human::TYPE_VTR][0]->paramUp_;
    if (popup[Human::PARAMUP_TYPE] != param) popup[Human::PARAMUP_VALUE] = 0;
    popup[Human::PARAMUP_TYPE] = param;
    popup[Human::PARAMUP_VALUE] += amount;
    popup[Human::PARAMUP_FRAME] = amount == 0 ? 19 : 0;  // nothing new does not bounce
}

void ShowOverHead(Human& human, int param, int amount, bool fire) {
    auto& popup = human.paramUp_;
    // Rises within one fire add to the pop-up already showing. Anything else replaces it, and a
    // plain turn that gave nothing leaves it alone.
    if (fire && popup[Human::PARAMUP_FIRE] == 1 && popup[Human::PARAMUP_TYPE] == param) {
        popup[Human::PARAMUP_VALUE] += amount;
    } else if (fire || amount != 0) {
        const bool drawn = !human.paintInfo_.IsEmpty();
        const int x = drawn ? human.paintInfo_[0].x_ : ToInt(human.x_);
        const int y = drawn ? human.paintInfo_[0].y_ : ToInt(human.y_) - human.GetHeight();
        popup = {param, x, y, 0, amount, fire};
    }
}

}  // namespace

bool sim::RunWork(Human& human, Command& command) {
    // The local reference keeps the programme alive for the whole call, even if something called
    // from here lets go of the game's own.
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (!bangumi) return true;
    if (command[WORK_MODE] == MODE_FIRE) return Burn(human, command);

    if (GatherWork(human, command)) {
        std::optional<Turn> turn = Aim(human, *bangumi);
        if (!turn) return true;
        RollOutcome(human, *bangumi, *turn);
        // Comes before StartFire, which uses up the reserved parameter that GetNgChance looks at,
        // and may change the parameter that the fire then burns on.
        if (Chance(GetNgChance(human, *bangumi, *turn))) Spoil(*turn);
        if (turn->fire) {
            StartFire(human, command, *turn);
            return false;
        }
        Deliver(human, *turn);
    }

    Character& character = *human.GetCharacter();
    if (IsOfficeStaff(human) && OneIn(6)) character.AddEnergyDecimal(-10);
    // The step is counted whatever the energy. A person with no energy left carries on while a
    // fire is reserved, so that it can still break out.
    return ++command[STEP] >= command[TICKS] || (character.energy_ < 1 && !character.reserveFire_);
}

bool sim::RunProofreading(Human& human, Command& command) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (!bangumi) return true;
    Character& character = *human.GetCharacter();
    // A reference, not a copy: the balloon test further down must see the count after Proofread
    // has lowered it.
    const int& ngScenes = bangumi->params_[Bangumi::PARAM_TYPO];

    // With 2 scenes left, 12 of the 20 random values mean a call without progress; from 14 scenes
    // up no call is lost.
    const bool stillSearching = ngScenes < 15 && ngScenes + 5 < Random(20);  // the last few are hard to find
    if (!stillSearching) human.prgWorks_ += character.GetProofSpeed();
    if (human.prgWorks_ >= human.GetProofPrgTime()) {
        human.Proofread();
        human.prgWorks_ = 0;
    }
    const bool almostDone = human.fukidashiNo_ != -1 && ngScenes <= 2 && character.energy_ > 1;
    if (almostDone && Game().fukidashiHideFrame_[FUKIDASHI_ATOSUKOSI] > 400 && OneIn(2)) {
        human.SetFukidashi(FUKIDASHI_ATOSUKOSI, BALLOON_TICKS, 40);
    }
    if (IsOfficeStaff(human)) character.AddEnergyDecimal(-5);
    return ++command[STEP] >= command[TICKS] || character.energy_ <= 0;
}

// Returns the change in stored units, so a shown heat rise of 1 returns 10, or 0 if nothing
// changed.
int Human::ParamUp(int type, int value, bool fire) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (!bangumi) return 0;
    int amount = bangumi->GetClampParam(type, value);
    // Shown before the check for zero, because a starting fire asks for a rise of 0 just to open
    // its pop-up. Heat is scaled afterwards, so the pop-up has the unscaled figure.
    type_ == TYPE_VTR ? ShowOnMonitor(type, amount) : ShowOverHead(*this, type, amount, fire);
    if (amount == 0) return 0;

    if (type == Bangumi::PARAM_STUDIO_NETSU) amount *= HEAT_SCALE;
    const bool byTalent = type_ != TYPE_S_STAFF && type_ != TYPE_STAFF;
    bangumi->ParamUp(type, amount, byTalent);
    if (type == Bangumi::PARAM1)
        bangumi->ParamUp(Bangumi::PARAM_WADAI, amount, byTalent);  // new ideas get talked about
    return amount;
}

// Each NG scene found is a lesson: research points while the scenes are few, else a small rise.
void Human::Proofread() {
    // Only the NG count changes here; the reward is handed on with the proof effect.
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (!bangumi || bangumi->params_[Bangumi::PARAM_TYPO] <= 0) return;
    int reward = PickRandom(Bangumi::MAIN_PARAMS);
    const int pointChance = Ease(90, 50, 20, bangumi->params_[Bangumi::PARAM_TYPO_TOTAL]);
    // With points already at their maximum, the reward stays a main parameter.
    if (Chance(pointChance) && SaveInt(SAVEI_POINT) < POINTS_MAX) reward = Bangumi::PARAM_POINT;
    Game().AddEffectProof2(Game().effectOnScr_, ToInt(x_), ToInt(y_), GetCharacter()->headHeight_ + 44, reward, id_, 0);
    bangumi->ParamUp(Bangumi::PARAM_TYPO, -1, false);
}

bool Human::ExistProofEffect() const {
    return std::ranges::any_of(Game().effectOnScr_, [&](const Array<int>& effect) {
        // Effects of other kinds may be shorter, so the length is checked before any element is
        // read.
        return effect.HasIndex(PROOF_EFFECT_OWNER) && effect[EFFP_TYPE] == EFF_PROOF &&
               effect[PROOF_EFFECT_OWNER] == id_;
    });
}

bool Human::CheckFire() const { return GetFire(*this) != nullptr; }

int Human::GetFireFrame() const {
    // A running skill takes precedence over a fire and gives the shared draw counter, so a result
    // other than 0 does not prove there is a fire.
    if (skill_ && skillFrame_ > 0) return AppData::drawCounter_;
    const Ref<Command> fire = GetFire(*this);
    return fire ? (*fire)[FIRE_STEP] : 0;
}

int Human::GetMakingIdleTime() const {
    switch (type_) {
        case TYPE_S_TALENT: return 5000;
        case TYPE_S_STAFF: return 7500;
        case TYPE_S_NARRATION: return 1000;
        default: return 0;
    }
}

int Human::GetProofIdleTime() const { return GetMakingIdleTime() > 0 ? 3000 : 0; }

// Zero means no threshold: GatherWork then lets a turn through on each call, as long as the
// gathered work is not negative.
int Human::GetMakingPrgTime() const { return type_ == TYPE_STAFF || type_ == TYPE_SPECIAL ? 1000 : 0; }

int Human::GetProofPrgTime() const { return 2 * GetMakingPrgTime(); }

int Human::GetStaffTokuiParamType() const {
    // Only the two kinds of staff have a favoured parameter. A job without a case of its own falls
    // back to PARAM0.
    if (type_ != TYPE_S_STAFF && type_ != TYPE_STAFF) return -1;
    switch (IdOrNone(GetCharacter()->GetJob())) {
        case JobData::ID_JOB3:
        case JobData::ID_JOB7: return Bangumi::PARAM1;
        case JobData::ID_JOB2:
        case JobData::ID_JOB5: return Bangumi::PARAM2;
        case JobData::ID_JOB1:
        case JobData::ID_JOB4: return Bangumi::PARAM3;
        default: return Bangumi::PARAM0;
    }
}

}  // namespace quendrast
