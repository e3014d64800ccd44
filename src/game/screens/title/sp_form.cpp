/*
 * Lets the player send saves to the support desk, or fetch one with a code. Update first takes up
 * any answered question, then either runs the list or waits for the worker thread. Start sets the
 * transfer and the state, Run performs the transfer on the thread, and Conclude follows once the
 * thread has ended. The two sides share transfer_ and succeed_, and Conclude reads succeed_ only
 * when the worker is done. Received data is stored from Update, not by the worker.
 */
#include "game/screens/title/sp_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/time/jcalendar.h"
#include "forms/widgets/main_panel.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/save_package.h"
#include "game/screens/title/support_transfer.h"
#include "game/state/app_data.h"
#include "online/morvo_text.h"
#include "platform/http/http.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/ui_exception.h"
#include "storage/record_store.h"
#include "storage/scratch_pad.h"

namespace quendrast {
namespace {

constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;
constexpr int CODE_LENGTH = 12;
constexpr int WORKER_DELAY_MS = 100;

// Puts the failed request first, if there is one, then the error's text and its status. An address
// ending in "/set.php" with code 500 gives "set,500" on a line of its own.
String DescribeError(const std::exception& error) {
    String text;
    if (const auto url = Http::GetErrorUrl()) {
        const String file = url->substr(url->rfind(u'/') + 1);
        text = Concat(file.substr(0, file.rfind(u'.')), u",", Http::GetErrorCode(), u"\n");
    }
    text += FullTextOf(error);
    if (const auto* e = dynamic_cast<const ConnectionException*>(&error)) text += Concat(u",", e->GetStatus());
    if (const auto* e = dynamic_cast<const UIException*>(&error)) text += Concat(u",", e->GetStatus());
    return text;
}

// A record that is not there takes no room.
int StoredSize(const RecordStore& store, int record) { return std::max(store.GetRecordSize(record), 0); }

// What is stored of a SavePackage kind; 0 when that cannot be found out.
int MeasureStored(int kind) {
    if (kind == SavePackage::KIND_SCRATCH_PADS) return ScratchPad::GetSPSize(0) + ScratchPad::GetSPSize(1);
    // Any other negative kind is a single pad on these phones, just as SavePackage::Make packs it.
    if (kind < 0 && Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) return ScratchPad::GetSPSize(0);
    try {
        const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
        if (kind >= 0) return StoredSize(store, SavePackage::GetBox(kind).GetRecord());
        int total = 0;
        for (int record = 0; record < store.GetNumRecords(); record++) total += StoredSize(store, record);
        return total;
    } catch (const std::exception& e) {
        // The size is only for show in the list, so a store that cannot be read must not keep the
        // screen from opening.
        Log::Info(e);
        return 0;
    }
}

String AskToSend(int kind) {
    if (kind == SavePackage::KIND_STORE) return MyFormBase::LT(u"すべてのデータを送信します");
    if (kind == SavePackage::KIND_SCRATCH_PADS) return MyFormBase::LT(u"まるごと送信します");
    const SaveBox box = SavePackage::GetBox(kind);
    // Slots count from 0 but are shown from 1, so kind 11 is the auto-save of slot 1 and reads as
    // number 2.
    return MyFormBase::LT(box.autoSave ? u"中断データ<0>を送信します" : u"セーブデータ<0>を送信します", box.slot + 1);
}

void Tell(const String& title, const String& text) {
    Dialog(Dialog::DIALOG_INFO, MyFormBase::LT(title), MyFormBase::LT(text)).Show();
}

void ClearErrorLog() {
    try {
        AppData::GetInstance().sysSave_->strs[SYSSAVES_ERROR].clear();
        AppData::GetInstance().SaveSystem();
    } catch (const std::exception& e) {
        // The upload has already succeeded by now, so a failure here is logged and goes no
        // further.
        Log::Info(e);
    }
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORMID_RANK) {}

// Having a text is what makes Init add the row that shows the error.
SpForm::SpForm(const std::exception& error) : SpForm() { text_ = DescribeError(error); }

String SpForm::ToString() const { return Concat(u"SpForm:", state_); }

bool SpForm::Init() {
    MyFormBase::Init();
    ChangeState(STATE_MAIN);
    // Taken once, so every upload from this visit carries the same date, retries included.
    date_ = JCalendar().GetString(u"[YYYY].[MM].[DD]_[HH].[mm].[ss]");

    // Relies on the order of the platform constants. With auto-saves the ids of the first rows run
    // 10, 0, 11, 1.
    const bool hasAutoSaves = Config::APPLI_TYPE > Config::APPLITYPE_SOFTBANK;
    commands_.Clear();
    for (const int slot : {0, 1}) {
        if (hasAutoSaves) AddCommand(SavePackage::KIND_AUTO + slot, LT(u"中断ﾃﾞｰﾀ<0>", slot + 1));
        AddCommand(slot, LT(u"ｾｰﾌﾞﾃﾞｰﾀ<0>", slot + 1));
    }
    AddCommand(SavePackage::KIND_STORE, LT(u"すべてのﾃﾞｰﾀを送信"));
    if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) AddCommand(SavePackage::KIND_SCRATCH_PADS, LT(u"まるごと送信"));
    if (text_) AddCommand(ROW_SHOW_ERROR, LT(u"エラー内容を表示する"));
    AddCommand(ROW_RECEIVE, LT(u"セーブデータを受信する"));
    // Needs the finished list, since it looks for the first row that can be chosen.
    select_ = FindChoice(0, 1);
    return true;
}

// A slot without a game has nothing to send, so the cursor passes over it; the last row always takes it.
int SpForm::FindChoice(int from, int step) const {
    const int rows = commands_.Size();
    int row = Mod(from, rows);
    // The count of tries ends the search after one full round. Adding rows keeps the number from
    // going negative: with 5 rows, a step of -1 from row 0 gives 4.
    for (int tried = 0; tried < rows && commands_[row].IsEmptySave(); tried++) row = Mod(row + step + rows, rows);
    return row;
}

void SpForm::AddCommand(int id, const String& label) {
    // A negative id is something to send only above ROW_SHOW_ERROR, so the package kinds must stay
    // higher than that. A row that sends nothing has no size at all, which differs from a size of
    // 0.
    const bool sends = id >= 0 ? SavePackage::GetBox(id).HasGame() : id > ROW_SHOW_ERROR;
    commands_.Add({id, label, sends ? std::optional(MeasureStored(id)) : std::nullopt});
}

void SpForm::ChangeState(int state) {
    state_ = state;
    // The back key is offered only in the list, so a running transfer cannot be left halfway.
    SetSoftLabel(SOFT_NONE, state == STATE_MAIN ? SOFT_MODORU : SOFT_NONE);
}

bool SpForm::Update() {
    MyFormBase::Update();
    // Emptying dialog_ while taking the question out makes each answer count once.
    if (const Ref<SubForm> question = std::exchange(dialog_, nullptr)) Answer(question->result_ == ANSWER_YES);
    frame_ = (frame_ + 1) % std::numeric_limits<int>::max();
    if (state_ == STATE_MAIN) return UpdateList();
    // True while the worker is busy, which keeps the form waiting; after that Conclude decides.
    return (th_ && th_.IsAlive()) || Conclude();
}

// ---- The list

bool SpForm::UpdateList() {
    const int rows = commands_.Size();
    if (canvas_->CheckKeyRepeat(KEY_UP)) {
        select_ = FindChoice(select_ + rows - 1, -1);
    } else if (canvas_->CheckKeyRepeat(KEY_DOWN)) {
        select_ = FindChoice(select_ + 1, 1);
    } else if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        Choose(commands_[select_]);
    } else if (apdat_->IsPushSoftLabel(SOFT_MODORU)) {
        return Pop();
    }
    return true;
}

