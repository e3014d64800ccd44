// How people look in the studio and the expo hall.

#include "game/sim/people/looks/figure.h"

namespace quendrast {

using namespace sim;

namespace {

// The poses that the host has a version of with a microphone.
constexpr std::pair<int, int> MICROPHONE_POSES[] = {
    {RESBODY_STAND_R, RESBODY_S_MIKE_STAND_R},
    {RESBODY_STAND_D, RESBODY_S_MIKE_STAND_D},
    {RESBODY_S_STAND_WARAU_R, RESBODY_S_MIKE_STAND_WARAU_R},
    {RESBODY_S_STAND_WARAU_D, RESBODY_S_MIKE_STAND_WARAU_D},
    {RESBODY_S_SIT_R, RESBODY_S_MIKE_SIT_R},
    {RESBODY_S_SIT_D, RESBODY_S_MIKE_SIT_D},
    {RESBODY_S_SIT_WARAU_R, RESBODY_S_MIKE_SIT_WARAU_R},
    {RESBODY_S_SIT_WARAU_D, RESBODY_S_MIKE_SIT_WARAU_D},
};

constexpr FixedArray SEATED_FROM_BEHIND{RESBODY_S_SIT_U, RESBODY_S_SIT_L, RESBODY_S_SIT_WARAU_U, RESBODY_S_SIT_WARAU_L};

// What a crew member's skill looks like.
struct SkillLayer {
    int skill;
    int family;
    int depth;
    bool always;  // shown even while the skill rests
};

// AddEffects walks the whole table without stopping at a match, so a skill may have several rows
// and gets a part for each. Only the ID_MEIKU row is drawn while skillFrame_ is 0.
constexpr SkillLayer SKILL_LAYERS[] = {
    {SkillData::ID_MIKE, RESBODY_S_ROKUON0_EFFECT_U, 1, false},
    {SkillData::ID_SYOUMEI, RESBODY_S_SYOUMEI0_LIGHT_U, -1, false},
    {SkillData::ID_MEIKU, RESBODY_S_MEIKU1_U, -1, true},
    {SkillData::ID_TEROPPU, RESBODY_S_PC0_MONITOR_U, -1, false},
    {SkillData::ID_DAMEDASHI, RESBODY_S_MEGAHON0_EFFECT_U, -1, false},
};

bool IsWaiting(const Figure& figure) { return figure.human.state_ == Human::STATE_S_WAIT; }

bool IsInFrontRow(const Figure& figure) { return figure.human.state_ == Human::STATE_S_KANKYAKU_TEMAE_WAIT; }

// A null use counts as not sitting. UseFurniture returns null for someone who walks or whose piece
// is still under construction, so those get the standing variants.
bool Sits(Ptr<VisitAnimeData> use) { return use && use->Check(VisitAnimeData::FLAG_SIT); }

// Stops the body's animation, so that only the face moves.
void HoldStill(Figure& figure) { figure.counter = figure.body.frame_ = 0; }

// ---- Furniture ----

// Whoever is on the raised stage is drawn behind its front edge.
void SortBehindStage(Figure& figure, const MapChip& cell) {
    const Ptr<const ModelObject> stage = cell.GetUnderStackTop();
    if (!stage || stage->GetModelId() != ChipModel::ID_S_Q1E_STAGE) return;
    // A child cell knows the parent's position, and the parent cell is the right and bottom end of
    // the stage. With the parent at column 10 and a width of 4, left is 10 - 4 + 1 = 7, so
    // everybody on the stage is sorted by the same corner cell.
    const int right = stage->IsChild() ? stage->parentXi_ : cell.xi_;
    const int bottom = stage->IsChild() ? stage->parentYi_ : cell.yi_;
    const int left = right - stage->model_->GetWidthNum(stage->frame_) + 1;
    figure.body.depth_ = cell.map_->GetCell(left, bottom)->GetDepth() - 600;
}

// Puts the figure on the piece that it uses. Returns how it uses it; null when it just stands there.
Ptr<VisitAnimeData> UseFurniture(Figure& figure) {
    const Human& human = figure.human;
    if (human.home_ && human.home_->Check(ChipModel::FLAG_CLIP) && !human.ExistMoveScript()) {
        figure.body.depth_ = human.home_->GetMapchip()->GetDepth() + 200;
    }
    if (!human.visit_ || figure.opcode == Human::SCR_MOVE) return nullptr;

    const Building& piece = *human.visit_;
    SortBehindStage(figure, *piece.GetMapchip());
    const Ptr<VisitAnimeData> use = piece.IsConstructing() ? nullptr : piece.model_->GetVisitAnime();
    // GetUsePos may give no place. The figure then keeps its own pose and position, but the use is
    // still returned and steers the acting.
    if (const std::optional<UsePos> place = use ? piece.GetUsePos(human.visitPosIndex_) : std::nullopt) {
        figure.Animate(AppData::GetRotateBody(use->sebChara_, place->dir), figure.counter);
        figure.body.x_ = place->x;
        // Subtracting lifts the figure on the screen: with y 200, a place height of 12 and a piece
        // height of 5 it is drawn at 183.
        figure.body.y_ = place->y - place->height - piece.GetHeight();
    }
    return use;
}

// Joy and sorrow are standing poses, so a seated contestant gets off the chair for them.
void StepOffChair(Figure& figure) {
    const Human& human = figure.human;
    if (human.state_ != Human::STATE_S_YOROKOBU && human.state_ != Human::STATE_S_KANASHIMU) return;
    if (GetHomeModel(human) != ChipModel::ID_S_Q1A_DESK && GetHomeType(human) != ChipModel::TYPE_S_CHAIR) return;
    if (const std::optional<UsePos> place = human.home_->GetUsePos(human.homePosIndex_)) {
        figure.body.y_ += place->height - human.home_->GetHeight();
    }
}

// ---- The audience ----

int GetSpectatorPose(const Figure& figure) {
    const Human& human = figure.human;
    // The running command outranks the state: a front-row spectator who laughs gets the ordinary
    // spectator laugh, and the seat is looked at only when none of these three commands runs.
    switch (figure.opcode) {
        case Human::SCR_S_ODOROKU: return RESBODY_KANKYAKU_SIT_ODOROKU_U;
        case Human::SCR_S_WARAU: return RESBODY_KANKYAKU_SIT_WARAU_U;
        case Human::SCR_MOVE: return RESBODY_KANKYAKU_WALK_U;
    }
    if (IsInFrontRow(figure))
        return human.GetCharacter()->body_ == -1 ? RESBODY_KANKYAKU_ISU_U : RESBODY_KANKYAKU_SIT_U;
    return !human.home_ && human.map_ == Game().mapD_ ? RESBODY_KANKYAKU_STAND_U : RESBODY_KANKYAKU_SIT_U;
}

// ---- Cast and crew ----

// Only plain standing and sitting have a laugh of their own; any other pose laughs with its face.
void Laugh(Figure& figure, Ptr<VisitAnimeData> use) {
    if (IsInFrontRow(figure)) return figure.Pose(RESBODY_S_KANKYAKU_SIT_WARAU_U);
    const bool specialUse = use && use->sebChara_ != RESBODY_STAND_U && use->sebChara_ != RESBODY_S_SIT_U;
    // A special or overridden pose would be lost if a laughing pose replaced it, so only the face
    // changes and the body stops at frame 0. Someone who isn't waiting gets the whole-body laugh
    // even then.
    if (IsWaiting(figure) && (specialUse || figure.human.overwriteSeb_ != -1)) {
        figure.body.flag_ = GetLaughingFace(figure.step);
        return HoldStill(figure);
    }
    figure.Pose(Sits(use) ? RESBODY_S_SIT_WARAU_U : RESBODY_S_STAND_WARAU_U);
}

void MakeFace(Figure& figure, int face) {
    if (!IsWaiting(figure)) return;
    figure.body.flag_ = face;
    if (figure.human.overwriteSeb_ != -1) HoldStill(figure);
}

void HoldFlipBoard(Figure& figure) {
    if (!IsWaiting(figure)) return;
    const int seb = figure.Turned(RESBODY_S_SIT_FLIP_R);
    // The raise plays once and then holds its last frame: with 8 frames, step 3 shows frame 3 and
    // step 20 shows frame 7.
    figure.Show(seb, std::min(figure.step, GetBodyFrameCount(seb) - 1));
    // Smiles for the first 24 steps, then bit 1 of the step swaps the face every two steps: grin
    // at 24 and 25, smile at 26 and 27, grin at 28.
    figure.body.flag_ = figure.step < 24 || figure.step & 2 ? GOBJPFLAG_EYE_SMILE : FACE_GRIN;
    // The four FLIP bits must be consecutive and in the same order in both flag sets, because one
    // shift serves both. They are added after the face, whose assignment would wipe them.
    for (int picture = 0; picture < 4; picture++) {
        if (figure.human.Check(Human::FLAG_FLIP0 << picture)) figure.body.flag_ |= GOBJPFLAG_FLIP0 << picture;
    }
}

// Contestants hold up a card, unless their desk shows the answer for them.
void ShowAnswer(Figure& figure, Ptr<VisitAnimeData> use, bool circle) {
    constexpr int CARD_RAISED = 10;
    if (const Ref<Building>& desk = figure.human.visit_) {
        if (desk->GetModelId() == ChipModel::ID_S_Q1A_DESK || desk->model_->IsQuizMaruBatsuTsukue()) return;
    }
    if (!Sits(use)) {
        return figure.Show(figure.Turned(RESBODY_S_STAND_HANDUP_U),
                           circle ? S_STAND_HANDUP_MARU : S_STAND_HANDUP_BATSU);
    }
    // Frames 0 to 9 raise the card, and 10 and 11 are the circle and the cross held up. At counter
    // 9 both answers still look the same; from 10 on a cross stays at 11.
    const int raised = circle ? CARD_RAISED : CARD_RAISED + 1;
    figure.Show(figure.Turned(RESBODY_S_SIT_MARUBATSU_R), figure.counter < CARD_RAISED ? figure.counter : raised);
}

void Act(Figure& figure, Ptr<VisitAnimeData> use) {
    if (figure.opcode == Human::SCR_MOVE) return figure.Pose(RESBODY_WALK_U);
    if (use && use->Check(VisitAnimeData::FLAG_ANIME_NASHI)) {
        figure.body.frame_ = 0;
        return;
    }
    // A running command is handled before the state, and every case returns, so the state poses
    // below show only when none of these four runs.
    switch (figure.opcode) {
        case Human::SCR_S_WARAU: return Laugh(figure, use);
        case Human::SCR_S_TALK: return MakeFace(figure, GetTalkingFace(figure.step));
        case Human::SCR_S_FLIP: return HoldFlipBoard(figure);
        case Human::SCR_S_ODOROKU:
            return IsInFrontRow(figure) ? figure.Pose(RESBODY_S_KANKYAKU_SIT_ODOROKU_U) : MakeFace(figure, FACE_GASP);
    }
    switch (figure.human.state_) {
        case Human::STATE_S_YOROKOBU: return figure.Pose(RESBODY_S_YOROKOBU_U);
        case Human::STATE_S_KANASHIMU: return figure.Pose(RESBODY_S_KANASHIMI_R);
        case Human::STATE_S_MARU: return ShowAnswer(figure, use, true);
        case Human::STATE_S_BATSU: return ShowAnswer(figure, use, false);
    }
}

void HoldMicrophone(Figure& figure) {
    for (const auto& [plain, withMicrophone] : MICROPHONE_POSES) {
        // Swapping at the current frame keeps the movement in step. The match is on the turned
        // pose, so poses missing from the table, such as those from behind, stay without a
        // microphone.
        if (figure.body.seb_ == plain) return figure.Animate(withMicrophone, figure.body.frame_);
    }
}

void Perform(Figure& figure, Ptr<VisitAnimeData> use) {
    const Human& human = figure.human;
    // Order matters: the microphone is matched against the pose that Act chose, an override while
    // waiting replaces both, and the set's own pose comes last for someone settled at home.
    Act(figure, use);
    StepOffChair(figure);
    if (human.IsShikaisya() && GetActingMode() != SetData::MODE_DORAMA) HoldMicrophone(figure);
    if (IsWaiting(figure) && human.overwriteSeb_ != -1) figure.Pose(human.overwriteSeb_);
    if (!human.home_ || !IsSettled(human)) return;
    TakeSetPose(figure);
    if (GetHomeModel(human) == ChipModel::ID_S_D1_ISU1) figure.body.frame_ = 0;
}

void DressTalent(Figure& figure) {
    const Character& talent = *figure.human.GetCharacter();
    Human::PaintInfo& body = figure.body;
    if (SEATED_FROM_BEHIND.Contains(body.seb_)) body.bodyImgId_ = Character::BODY_TEST;
    if (talent.Check(Character::FLAG_BOUSHI_NG)) return;
    // The image depends on the pose, so this must run after Perform has settled body.seb_.
    body.boushiImgId_ =
        talent.GetBoushiImgId(GetCurrentSetId(), body.seb_, GetIndexInType(figure.human), GetActingMode());
}

// The crew show their skill with their tools; anybody else whom a skill touches is on fire.
void AddEffects(Figure& figure) {
    const Human& human = figure.human;
    const bool active = human.skillFrame_ >= 1;
    const bool usesTools = human.type_ == Human::TYPE_S_STAFF && human.skill_;
    // CheckFire sets anybody alight, crew included; an active skill does so only for people
    // without tools.
    if (human.CheckFire() || (active && !usesTools)) figure.extras.Add(figure.MakeFlame(-2));
    if (!usesTools) return;
    for (const SkillLayer& layer : SKILL_LAYERS) {
        if (layer.skill != human.skill_->id_ || !(active || layer.always)) continue;
        const int seb = figure.Turned(layer.family);
        figure.extras.Add(figure.MakePart(seb, Game().GetBodyFrame(seb, human.skillFrame_), layer.depth));
        figure.extras.LastElement().flag_ = GOBJPFLAG_STAFF_MINI_AURA_HIDE;
    }
}

}  // namespace

void Human::UpdatePaintInfoStudio() {
    const bool behindCamera = state_ == STATE_S_WAIT && Check(FLAG_S_CAMERA1);  // one cell back, to make room for it
    Figure figure(*this, drawX_ - (behindCamera ? Map::STEP_X : 0), drawY_ + (behindCamera ? Map::STEP_Y : 0));
    figure.body.y2_ = drawY_;
    figure.body.bodyImgId_ = overwriteBodyImgId_;

    // Comes first because it sets the place, depth and starting pose that later steps build on;
    // the 300 for spectators, for instance, is added to the depth left here.
    const Ptr<VisitAnimeData> use = UseFurniture(figure);
    if (type_ == TYPE_S_CUSTOMER) {
        figure.Pose(GetSpectatorPose(figure));
        figure.body.depth_ += 300;
    } else {
        Perform(figure, use);
    }
    if (type_ == TYPE_S_TALENT) DressTalent(figure);
    AddEffects(figure);
    figure.Finish();
}

}  // namespace quendrast
