/*
 * Walks the player through five pages that end in the deletion of an account. ChangePage is the
 * one way from page to page, and reaching the deletion page starts the worker. Run does the work
 * off the UI thread and reports through two atomics: thState_ carries the outcome, deleting_ tells
 * that a worker is still busy. Update turns the outcome into a page or a retry dialog through
 * FollowDeletion, so the worker itself never touches pages or dialogs. The dialog's answer is read
 * by a later Update.
 */
#include "forms/screens/account_delete_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "forms/form_manager_base.h"
#include "forms/screens/library_window.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "host/digest.h"
#include "host/host.h"
#include "online/morvo_base.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/touch/touch_event.h"
#include "storage/codecs.h"
#include "storage/record_store.h"

namespace morvo {
namespace {

using namespace library_window;

constexpr int WINDOW_W = 212, WINDOW_H = 200;
constexpr int MESSAGE_H = 138;
constexpr int BUTTON_W = 99;
// Left edge of a button centred in the window: (212 - 99) / 2 gives 56, the half being dropped.
constexpr int BUTTON_X = (WINDOW_W - BUTTON_W) / 2;
constexpr int SELECT_YES = 0, SELECT_NO = 1;
constexpr FixedArray PRODUCTS_WITH_REQUEST_ID{79, 85};

constexpr const char16_t* TITLE_MESSAGE = u"アカウント削除";
// Indexed by Page, so the order must stay that of the enum.
constexpr FixedArray<const char16_t*, 5> PAGE_MESSAGES{
    u"<co=ff0000>アカウントの削除</"
    u"co>を行います。<br><br>ゲーム内の全データが削除され、<br>有償アイテムの権利も全て失います。<br>※削除後は<co="
    u"ff0000>復旧不可</co>となります<br><br>アカウントを削除しますか？",
    u"四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</co>を押してください。",
    u"最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？", u"通信中",
    u"アカウントの削除が完了しました。<br>ゲームを終了します。"};

}  // namespace

AccountDeleteForm::AccountDeleteForm(String operationMode, String other, int touchDlgCmd, int touchSwitch)
    : LibraryFormBase(FORMID_ACCOUNT_DELETE),
      sendInfoOperationMode_(std::move(operationMode)),
      sendInfoOther_(std::move(other)),
      touchDlgCmd_(touchDlgCmd),
      touchSwitch_(touchSwitch) {
    textLay_.SetSize(WINDOW_W - 8, MESSAGE_H);
    textLay_.SetLineSpace(4);
    textLay_.SetColor(TEXT_COLOR);
}

// Hashes the friend id followed by the user id and keeps 16 hex digits from offset 22. The slice
// fits either digest: it ends at digit 38, within the 40 of SHA-1 and the 64 of SHA-256. A debug
// build gives another code than a release build for the same account.
String AccountDeleteForm::MakePassword() {
    const MorvoBase& client = MorvoBase::GetInstance();
    const auto kind = Config::DEBUG ? host::Digest::Kind::Sha1 : host::Digest::Kind::Sha256;
    const Bytes ids = StringEx::GetBytes(client.GetFriendId() + client.GetUserId());
    return EncodeUtil::ToHex(host::Get().GetDigest().Compute(kind, ids)).substr(22, 16);
}

bool AccountDeleteForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(u"", LABEL_BACK);
    ChangePage(PAGE_0_SELECT);
    return true;
}

// Every page opens with "no" selected and all four locks shut, so a bare select key steps back,
// and returning to the locks means opening them again.
void AccountDeleteForm::ChangePage(int page) {
    page_ = page;
    select_ = SELECT_NO;
    lock_.Fill(true);
    textLay_.SetText(LT(PAGE_MESSAGES[page]));
    textLay_.Flush();
    if (page == PAGE_3_DELETE || page == PAGE_4_EXIT) SetSoftLabel(u"", u"");
    if (page == PAGE_3_DELETE) StartDeletion();
}

// A deletion that is still under way when the player comes back to its page is waited for, not run a second time
// beside it.
void AccountDeleteForm::StartDeletion() {
    // exchange hands back the earlier value, so only a call that finds no worker busy goes on.
    if (deleting_.exchange(true)) return;
    // Set before the thread starts; set afterwards, it could overwrite an outcome the worker had
    // already stored.
    thState_ = THSTATE_RUN;
    JThread(Ref<JRunnable>(Self<AccountDeleteForm>())).Start();
}

// The request comes first: if ConnectUser throws, the saves on the device are still untouched and
// deleteFunc_ has not run. A retry goes through all the steps again.
void AccountDeleteForm::Run() {
    try {
        MorvoBase::GetInstance().ConnectUser(sendInfoOperationMode_, sendInfoOther_);
        RecordStore::OpenRecordStore(RecordStore::SAVE_STORE).RemoveAllRecord();
        if (deleteFunc_) deleteFunc_();
        thState_ = THSTATE_SUCCEED;
    } catch (const std::exception& e) {
        Log::Info(e);
        thState_ = THSTATE_FAILURE;
    }
    // Cleared after thState_ is written. Once StartDeletion finds false here, this worker has
    // nothing left to store that could overwrite the next run's THSTATE_RUN.
    deleting_ = false;
}