void SpForm::Choose(const Command& command) {
    if (command.id == ROW_SHOW_ERROR) {
        // Init adds this row only when text_ is set, so there is a text to show.
        canvas_->ImeOnBlock(*text_, 0, 1);
    } else if (command.id == ROW_RECEIVE) {
        AskForCode();
    } else if (!command.IsEmptySave()) {
        // Nothing is sent yet. The answer comes back through dialog_, and Answer then starts the
        // upload.
        ShowDialog(AskToSend(command.id), LT(SubForm::BUTTONSTR_HAI_IIE));
    }
}

void SpForm::AskForCode() {
    // Sets the soft labels again on the way out. It reads state_ at that moment, so a transfer
    // already begun by the callback keeps its own state.
    const ScopeExit keepLabels([&] { ChangeState(state_); });
    const auto entry = MakeRef<panel::MainPanel>(MorvoText::LT(u"サポート専用\nお問合せコードを入力してください"),
                                                 Config::DEBUG && !Config::PTW ? u"save" : u"", CODE_LENGTH, 0,
                                                 MorvoText::LT(u"お問合せｺｰﾄﾞ"));
    entry->SetEndMark(false);
    entry->Show(*canvas_, [self = Self<SpForm>()](const std::optional<String>& code) {
        // A cancelled or empty entry leads back to the list without a transfer.
        if (code && !code->empty()) return self->Start(STATE_RECV, MakeRef<SupportDownload>(*code));
        self->ChangeState(STATE_MAIN);
    });
}

