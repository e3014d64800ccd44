// What people do in the office: sit down and get up, rest, open doors, talk and make proposals.

#include "core/math/morvo_math.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int CHAIR_PULLED_OUT = 3;  // the slide, and the ticks that pulling or pushing takes
constexpr int CHAIR_SEATED_STEP = 5;
constexpr int CHAIR_HOLD_TICKS = 5;
constexpr int DOOR_TICKS = 6;
constexpr int DOOR_OPENS_STEP = 3;
constexpr int GREETING_DELAY = 10;
constexpr int TALK_TICKS = 60;
constexpr int TALK_ANSWER_STEP = 40;
constexpr int TALK_PATIENCE = 200;  // ticks for which a speaker tries to get an answer
constexpr int RETORT_DELAY = 25;

// Indexed by RESTID_ value, so the entries must follow the order of that enum.
constexpr FixedArray<int, Human::RESTID_END> REST_TICKS{20, 40, 40, 40, 70, 80};

void MoveTo(Human& human, const Point& point) {
    human.x_ = point.X;
    human.y_ = point.Y;
}

// Counted per kind of balloon for the whole game, not per person, so one person's greeting also
// holds back the next one's.
int TicksSinceBalloon(int id) { return Game().fukidashiHideFrame_[id]; }

// ---- Chairs ----

void PullChair(Building& chair, int step) {
    chair.param_[Building::CHAIR_SLIDE] = Ease(0, CHAIR_PULLED_OUT, CHAIR_PULLED_OUT, step, 80);
}

void SitFacing(Human& human, const Building& chair) {
    human.dir_ = chair.GetRotateDirect();
    human.ChangeState(Human::STATE_SIT);
}

// Returns true when done, like the other commands here. On a mobile chair, steps 1 to 3 pull it
// out, 4 to 7 push it in, and the person sits down at step 5, while it is moving back.
bool SitDown(Human& human, Command& command) {
    const int step = ++command[STEP];
    if (step == 1) human.visit_ = human.GetBuilding();
    const Ref<Building> chair = human.visit_;
    // Without a chair the command runs out at step 7 and the state stays as it was, so the person
    // isn't seated.
    if (!chair || !chair->Check(ChipModel::FLAG_CHAIR)) return step >= 7;

    if (!chair->Check(ChipModel::FLAG_MOBILE_CHAIR)) {
        SitFacing(human, *chair);
        human.x_ -= 10 * DIRECT4[human.dir_][0];
        human.y_ -= 5 * DIRECT4[human.dir_][1];
        return true;
    }
    if (step <= CHAIR_PULLED_OUT) {
        PullChair(*chair, step);
    } else {
        chair->param_[Building::CHAIR_SLIDE] = Ease(CHAIR_PULLED_OUT, 0, CHAIR_PULLED_OUT, step - 4, -80);
    }
    if (step == CHAIR_SEATED_STEP) SitFacing(human, *chair);
    if (human.state_ == Human::STATE_SIT) MoveTo(human, chair->GetChairPosition(0));
    return step >= 7;
}

bool StandUp(Human& human, Command& command) {
    const int step = ++command[STEP];
    // visit_ is what SitDown stored; it still names the old chair after FollowSeatChange has given
    // the person another seat.
    const Ref<Building> chair = human.visit_ ? human.visit_ : human.GetBuilding();
    const bool swivels = chair && chair->Check(ChipModel::FLAG_MOBILE_CHAIR);
    if (chair && chair->Check(ChipModel::FLAG_CHAIR)) {
        if (swivels && step <= CHAIR_PULLED_OUT) PullChair(*chair, step);
        if (human.state_ == Human::STATE_SIT) MoveTo(human, chair->GetChairPosition());
        // At step 5 the person is still in STATE_SIT, so the line above has just put them on the
        // chair. This must come after it to leave them on the cell's centre.
        if (step == CHAIR_SEATED_STEP) MoveTo(human, chair->GetMapchip()->GetCenter());
    }
    // Outside the chair test, so that somebody whose chair is gone can get up too.
    if (step == CHAIR_SEATED_STEP) human.ChangeState(Human::STATE_NORMAL);
    if (step < 8) return false;
    if (swivels) chair->param_[Building::CHAIR_HOLD] = CHAIR_HOLD_TICKS;
    return true;
}

// ---- Rests ----

