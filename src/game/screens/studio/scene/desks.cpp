// What lies on the office's desks.

#include "core/math/graph.h"
#include "game/data/people/character.h"
#include "game/data/studio/chip_model.h"
#include "game/screens/studio/scene/passes.h"
#include "game/sim/maps/building.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast {
namespace {

// The seated frames in which the receiver is off the telephone.
constexpr FixedArray ON_THE_PHONE{11, 12};
constexpr int PERSONAL_ITEMS = 4;
constexpr int DESK_OPEN = 20;

// Lives for a single draw call. What has to last between frames, deskState_ and deskOpenFrame_, is
// written back to the Building.
class Desk {
public:
    // The desk must have a tool position, as its value is taken without a test, for executive
    // desks too.
    Desk(Graphics& g, AppData& game, Building& desk, const MapChip& cell, int depth)
        : g_(g),
          game_(game),
          desk_(desk),
          corner_(cell.drawX_, cell.drawY_),
          depth_(depth),
          direction_(desk.GetRotateDirect()),
          tools_(desk.GetDeskToolPosition().value() - Point(0, desk.GetOnHeight())) {
        const Ref<Building> chair = desk.GetChair();
        // DrawPhone reads paintInfo_[0], so somebody without paint info counts as no sitter at
        // all.
        if (chair && chair->belongs_[0] && !chair->belongs_[0]->paintInfo_.IsEmpty()) sitter_ = chair->belongs_[0];
    }

    // The president's or the secretary's.
    void DrawExecutive() {
        if (sitter_) DrawPhone({-10, 5});
        const Point top = corner_ - Point(0, desk_.GetOnHeight());
        // The assistant's monitor is frame 1 and the chief's frame 0. CHIP_MINAKO_DESK3 has frame
        // 2 whichever type it is, and models not listed below get no monitor.
        const int ownMonitor = desk_.GetModelType() == ChipModel::TYPE_ASSIST_DESK ? 1 : 0;
        switch (desk_.GetModelId()) {
            case CHIP_MINAKO_DESK3: return Draw(RESGAME_MONITOR, 2, top, depth_ + 1200);
            case CHIP_MINAKO_DESK1: return Draw(RESGAME_MONITOR, ownMonitor, top, depth_ + 800);
            case CHIP_CHIEF_DESK1: return Draw(RESGAME_MONITOR, ownMonitor, top, depth_ + 1200);
        }
    }

    void DrawStaff() {
        if (!sitter_) return;
        // The state has to be settled first, because everything below is chosen by it.
        FollowSitter();
        if (desk_.deskState_ == Building::DESKSTATE_CARBO) {
            // Held at 0 while the box is there, so that the hop comes on the first draw without
            // it.
            desk_.deskOpenFrame_ = 0;
            return Draw(RESGAME_CARDBOARD, direction_, tools_, depth_);
        }

        // Things hop by a pixel as they come out of the box.
        const Point hop(0, desk_.deskOpenFrame_ == 0 ? -1 : 0);
        // Counted after the hop was worked out: the first draw sees 0 and lifts things by a pixel,
        // later ones see 1 to 20 and do not. It stops at DESK_OPEN.
        desk_.deskOpenFrame_ = std::min(desk_.deskOpenFrame_ + 1, DESK_OPEN);
        tools_ += hop;
        // One of four sprites that must follow each other from RESGAME_DESK00 on. A character with
        // id 6 gets the third, as 6 % 4 = 2.
        Draw(RESGAME_DESK00 + sitter_->GetCharacter()->id_ % PERSONAL_ITEMS, direction_, corner_ + hop, depth_);
        DrawPhone({12, 6});
        switch (desk_.deskState_) {
            case Building::DESKSTATE_CALL: return DrawAddressBook();
            case Building::DESKSTATE_PC: return Draw(RESGAME_PC, direction_, tools_, depth_);
            case Building::DESKSTATE_PC_MAKING: return DrawBusyComputer();
        }
    }

private:
    void Draw(int sprite, int frame, const Point& at, int depth) {
        Scene::DrawLayout(g_, desk_, *game_.resGame_, at.X, at.Y, depth, sprite, frame);
    }

    // A newcomer's box stays on the desk until they first sit down.
    void FollowSitter() {
        // A reference into the building, so the state carries over to the next frame. Scripts not
        // listed here leave it as it was.
        int& state = desk_.deskState_;
        switch (sitter_->GetFirstScriptId()) {
            case Human::SCR_PC: state = Building::DESKSTATE_PC; break;
            case Human::SCR_CALLING: state = Building::DESKSTATE_CALL; break;
            case Human::SCR_BANGUMI_MAKE: state = Building::DESKSTATE_PC_MAKING; break;
        }
        // This comes after the switch so that it can overrule the script: without a programme in
        // development, a state marked in DESKSTATEWORK falls back to normal.
        const bool producing = game_.bangumi_ && game_.bangumi_->state_ == Bangumi::STATE_DEVELOP;
        if (Building::DESKSTATEWORK[state] && !producing) state = Building::DESKSTATE_NORMAL;
        // These two steps run in this order so that somebody who is already seated goes from empty
        // to normal within one call, and no box is drawn for them.
        if (state == Building::DESKSTATE_EMPTY) state = Building::DESKSTATE_CARBO;
        if (state == Building::DESKSTATE_CARBO && sitter_->state_ == Human::STATE_SIT)
            state = Building::DESKSTATE_NORMAL;
    }

