// The studio's own step, during a shoot and while a set is arranged.
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/support.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int BROADCASTS_BEFORE_PROPS_TIP = 3;
constexpr int BONUS_ICON_SETTLED = 4;  // the frame after which a flying icon has paid out

// A prop changes what the other buttons offer, so its list stays until it stands.
bool IsWaitingForProp(const GameForm& form) {
    if (SelectedMainId(form) != GameForm::SBTN_MAIN_BIJUTSU) return false;
    if (form.buttons_->buildCategory_ != GameForm::SBTN_BUILDCATEGOLY0) return false;
    // Delayed studio events count as well as pieces under construction, so the list doesn't close
    // in between.
    return !Game().delayEventsStudio_.IsEmpty() ||
           AnyOf(Stage().buildings_, [](const Ref<Building>& piece) { return piece->IsConstructing(); });
}

void UpdateButtons(GameForm& form) {
    StudioButtons& buttons = *form.buttons_;
    const Bangumi& bangumi = Programme();
    if (!OffersCommands(form)) {
        // Both lists go as soon as no commands are offered. The empty main row then makes the code
        // below build a new one when they return.
        buttons.subBtnList_.reset();
        buttons.mainBtnList_.reset();
        return;
    }
    if (!buttons.mainBtnList_) {
        buttons.MakeMainButtons();
        // The new row may be shorter: an old selection of 4 becomes 3 in a row of 4 buttons.
        form.select_ = std::min(form.select_, buttons.mainBtnList_->Size() - 1);
        form.UpdateSubBtnList();
    }
    // The main buttons stand still during the sponsor's and the staff's effects, while an open
    // list goes on updating below.
    if (!bangumi.IsRunEffSponsor() && !bangumi.IsRunEffStaff() && !form.IsSuspendMake()) {
        for (const Ref<SButton>& button : *buttons.mainBtnList_) button->Update();
    }
    if (buttons.subBtnList_) {
        for (const Ref<SButton>& button : *buttons.subBtnList_) button->Update();
        const bool visible = AnyOf(*buttons.subBtnList_, [](const Ref<SButton>& button) { return button->Visible(); });
        // Buttons leave one by one, and the main row returns only when none is visible.
        if (!visible && !IsWaitingForProp(form)) BringBackMainButtons(form);
    }
    if (!buttons.subBtnList_ && SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) >= BROADCASTS_BEFORE_PROPS_TIP &&
        !HasRoomFor(GameForm::SBTN_MAIN_TALENT)) {
        RunOnce(EventData::ID_KODOUGU_DOUNYUU);
    }
}

void UpdateSoftLabels(GameForm& form) {
    if (form.buttons_->subBtnList_) {
        if (!OffersCommands(form) || SelectedMainId(form) != GameForm::SBTN_MAIN_BIJUTSU) {
            // Returns at once, as the labels below belong to the art panel.
            return form.SetSoftLabel(SOFT_SAVE, SOFT_MODORU);
        }
        const int placing = SaveInt(SAVEI_OMAKASE_ON) != 0 ? SOFT_OMAKASE_OFF : SOFT_OMAKASE_ON;
        form.SetSoftLabel(softLabels_[placing], softLabels_[SOFT_MODORU], softLabels_[SOFT_RESET]);
    } else if (form.state_ == GameForm::STATE_SET_MODE) {
        // An empty optional leaves out the speed key until the fast mode is open.
        const auto speed = IsFastModeOpen() ? std::optional(SpeedLabel()) : std::nullopt;
        form.SetSoftLabel(softLabels_[IsSetSettled() ? SOFT_KANRYOU : SOFT_NONE], softLabels_[SOFT_NONE], {}, speed);
    } else if (form.state_ == GameForm::STATE_STUDIO) {
        if (IsFastModeOpen()) return form.SetSpeedSoftLabel();
        form.SetStateSoftLabel();
    }
}

}  // namespace

// A set is settled when no event is delayed, no bonus is left in effect_, each bonus icon in
// effectOnScr_ is past frame 4 and no building has a wait or an effect running. An icon at frame 4
// still holds it up; at frame 5 it no longer does.
bool studio::IsSetSettled() {
    const AppData& game = Game();
    const auto isBonus = [](const Array<int>& effect) { return effect[EFFP_TYPE] == EFF_BUILD_BONUS_PARA3; };
    const auto isUnpaid = [&](const Array<int>& effect) {
        return isBonus(effect) && effect[EFFP_FRAME] <= BONUS_ICON_SETTLED;
    };
    const auto isBusy = [](const Ref<Building>& piece) {
        return piece->buildWait_ >= 1 || piece->buildEffectFrame_ >= 1 || piece->buildBonusParamWait_ >= 1;
    };
    return game.delayEventsStudio_.IsEmpty() && !AnyOf(game.effect_, isBonus) && !AnyOf(game.effectOnScr_, isUnpaid) &&
           !AnyOf(Stage().buildings_, isBusy);
}

bool studio::OffersCommands(const GameForm& form) {
    // bangumi_ is tested first because Programme() needs it. While a set is arranged, the stage of
    // the programme doesn't matter.
    return Game().bangumi_ &&
           (form.state_ == GameForm::STATE_SET_MODE || Programme().maikingProcess_ == Bangumi::FPROC_STUDIO);
}

bool GameForm::UpdateStudio(int frameCount) {
    if (!Active()) return true;
    // The exchange empties reserveForm_ before the push, so the form is pushed once. The rest of
    // this tick is skipped.
    if (reserveForm_) return Push(std::exchange(reserveForm_, nullptr));
    // The map and the effects stand still while a command is open or the sponsor is presented;
    // buttons and labels go on.
    if (!IsOpenCommand() && !Programme().IsRunEffSponsor()) {
        Stage().Update(true, true);
        UpdateEffects();
    }
    // The buttons are brought up to date before the keys, so KeyStudio works on the lists of this
    // tick.
    if (mode_ == MODE_NONE) UpdateButtons(*this);
    UpdateSoftLabels(*this);
    // Keys are read only when frameCount is 0, so further steps with a higher count don't handle
    // the same press again.
    return frameCount != 0 || KeyStudio();
}

}  // namespace quendrast
