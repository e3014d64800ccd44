// The studio screen as a form: its life cycle, its states and its frame.
#include "core/config.h"
#include "core/log.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/support.h"
#include "game/screens/studio/view/view.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/save/write_failure.h"
#include "game/ui/form_manager.h"
#include "graphics/offscreen.h"
#include "graphics/resource_manager.h"
#include "platform/services/review_manager.h"
#include "text/language.h"

namespace quendrast {

using namespace studio;

namespace {

struct SoftLabels {
    int left;
    int right;
};

constexpr FixedArray<SoftLabels, GameForm::STATE_END> STATE_LABELS{{
    {SOFT_SAVE, SOFT_MENU},      // STATE_MAIN
    {SOFT_NONE, SOFT_NONE},      // STATE_AWARD
    {SOFT_NONE, SOFT_NONE},      // STATE_REMOVAL
    {SOFT_SAVE, SOFT_MENU},      // STATE_STUDIO
    {SOFT_NONE, SOFT_NONE},      // STATE_FENRO
    {SOFT_NONE, SOFT_MODORU},    // STATE_DESTRUCT
    {SOFT_KANRYOU, SOFT_NONE},   // STATE_SET_MODE
    {SOFT_ROTATE, SOFT_MODORU},  // STATE_BUILD
    {SOFT_NONE, SOFT_MODORU},    // STATE_REPLACE
}};

constexpr int MENU_X = 3;
constexpr int REVIEW_PROMPT_RANK = 5;
constexpr int SLOW_DEVICE_FPS = 10;  // at this rate or less a frame takes two ticks
constexpr int AWARD_LOAD_KIND = 3;

// A window or another screen is open over the studio.
bool IsCovered(const GameForm& form) { return FormManager::GetInstance().GetTopForm().get() != &form; }

void ClearEffects(AppData& game) {
    game.effect_.Clear();
    game.effectOnScr_.Clear();
    game.objects_.Clear();
}

void LoadAwardPictures(AppData& game) {
    if (game.resAward_) return;
    try {
        game.resAward_ = MakeRef<ResourceManager>();
        game.resAward_->Load(RS_RESOURCE, RSRES_AWARD, AWARD_LOAD_KIND);
    } catch (const std::exception& error) {
        Faults::Note(error);
    }
}

void DropAwardPictures(AppData& game) {
    if (game.resAward_) game.resAward_->Dispose();
    game.resAward_ = nullptr;
}

void AnswerResetQuestion(GameForm& form) {
    if (!form.dialog_ || form.dialog_->dialogId_ != GameForm::DLGID_RSET_CONFIRM) return;
    if (form.dialog_->result_ == 0) {
        form.DestructAll();
        form.buttons_->HideSubButtons();
        form.select2_ = form.scrollValue2_ = 0;
        if (form.buildSetMode_) form.SetSoftLabel(SOFT_KANRYOU, SOFT_NONE);
    }
    form.dialog_ = nullptr;
}

void AdvanceAnimationClocks() {
    constexpr int MASK = std::numeric_limits<int>::max();
    AppData::drawCounter_ = (AppData::drawCounter_ + 1) & MASK;
    AppData::drawAuraCounter_ = (AppData::drawAuraCounter_ + 1) & MASK;
    Character::UpdateShinkirokuAuraFrame();
}

void ReadDebugKeys(GameForm& form) {
    Canvas& keys = *form.canvas_;
    if (keys.CheckKeyPulse(KEY_1)) {
        if (form.state_ == GameForm::STATE_MAIN) {
            form.ToStudio(0, 0, 0, false);
        } else {
            form.ChangeState(GameForm::STATE_MAIN);
        }
    }
    if (keys.CheckKeyPulse(KEY_2)) form.Push(MakeRef<SubForm>(SubForm::TYPE_FENRO_LIST));
    if (keys.CheckKeyPulse(KEY_7)) form.SetScale(form.scale_ - 10);
    if (keys.CheckKeyPulse(KEY_8)) form.SetScale(form.scale_ + 10);
}

int TicksThisFrame(GameForm& form) {
    if (Config::DEBUG && form.canvas_->CheckKeyState(KEY_4)) return form.canvas_->CheckKeyState(KEY_5) ? 400 : 20;
    const bool fast = IsFastModeOpen() && SaveInt(SAVEI_GAME_SPEED) == 1;
    return fast || form.formMan_->GetTargetFps() <= SLOW_DEVICE_FPS ? 2 : 1;
}

// A Save pressed just as the studio's key changed under it, as a window opened over it, saves once the studio is on
// top again, whatever windows came between, and once a fade or a pause that the studio is in has passed. Where the
// studio comes back without a Save of its own, the player is told that nothing was saved.
std::optional<bool> SaveAsKept(GameForm& form) {
    if (!form.keptSave_ || form.IsFading()) return std::nullopt;
    form.keptSave_ = false;
    form.errFunc_ = -1;
    const String& save = softLabels_[SOFT_SAVE];
    if (form.GetLeftSoftLabel() == save || form.GetRightSoftLabel() == save) {
        return form.Push(MakeRef<SubForm>(SubForm::TYPE_SAVE));
    }
    return form.Push(Language::LT(u"ここではセーブできないため、<br>セーブしませんでした。"));
}

// The frame's result, if a soft key has ended it.
std::optional<bool> ReadSoftKeys(GameForm& form) {
    const auto open = [&](const Ref<SubForm>& window) {
        form.errFunc_ = -1;
        return form.Push(window);
    };
    if (Game().IsPushSoftLabel(SOFT_MENU)) return open(form.menu_);
    if (Game().IsPushSoftLabel(SOFT_SAVE)) return open(MakeRef<SubForm>(SubForm::TYPE_SAVE));
    if (form.canvas_->CheckKeyPulse(KEY_SOFT3)) {
        const bool onSet = form.state_ == GameForm::STATE_STUDIO || form.state_ == GameForm::STATE_SET_MODE;
        if (onSet && form.buttons_->subBtnList_ && SelectedMainId(form) == GameForm::SBTN_MAIN_BIJUTSU) {
            return AskToResetArt(form);
        }
    } else if (form.canvas_->CheckKeyPulse(KEY_SOFT4)) {
        SaveInt(SAVEI_GAME_SPEED) = SaveInt(SAVEI_GAME_SPEED) == 0 ? 1 : 0;
    }
    return std::nullopt;
}

// False when the fade has just ended, so that the frame is run again without it.
bool UpdateFade(GameForm& form) {
    if (++form.fadeFrame_ <= FADE_FRAMES) return true;
    form.fadeFrame_ = 0;
    if (form.fadeType_ == GameForm::FADE_OUT) {
        form.fadeType_ = GameForm::FADE_BACK_IN;
        form.ChangeState(std::exchange(form.fadeState_, -1));
        return true;
    }
    form.fadeType_ = GameForm::FADE_NONE;
    form.SetStateSoftLabel();
    return false;
}

// True while the pause lasts.
bool UpdateBonusPause(GameForm& form) {
    if (form.bonusFadeFrame_ == 0) form.SetSoftLabel(SOFT_NONE, SOFT_NONE);
    if (++form.bonusFadeFrame_ < BONUS_PAUSE_FRAMES) return true;
    form.bonusFade_ = false;
    form.SetStateSoftLabel();
    return false;
}

// A save must not cut a script or a window in two, so it waits until nothing is under way.
void AutoSaveIfQuiet(GameForm& form) {
    AppData& game = Game();
    const bool playing = form.state_ == GameForm::STATE_MAIN || form.state_ == GameForm::STATE_STUDIO;
    const bool scriptsDone = game.delayEvents_.IsEmpty() && game.delayEventsStudio_.IsEmpty();
    if (!form.autoSave_ || !playing || !scriptsDone || form.formMan_->GetFormsNum() != 1) return;
    form.autoSave_ = false;
    try {
        game.SaveGame(true);
    } catch (const std::exception& error) {
        // The game in hand is sound, so it goes on, and the next month tries again.
        Log::Info(error);
        const auto reason = ExplainSaveFailure(error);
        form.Push(reason ? Language::LT(u"オートセーブできませんでした。<br><0>", *reason)
                         : Language::LT(u"オートセーブに失敗しました"));
    }
}

}  // namespace

GameForm::GameForm() : MyFormBase(FORMID_GAME), buttons_(MakeRef<StudioButtons>()) {}

GameForm::~GameForm() {
    if (offGameScreen_) offGameScreen_->Dispose();
}

bool GameForm::Init() {
    MyFormBase::Init();
    AppData& game = Game();
    if (std::exchange(SaveInt(SAVEI_INIT), 0) == 1) game.ClearPopupMessages();
    if (!menu_) menu_ = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU, MENU_X, TOP_BAR_HEIGHT);

