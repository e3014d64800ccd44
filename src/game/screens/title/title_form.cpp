/*
 * Runs the title screen: the opening, the menu, the window of save slots and the start of a game.
 * Init() loads the pictures, resets the cursors and checks the saves; Update() then moves the
 * animation on and hands over to the menu or the slot window by state_. Questions are pushed as
 * windows, and a later Update() picks up their results from dialog_, replaceQuestion_ and
 * newGameDialog_ before it reads any key. New and continued games both start through StartGame(),
 * which brings the title back into use when that fails.
 */
#include "game/screens/title/title_form.h"

#include "core/config.h"
#include "core/log.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/cast.h"
#include "game/screens/title/language_form.h"
#include "game/screens/title/rank_form.h"
#include "game/screens/title/sp_form.h"
#include "game/state/save/write_failure.h"
#include "game/ui/form_manager.h"
#include "graphics/resource_manager.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/steam_input_manager.h"
#include "shell/sound/sound_player.h"
#include "storage/record_store.h"

namespace quendrast {
namespace {

// DrawStage() has a fixed place for each of these, so a larger cast needs more places there.
constexpr int STAGE_TALENTS = 3;
constexpr int MONITOR_TALENTS = 12;
// DrawDesks() shows two or three pairs of desks, so six people fill the widest picture.
constexpr int DESK_STAFF = 6;

constexpr int SUPPORT_HOLD_UPDATES = 81;
constexpr int RESET_HOLD_UPDATES = 19;  // at most
constexpr int SMALL_SCREEN_PIXELS = 480;
constexpr int ENDING_DATE = 16'04'00;

// The answers of the two windows that the title waits for.
constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;
constexpr int ANSWER_CONTINUE = 0;
constexpr int ANSWER_NEW_GAME = 1;
constexpr int ANSWER_DELETE = 2;
constexpr int NAME_CONFIRMED = 1;

// Level 0 mutes the channel besides setting its volume to 0, and any other level lifts the mute.
void ApplyLevel(int soundType, int level) {
    SoundPlayer::GetInstance().SetVolume(soundType, level * VOLUME_PER_LEVEL);
    SoundPlayer::GetInstance().SetMute(soundType, level == 0);
}

// A game that has got past the ending opens fast mode and the carry-over, even if the system save does not know of it.
void UnlockAfterEnding(Property& system) {
    const auto hasEnded = [](SaveBox box) { return box.GetDate() >= ENDING_DATE; };
    int& open = system.ints[SYSSAVEI_OPEN_HIGHSPEED];
    // Only a 0 is raised, and only in memory; nothing is written to storage here.
    if (open == 0 && std::ranges::any_of(SAVE_BOXES, hasEnded)) open = 1;
}

// Turns a box's record number into its index in damaged_ and unreadable_, with RSSYS_SAVE1 at 0.
int RecordIndex(SaveBox box) { return box.GetRecord() - RSSYS_SAVE1; }

// The record goes first, so that a save whose file cannot be emptied stays listed. Returns what to tell the player
// when it could not be deleted.
std::optional<String> DeleteSave(SaveBox box) {
    try {
        RecordStore::WriteRecord(RS_SYSTEM, box.GetRecord(), {});
    } catch (const std::exception& e) {
        Log::Info(e);
        return MyFormBase::LT(u"セーブデータを削除できませんでした。<br><0>",
                              ExplainSaveFailure(e).value_or(MyFormBase::LT(u"ファイルに書き込めません。")));
    }
    box.ClearSummary();
    try {
        AppData::GetInstance().SaveSystem();
    } catch (const std::exception& e) {
        // The game's record is already emptied, so the deletion counts as done even if the system
        // save could not be written.
        Log::Info(e);
    }
    return std::nullopt;
}

}  // namespace

TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}

String TitleForm::ToString() const { return Concat(u"TitleForm:", state_); }

