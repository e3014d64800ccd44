#include "online/morvo_account.h"

#include "core/config.h"
#include "core/jthread.h"
#include "online/account/account_server.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "storage/player_prefs.h"

namespace morvo {

using namespace account_server;

constexpr int LOGIN_POLL_MS = 100;

String MorvoAccount::Key() {
    if (PlayerPrefs::GetString(PREF_KEY).empty()) PlayerPrefs::SetString(PREF_KEY, MakeDeviceKey());
    return PlayerPrefs::GetString(PREF_KEY);
}

String MorvoAccount::UserObjectId() {
    return IApplication::RunOnUiThread([] {
        if (!userObjectId_) userObjectId_ = PlayerPrefs::GetString(PREF_USROBJID);
        return *userObjectId_;
    });
}

bool MorvoAccount::OpenLoginPage() {
    if (IApplication::CheckUiThread()) throw Exception(u"UIスレッドからは開けません");
    error_ = nullptr;
    IsOpendLoginPage = true;
    IApplication::RunOnUiThread([] { ShowLoginPage().Start(); });
    while (IsOpendLoginPage) JThread::Sleep(LOGIN_POLL_MS);
    if (error_) std::rethrow_exception(error_);
    return IsLogined();
}

Routine MorvoAccount::ShowLoginPage() {
    const String key = Key();
    const String pid = co_await Encipher(Concat(Config::PID), ENC_KEY_0);
    if (pid.empty()) {
        error_ = std::make_exception_ptr(Exception(DescribeError(u"E101")));
        IsOpendLoginPage = false;
    } else if (!Canvas::OpenBrowser(GetLoginPage(pid, key))) {
        IsOpendLoginPage = false;  // the player never left, so no return would end the wait
    }
}

void MorvoAccount::UpdateUserObjectId() { UpdUsrObjIdFromSrv().Start(); }

Routine MorvoAccount::UpdUsrObjIdFromSrv() {
    const String id = co_await AskUserObjectId(Key());
    if (!id.empty()) {
        PlayerPrefs::SetString(PREF_USROBJID, id);
        PlayerPrefs::Save();
        userObjectId_ = id;
    }
    IsOpendLoginPage = false;
}

}  // namespace morvo