    loopCounter_ = select_ = rackMoneyCount_ = 0;
    pointEffectWait_ = pointEffectFrame_ = bonusFadeFrame_ = 0;
    bonusFade_ = awardStart_ = awardResult_ = false;
    fadeType_ = FADE_NONE;
    zikantaiFrame_ = ANIMATION_IDLE;
    scale_ = 100;
    scrollPosition_ = SaveInt(SAVEI_INFOSCROLL) * INFO_STEP;
    SetTouchValue(GameView::VALUE_QUALITY, SaveInt(SAVEI_QUALITY));
    FitViewToScreen(*this);
    ChangeState(STATE_MAIN);

    if (offGameScreen_) offGameScreen_->Dispose();
    offGameScreen_ = CreateWorldLayer(*this);
    // A game that was saved during a shoot goes on there.
    if (game.mapS_) ChangeState(STATE_STUDIO);
    game.MakeBangumiImage();
    return true;
}

bool GameForm::Finish() {
    MyFormBase::Finish();
    Game().ClearPopupMessages();
    Game().effect_.Clear();
    // The engine would go on rendering the layer, of a game that is no longer there.
    if (offGameScreen_) offGameScreen_->Dispose();
    offGameScreen_ = nullptr;
    return true;
}

bool GameForm::Update() {
    MyFormBase::Update();
    errFunc_ = 1;
    errLine_ = 0;
    if (SaveInt(SAVEI_RANK) >= REVIEW_PROMPT_RANK) ReviewManager::Start();
    ReviewManager::Update();
    AnswerResetQuestion(*this);
    AdvanceAnimationClocks();

    errLine_ = 2002;
    Game().PlayBgm(GetBGM());

    errLine_ = 2003;
    if (Config::DEBUG) ReadDebugKeys(*this);
    const int ticks = TicksThisFrame(*this);

    errLine_ = 2017;
    if (const std::optional<bool> result = SaveAsKept(*this)) return *result;
    if (const std::optional<bool> result = ReadSoftKeys(*this)) return *result;

    errLine_ = 2020;
    if (fadeType_ != FADE_NONE) return UpdateFade(*this);
    if (bonusFade_ && UpdateBonusPause(*this)) return true;

    for (int tick = 0; tick < ticks && Active(); tick++) _update(tick);
    loopCounter_ = NextWrapping(loopCounter_);
    AutoSaveIfQuiet(*this);
    errFunc_ = -1;
    return true;
}