bool TitleForm::Init() {
    MyFormBase::Init();
    canvas_->SetBackground(Rgb(255, 255, 255));
    // The bank is shared through apdat_ and let go by Finish(), so it is read again only when it
    // is gone.
    if (!apdat_->resTitle_) {
        apdat_->resTitle_ = MakeRef<ResourceManager>();
        apdat_->resTitle_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_TITLE));
    }

    Property& system = *apdat_->sysSave_;
    ChangeState(STATE_MENU);
    selMenu_ = MENU_START;
    // Any stored value but 1 selects slot 0, which keeps the cursor within the two slots.
    selectSave_ = system.ints[SYSSAVEI_CURRENT_SAVE] == 1 ? 1 : 0;
    selectSaveType_ = BOX_SAVED;
    titleFrame_ = frame_ = POUND_PRESS_CNT = 0;
    _finishTitleAnim = false;
    dialog_ = replaceQuestion_ = nullptr;
    // Update() reads this window's result without a null check, so it has to exist before the
    // first update.
    newGameDialog_ = MakeRef<SubForm>(SubForm::TYPE_NEWGAME);
    newGameDialog_->text_ = LT(u"ほがらかテレビ");

    ApplyLevel(SoundPlayer::TYPE_BGM, system.ints[SYSSAVEI_BGM_LEVEL]);
    ApplyLevel(SoundPlayer::TYPE_SE, system.ints[SYSSAVEI_SE_LEVEL]);
    apdat_->PlayBgm(RESSOUND_BGM_TITLE);
    // The shorter side decides: 480 by 800 turns the filter on, 720 by 1280 turns it off.
    canvas_->SetLinearFilterEnable(std::min(app_->GetWidth(), app_->GetHeight()) <= SMALL_SCREEN_PIXELS);
    ChooseCast();
    FindDamagedSaves();
    UnlockAfterEnding(system);
    return true;
}

bool TitleForm::IsDamaged(SaveBox box) const { return damaged_[RecordIndex(box)]; }

bool TitleForm::IsUnreadable(SaveBox box) const { return unreadable_[RecordIndex(box)]; }

// The summaries in the system save outlive a record that was damaged since, so each listed game is read once.
void TitleForm::FindDamagedSaves() {
    for (const SaveBox box : SAVE_BOXES) {
        bool& damaged = damaged_[RecordIndex(box)];
        bool& unreadable = unreadable_[RecordIndex(box)];
        // Cleared first, so that a box emptied or made whole since the last check does not keep
        // its old flags.
        damaged = unreadable = false;
        if (!box.HasGame()) continue;
        try {
            // The parsed game is thrown away; what matters is whether reading or parsing throws.
            SaveBox::Parse(RecordStore::ReadRecord(RS_SYSTEM, box.GetRecord()));
        } catch (const std::exception& e) {
            Log::Info(e);
            damaged = true;
            // The qualifier is needed, because the member IsUnreadable(SaveBox) hides the free
            // function that takes an exception.
            unreadable = quendrast::IsUnreadable(e);
        }
    }
}

void TitleForm::ChooseCast() {
    Cast talents = ListTitleCast(Character::TYPE_TALENT);
    Cast staff = ListTitleCast(Character::TYPE_STAFF);
    const auto drawPerformers = [&](int count) {
        Vector<Performer> performers;
        for (const Ptr<Character> talent : DrawCast(talents, count)) performers.Add({talent});
        return performers;
    };
    charaList_ = drawPerformers(STAGE_TALENTS);
    charaListM_ = drawPerformers(MONITOR_TALENTS);
    charaListD_ = DrawCast(staff, DESK_STAFF);
}

bool TitleForm::Finish() {
    MyFormBase::Finish();
    // The shared pointer is emptied before the bank is disposed of: Draw() stops at a null bank,
    // and the next Init() loads a new one.
    if (const Ref<ResourceManager> bank = std::exchange(apdat_->resTitle_, nullptr)) bank->Dispose();
    GamePad::versionVisible_ = false;
    return true;
}

void TitleForm::ChangeState(int state) {
    // UpdateMenu() and UpdateSlotWindow() test for these same labels, so a label changed here must
    // be changed there too.
    state == STATE_MENU ? SetSoftLabel(SOFT_SITE, SOFT_SYURYOU) : SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    state_ = state;
}

bool TitleForm::Update() {
    constexpr int COUNTER_LIMIT = std::numeric_limits<int>::max();
    MyFormBase::Update();
    frame_ = (frame_ + 1) % COUNTER_LIMIT;
    // This counter stops at its limit where frame_ wraps to 0, since a return to 0 would play the
    // opening again.
    titleFrame_ = std::min(titleFrame_ + 1, COUNTER_LIMIT - 1);
    UpdatePoses();

    if (newGameDialog_->result_ == NAME_CONFIRMED) {
        // The window object is used again, so its answer is cleared; otherwise a start that failed
        // would be tried anew at each update.
        newGameDialog_->result_ = -1;
        StartGame([&] { apdat_->NewGame(selectSave_, newGameDialog_->text_); }, u"ゲーム開始に失敗しました");
        return true;
    }

    const int poundReleasedAfter = UpdatePoundKey();
    apdat_->resCom_->seb[RESCOM_FINGER_L]->Frame();
    const bool goesOn = state_ == STATE_MENU ? UpdateMenu(poundReleasedAfter) : UpdateSlotWindow();
    EndOpeningUnderAWindow();
    return goesOn;
}

