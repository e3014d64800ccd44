/*
 * Connects the game to the framework's service client, covering both its start and its saved
 * state. At the start, an outdated application leads to the store and any other may show the
 * lineup; the forms are pushed on the UI thread while the calling thread sleeps until they close.
 * For saving, the migration record and the lineup are written as two blocks that OnLoad takes back
 * in the same order.
 */
#include "game/online/morvo_service.h"

#include "core/jthread.h"
#include "game/online/lineup_form.h"
#include "game/online/migration/migration.h"
#include "game/online/my_lineup.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "online/morvo_text.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "storage/stream_util.h"

namespace quendrast {
namespace {

constexpr int FORM_POLL_MS = 10;
constexpr int PAUSE_AFTER_LINEUP_MS = 500;

void ShowUntilClosed(const Ref<FormBase>& form) {
    // Must be called from another thread than the UI thread, which would otherwise sleep in the
    // loop below and could not close the form.
    IApplication::RunOnUiThread([&] { FormManager::GetInstance().Push(form); });
    while (form->CheckUsable()) JThread::Sleep(FORM_POLL_MS);
}

void DemandUpdate() {
    ShowUntilClosed(
        IApplication::RunOnUiThread([] { return SubForm::MakeDialog(MorvoText::LT(u"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います")); }));
    const String package = IApplication::GetPackageName();
    // The referrer's own equals signs and ampersands are written as %3D and %26, so that the whole
    // of it remains one parameter.
    Canvas::OpenBrowser(Concat(u"market://details?id=", package,
                               u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D", package,
                               u"_lite%26utm_campaign%3Dbanner"));
    IApplication::RunOnUiThread([] { FormManager::GetInstance().RemoveAllForms(); });
}

}  // namespace

MorvoService::MorvoService() { instance_ = this; }

MorvoService& MorvoService::GetInstance() {
    Ptr<MorvoService>& service = SingleInstance<MorvoService>();
    if (!service) service = new MorvoService;
    return *service;
}

void MorvoService::Dispose() {
    Ptr<MorvoService>& service = SingleInstance<MorvoService>();
    MorvoBase* client = service.get();
    // Unregisters only if this client is still the registered one, and does so before the delete,
    // so that instance_ does not point to a dead object.
    instance_.compare_exchange_strong(client, nullptr);
    delete std::exchange(service, nullptr).get();
}

void MorvoService::Save() { AppData::GetInstance().SaveSystem(); }

void MorvoService::SaveAll() {
    AppData& game = AppData::GetInstance();
    // Without a game in memory only the system save is written.
    if (game.save_) {
        game.SaveGame(true);
        game.SaveGame(false);
    }
    game.SaveSystem();
}

void MorvoService::OnInit() {
    MyLineup::GetInstance().Init();
    MyMigration::GetInstance().Init();
}

void MorvoService::OnStart() {
    if (GetAppliVersion() < GetLatestVersion()) return DemandUpdate();
    if (!MyLineup::GetInstance().CheckShowableLineup()) return;
    ShowUntilClosed(MakeRef<LineupForm>(LineupForm::TYPE_MAIN));
    JThread::Sleep(PAUSE_AFTER_LINEUP_MS);
}

void MorvoService::OnLoad(InputStream& stream) {
    if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA)) MyMigration::GetInstance().Load(StreamUtil::Read(stream, true));
    MyLineup::GetInstance().Load(StreamUtil::Read(stream, true));
}

void MorvoService::OnWrite(OutputStream& os) {
    // Write also sets the flag that tells OnLoad to expect this block, and the order of the two
    // must match OnLoad.
    StreamUtil::Write(os, MyMigration::GetInstance().Write(), true);
    StreamUtil::Write(os, MyLineup::GetInstance().Write(), true);
}

}  // namespace quendrast