// Asking whether to quit is the studio's own way back. Over a window or another screen the key stops here: a window
// with no way back does nothing with it.
bool GameForm::ProcessBackKey() {
    if (!pad_ || pad_->mode_ != GamePad::MODE_FULL || !Game().sysSave_) return IsCovered(*this);
    pad_->mode_ = GamePad::MODE_PLAIN;
    SystemInt(SYSSAVEI_PADMODE) = GamePad::MODE_PLAIN;
    return true;
}

String GameForm::ToString() const { return Concat(u"GameForm:", state_, u",", errFunc_, u",", errLine_); }

void GameForm::ChangeState(int state) {
    AppData& game = Game();
    preState_ = state_;
    SetStateSoftLabel(state);
    frame_ = 0;

    if (state == STATE_AWARD && state_ != STATE_AWARD) LoadAwardPictures(game);
    if (state != STATE_AWARD && state_ == STATE_AWARD) DropAwardPictures(game);
    if (state == STATE_AWARD || state == STATE_FENRO) game.PlayBgm(RESSOUND_BGM_AWARD);
    if (state == STATE_MAIN) ClearEffects(game);
    if (state_ == STATE_REPLACE) replaceFrom_ = nullptr;
    if (state_ == STATE_MAIN) {
        select_ = 0;
        buttons_->DropLists();
    }
    if (state == STATE_SET_MODE) {
        buttons_->MakeArtButtonAlone();
        UpdateSubBtnList();
        const bool fromTool = state_ == STATE_DESTRUCT || state_ == STATE_BUILD || state_ == STATE_REPLACE;
        if (!fromTool) ClearEffects(game);
    }

    dialog_ = nullptr;
    state_ = state;
    if (game.mapS_) {
        game.mapS_->ClearBuildKouho();
        game.mapS_->ClearTekkyoKouho();
    }
    ResetOffscreen();
    UpdateCameraPostion();
}

void GameForm::ChangeMode(int mode) {
    mode_ = mode;
    modeFrame_ = 0;
}

void GameForm::SetFade(int state) {
    fadeFrame_ = 0;
    fadeType_ = FADE_OUT;
    fadeState_ = state;
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
}

void GameForm::SetStateSoftLabel(int state) {
    if (!IsFading()) SetSoftLabel(STATE_LABELS[state].left, STATE_LABELS[state].right);
}

void GameForm::SetSpeedSoftLabel() {
    if (IsFading()) return;
    const auto [left, right] = STATE_LABELS[state_];
    SetSoftLabel(softLabels_[left], softLabels_[right], std::nullopt, SpeedLabel());
    canvas_->UpdateSoftLabel();
}

int GameForm::GetBGM() const {
    if (state_ == STATE_AWARD || state_ == STATE_FENRO) return RESSOUND_BGM_AWARD;
    const AppData& game = Game();
    if (const Ref<Bangumi>& making = game.bangumi_; making && making->phase_ != Bangumi::PHASE_KIKAKU) {
        const Ptr<SetData> set = making->GetSetdata();
        if (set && set->bgm_ != -1) return set->bgm_;
    }
    int bgm = RESSOUND_BGM_MAIN1 + SaveInt(SAVEI_FLOORLEVEL);
    for (int i = 0; i < OnAirCount(); i++) {
        // An opening leaves the air to its time signal.
        if (game.bangumiList_[i]->state_ == Bangumi::STATE_PRE_SALE) bgm = -1;
        if (game.bangumiList_[i]->state_ == Bangumi::STATE_SALE) bgm = RESSOUND_BGM_TITLE;
    }
    return bgm;
}

const Ref<Map>& GameForm::GetShownMap() const {
    if (state_ == STATE_FENRO) return Game().mapD_;
    return state_ == STATE_STUDIO || IsEditing() ? Game().mapS_ : Game().map_;
}

}  // namespace quendrast