// The more tired the person, the more elaborate the rest.
int ChooseRest(const Human& human) {
    const Character& character = *human.GetCharacter();
    const int energy = character.energy_;
    const int percent = DivOrZero(energy * 100, character.GetStatus(Character::STATUS_ENERGY));
    Array<int> rests;
    Array<int> weights;
    const auto offer = [&](int rest, int weight) {
        if (!human.CheckRestEnable(rest)) return;
        rests.Add(rest);
        weights.Add(weight);
    };

    // Rests are tried in tiers, and the next is rolled only if this one offered nothing. With
    // energy 1 of 20 (5 per cent) the roll is 90 per cent, but a rest taken too recently is
    // refused by offer and the tier stays empty.
    if (percent < 50 && Chance(ReadBands({{2, 90}, {3, 60}, {4, 40}, {5, 20}}, 0, energy))) {
        offer(Human::RESTID_EXTEND, 100);
    }
    if (rests.IsEmpty() && percent < 90 &&
        Chance(ReadBands({{4, 90}, {8, 75}, {12, 60}, {16, 45}, {20, 30}}, 0, energy))) {
        offer(Human::RESTID_LEFT, 100);
        offer(Human::RESTID_RIGHT, 100);
        // At 50 per cent this weighs 400 against 100 each for left and right, two picks in three;
        // towards full energy it sinks to 100.
        offer(Human::RESTID_LR, Ease(400, 100, 50, percent - 50));
    }
    if (rests.IsEmpty()) {
        // Falls from 100 at 80 per cent to 0 at full energy. At 80 the weights are 50, 50, 100 and
        // 100; at 100 only the wait has any weight.
        const int weariness = Ease(100, 0, 20, percent - 80);
        offer(Human::RESTID_LEFT, weariness / 2);
        offer(Human::RESTID_RIGHT, weariness / 2);
        offer(Human::RESTID_YAWN, weariness);
        offer(Human::RESTID_WAIT, 100);
    }
    return rests[AppData::RandomChoice(weights)];
}

bool Rest(Human& human, Command& command) {
    const int stepBefore = command[STEP]++;
    if (command[REST_KIND] == -1) {
        command[REST_KIND] = ChooseRest(human);
        return false;
    }
    const int slot = Human::RESTPATTERN[command[REST_KIND]];
    // Zeroed throughout the rest, so the time until the same kind is allowed again counts from its
    // end.
    if (slot != -1) human.lastRestFrames_[slot] = 0;
    // A rest of 20 ticks is over when the step reaches 20, so this remark comes only in longer
    // ones.
    if (stepBefore == 20 && human.GetCharacter()->energy_ <= 1 && human.fukidashiNo_ == -1) {
        SayNowAndThen(human, FUKIDASHI_TSUKARETA, 400, 0);
    }
    return command[STEP] >= REST_TICKS[command[REST_KIND]];
}

// ---- Doors ----

void FaceDoor(Human& human, const MapChip& cell, int facing) {
    const auto& along = DIRECT4[(facing + 3) % 4];
    const int x = cell.drawX_ + Map::STEP_X;
    const int side =
        MorvoMath::GetLineSide(human.x_, human.y_, x, cell.drawY_, x + 2 * along[0], cell.drawY_ + along[1]);
    // A door can be passed both ways: on side 1 of its line the person turns against the door's
    // facing, otherwise along it. Adding 2 modulo 4 is a half turn, 3 becoming 1.
    human.dir_ = side == 1 ? (facing + 2) % 4 : facing;
}

void SwingOpen(Building& door) {
    const bool slides = door.GetModelId() == CHIP_ENTRANCE_DOOR1;
    int& opening = door.param_[Building::DOOR_OPENING];
    if (door.param_[Building::DOOR_SWING] == 0) Game().PlaySe(slides ? RESSOUND_SLIDE : RESSOUND_DOOR);
    door.param_[Building::DOOR_SWING] = 1;
    opening = slides ? std::min(opening, 5) : 1;
}

void GreetOffice(Human& human, const Building& door) {
    const int frontDoor = SaveInt(SAVEI_FLOORLEVEL) == 1 ? ChipModel::TYPE_DOOR : ChipModel::TYPE_ENTRANCE;
    if (human.fukidashiNo_ == -1 && human.GetScript(Human::SCR_SIT_ON) && door.GetModelType() == frontDoor) {
        // Reads the flag and clears it in one go. Someone who had it set takes the second branch
        // this once, and uses it up even if that balloon is held back.
        if (!std::exchange(human.GetCharacter()->greeting_, false)) {
            SayNowAndThen(human, FUKIDASHI_OHAYOU, 100, GREETING_DELAY);
        } else if (TicksSinceBalloon(FUKIDASHI_OHAYOU) > 60) {
            human.SetFukidashi(FUKIDASHI_YOROSIKU, BALLOON_TICKS, GREETING_DELAY);
        }
    }
    // Asked again because the block above may just have set a balloon.
    if (human.fukidashiNo_ == -1 && human.GetScript(Human::SCR_EMPLOY)) {
        human.SetFukidashi(FUKIDASHI_KONNICHIWA, BALLOON_TICKS, GREETING_DELAY);
    }
}

