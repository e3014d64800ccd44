// A person's record, their tick and the command interpreter.

#include "game/sim/people/human.h"

#include "game/screens/studio/game_form.h"
#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int SHORTEST_FIRST_IDLE = 100;

// The ages, in ticks, at which the kinds of pop-up end.
constexpr int POPUP_END = 21;
constexpr int FIRE_POPUP_END = 71;
constexpr int NG_POPUP_REWARD = 20;
constexpr int NG_POPUP_END = 41;

// Hands out the saved counter and then moves it on, past ids in use on this map, so the next free
// id is found one call ahead.
int TakeFreeId(const Map& map) {
    int& counter = SaveInt(SAVEI_HUMAN_COUNT);
    const int id = counter;
    do {
        counter = NextWrapping(counter);
    } while (map.SearchHumanId(counter));
    return id;
}

// People who enter the studio together should not all start to work in the same tick.
void StaggerFirstTurn(Human& human) {
    const Ptr<Character> character = human.GetCharacter();
    if (!character || character->speed_ <= 0) return;
    // The floor of SHORTEST_FIRST_IDLE applies to the full interval, not to the first wait: 450 /
    // 9 gives 50, which is raised to 100, and a draw of 1 then starts the countdown at 50. The
    // speed check above keeps the divisor from being zero.
    human.idleParamTimeMax_ = std::max(human.GetMakingIdleTime() / character->speed_, SHORTEST_FIRST_IDLE);
    human.idleParamTime_ = human.idleParamTimeMax_ / (1 + Random(3));
}

void AgePopup(Human& human) {
    auto& popup = human.paramUp_;
    int& param = popup[Human::PARAMUP_TYPE];
    int& age = popup[Human::PARAMUP_FRAME];
    if (param == -1) return;
    age++;
    // Tested before the kind of parameter, so a fire in any parameter, typos included, lasts until
    // age 71.
    if (popup[Human::PARAMUP_FIRE] == 1) {
        if (age < FIRE_POPUP_END) return;
        param = -1;
        age = popup[Human::PARAMUP_FIRE] = 0;
    } else if (param == Bangumi::PARAM_TYPO && popup[Human::PARAMUP_VALUE] < 0) {
        // The age passes this value once in a pop-up's life, so a drop in typos pays one point,
        // and none when the total is already at POINTS_MAX.
        if (age == NG_POPUP_REWARD && SaveInt(SAVEI_POINT) < POINTS_MAX) {
            Game().AddPoint(1);
            Game().frmGame_->StartPointEffect();
        }
        if (age >= NG_POPUP_END) param = -1;
    } else if (human.type_ == Human::TYPE_VTR) {
        if (age > POPUP_END) age = POPUP_END - 1;  // the monitor keeps its total on show
    } else if (age >= POPUP_END) {
        param = -1;
        age = popup[Human::PARAMUP_VALUE] = 0;
    }
}

void AgeBalloon(Human& human) {
    // The delay counts down only while a balloon is set, and the display time starts once it is
    // used up: with a delay of 2, a time of 0 and a limit of 3, two ticks only wait and the fifth
    // ends the balloon.
    if (human.fukidashiNo_ == -1 || human.fukidashiDelay_-- > 0) return;
    if (++human.fukidashiTime_ >= human.fukidashiTimeMax_) human.fukidashiNo_ = -1;
}

// True when the fade has just ended.
bool AdvanceFade(Human& human, int flag, int length) {
    // Without the flag the counter is left alone, which matters because the three fades share
    // feedInFrame_.
    if (!human.Check(flag) || ++human.feedInFrame_ < length) return false;
    human.flag_ &= ~flag;
    return true;
}

void AdvanceFades(Human& human) {
    if (AdvanceFade(human, Human::FLAG_S_FEEDIN, Human::FEEDIN_FRAME)) human.feedInFrame_ = 0;
    if (AdvanceFade(human, Human::FLAG_S_FEEDIN2, Human::FEEDIN_FRAME2)) human.feedInFrame_ = 0;
    AdvanceFade(human, Human::FLAG_S_FEEDOUT2, Human::FEEDIN_FRAME2);
}

// The short last step of a walk does not turn the walker.
void FaceTheWay(Human& human) {
    const float speed = human.GetMoveSpeed();
    // rapid_ is a squared length, so a quarter of the squared speed means half the speed: at speed
    // 2, steps shorter than 1 pixel keep the old direction, as does standing still.
    if (human.rapid_ < speed * speed / 4) return;
    // Projects the step onto the two slanted axes of the map, which rise or fall one pixel for two
    // across: (2, 1) gives 4 and 0, so right; (-2, 1) gives 0 and 2, so down.
    const float alongColumns = human.vx_ + 2 * human.vy_;
    const float alongRows = human.vy_ - human.vx_ / 2;
    if (std::abs(alongColumns) > std::abs(alongRows)) {
        human.dir_ = alongColumns >= 0 ? DIR_RIGHT : DIR_LEFT;
    } else if (std::abs(alongColumns) < std::abs(alongRows)) {
        human.dir_ = alongRows >= 0 ? DIR_DOWN : DIR_UP;
    }
}