// After an early failure of the boot there are no sprites for a window, and the device has to ask.
void SpForm::ShowDialog(const String& text, const String& buttons) {
    if (apdat_->resCom_) {
        Push(text, buttons);
        return;
    }
    // Labels are separated by tabs, so a tab means at least two buttons and therefore a question.
    const bool asks = buttons.find(u'\t') != String::npos;
    Dialog(asks ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, LT(u"メッセージ"), text)
        .Show([self = Self<SpForm>(), asks](int button) {
            if (!asks) return;
            // This SubForm is never shown. It only carries the result, so that Update can treat
            // the device's answer like that of a dialog of the game. Any button but yes counts as
            // no.
            self->dialog_ = MakeRef<SubForm>(SubForm::TYPE_DIALOG);
            self->dialog_->result_ = button == Dialog::BUTTON_YES ? ANSWER_YES : ANSWER_NO;
        });
}

// The list asks whether to send, and a transfer whether to try again.
void SpForm::Answer(bool yes) {
    if (!yes) return ChangeState(STATE_MAIN);
    // Outside the list the question was about a retry, so the same transfer_ runs again in the
    // same state.
    if (state_ != STATE_MAIN) return StartWorker();
    Start(STATE_SEND, MakeRef<SupportUpload>(commands_[select_].id, date_));
}

// ---- Transfers

void SpForm::Start(int state, Ref<SupportTransfer> transfer) {
    // Must be in place before the state changes, because drawing the progress reads it, and before
    // the worker starts, because Run uses it.
    transfer_ = std::move(transfer);
    ChangeState(state);
    StartWorker();
}

void SpForm::StartWorker() {
    // Cleared before the thread starts, or an earlier success could hide a new failure.
    succeed_ = false;
    th_ = JThread(Ref<JRunnable>(Self<SpForm>()));
    th_.Start();
}

void SpForm::Run() {
    try {
        JThread::Sleep(WORKER_DELAY_MS);
        transfer_->Run();
        // Reached only if the transfer did not throw. Otherwise the flag stays false and Conclude
        // offers another try.
        succeed_ = true;
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

bool SpForm::Conclude() {
    th_ = {};
    if (!succeed_) {
        // The state is left as it is, which is how Answer knows that yes means a retry.
        ShowDialog(LT(u"エラーが発生しました\nリトライしますか？"), LT(SubForm::BUTTONSTR_HAI_IIE));
        return true;
    }
    if (state_ == STATE_RECV) return ConcludeDownload();
    ClearErrorLog();
    Tell(u"完了", u"送信を完了しました。\nご協力ありがとうございます。\n今後もモルボパークを宜しくお願い致します。");
    return Pop();
}

bool SpForm::ConcludeDownload() {
    // The transfer itself worked, so there is no offer to retry; the player returns to the list
    // and can enter another code.
    const auto fail = [&](const String& reason) {
        Tell(u"失敗", reason);
        ChangeState(STATE_MAIN);
        return true;
    };
    const Bytes& received = RefCast<SupportDownload>(transfer_)->GetReceived();
    // Has to be caught here, since SavePackage::Apply would take empty input for a bare game save.
    if (received.IsEmpty()) return fail(u"ファイルが見つかりません。");
    try {
        SavePackage::Apply(received);
    } catch (const std::exception& e) {
        Log::Info(e);
        return fail(u"読み込みに失敗しました。");
    }
    Tell(u"完了", u"受信完了しました。");
    return Pop();
}

int SpForm::GetTouchValue(int type, int index) {
    // DrawRow joins the row number to VALUE_SELECT, so the number is taken off before the kinds
    // are compared.
    const int kind = GameView::Join(type, 0);
    return kind == GameView::VALUE_SELECT ? select_ : MyFormBase::GetTouchValue(kind, index);
}

void SpForm::SetTouchValue(int type, int value) {
    const int kind = GameView::Join(type, 0);
    if (kind != GameView::VALUE_SELECT) return MyFormBase::SetTouchValue(kind, value);
    // The row is taken as it comes, without FindChoice, because DrawRow marks slots without a game
    // so that their taps are cancelled.
    select_ = value;
}

}  // namespace quendrast
