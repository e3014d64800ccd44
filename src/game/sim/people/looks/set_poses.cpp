// The poses that belong to particular sets. A mark's frame is its facing plus four times a role, and each set gives
// the roles its own meaning.

#include "game/sim/people/looks/figure.h"

namespace quendrast {

using namespace sim;

namespace {

// The roles that are just a costume.
struct Costume {
    int set;
    int role;
    int seb;
    // A costume that is not animated is shown as it looks at time 0.
    bool animated;
};

// Each pair of set and role occurs once, so the order of the rows does not matter. A pair without
// a row keeps the pose that the figure came with.
constexpr Costume COSTUMES[] = {
    {SetData::ID_30, 6, RESBODY_S_RESORT1_D, false},  {SetData::ID_30, 5, RESBODY_S_RESORT0_D, true},
    {SetData::ID_30, 1, RESBODY_S_TSURI0_D, false},   {SetData::ID_29, 7, RESBODY_S_SPACE0_D, true},
    {SetData::ID_29, 6, RESBODY_S_SPACE1_D, true},    {SetData::ID_38, 3, RESBODY_S_PYRAMID2_D, false},
    {SetData::ID_38, 1, RESBODY_S_PYRAMID1_R, false}, {SetData::ID_39, 1, RESBODY_S_OCCULT0_D, false},
    {SetData::ID_26, 0, RESBODY_S_CAMP2_D, false},
};

// These sprites have a face of their own.
void ShowPlain(Figure& figure, int seb, int frame) {
    figure.Show(seb, frame);
    // Finish runs later and may still add a moving mouth while a balloon is fresh.
    figure.body.flag_ = 0;
}

void AnimatePlain(Figure& figure, int seb, int time) { ShowPlain(figure, seb, Game().GetBodyFrame(seb, time)); }

void PlaySoccer(Figure& figure, int role) {
    // Role 0 keeps its earlier pose, and role 1 takes the first frame.
    if (role >= 1) ShowPlain(figure, RESBODY_S_SOCCER_R, role - 1);
}

// Both players and the ball follow the same clock.
void PlayTennis(Figure& figure, int role) {
    // The programme's shared frame counter is used in place of each person's own, which could put
    // the two out of step.
    if (role <= 1) AnimatePlain(figure, role == 1 ? RESBODY_S_TENNIS_L : RESBODY_S_TENNIS_R, Bangumi::drawFrame_ / 4);
}

void Wrestle(Figure& figure, int role) {
    ShowPlain(figure, RESBODY_S_SUMOU_D, role);
    // The wrestlers overlap, so the second is brought forward.
    if (role == 1) figure.body.depth_ += 1600;
}

// Each role has three frames: two of its stance, and the punch.
void FightAsHero(Figure& figure, int role) {
    // Role 1 in its stance swaps frames 3 and 4 every four ticks and punches with frame 5.
    const int motion = figure.opcode == Human::SCR_S_BOXING_PUNCH ? 2 : figure.human.frame_ / 4 % 2;
    figure.Show(figure.Turned(RESBODY_S_FIGHT_R), 3 * role + motion);
}

void WearCostume(Figure& figure, int set, int role) {
    for (const Costume& costume : COSTUMES) {
        if (costume.set == set && costume.role == role)
            figure.Animate(costume.seb, costume.animated ? figure.counter : 0);
    }
}

// Roles are read only together with the set, so the same number can be a player in one and a
// costume in another.
void PlayRole(Figure& figure, int set, int role) {
    switch (set) {
        case SetData::ID_32: return PlaySoccer(figure, role);
        case SetData::ID_33: return PlayTennis(figure, role);
        case SetData::ID_43: return Wrestle(figure, role);
        case SetData::ID_37: return FightAsHero(figure, role);
        case SetData::ID_16:
            return AnimatePlain(figure, role >= 1 ? RESBODY_S_ONGAKU1_D : RESBODY_S_ONGAKU0_D, figure.counter);
        default: return WearCostume(figure, set, role);
    }
}

void Box(Figure& figure, int stance, int punch, int guard) {
    int seb = stance;
    if (figure.opcode == Human::SCR_S_BOXING_PUNCH) seb = punch;
    if (figure.opcode == Human::SCR_S_BOXING_GUARD) seb = guard;
    // Only one command runs at a time, so punch and guard cannot both apply; any other command
    // leaves the stance.
    AnimatePlain(figure, seb, figure.counter);
}

// The ring's places are the referee's and the two corners.
void EnterRing(Figure& figure, const Building& ring) {
    constexpr int REFEREE_FRAME = 4;
    // The place in the ring comes from the position index at home, not from the role in the mark's
    // frame.
    const int place = figure.human.homePosIndex_;
    switch (place) {
        case 0: ShowPlain(figure, RESBODY_S_SOCCER_R, REFEREE_FRAME); break;
        case 1: Box(figure, RESBODY_S_BOXING1_R, RESBODY_S_BOXING1_PUNCH_R, RESBODY_S_BOXING1_GUARD_R); break;
        case 2: Box(figure, RESBODY_S_BOXING0_D, RESBODY_S_BOXING0_PUNCH_D, RESBODY_S_BOXING0_GUARD_D); break;
        // Leaving here also skips the depth below, so somebody at any other place is sorted as
        // usual.
        default: return;
    }
    // The depth is replaced, not shifted: all three are sorted from the ring's left bottom cell,
    // so they come in front of it wherever they stand. The boxers get 400 more than the referee
    // and cover him.
    figure.body.depth_ = ring.map_->GetCell(ring.GetLeft(), ring.GetBottom())->GetDepth() + (place == 0 ? 400 : 800);
}

int GetKimonoPose(const Human& talent, int role) {
    // The mark's special role is tested before the seat, and a seat counts only for those who are
    // off the mark.
    if (IsOnMark(talent) && role == 1) return RESBODY_S_WAFU4_D;
    if (!IsOnMark(talent) && HasSeatAtHome(talent)) {
        return IsFemale(talent) ? RESBODY_S_WAFU0W_SIT_D : RESBODY_S_WAFU2M_SIT_D;
    }
    return IsFemale(talent) ? RESBODY_S_WAFU1W_D : RESBODY_S_WAFU3M_D;
}

}  // namespace

// The person must have a home, as it is read without a check. The sets with rules of their own are
// tried first; a person whom those rules do not cover, such as one away from the ring in its set,
// falls through to the roles, which need them to be on their mark.
void sim::TakeSetPose(Figure& figure) {
    const Human& human = figure.human;
    const bool talent = human.type_ == Human::TYPE_S_TALENT;
    const int set = GetCurrentSetId();
    const int model = GetHomeModel(human);
    // Whole division drops the facing: frame 6 is role 1, facing 2.
    const int role = human.home_->frame_ / 4;
    if (set == SetData::ID_12 && model == ChipModel::ID_S_Q1E_STAGE) {
        EnterRing(figure, *human.home_);
    } else if (set == SetData::ID_21 && talent) {
        figure.Show(GetKimonoPose(human, role), 0);
        if (model == ChipModel::ID_S_IKE) figure.body.depth_ += 400;
    } else if (set == SetData::ID_24 && talent && model == ChipModel::ID_S_C1_MIKE) {
        // In any other acting mode the singer keeps the earlier pose, and the roles are not tried
        // either.
        if (GetActingMode() != SetData::MODE_ONGAKU_0) return;
        AnimatePlain(figure, figure.Turned(RESBODY_S_UTAU_R), Bangumi::drawFrame_);
    } else if (IsOnMark(human)) {
        PlayRole(figure, set, role);
    }
}

}  // namespace quendrast
