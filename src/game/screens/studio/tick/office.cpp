// The office's own step and keys, and when the simulation has to wait.
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/support.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int DESK_FULLY_OPEN = 20;

// Has somebody come in at the entrance, from where they find their own way to their seat.
Ref<Human> Admit(Map& office, int type, int charaId, const Ref<Building>& seat) {
    const Ref<Human> human = office.CreateHuman(type, charaId);
    const Point door = office.modelTable_[CHIP_ENTER][0]->GetMapchip()->GetCenter();
    human->SetPosition(door.X, door.Y, DIR_RIGHT);
    human->ChangeState(Human::STATE_HIDE);
    human->AddCommandState(Human::STATE_NORMAL);
    human->SetSeat(seat);
    return human;
}

void SeatAtOnce(Human& human) {
    human.ClearScript();
    human.visit_ = human.seat_;
    const Point chair = human.seat_->GetChairPosition(0);
    human.SetPosition(chair.X, chair.Y, human.seat_->GetRotateDirect());
    human.ChangeState(Human::STATE_SIT);
}

// When a game begins, everybody but the president is at their desk already.
void FillOffice(Map& office) {
    const bool opening = std::exchange(SaveInt(SAVEI_FIRST_SIT), 0) == 1;
    if (!office.SearchHuman(CHARA_SYATYOU)) {
        Admit(office, Human::TYPE_SPECIAL, CHARA_SYATYOU, office.modelTypeTable_[ChipModel::TYPE_CHIEF_CHAIR][0]);
    }
    if (!office.SearchHuman(CHARA_HISYO)) {
        const Ref<Building> chair = office.modelTypeTable_[ChipModel::TYPE_ASSIST_CHAIR][0];
        const Ref<Human> secretary = Admit(office, Human::TYPE_SPECIAL, CHARA_HISYO, chair);
        if (opening) SeatAtOnce(*secretary);
    }
    for (const Character& chara : Game().characters_) {
        if (chara.state_ != Character::STATE_EMPLOY || office.SearchHuman(chara)) continue;
        const Ref<Human> staff = Admit(office, Human::TYPE_STAFF, chara.id_, chara.GetSeat());
        if (!opening) continue;
        SeatAtOnce(*staff);
        const Ref<Building> desk = staff->seat_->GetDesk();
        desk->deskState_ = Building::DESKSTATE_NORMAL;
        desk->deskOpenFrame_ = DESK_FULLY_OPEN;
    }
}

// A command has brought this person in, and they have yet to reach their place on the set. A lambda, so that the walk
// over everybody in the studio, which the pause makes many times a frame, has it inline.
constexpr auto IsMakingEntrance = [](const Ref<Human>& human) {
    return (human->scmd_ || human->scmdRecord_) && human->home_ &&
           human->home_->GetModelType() != ChipModel::TYPE_S_TALENT_TAIKI && human->ExistMoveScript();
};

}  // namespace

bool GameForm::UpdateMain(int frameCount) {
    if (state_ != STATE_MAIN) return true;
    errLine_ = 12;
    const Ref<Map> office = Game().map_;
    FillOffice(*office);
    if (!Active()) return true;

    errLine_ = 133;
    office->Update(true, true);
    UpdateEffects();

    errLine_ = 10000;
    const bool result = frameCount != 0 || KeyMain();
    SlideInfoBar(*this);
    errLine_ = 10001;
    return result;
}

bool GameForm::KeyMain() {
    if (state_ != STATE_MAIN) return true;
    MoveInfoFocus(*this);
    if (RepeatedStep(*canvas_, KEY_LEFT, KEY_RIGHT) != 0 || !canvas_->CheckKeyPulse(KEY_SELECT)) return true;
    if (const Ref<SubForm> window = MakeInfoWindow(GetFocusContents())) Push(window);
    return true;
}

bool GameForm::IsSuspendMake() const {
    if (state_ != STATE_STUDIO) return IsEditing() && !buildSetMode_;
    const AppData& game = Game();
    if (!game.bangumi_) return false;
    const auto showsBonus = [](const Array<int>& effect) { return effect[EFFP_TYPE] == EFF_BUILD_BONUS_PARA; };
    return buttons_->subBtnList_ || game.bangumi_->IsRunEffSponsor() || !game.delayEventsStudio_.IsEmpty() ||
           AnyOf(Stage().allHumans_, IsMakingEntrance) || AnyOf(game.effect_, showsBonus);
}

}  // namespace quendrast