    void DrawPhone(const Point& offset) {
        const Human::PaintInfo& body = sitter_->paintInfo_[0];
        const bool seated = body.type_ == GOBJTYPE_HUMAN && body.seb_ >= RESBODY_SIT_U && body.seb_ <= RESBODY_SIT_L;
        // Each direction has two frames, the second with the receiver off. Direction 2 gives frame
        // 4, or 5 while the seated body shows frame 11 or 12.
        Draw(RESGAME_PHONE, direction_ * 2 + (seated && ON_THE_PHONE.Contains(body.frame_)), tools_ + offset, depth_);
    }

    // The frame of a sprite that fills up as the sitter's task goes on.
    int ProgressFrame(int sprite, int taskLength) const {
        // Runs from frame 0 to the sprite's last one, with prgWorks_ as the position within
        // taskLength.
        return Graph::Easing(0, game_.resGame_->seb[sprite]->GetMaxFrame() - 1, taskLength, sitter_->prgWorks_, 0);
    }

    void DrawAddressBook() {
        const bool employed = sitter_->GetCharacter()->state_ == Character::STATE_EMPLOY;
        const int page = employed ? ProgressFrame(RESGAME_ADDRESS_U, sitter_->GetMakingPrgTime()) : 0;
        Draw(direction_ == Human::DIR_UP ? RESGAME_ADDRESS_U : RESGAME_ADDRESS_D, page, tools_, depth_);
    }

    void DrawBusyComputer() {
        const bool facesViewer = direction_ == Human::DIR_RIGHT || direction_ == Human::DIR_DOWN;
        // Measured from the chair, not the desk, so that the computer sorts against the person
        // sitting there. With ZSCALE at 100 and the chair's centre at y = 50, it gets 5800 facing
        // the viewer and 4300 otherwise.
        const int depth = desk_.GetChair()->GetCenter().Y * ZSCALE + (facesViewer ? 800 : -700);
        Draw(RESGAME_PC, direction_, tools_, depth);
        if (facesViewer) return;
        const bool proofing = game_.bangumi_->maikingProcess_ == Bangumi::FPROC_PROOF;
        // The picture on the screen lies just in front of the computer, and its progress is
        // measured against the length of the current kind of work.
        Draw(RESGAME_PC_SCREEN,
             ProgressFrame(RESGAME_PC_SCREEN, proofing ? sitter_->GetProofPrgTime() : sitter_->GetMakingPrgTime()),
             tools_, depth + 10);
    }

    Graphics& g_;
    AppData& game_;
    Building& desk_;
    Point corner_;
    int depth_;
    int direction_;
    Point tools_;        // on the desk's top
    Ref<Human> sitter_;  // null until they have been drawn once
};

}  // namespace

// Other model types draw nothing. A desk's cell must have its building, which is dereferenced
// here.
void Scene::DrawLayout(Graphics& g, MapChip& chip, int depth) {
    switch (chip.GetModelType()) {
        case ChipModel::TYPE_CHIEF_DESK:
        case ChipModel::TYPE_ASSIST_DESK: return Desk(g, *apdat_, *chip.GetBuilding(), chip, depth).DrawExecutive();
        case ChipModel::TYPE_STAFF_DESK: return Desk(g, *apdat_, *chip.GetBuilding(), chip, depth).DrawStaff();
    }
}

void Scene::DrawLayout(Graphics& g, const Building& parent, ResourceManager& res, int x, int y, int depth, int sebid,
                       int frame) {
    Seb& seb = *res.seb[sebid];
    const Array<DepthInfo>& groups = seb.GetDepthInfo(frame, ZSCALE, 0);
    for (int i = 0; i < groups.Size(); i++) {
        // A staff desk ignores the depths stored with the groups and spaces them evenly: 0 for the
        // first, then 2 * ZSCALE, 3 * ZSCALE and so on.
        const int onStaffDesk = i == 0 ? 0 : ZSCALE * (i + 1);
        scene::SetDepth(g,
                        depth + (parent.GetModelType() == ChipModel::TYPE_STAFF_DESK ? onStaffDesk : groups[i].depth));
        for (int layer = groups[i].start; layer <= groups[i].GetLast(); layer++)
            seb.DrawFrame(g, x, y, res.img, frame, layer);
    }
}

}  // namespace quendrast
