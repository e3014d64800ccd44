/*
 * Keeps the sender's migration record and covers a screen with the data code while that record
 * says the move is started or complete. The covered screen calls Update and Draw in every frame;
 * Update turns the soft key and a timer into requests. These are not made here: each is pushed as
 * a MigrationForm that runs one operation, writes the server's answer into migSave_ and closes, so
 * the next frame sees the new state. Write and Load pass the record to and from MorvoService as a
 * block.
 */
#include "game/online/migration/migration.h"

#include "core/jsystem.h"
#include "game/online/migration/migration_form.h"
#include "game/online/morvo_service.h"
#include "game/online/service_button.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "graphics/morvolib.h"
#include "shell/touch/touch_event.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

constexpr ServiceButton BUTTON{20180622};
constexpr int FIRST_VERSION = 100, VERSION = 117;
constexpr int POLL_MS = 10'000;
constexpr int ANSWER_YES = 0, ANSWER_NO = 1;

// Both arrays get their full length here, so the slots can be indexed before any record has been
// loaded.
Property MakeDefaultRecord() {
    Property record({}, Array<int>(MIGSAVEI_END), {}, Array<String>(MIGSAVES_END), {});
    record.ints[MIGSAVEI_MIGRATION_VER] = FIRST_VERSION;
    record.ints[MIGSAVEI_MIGRATION_STATE] = MorvoBase::MIGRATION_NONE;
    return record;
}

}  // namespace

Migration::Migration() : migSave_(MakeDefaultRecord()), CANCEL_SOFT_KEY(SOFT_MODORU) {}

MyMigration& MyMigration::GetInstance() {
    Ptr<MyMigration>& migration = SingleInstance<MyMigration>();
    if (!migration) migration = new MyMigration;
    return *migration;
}

void MyMigration::Dispose() {
    delete std::exchange(SingleInstance<MyMigration>(), nullptr).get();
    // The flag is static and would outlive the deleted instance, so it is reset separately.
    migrationReboot_ = false;
}

void MyMigration::Init() {
    Migration::Init();
    CANCEL_SOFT_KEY = SOFT_STOP;
}

Bytes Migration::Write() {
    migSave_.ints[MIGSAVEI_MIGRATION_VER] = VERSION;
    // MorvoService::OnLoad reads this block only if the flag is set; without it, these bytes would
    // be taken for the lineup's block.
    MorvoService::GetInstance().On(MorvoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    return migSave_.ToByteArray();
}

void Migration::Load(const Bytes& data) {
    migSave_ = MakeDefaultRecord();
    migSave_.Load(data);
}

bool Migration::IsMigrationStarted() {
    const int state = MyMigration::GetInstance().migSave_.ints[MIGSAVEI_MIGRATION_STATE];
    // A completed move counts too, so the notice stays up after the saves have been received.
    return state == MorvoBase::MIGRATION_START || state == MorvoBase::MIGRATION_COMPLETE;
}

bool Migration::Update(MyFormBase& form) {
    // Taking the dialog out of the field lets its answer count only once; the answer must be in
    // result_ by now, as the dialog is dropped whatever it says.
    const Ref<SubForm> question = std::exchange(dialog_, nullptr);
    if (question && question->dialogId_ == DLGID_MIG_CANCEL && question->result_ == ANSWER_YES) {
        StartOperation(MigrationForm::THMODE_MIG_CANCEL);
    }
    if (!IsMigrationStarted()) return true;

    form.SetSoftLabel(SOFT_NONE, CANCEL_SOFT_KEY);
    if (AppData::GetInstance().IsPushSoftLabel(CANCEL_SOFT_KEY)) {
        AskToCancel();
        return true;
    }
    Poll(form);
    return false;
}

void Migration::StartOperation(int thMode) const {
    AppData::GetInstance().Push(MigrationForm::CreateMigrationThread(thMode, migSave_.strs[MIGSAVES_MIGRATION_CODE]));
}

void Migration::AskToCancel() {
    if (migSave_.ints[MIGSAVEI_FORCE_MIGRATION] == 1) return StartOperation(MigrationForm::THMODE_MIG_CANCEL);
    dialog_ = SubForm::MakeDialog(Language::LT(u"データ移行を中止します"), Language::LT(u"はい\tいいえ"), ANSWER_NO);
    dialog_->dialogId_ = DLGID_MIG_CANCEL;
    AppData::GetInstance().Push(dialog_);
}

void Migration::Poll(const MyFormBase& form) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // Zero means that the clock has not started, so the first call only starts it. If that is at
    // 5000, a call at 15000 still waits and one at 15001 asks the server.
    if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
    if (!form.Active() || now - migrationCheckTime_ <= POLL_MS) return;
    // The next interval counts from the request, not from its answer. While the form is inactive
    // the time stays as it was, so an overdue poll goes out once the form is active again.
    migrationCheckTime_ = now;
    StartOperation(MigrationForm::THMODE_MIG_STATE);
}

bool Migration::Draw(Graphics& g) const {
    if (!IsMigrationStarted()) return true;
    const int centre = GameView::GetInstance().GetGameWidth() / 2;
    const int top = (GameView::GetInstance().GetGameHeight() - 160) / 2;
    g.FillRoundRect(centre - 105, top + 120, 210, 80, 3, Graphics::WHITE);
    g.FillRoundRect(centre - 103, top + 122, 206, 76, 2, Graphics::GetColorOfRGB(0, 60, 120));

    const StringView text =
        migSave_.ints[MIGSAVEI_MIGRATION_STATE] == MorvoBase::MIGRATION_START
            ? u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』"
            : u"データの移行が完了しました。\nこちらのアプリは削除してください。\nデータコード『<0>』";
    TextLayout::Draw(g, Language::LT(text, migSave_.strs[MIGSAVES_MIGRATION_CODE]), centre - 100, top + 125, 200, 70,
                     Graphics::WHITE, 6, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    return false;
}

void Migration::DrawButton(Graphics& g, int x, int y) { BUTTON.Draw(g, *Morvolib::GetButtonMigration(), x, y); }

bool Migration::OnTouchEvent(const TouchEvent& e) {
    // Both press and release on the button are consumed, but only the release opens the screen.
    if (!BUTTON.Owns(e)) return true;
    if (e.type == TouchEvent::TYPE_UP) FormManager::GetInstance().Push(MigrationForm::CreateMigration());
    return false;
}

}  // namespace quendrast
