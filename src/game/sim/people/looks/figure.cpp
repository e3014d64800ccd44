// From a person to sprites: what the office and the studio have in common.

#include "game/sim/people/looks/figure.h"

#include "game/data/util.h"
#include "graphics/resource_manager.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int JUMP_HEIGHT = 60;
constexpr int HEAD_TEXTURE = 0;
constexpr int MOUTHING_TICKS = 12;

// This relies on the four seated sprites being numbered in a row, in the order of the DIR_
// constants.
bool IsDeskPose(int seb) { return RESBODY_SIT_U <= seb && seb <= RESBODY_SIT_L; }

void Jump(Figure& figure) {
    // A seated person throws off the current desk pose for the happy one. Finish jumps before it
    // makes the legs and finds the head, so both follow the new pose and height.
    if (figure.human.state_ == Human::STATE_SIT) figure.Show(figure.Turned(RESBODY_SIT_U), SIT_HAPPY);
    figure.body.y_ -= Util::Easing2(0, JUMP_HEIGHT, JUMP_TICKS, figure.human.jump_, 80);
}

// Legs are a part of their own, so that they can go under the desk while the hands lie on it.
Human::PaintInfo MakeLegs(const Figure& figure) {
    // The offset from the first seated sprite is the facing itself. The leg sprites have four
    // frames for an upright body and four for other poses: facing down (2) gives frame 2 when
    // upright and 6 when working.
    const int facing = figure.body.seb_ - RESBODY_SIT_U;
    const bool upright = FixedArray{SIT_NORMAL, SIT_NORMAL_R, SIT_NORMAL_L}.Contains(figure.body.frame_);
    const bool behindDesk = facing == DIR_RIGHT || facing == DIR_DOWN;
    return figure.MakePart(RESBODY_SIT_UNDER, upright ? facing : facing + 4, behindDesk ? -1000 : -1);
}

// The first layer that uses the head texture wins. If the frame has none, the person keeps the
// head position found earlier.
void LocateHead(Human& human, const Human::PaintInfo& body) {
    const Seb& seb = *human.GetResource().seb[body.seb_];
    for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
        if (seb.GetTexId(body.frame_, layer) != HEAD_TEXTURE) continue;
        const Sprite head = seb.GetSprite(body.frame_, layer);
        human.headCenterX_ = body.x_ + head.X + head.W / 2;
        human.headTopY_ = body.y_ + head.Y + head.H / 2 - 8;
        return;
    }
}

}  // namespace

Figure::Figure(Human& person, int x, int y) : human(person), counter(person.frame_), opcode(person.GetFirstScriptId()) {
    const Ref<Command> command = human.GetFirstScript();
    // A command too short to have a step counts as being at step 0, as does having no command.
    step = command && command->HasIndex(STEP) ? (*command)[STEP] : 0;

    const int ground = y - human.GetHeight();
    body.type_ = GOBJTYPE_HUMAN;
    body.x_ = x;
    body.y_ = ground - human.h_;
    // Depth comes from the ground, before h_ is taken off, so h_ shifts the sprite without
    // changing what it is sorted in front of.
    body.depth_ = ground * ZSCALE;
    Pose(RESBODY_STAND_U);
}

void Figure::Animate(int seb, int time) { Show(seb, Game().GetBodyFrame(seb, time)); }

void Figure::Show(int seb, int frame) {
    body.seb_ = seb;
    body.frame_ = frame;
}

Human::PaintInfo Figure::MakePart(int seb, int frame, int depth) const {
    // The face flags are not copied, so a part starts with none of the body's expression.
    return {
        .type_ = body.type_, .x_ = body.x_, .y_ = body.y_, .depth_ = body.depth_ + depth, .seb_ = seb, .frame_ = frame};
}

Human::PaintInfo Figure::MakeFlame(int depth) const {
    const int frames = Game().resGame_->seb[RESGAME_FIRE]->GetMaxFrame();
    // Halving the counter holds each flame frame for two ticks.
    Human::PaintInfo flame = MakePart(RESGAME_FIRE, Mod(human.GetFireFrame() / 2, frames), depth);
    flame.type_ = GOBJTYPE_GAME;
    return flame;
}

void Figure::Finish() {
    if (human.jump_ > 0) Jump(*this);
    const bool atDesk = IsDeskPose(body.seb_);
    if (atDesk && !human.IsStudioType()) extras.Add(MakeLegs(*this));
    // The pose is tested first because SITWORK is indexed by the frames of the seated sprites.
    human.lastSitWork_ = atDesk && SITWORK[body.frame_];
    LocateHead(human, body);
    if (human.fukidashiNo_ != -1 && human.fukidashiDelay_ < 1 && human.fukidashiTime_ < MOUTHING_TICKS) {
        // The mouth is open for ticks 0 to 2, shut for 3 to 5, open for 6 to 8 and shut for 9 to
        // 11. This replaces any face that the pose had set.
        body.flag_ = human.fukidashiTime_ / 3 % 2 == 1 ? GOBJPFLAG_MOUTH_CLOSE : GOBJPFLAG_MOUTH_OPEN;
    }

    // The body must go in first, since GetBoundingRect measures the first part alone.
    human.AddPaintInfo() = body;
    for (const Human::PaintInfo& part : extras) human.AddPaintInfo() = part;
}

void Human::UpdatePaintInfo() {
    paintInfo_.Clear();
    IsStudioType() ? UpdatePaintInfoStudio() : UpdatePaintInfoOffice();
}

Human::PaintInfo& Human::AddPaintInfo() {
    paintInfo_.Add({});
    return paintInfo_.LastElement();
}

std::optional<Rect> Human::GetBoundingRect() const {
    if (paintInfo_.IsEmpty()) return std::nullopt;
    const PaintInfo& part = paintInfo_[0];
    const ResourceManager* bank = &GetResource();
    // Sprite numbers are meaningful only within their own bank, so the part's type decides which
    // bank to look in.
    if (part.type_ == GOBJTYPE_GAME) bank = &*Game().resGame_;
    if (part.type_ == GOBJTYPE_COM) bank = &*Game().resCom_;
    return AppData::GetBRectSeb(bank->seb[part.seb_], part.x_, part.y_, part.frame_);
}

ResourceManager& Human::GetResource() const { return *Game().resBody_; }

}  // namespace quendrast
