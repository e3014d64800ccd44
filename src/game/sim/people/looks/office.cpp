// How people look in the office.

#include "game/sim/people/looks/figure.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int PC_PACE = 4;

bool During(int step, int first, int last) { return first <= step && step <= last; }

// Ticks a frame: quick workers move their hands faster.
int GetWorkPace(const Human& human) {
    // No band gives 0, which matters because the callers divide by the pace.
    return ReadBands({{30, 6}, {40, 5}, {50, 4}}, 3, human.GetCharacter()->GetOfficeWowrkSpeed());
}

int GetProofPace(const Human& human) {
    return ReadBands({{30, 6}, {50, 5}, {70, 4}}, 3, human.GetCharacter()->GetProofSpeed());
}

// Two strokes of one hand, then two of the other.
int GetBusyFrame(int first, int pace, int step) {
    // A full round lasts eight paces. With a pace of 4, steps 0 to 15 alternate between first and
    // first + 1, and steps 16 to 31 between first and first + 2; step 20 therefore gives first +
    // 2.
    const int stroke = step / pace % 2;
    return first + (step % (8 * pace) < 4 * pace ? stroke : 2 * stroke);
}

void Work(Figure& figure) {
    // Somebody on fire swaps hands every two ticks, whatever their own pace.
    const int furious = figure.step / 2 % 2 == 0 ? SIT_OPERATE2 : SIT_OPERATE1;
    const Human& human = figure.human;
    figure.body.frame_ = human.CheckFire() ? furious : GetBusyFrame(SIT_OPERATE1, GetWorkPace(human), figure.step);
}

void Rest(Figure& figure, int kind) {
    const int step = figure.step;
    // This reads the idle frame that Sit has just set, so it has to come before the switch
    // overwrites it. Glances to the side then keep the hands where they were.
    const bool handsOnDesk = figure.body.frame_ != SIT_NORMAL;
    const int ahead = handsOnDesk ? SIT_OPERATE1 : SIT_NORMAL;
    const int left = handsOnDesk ? SIT_OPERATE_L : SIT_NORMAL_L;
    const int right = handsOnDesk ? SIT_OPERATE_R : SIT_NORMAL_R;
    int& frame = figure.body.frame_;
    int& face = figure.body.flag_;
    switch (kind) {
        case Human::RESTID_WAIT: frame = SIT_NORMAL; break;
        case Human::RESTID_LEFT: frame = During(step, 10, 29) ? left : ahead; break;
        case Human::RESTID_RIGHT: frame = During(step, 10, 29) ? right : ahead; break;
        case Human::RESTID_LR: frame = During(step, 20, 39) ? left : During(step, 50, 69) ? right : ahead; break;
        case Human::RESTID_YAWN:
            frame = SIT_NORMAL;
            if (During(step, 5, 35)) face |= GOBJPFLAG_EYE_NARROW;
            if (During(step, 10, 20)) face |= GOBJPFLAG_MOUTH_OPEN;
            break;
        case Human::RESTID_EXTEND:
            frame = During(step, 20, 60) ? SIT_YAWN : SIT_NORMAL;
            // The eyes narrow ten ticks before the stretch and open ten ticks after it.
            if (During(step, 10, 70)) face = GOBJPFLAG_EYE_NARROW;
            break;
    }
}

// Reaches for the receiver, lifts it, talks, and does the same backwards. Only the staff take notes.
void Telephone(Figure& figure, int length) {
    const int step = figure.step;
    // A call of 100 ticks holds the receiver from step 10 to 89 and talks from step 20 to 79, so
    // the end mirrors the beginning.
    figure.body.frame_ = During(step, 10, length - 11) ? SIT_CALL1 : SIT_OPERATE3;
    if (!During(step, 20, length - 21)) return;
    if (figure.human.type_ == Human::TYPE_STAFF && step / GetWorkPace(figure.human) % 2 == 0) {
        figure.body.frame_ = SIT_CALL2;
    }
    // Each phrase has 30 ticks of speech and 15 of silence. The mouth opens at step 20, shuts at
    // 23, and rests from 50 to 64. The return above keeps the difference from going negative.
    const int phrase = (step - 20) % 45;
    if (phrase < 30 && phrase / 3 % 2 == 0) figure.body.flag_ |= GOBJPFLAG_MOUTH_OPEN;
}