void ApplyVelocity(Human& human) {
    // Must come before the velocity is taken, since FaceTheWay needs rapid_, vx_ and vy_. The
    // exchange then zeroes the velocity, so a step lasts one tick.
    human.rapid_ = human.vx_ * human.vx_ + human.vy_ * human.vy_;
    FaceTheWay(human);
    human.x_ += std::exchange(human.vx_, 0);
    human.y_ += std::exchange(human.vy_, 0);
}

bool RunMove(Human& human, const Command& command) {
    const bool hundredths = command.Size() == 5 && command[4] == 1;
    return human.Move(command[1], command[2], hundredths ? command[3] / 100.0f : command[3]);
}

// The legs start from where the person stands when the command runs, not where they stood when it
// was queued. A side of -1 lets the current facing choose.
void QueueTwoLegs(Human& human, const Command& command) {
    const bool facesSideways = human.dir_ == DIR_RIGHT || human.dir_ == DIR_LEFT;
    const bool side = command[4] == -1 ? facesSideways : command[4] == 1;
    human.AddMoveCommand(ToInt(human.x_), ToInt(human.y_), command[1], command[2], command[3], side);
}

void SetState(Human& human, int state, bool restart) {
    human.state_ = state;
    if (restart) human.ChangeState(state);
}

bool RunWait(Human& human, Command& command) {
    if (command[2] == 1) human.frame_ = 0;
    // A wait of 3 ends in its third run, and the next command follows in that same tick; 0 or 1
    // ends at once.
    return --command[1] <= 0;
}

void StartEvent(const Human& human, int event) {
    SaveInt(SAVEI_TALK_CHARA) = human.characterIndex_;
    Game().ExecEvent(event, Concat(Game().save_->strs[SAVES_NAME], u'\t', human.GetName()));
}

// True when the command has finished.
bool Run(Human& human, Command& command) {
    switch (command[OPCODE]) {
        case Human::SCR_MOVE: return RunMove(human, command);
        case Human::SCR_WAIT: return RunWait(human, command);
        case Human::SCR_BANGUMI_MAKE: return RunWork(human, command);
        case Human::SCR_BANGUMI_PROOF: return RunProofreading(human, command);
        case Human::SCR_MOVE_STEP: QueueTwoLegs(human, command); break;
        case Human::SCR_MOVE_ROUTE: human.MoveStart(command[1], command[2], command[3], false, command[4]); break;
        case Human::SCR_ROTATE: human.dir_ = command[1]; break;
        case Human::SCR_STATE: SetState(human, command[1], command[2] == 1); break;
        case Human::SCR_FUKIDASHI: human.SetFukidashi(command[1], command[2], command[3]); break;
        case Human::SCR_CHARA_STATE: human.GetCharacter()->ChangeState(command[1]); break;
        case Human::SCR_EVENT: StartEvent(human, command[1]); break;
        // SCR_FLAG replaces the whole set of bits, while the next two touch only the bits given:
        // from 5, turning on 2 gives 7, and turning off 1 then gives 6.
        case Human::SCR_FLAG: human.flag_ = command[1]; break;
        case Human::SCR_FLAG_ON: human.flag_ |= command[1]; break;
        case Human::SCR_FLAG_OFF: human.flag_ &= ~command[1]; break;
        default:
            if (human.type_ == Human::TYPE_TSUUKOUNINN) break;
            return human.IsStudioType() ? human.ScriptStudio(command) : human.ScriptOffice(command);
    }
    return true;
}

}  // namespace

Human::Human() = default;

Human::Human(Map& map, int type, int charaIndex)
    : characterIndex_(charaIndex), type_(type), map_(map), dir_(DIR_DOWN), headDir_(-1) {
    if (Game().save_) id_ = TakeFreeId(map);
    if (map_ == Game().mapS_) StaggerFirstTurn(*this);
    RestartPositionHistory();
}

void Human::Dispose() {
    script_.Clear();
    paintInfo_.Clear();
    positionListNum_ = 0;
}

// ---- Who and where ----

Ptr<Character> Human::GetCharacter() const { return Game().characters_.OrNull(characterIndex_); }

const String& Human::GetName() const { return GetCharacter()->name_; }

int Human::GetGender() const { return GetCharacter()->gender_; }

bool Human::IsShikaisya() const { return type_ == TYPE_S_TALENT && GetIndexInType(*this) == 0; }

bool Human::Visible() const {
    return state_ != STATE_HIDE && state_ != STATE_REMOVED && state_ != STATE_SLEEP && state_ != STATE_GOODS;
}

void Human::ChangeState(int state) {
    state_ = state;
    frame_ = 0;
    headDir_ = -1;
}

void Human::SetPosition(float x, float y, int dir) {
    x_ = x;
    y_ = y;
    dir_ = dir;
    RestartPositionHistory();
}