bool OpenDoor(Human& human, Command& command) {
    const MapChip& cell = *human.map_->GetCell(command[1], command[2]);
    const Ref<Building> door = cell.GetBuilding();
    if (!door || !door->Check(ChipModel::FLAG_DOOR)) return true;  // taken down since the route was planned

    int& step = command[3];
    int& ticks = command[4];
    if (step == 0) {
        FaceDoor(human, cell, door->GetRotateDirect());
        // A shut door takes 6 ticks and swings at step 3. For one already open ticks is left
        // alone; at 0 it swings at once and the command ends on its first tick, since 1 < 0 fails.
        if (door->param_[Building::DOOR_OPENING] == 0) ticks = DOOR_TICKS;
    }
    if (ticks == 0 || step == DOOR_OPENS_STEP) SwingOpen(*door);
    if (++step < ticks) return false;
    GreetOffice(human, *door);
    return true;
}

// ---- Talk between colleagues ----

bool CanBeInterrupted(const Human& colleague) {
    const int doing = colleague.GetFirstScriptId();
    return doing != Human::SCR_CALLING && doing != Human::SCR_HAPPY && !colleague.CheckFire();
}

// The seated frame in which a colleague looks at the speaker.
int GetListeningFrame(const Human& speaker, const Human& colleague) {
    int frame = SIT_NORMAL;
    if (speaker.dir_ == DIR_LEFT || speaker.dir_ == DIR_RIGHT) {
        // A speaker facing left to a colleague facing up gives the R frame, and so does right with
        // down; the two mixed pairs give L.
        frame = (speaker.dir_ == DIR_LEFT) == (colleague.dir_ == DIR_UP) ? SIT_NORMAL_R : SIT_NORMAL_L;
    }
    return colleague.GetIdleSitFrame() == SIT_NORMAL ? frame : frame + (SIT_OPERATE_R - SIT_NORMAL_R);
}

// Work and pastimes are dropped for a talk; anything else is taken up again afterwards.
void Address(Human& speaker, Human& colleague) {
    const int doing = colleague.GetFirstScriptId();
    if (colleague.CheckLowPriorityAction() || doing == Human::SCR_BANGUMI_MAKE || doing == Human::SCR_BANGUMI_PROOF) {
        colleague.ClearScript();
    } else {
        colleague.insertScriptIndex_ = 0;
    }
    // Must follow the clearing above, which would otherwise wipe the new command too.
    colleague.AddCommandCommunicationRecv(speaker.characterIndex_, GetListeningFrame(speaker, colleague));
    speaker.SetFukidashi(FUKIDASHI_NENE, BALLOON_TICKS);
}

bool Speak(Human& human, Command& command) {
    // Looked up afresh each tick, because the colleague may leave, get up or be given another seat
    // while the speaker waits; command[4] and command[5] are where the seat stood when the visit
    // was planned.
    const Ref<Human> colleague = human.map_->SearchHuman(command[TALK_PARTNER]);
    if (!colleague || colleague->state_ != Human::STATE_SIT || command[STEP] >= TALK_PATIENCE) return true;
    if (colleague->seat_ != human.map_->GetCell(command[4], command[5])->GetBuilding()) return true;

    const int columns = colleague->GetLocation().Xi - human.GetLocation().Xi;
    if (columns != 0) human.dir_ = columns > 0 ? DIR_RIGHT : DIR_LEFT;
    const int step = ++command[STEP];
    int& talked = command[3];
    if (talked > 0) return ++talked >= TALK_TICKS;
    if (step % 5 == 0 && CanBeInterrupted(*colleague)) {
        talked = 1;
        Address(human, *colleague);
    }
    return false;
}

void Dismiss(Human& listener, Human& speaker) {
    listener.SetFukidashi(FUKIDASHI_BYEBYE, BALLOON_TICKS);
    speaker.SetFukidashi(FUKIDASHI_SYONBORI, BALLOON_TICKS, RETORT_DELAY);
}

void Answer(Human& listener, Human& speaker) {
    int answer = ReadBands({{25, FUKIDASHI_HUUN}, {75, FUKIDASHI_NARUHODO}}, FUKIDASHI_NANTO, Random(100));
    if (speaker.GetCharacter()->Check(Character::FLAG_MORVO)) {
        Dismiss(listener, speaker);
    } else {
        // Joining both sets of flags means that one of the two having FLAG_TUMBRO is enough.
        const int flags = speaker.GetCharacter()->flag_ | listener.GetCharacter()->flag_;
        if (flags & Character::FLAG_TUMBRO) answer = FUKIDASHI_NANTO;
        listener.SetFukidashi(answer, BALLOON_TICKS);
        if (answer != FUKIDASHI_HUUN) EarnChatPoints(listener);
    }
    Game().frmGame_->pointEffectWait_ = 5;
}