// A covered title is not updated, so an opening that a window interrupted would leave the logo halfway in until the
// window closed; it ends at once instead, as a press of the select key ends it.
void TitleForm::EndOpeningUnderAWindow() {
    // The maximum only moves the opening forward, so a title already past MENU_FRAME keeps its
    // count.
    if (!Active()) titleFrame_ = std::max(titleFrame_, MENU_FRAME);
}

void TitleForm::UpdatePoses() {
    for (Vector<Performer>* performers : {&charaList_, &charaListM_}) {
        for (Performer& performer : *performers) {
            // A timer of 10 holds its pose through nine updates, and the tenth picks a new pose
            // and a new timer.
            if (--performer.timer > 0) continue;
            performer.pose = AppData::SRandom(SCR_END);
            performer.timer = 10 + AppData::SRandom(30);
        }
    }
}

// Counts the updates for which the pound key is held. The update that finds it released returns
// that length; while it is held, or when the title is not on top, the result is 0.
int TitleForm::UpdatePoundKey() {
    if (!Active() || !canvas_->CheckKeyState(KEY_POUND)) {
        const int held = std::exchange(POUND_PRESS_CNT, 0);
        return Active() ? held : 0;
    }
    // Equality opens one screen per hold: a key still down afterwards counts on to 82 and opens
    // nothing.
    if (++POUND_PRESS_CNT == SUPPORT_HOLD_UPDATES) Push(MakeRef<SpForm>());
    return 0;
}

// Either key will do, because the lists it serves have two entries, where a step up and a step
// down land on the same one. A third entry would need the directions told apart.
bool TitleForm::IsRepeating(int key, int otherKey) {
    return canvas_->CheckKeyRepeat(key) || canvas_->CheckKeyRepeat(otherKey);
}

bool TitleForm::UpdateMenu(int poundReleasedAfter) {
    // A release after 1 to 19 updates counts; 0 means that nothing was released, and a longer hold
    // is ignored.
    if (Config::DEBUG_CMD_DEV && !Config::PTW && poundReleasedAfter > 0 && poundReleasedAfter <= RESET_HOLD_UPDATES) {
        apdat_->ResourceReDownload();
        return formMan_->ChangeCurrentForm(apdat_->frmBoot_);
    }
    // Reading the question also empties dialog_, so one answer is acted on once.
    if (const Ref<SubForm> question = std::exchange(dialog_, nullptr); question && question->result_ == ANSWER_YES) {
        return formMan_->RemoveAllForms();
    }
    if (!Active()) return true;

    if (apdat_->IsPushSoftLabel(SOFT_SYURYOU)) {
        Push(LT(u"ゲームを終了します"), LT(SubForm::BUTTONSTR_HAI_IIE), ANSWER_NO);
    } else if (apdat_->IsPushSoftLabel(SOFT_SITE)) {
        if (const std::optional<String> failure = OpenPage(Config::URL_SITE)) Push(*failure);
    } else if (IsRepeating(KEY_UP, KEY_DOWN)) {
        selMenu_ = (selMenu_ + 1) % MENU_END;
    } else if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        if (titleFrame_ < MENU_FRAME) {
            // The first press only completes the opening, as the menu is not drawn before
            // MENU_FRAME; choosing an item takes another press.
            titleFrame_ = MENU_FRAME;
        } else if (selMenu_ == MENU_RANKING) {
            Push(MakeRef<RankForm>());
        } else {
            ChangeState(STATE_SAVESLOT);
        }
    } else if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas_->CheckKeyPulse(KEY_SOFT3)) {
        SteamInputManager::ShowBindingPanel();
    }
    return true;
}