void ActAtDesk(Figure& figure, const Command& command) {
    Human::PaintInfo& body = figure.body;
    const int step = figure.step;
    // Commands not listed here keep the idle pose.
    switch (figure.opcode) {
        case Human::SCR_BANGUMI_MAKE: Work(figure); break;
        case Human::SCR_BANGUMI_PROOF: body.frame_ = GetBusyFrame(SIT_WRITE1, GetProofPace(figure.human), step); break;
        case Human::SCR_PC: body.frame_ = GetBusyFrame(SIT_OPERATE1, PC_PACE, step); break;
        case Human::SCR_REST: Rest(figure, command[REST_KIND]); break;
        case Human::SCR_CALLING: Telephone(figure, command[TICKS]); break;
        case Human::SCR_COMMUNICATION_RECV: body.frame_ = command[LISTEN_FRAME]; break;
        case Human::SCR_SIT_ON:
            // A smaller y is higher on the screen: the body sits 2 pixels up at step 5, 1 at step
            // 6, and is down from step 7.
            if (During(step, 5, 6)) body.y_ -= 7 - step;  // sinking into the chair
            break;
        case Human::SCR_HAPPY:
            if (step % HAPPY_MOTION_TICKS < HAPPY_MOTION_TICKS / 2) body.frame_ = SIT_HAPPY;
            body.flag_ |= GOBJPFLAG_EYE_SMILE;
            break;
    }
}

void Sit(Figure& figure) {
    const Human& human = figure.human;
    // The idle frame is set before the command acts, since some commands change only the face or
    // height and Rest looks at the frame.
    figure.Show(figure.Turned(RESBODY_SIT_U), human.GetIdleSitFrame());
    if (const Ref<Command> command = human.GetFirstScript()) ActAtDesk(figure, *command);

    // Hands go over the desk of those who face the camera, and the backrest over those who face away.
    if (human.dir_ == DIR_UP) figure.body.depth_ -= 500;
    if (human.dir_ == DIR_RIGHT || human.dir_ == DIR_DOWN) {
        const bool atWideDesk = human.characterIndex_ == CHARA_SYATYOU && SaveInt(SAVEI_FLOORLEVEL) == 0;
        figure.body.depth_ += atWideDesk ? 1600 : 800;
    }
    // The seat's height is added after the pose but before Finish, so the legs and the head rise
    // with the body. Depth stays as it was.
    if (human.visit_) figure.body.y_ -= human.visit_->GetOnHeight();
}

// The first figure of a VTR is the reporter; the others stand beside them.
void AppearOnMonitor(Figure& figure) {
    // An index below zero also counts as the reporter.
    const bool reporter = GetIndexInType(figure.human) <= 0;
    figure.Show(reporter ? RESBODY_S_MIKE_STAND_D : RESBODY_STAND_R, 0);
    figure.body.flag_ = figure.opcode == Human::SCR_S_TALK ? GetTalkingFace(figure.step) : 0;
    if (figure.opcode != Human::SCR_S_WARAU) return;
    if (reporter) {
        figure.body.flag_ = GetLaughingFace(figure.step);
    } else {
        // The others laugh with a whole sprite, where the reporter only changes face.
        figure.Show(RESBODY_S_STAND_WARAU_R, 0);
    }
}

}  // namespace

void Human::UpdatePaintInfoOffice() {
    Figure figure(*this, drawX_, drawY_);
    // Kept from before any pose moves the body, so that the flame stays on the floor while its
    // owner sinks into a chair or sits high.
    const int feet = figure.body.y_;
    // The order of these tests decides the pose. A running conversation or move beats the seated
    // state, so somebody still marked as sitting is drawn walking once a move begins. When nothing
    // matches, the standing pose from the constructor remains.
    if (type_ == TYPE_TSUUKOUNINN) {
        figure.Pose(RESBODY_KANKYAKU_WALK_U);
    } else if (type_ == TYPE_VTR) {
        AppearOnMonitor(figure);
    } else if (figure.opcode == SCR_COMMUNICATION) {
        // The standing sprite runs on the command's step here, so the gesture starts from its
        // beginning with the command.
        figure.Animate(figure.body.seb_, figure.step);
    } else if (figure.opcode == SCR_MOVE) {
        figure.Pose(RESBODY_WALK_U);
    } else if (state_ == STATE_SIT) {
        Sit(figure);
    }
    if (CheckFire()) {
        // The flame is made after the pose, so its depth of 10 behind the body includes the shifts
        // that Sit makes for the desk.
        figure.extras.Add(figure.MakeFlame(-10));
        figure.extras.LastElement().y_ = feet;
    }
    // This comes last because it copies the body and the parts to the person; later changes to the
    // figure would not be drawn.
    figure.Finish();
}

}  // namespace quendrast