bool Listen(Human& human, Command& command) {
    const Ref<Human> speaker = human.map_->SearchHuman(command[TALK_PARTNER]);
    if (!speaker || speaker->GetFirstScriptId() != Human::SCR_COMMUNICATION) return true;
    // Holds the listener's silence at 0, so that the chance of a new talk starts to grow only
    // after this one.
    human.communicationFrame_ = 0;
    if (++command[STEP] == TALK_ANSWER_STEP) Answer(human, *speaker);
    return command[STEP] >= TALK_TICKS;
}

// ---- At the president's desk ----

Ref<Human> FindSeatedPresident(const Human& visitor) {
    const Ref<Human> president = visitor.map_->SearchHuman(CHARA_SYATYOU);
    return president && president->state_ == Human::STATE_SIT ? president : nullptr;
}

// Counts a step of a visit. On the first, the president stops whatever he is doing for `ticks`.
int StepVisit(const Human& visitor, Command& command, int ticks) {
    if (++command[STEP] != 1) return command[STEP];
    if (const Ref<Human> president = FindSeatedPresident(visitor)) {
        // Cleared first, since the wait has to be the only thing left in his script. If he isn't
        // seated on the first step, the visit goes on without holding him.
        president->ClearScript();
        president->AddCommandWait(ticks);
    }
    return 1;
}

bool ProposeChallenge(const Human& human, Command& command) {
    AppData& game = Game();
    if (!game.bangumi_) return true;
    if (StepVisit(human, command, TALK_TICKS) < 10) return false;

    const int param = PickRandom(Bangumi::MAIN_PARAMS);
    SaveInt(SAVEI_TALK_CHARA) = human.characterIndex_;
    game.ExecEvent(EventData::ID_CHALLENGE_REQUEST, Bangumi::PARAMNAMES[param]);
    const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_CHALLENGE2);
    window->bangumi_ = game.bangumi_;
    window->chara_ = human.GetCharacter();
    window->value1_ = param;
    game.Push(window);
    return true;
}

bool ApplyForJob(Human& human, Command& command) {
    if (StepVisit(human, command, 20) < 15) return false;
    WalkToExit(human);
    human.AddCommandRemove();
    return true;
}

bool ChatWithPresident(Human& human, Command& command) {
    const int step = StepVisit(human, command, TALK_TICKS);
    if (step == 5) human.SetFukidashi(FUKIDASHI_NANDESYOU, BALLOON_TICKS);
    // Looked up again because 30 steps or more have passed since the first; if he has got up, the
    // visitor simply gets no reply.
    if (const Ref<Human> president = step == 35 ? FindSeatedPresident(human) : nullptr) {
        const int reply =
            PickRandom(FixedArray{FUKIDASHI_OHAYOU, FUKIDASHI_TSUKARETA, FUKIDASHI_BYEBYE, FUKIDASHI_KONNICHIWA});
        reply == FUKIDASHI_BYEBYE ? Dismiss(*president, human) : president->SetFukidashi(reply, BALLOON_TICKS);
    }
    return step >= TALK_TICKS;
}

}  // namespace

void sim::SayNowAndThen(Human& human, int balloon, int pause, int delay) {
    constexpr int LONG_AGO = 1000;
    const int silence = TicksSinceBalloon(balloon);
    // With a pause of 100, a silence of 50 says nothing, 500 gives one chance in three, and 1001
    // is certain.
    if (silence > LONG_AGO || (silence > pause && OneIn(3))) human.SetFukidashi(balloon, BALLOON_TICKS, delay);
}

// Advances the running command by one tick and returns true when it is finished. False also comes
// back for an opcode that isn't listed.
bool Human::ScriptOffice(Command& script) {
    switch (script[OPCODE]) {
        case SCR_SIT_ON: return SitDown(*this, script);
        case SCR_SIT_OFF: return StandUp(*this, script);
        case SCR_REST: return Rest(*this, script);
        case SCR_OPEN_DOOR: return OpenDoor(*this, script);
        case SCR_CALLING:
        case SCR_PC: return ++script[STEP] >= script[TICKS];
        case SCR_HAPPY: return ++script[STEP] >= script[TICKS] * HAPPY_MOTION_TICKS;
        case SCR_COMMUNICATION: return Speak(*this, script);
        case SCR_COMMUNICATION_RECV: return Listen(*this, script);
        case SCR_CHALLENGE: return ProposeChallenge(*this, script);
        case SCR_EMPLOY: return ApplyForJob(*this, script);
        case SCR_MORVOTALK: return ChatWithPresident(*this, script);
        case SCR_S_TALK:
        case SCR_S_WARAU: return RunMotion(*this, script);
        default: return false;
    }
}

}  // namespace quendrast