bool TitleForm::UpdateSlotWindow() {
    // The answer is for the box that the menu was opened on, so it comes before the cursor may move.
    if (const Ref<SubForm> menu = std::exchange(dialog_, nullptr)) {
        if (menu->result_ == ANSWER_CONTINUE) ContinueGame();
        if (menu->result_ == ANSWER_NEW_GAME) NewGame();
        if (menu->result_ == ANSWER_DELETE) {
            if (const std::optional<String> failure = DeleteSave(GetSelectedBox())) Push(*failure);
        }
        // No key is read in the update that takes an answer, as the title may have been replaced
        // or covered by then.
        return false;
    }
    if (const Ref<SubForm> question = std::exchange(replaceQuestion_, nullptr)) {
        if (question->result_ == ANSWER_YES) NewGame();
        return false;
    }
    if (!Active()) return true;

    // Both cursors hold 0 or 1, so subtracting from 1 flips them.
    if (IsRepeating(KEY_LEFT, KEY_RIGHT)) selectSave_ = 1 - selectSave_;
    if (IsRepeating(KEY_UP, KEY_DOWN)) selectSaveType_ = 1 - selectSaveType_;
    if (!canvas_->CheckKeyPulse(KEY_SELECT)) {
        if (apdat_->IsPushSoftLabel(SOFT_MODORU)) ChangeState(STATE_MENU);
    } else if (!GetSelectedBox().HasGame()) {
        // An empty box of either kind leads to a new game. The question comes up only with the
        // cursor on an empty saved box whose slot still holds a suspended game.
        SaveBox{selectSave_, true}.HasGame() ? AskBeforeReplacingTheSuspendedGame() : NewGame();
        return false;
    } else if (selectSaveType_ == BOX_SAVED) {
        // The layout is asked for as if the menu were already open, because DrawSlotWindow() moves
        // the window to that same layout once the menu is on top.
        const Point menu = LayOutSlots(view_->GetGameWidth(), view_->GetGameHeight(), true).menu;
        dialog_ = MakeRef<SubForm>(SubForm::TYPE_SAVE_MENU, menu.X, menu.Y);
        dialog_->value1_ = selectSave_;
        Push(dialog_);
    } else {
        ContinueGame();
    }
    return true;
}

// Only opens the naming window. The game itself starts in Update(), once the name is confirmed, in
// the slot that is selected then.
void TitleForm::NewGame() {
    newGameDialog_->arg1_ = selectSave_;
    Push(newGameDialog_);
}

void TitleForm::AskBeforeReplacingTheSuspendedGame() {
    Push(LT(u"中断データに\n上書きされます"), LT(SubForm::BUTTONSTR_HAI_IIE), ANSWER_NO);
    // The question is moved out of dialog_, where UpdateSlotWindow() would take its "yes", a 0,
    // for ANSWER_CONTINUE, also 0.
    replaceQuestion_ = std::exchange(dialog_, nullptr);
}

void TitleForm::ContinueGame() {
    const SaveBox box = GetSelectedBox();
    if (!box.HasGame()) {
        Push(LT(u"セーブデータがありません"));
        return;
    }
    // The labels are blanked before the load begins; if it fails, StartGame() restores them
    // through ChangeState().
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    canvas_->UpdateSoftLabel();
    if (!StartGame([&] { apdat_->LoadGame(box.slot, box.autoSave); }, u"ロードに失敗しました")) {
        // The box then shows the damage in place of its date and money, without waiting for the
        // next Init().
        damaged_[RecordIndex(box)] = true;
    }
}

// Runs `prepare` inside the try, so that a failure in it and one in opening the game form end in
// the same message. Returns false when the title stays.
bool TitleForm::StartGame(const std::function<void()>& prepare, const String& failure) {
    try {
        prepare();
        apdat_->frmGame_ = MakeRef<GameForm>();
        formMan_->ChangeCurrentForm(apdat_->frmGame_);
        return true;
    } catch (const std::exception& e) {
        // Drops whatever `prepare` had set up, so that no half-started game stays behind the
        // title.
        apdat_->save_ = nullptr;
        Log::Info(e);
        Faults::Note(e);
        ChangeState(state_);  // brings the soft keys back
        Push(LT(failure));
        return false;
    }
}

// Returns true only when it has taken the pad from full to plain mode. Without a system save to
// hold the setting, the mode is left alone.
bool TitleForm::ProcessBackKey() {
    if (pad_->GetMode() != GamePad::MODE_FULL || !apdat_->sysSave_) return false;
    apdat_->sysSave_->ints[SYSSAVEI_PADMODE] = GamePad::MODE_PLAIN;
    pad_->SetMode(GamePad::MODE_PLAIN);
    return true;
}

bool TitleForm::OnTouchEvent(const TouchEvent& e) {
    const bool passOn = LanguageForm::OnButtonTouch(e);
    // The touch may have opened a window, and a covered title gets no Update() that would end the
    // opening.
    EndOpeningUnderAWindow();
    return passOn;
}

// With SetTouchValue(), gives touches the same cursors that the keys move. A value set must be a
// box or a menu item, as it is stored unchanged.
int TitleForm::GetTouchValue(int type, int index) {
    switch (GameView::Join(type, 0)) {
        case GameView::VALUE_SELECT: return selectSaveType_;
        case GameView::VALUE_SELMENU: return selMenu_;
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

void TitleForm::SetTouchValue(int type, int value) {
    switch (GameView::Join(type, 0)) {
        case GameView::VALUE_SELECT: selectSaveType_ = value; break;
        case GameView::VALUE_SELMENU: selMenu_ = value; break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

}  // namespace quendrast