bool AccountDeleteForm::Update() {
    LibraryFormBase::Update();
    // Moving the dialog out of the member makes its answer count once. A retry needs a yes with
    // the deletion page still up; a no, a back or any other page closes the form.
    if (const Ref<DialogForm> question = std::exchange(dialogForm_, nullptr)) {
        if (page_ != PAGE_3_DELETE || question->result_ != Dialog::BUTTON_YES) return Pop();
        ChangePage(PAGE_3_DELETE);
    }
    const bool selected = canvas_->CheckKeyPulse(KEY_SELECT);
    if (selected && page_ == PAGE_4_EXIT) {
        result_ = RESLUT_DELETE;
        formManager_->RemoveAllForms();
        return true;
    }
    if (selected && select_ == SELECT_YES) {
        ChangePage(page_ + 1);
    } else if (selected || IsPushSoftLabel(LABEL_BACK)) {
        // Nothing lies before the first page, so back closes the form. From the deletion page it
        // leads to the last question, while the worker carries on.
        if (page_ == PAGE_0_SELECT) return Pop();
        ChangePage(page_ - 1);
    }
    FollowDeletion();
    return true;
}

// On whichever page the player has gone to meanwhile.
void AccountDeleteForm::FollowDeletion() {
    if (thState_ == THSTATE_SUCCEED) {
        ChangePage(PAGE_4_EXIT);
    } else if (thState_ == THSTATE_FAILURE) {
        dialogForm_ = MakeRef<DialogForm>(Dialog::DIALOG_YESNO, LT(u"メッセージ"),
                                          LT(u"エラーが発生しました<br>リトライしますか？"));
        Push(dialogForm_);
    } else {
        return;
    }
    // Each outcome is used up once; a failure left standing would push another dialog at a later
    // update.
    thState_ = THSTATE_NONE;
}

int AccountDeleteForm::GetTouchValue(int type, int index) {
    return type == VALUE_BOOL ? lock_[index] : LibraryFormBase::GetTouchValue(type, index);
}

void AccountDeleteForm::SetTouchValue(int type, int value) {
    if (type != VALUE_BOOL) return LibraryFormBase::SetTouchValue(type, value);
    // For VALUE_BOOL, `value` is the index of the lock to flip, not its new state.
    lock_[value] = !lock_[value];
}

bool AccountDeleteForm::OnTouchEvent(const TouchEvent& e) {
    if (e.component->id == touchSwitch_ && e.type == TouchEvent::TYPE_UP) Set(e.component->value, e.component.get());
    return TakeTouch(e, touchDlgCmd_);
}

void AccountDeleteForm::Draw(Graphics& g) {
    const OriginScope absolute(g, 0, 0, false);
    const int width = ToLogical(g.GetRenderRect().Width);
    const int height = ToLogical(g.GetRenderRect().Height);
    const int left = width / 2 - WINDOW_W / 2;
    const int top = height / 2 - WINDOW_H / 2;
    g.FillRect(0, 0, width, height, Graphics::BLACK);
    DrawWindow(g, {left, top, WINDOW_W, WINDOW_H}, LT(TITLE_MESSAGE));
    textLay_.Draw(g, left + 4, top + 28);

    // Under the text's box, which grows only for a text that does not fit at the smallest size.
    if (page_ == PAGE_0_SELECT) DrawCode(g, left + 4, top + 4 + ToInt(textLay_.GetRenderingHeightF()));
    // These two pages return before the yes and no row: the locks bring their own button, and the
    // deletion page offers no choice.
    if (page_ == PAGE_1_FOURCORNERS) return DrawLocks(g, left, top);
    if (page_ == PAGE_3_DELETE) return Morvolib::DrawConnectingAnim(g, false);
    const auto buttons = page_ == PAGE_4_EXIT ? Array<String>{LT(u"了解")} : Array<String>{LT(u"はい"), LT(u"いいえ")};
    DrawButtonRow(g, buttons, left + BUTTON_X, top + 178, BUTTON_W, select_, touchDlgCmd_);
    if (page_ == PAGE_4_EXIT) AddTouch(touchDlgCmd_);
}

void AccountDeleteForm::DrawCode(Graphics& g, int x, int y) const {
    String text = Concat(u"Password:<co=0000ff>", MakePassword(), u"</co>");
    if (PRODUCTS_WITH_REQUEST_ID.Contains(Config::PID))
        text += Concat(u"<br>RequestID:<co=0000ff>", MorvoBase::GetInstance().GetUserId(), u"</co>");
    g.DrawString2(text, x, y, Graphics::ANCHOR_DEFAULT, TEXT_COLOR);
}

// `i % 2` picks the column and `i / 2` the row, so lock 3 sits at left + 197, top + 180. Its touch
// area reaches 32 each way, a square of 64 around that point.
void AccountDeleteForm::DrawLocks(Graphics& g, int left, int top) const {
    constexpr int REACH = 32;
    for (int i = 0; i < lock_.Size(); i++) {
        const int x = left + 16 + i % 2 * 181;
        const int y = top + 100 + i / 2 * 80;
        AddTouch(touchSwitch_, x - REACH, y - REACH, 2 * REACH, 2 * REACH, VALUE_BOOL + i);
        const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
        (lock_[i] ? Morvolib::GetLinked() : Morvolib::GetUnlinked())->Draw(g, x, y);
    }
    const bool released = !lock_.Contains(true);
    DrawButton(g, LT(TITLE_MESSAGE), left + BUTTON_X, top + 128, BUTTON_W, released);
    // The button is drawn from the start but gets its touch area only when no lock is shut.
    if (released) AddButtonTouch(g, touchDlgCmd_, left + BUTTON_X, top + 128, BUTTON_W, SELECT_YES);
}

}  // namespace morvo
