/*
 * Runs the migration screen and hands its requests to a worker thread. A key, an answered question
 * or the order given to CreateMigrationThread leads to ThreadStart, which sets the mode and
 * argument and marks the state as running. The worker stores its answer in thResult_ and only then
 * changes thState_; Update notices this, takes the result or reports the failure, and
 * FinishOperation clears up. Answers about a sent move go into the shared migration record, while
 * received saves replace the stored ones and send the player back to the boot form.
 */
#include "game/online/migration/migration_form.h"

#include "core/time/jcalendar.h"
#include "game/online/account/login_form.h"
#include "game/online/migration/migration.h"
#include "game/online/morvo_service.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "game/ui/main_panel.h"
#include "online/morvo_text.h"
#include "platform/http/http.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "storage/record_store.h"

namespace quendrast {
namespace {

constexpr int CODE_LENGTH = 12;
constexpr int ANSWER_YES = 0;
constexpr int INTERRUPT_POLLS = 10, INTERRUPT_POLL_MS = 100;

// Looked up at each use, because MyMigration::Dispose can delete the instance that holds the
// record.
Property& Record() { return MyMigration::GetInstance().migSave_; }

void NoteSent(const String& code) {
    Record().ints[MIGSAVEI_MIGRATION_STATE] = MorvoBase::MIGRATION_START;
    Record().strs[MIGSAVES_MIGRATION_CODE] = code;
    AppData::GetInstance().SaveSystem();
}

void NoteState(int state) {
    // The exchange stores the new state and yields the old one, so a poll that brings the same
    // answer again ends here without writing a save.
    if (std::exchange(Record().ints[MIGSAVEI_MIGRATION_STATE], state) == state) return;
    if (state != MorvoBase::MIGRATION_START) Record().ints[MIGSAVEI_FORCE_MIGRATION] = 0;
    AppData::GetInstance().SaveSystem();
}

}  // namespace

Ref<MigrationForm> MigrationForm::CreateMigrationThread(int thMode, const String& code) {
    const auto form = MakeRef<MigrationForm>();
    form->thExeOrderMode_ = thMode;
    form->thArguments_ = code;
    return form;
}

bool MigrationForm::Init() {
    MyFormBase::Init();
    SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    thState_ = THSTATE_NONE;
    // An ordered operation comes before the account lookup, which would otherwise take the worker
    // for itself.
    if (thExeOrderMode_) {
        ThreadStart(*thExeOrderMode_, thArguments_);
    } else if (MorvoService::GetInstance().IsLogin() && LoginForm::IsLogined() && !accountEntry_) {
        ThreadStart(THMODE_MIG_ACCOUNTT);
    }
    return true;
}

bool MigrationForm::Update() {
    MyFormBase::Update();
    const Ref<SubForm> question = std::exchange(dialog_, nullptr);
    if (question && question->dialogId_ == DLGID_MIG_START && question->result_ == ANSWER_YES) {
        ThreadStart(THMODE_MIG_START);
    }
    frame_ = (frame_ + 1) & INT32_MAX;

    // The worker can change thState_ at any moment, so one copy serves all the tests of this
    // frame. It also keeps a worker started by HandleKeys from being looked at before the next
    // frame.
    const ThreadState state = thState_;
    if (state == THSTATE_NONE && Active()) HandleKeys();
    if (state == THSTATE_NONE || state == THSTATE_RUN) return true;

    thState_ = THSTATE_NONE;
    SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    state == THSTATE_SUCCEED ? TakeResult() : ReportFailure();
    // This has to follow TakeResult, which works on references into thResult_ that are cleared
    // here.
    FinishOperation();
    return true;
}

int MigrationForm::GetTouchValue(int type, int index) {
    return type >> 16 == KEY_VALUE_MIGRATION_SELECT >> 16 ? migrationSelect_ : MyFormBase::GetTouchValue(type, index);
}

void MigrationForm::SetTouchValue(int type, int value) {
    if (type >> 16 != KEY_VALUE_MIGRATION_SELECT >> 16) return MyFormBase::SetTouchValue(type, value);
    migrationSelect_ = value;
}

void MigrationForm::HandleKeys() {
    // With only the values 0 and 1, flipping the lowest bit serves both keys and wraps at either
    // end.
    if (canvas_->CheckKeyRepeat(KEY_UP) || canvas_->CheckKeyRepeat(KEY_DOWN)) migrationSelect_ ^= 1;
    if (!canvas_->CheckKeyPulse(KEY_SELECT)) {
        if (apdat_->IsPushSoftLabel(SOFT_MODORU)) Pop();
    } else if (migrationSelect_ == SELECT_SEND) {
        Push(LT(u"ゲームデータの移行を始めます"), LT(u"はい\tいいえ"));
        // Push leaves the new question in dialog_, so it can be marked only afterwards; Update
        // ignores an answer without this id.
        dialog_->dialogId_ = DLGID_MIG_START;
    } else if (LoginForm::IsLogined() && accountEntry_) {
        OfferAccountEntry();
    } else {
        AskForCode();
    }
}

void MigrationForm::AskForCode() {
    const auto panel = MakeRef<MainPanel>(MorvoText::LT(u"ﾃﾞｰﾀｺｰﾄﾞを入力してください"), String(), CODE_LENGTH,
                                          TextBox::ALPHA, MorvoText::LT(u"ﾃﾞｰﾀｺｰﾄﾞ"));
    // The callback holds a counted reference, so the form still exists when the answer comes.
    // Without a code nothing is started.
    panel->Show(*canvas_, [self = Self<MigrationForm>()](const std::optional<String>& code) {
        if (code) self->ThreadStart(THMODE_MIG_READ, *code);
    });
}

// The dialog's three answers go by position, not by meaning: its "cancel" is the button that says yes.
void MigrationForm::OfferAccountEntry() {
    JCalendar sent;
    // The entry's time is in seconds and the calendar takes milliseconds: 60 becomes 60000.
    sent.SetTimeInMillis(accountEntry_->timeStamp * 1000);
    Dialog dialog(Dialog::DIALOG_YESNOCANCEL, LT(u"データ受信"));
    dialog.SetButtons({LT(u"ｺｰﾄﾞ入力"), LT(u"いいえ"), LT(u"はい")});
    dialog.SetText(
        LT(u"最終更新[<0>]<br>モルボアカウントに紐づいたデータが見つかりました。<br>このデータで復元しますか?",
           sent.GetString(u"[YYYY]/[MM]/[DD] [HH]:[mm]:[ss]")));
    dialog.Show([self = Self<MigrationForm>(), code = accountEntry_->code](int answer) {
        if (answer == Dialog::BUTTON_CANCEL) self->ThreadStart(THMODE_MIG_READ, code);
        if (answer == Dialog::BUTTON_YES) self->AskForCode();
    });
}

void MigrationForm::ThreadStart(int thMode, const String& code) {
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    // An earlier worker is interrupted before the mode and argument that it reads are overwritten.
    ThreadInterrupt();
    thMode_ = thMode;
    thArguments_ = code;
    // The state is set before the thread starts; set afterwards, it could overwrite the result of
    // a worker that had already finished.
    thState_ = THSTATE_RUN;
    thread_ = JThread(Ref<JRunnable>(Self<MigrationForm>()));
    thread_.Start();
}

void MigrationForm::ThreadInterrupt() {
    if (!thread_) return;
    thread_.Interrupt();
    // The wait ends when the thread is dead, or after ten sleeps of 100 ms, about a second.
    for (int i = 0; i < INTERRUPT_POLLS && thread_.IsAlive(); i++) JThread::Sleep(INTERRUPT_POLL_MS);
}

void MigrationForm::FinishOperation() {
    thread_ = {};
    thArguments_.clear();
    thResult_ = {};
    // Only an ordered form closes itself here. CheckUsable keeps it from popping again when
    // TakeResult has already closed it.
    if (std::exchange(thExeOrderMode_, std::nullopt) && CheckUsable()) Pop();
}

void MigrationForm::TakeResult() {
    // The type taken in each case must match what Run stores for that mode, or std::get throws.
    switch (thMode_) {
        case THMODE_MIG_START:
            NoteSent(std::get<String>(thResult_));
            Pop();
            break;
        case THMODE_MIG_READ: Restart(std::get<Saves>(thResult_)); break;
        case THMODE_MIG_CANCEL:
        case THMODE_MIG_STATE: NoteState(std::get<int>(thResult_)); break;
        case THMODE_MIG_ACCOUNTT: accountEntry_ = std::get<std::optional<AccountEntry>>(thResult_); break;
    }
}

void MigrationForm::Restart(const Saves& saves) {
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, saves.system);
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, saves.game);
    apdat_->LoadSystem();
    // Cleared after LoadSystem, since the loaded save can bring the sender's own migration record
    // with it.
    Record().ints[MIGSAVEI_FORCE_MIGRATION] = 0;
    Dialog(Dialog::DIALOG_INFO, LT(u"完了"), LT(u"データの移行が完了しました。\nアプリを再起動します")).Show();

    MorvoService::GetInstance().Reboot();
    apdat_->PlayBgm(-1);
    Migration::migrationReboot_ = true;
    accountEntry_.reset();
    LoginForm::ResetUsrObjId();
    formMan_->ChangeCurrentForm(apdat_->frmBoot_);
}

// The player did not ask for a poll, so its failure is not worth a message.
void MigrationForm::ReportFailure() {
    if (thMode_ == THMODE_MIG_STATE) return;
    // A failed start leaves no move to cancel, so the flag for cancelling without a question is
    // dropped.
    if (thMode_ == THMODE_MIG_START) Record().ints[MIGSAVEI_FORCE_MIGRATION] = 0;
    Push(Http::GetErrorCode() != HTTP_OK ? Http::GetErrorText() : LT(u"エラーが発生しました"));
}

}  // namespace quendrast