void Human::RestartPositionHistory() {
    delayDir_ = dir_;
    delayDirCount_ = positionIndex_ = positionListNum_ = 0;
    RecordPosition();
}

void Human::RecordPosition() {
    positionList_[positionIndex_] = {x_, y_};
    // After five records in a ring of four the index is 1 and the count stays 4; the oldest entry
    // has been overwritten.
    positionIndex_ = (positionIndex_ + 1) % positionList_.Size();
    positionListNum_ = std::min(positionListNum_ + 1, positionList_.Size());
    drawX_ = ToInt(x_);
    drawY_ = ToInt(y_);
}

Location Human::GetLocation() const { return map_->GetCellLocation(x_, y_, false); }

Ref<MapChip> Human::GetMapChip() const { return map_->GetMapChip(x_, y_, false); }

Ref<Building> Human::GetBuilding() const { return map_->GetBuilding(x_, y_); }

int Human::GetHeight() const {
    const Ref<MapChip> cell = GetMapChip();
    return cell ? cell->GetHeight() : 0;
}

// ---- The tick ----

void Human::Control() { IsStudioType() ? ControlStudio() : ControlOffice(); }

bool Human::Update(int /*index*/) {
    AgePopup(*this);
    overwriteSeb_ = -1;
    // Counts up from the start value to 19, then wraps to 0, which ends the jump.
    if (jump_ > 0) jump_ = (jump_ + 1) % JUMP_TICKS;
    AgeBalloon(*this);
    // Removed people stay on the map but run no commands.
    if (state_ == STATE_REMOVED) return true;
    if (Visible()) AdvanceFades(*this);

    IsStudioType() ? UpdateStudioPre() : UpdateOfficePre();
    const bool narrationOver = skill_ && skill_->id_ == SkillData::ID_NARRATION && skillFrame_ == 0;
    if (type_ == TYPE_S_NARRATION && narrationOver) return false;

    // The result is kept rather than tested at once, so that the main queue also gets its turn in
    // this tick. SCR_REMOVE at the head of either queue ends the person's stay.
    const bool workGoesOn = Script(scriptBangumiMakeStudio_);
    if (!Script(script_) || !workGoesOn) return false;

    IsStudioType() ? UpdateStudioPost() : UpdateOfficePost();
    ApplyVelocity(*this);
    return true;
}

// Runs commands until one has to go on in the next tick. False when the queue says to remove the person.
bool Human::Script(CommandQueue& script) {
    while (!script.IsEmpty()) {
        // A running command may edit or empty its own queue, so it is held here and later removed by identity.
        const Ref<Command> command = script[0];
        if ((*command)[OPCODE] == SCR_REMOVE) return false;

        insertScriptIndex_ = 1;  // what it queues comes right behind it
        ScopeExit append([&] { insertScriptIndex_ = -1; });
        if (!Run(*this, *command)) break;
        // With A and B queued and A queueing C, the order is A, C, B until A goes here; C then
        // runs in this same tick.
        script.RemoveElement(command);
    }
    return true;
}

// ---- Balloons and rewards ----

void Human::SetFukidashi(int id, int time, int delay) {
    // The literal false selects the bool overload below. The delay is set afterwards, because that
    // overload resets it to 0 when the balloon is accepted.
    SetFukidashi(id, time, false);
    fukidashiDelay_ = delay;
}

void Human::SetFukidashi(int id, int time, bool draw) {
    if (OfferBalloon(id, time, draw) && !draw) fukidashiDelay_ = 0;
    if (id != -1) Game().fukidashiHideFrame_[id] = 0;
}

int Human::GetTalentFukidashi() const {
    const Array<int>& catchphrases = GetCharacter()->talentFukidashi_;
    return catchphrases.IsEmpty() ? -1 : PickRandom(catchphrases);
}

Ref<Human> Human::GetFukidashiHuman(int type) const {
    if (!Game().mapS_) return nullptr;
    return FindFirst(Game().mapS_->humans_[type],
                     [&](const Human& other) { return fukidashiNo_ != -1 || other.ExistScript(SCR_FUKIDASHI); });
}

void Human::AddMoney(std::int64_t money) { AddMoney(money, REPORT_ETC); }

void Human::AddMoney(std::int64_t money, int type) {
    Game().AddMoney(money, type);
    Game().AddEffectSurplus(headCenterX_, headTopY_ - (fukidashiNo_ == -1 ? 6 : 16), static_cast<int>(money));
}

void Human::AddPoints(int value) {
    // Only what fits under POINTS_MAX is credited: at 995, a gain of 10 becomes 4, and at 999 it
    // ends without an effect.
    value = std::min(value, POINTS_MAX - SaveInt(SAVEI_POINT));
    if (value <= 0) return;
    Game().AddPoint(value);
    Game().AddEffectPoint(headCenterX_, headTopY_ - (fukidashiNo_ == -1 ? 6 : 24), value);
}

}  // namespace quendrast
