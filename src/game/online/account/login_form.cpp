/*
 * Links the device to a web account and opens that account's pages in the browser. A non-empty id
 * under PREF_USROBJID is what counts as linked. A tap asks the server for the id by the device
 * key, stores it, and then picks the page from what is stored. Page routines await each enciphered
 * value in turn, and an empty one ends the routine with a dialog before any browser opens.
 */
#include "game/online/account/login_form.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "core/text/url_coding.h"
#include "game/online/morvo_service.h"
#include "game/online/service_button.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/touch_ids.h"
#include "game/ui/form_manager.h"
#include "graphics/morvolib.h"
#include "host/host.h"
#include "host/preferences.h"
#include "online/account/account_server.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/touch_event.h"

namespace quendrast {
namespace {

using namespace account_server;

constexpr ServiceButton BUTTON{1};
constexpr int UNLINK_HOLD_MS = 5000;

// Each step has its own code, so the dialog tells which one failed: the same pid gives E101 on the
// way to the login page and E102 on the way to an account page.
constexpr const char16_t* ENC_PID_ERR_01 = u"E101";
constexpr const char16_t* ENC_PID_ERR_02 = u"E102";
constexpr const char16_t* ENC_USRID_ERR_01 = u"E111";
constexpr const char16_t* ENC_FRIID_ERR_01 = u"E121";
constexpr const char16_t* ENC_FRIID_ERR_02 = u"E122";

host::Preferences& Store() { return host::Get().GetPreferences(); }

ServerCall EncipherPid() { return Encipher(Concat(Config::PID), ENC_KEY_0); }

ServerCall EncipherFriendId() { return Encipher(MorvoService::GetInstance().GetFriendId(), ENC_KEY_4); }

}  // namespace

int LoginForm::GetTouchValue(int type, int index) {
    // Only the upper 16 bits choose the value; the lower half of `type` and the index play no part
    // for select_.
    return type >> 16 == TouchIds::VALUE_SELECT >> 16 ? select_ : MyFormBase::GetTouchValue(type, index);
}

void LoginForm::SetTouchValue(int type, int value) {
    if (type >> 16 != TouchIds::VALUE_SELECT >> 16) return MyFormBase::SetTouchValue(type, value);
    select_ = value;
}

String LoginForm::GetUsrObjId() {
    return IApplication::RunOnUiThread([] { return Store().GetString(PREF_USROBJID).value_or(u""); });
}

// Clears the link on the device only. The server is not told and the device key stays, so a later
// GetUsrObjIdFromSrv can bring the id back.
void LoginForm::ResetUsrObjId() {
    Store().SetString(PREF_USROBJID, u"");
    Log::Info(u"アカウント連携をリセットしました");
}

String LoginForm::GetKey() {
    if (Store().GetString(PREF_KEY).value_or(u"").empty()) SetKey();
    return Store().GetString(PREF_KEY).value();
}

// Replaces any key already stored. GetKey calls it only when there is none, which keeps the
// device's name the same from call to call.
void LoginForm::SetKey() { Store().SetString(PREF_KEY, MakeDeviceKey()); }

void LoginForm::DrawButton(Graphics& g, int x, int y) {
    // Linked or not, the button answers over the linked picture's area.
    Seb& linked = *Morvolib::GetLinked();
    BUTTON.Draw(g, IsLogined() ? linked : *Morvolib::GetUnlinked(), linked, x, y);
}

bool LoginForm::OnButtonTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (e.type == TouchEvent::TYPE_DOWN) touchBegin_ = now;
    if (e.type == TouchEvent::TYPE_UP) {
        touchBegin_ = 0;
        CheckOpenPage().Start();
    }
    // The hold must exceed the limit: pressed at 1000, it still waits at 6000 and unlinks at 6001.
    if (e.type != TouchEvent::TYPE_ON || touchBegin_ <= 0 || now - touchBegin_ <= UNLINK_HOLD_MS) return false;
    // Cleared first, so that further TYPE_ON events of the same hold stop at the check above and
    // do not unlink again.
    touchBegin_ = 0;
    ResetUsrObjId();
    OpenLoginPage().Start();
    return true;
}

bool LoginForm::Failed(const String& reply, const char16_t* code) {
    if (reply.empty()) FormManager::GetInstance().Push(SubForm::MakeDialog(DescribeError(code)));
    return reply.empty();
}

Routine LoginForm::CheckOpenPage() {
    // Must finish before the choice below, because IsLogined reads the id that this stores.
    co_await GetUsrObjIdFromSrv(GetKey());
    (IsLogined() ? OpenMyPage() : OpenLoginPage()).Start();
}

Routine LoginForm::GetUsrObjIdFromSrv(String key) {
    const String id = co_await AskUserObjectId(key);
    // An empty answer leaves the stored id alone, so a linked device stays linked when nothing
    // comes back.
    if (!id.empty()) Store().SetString(PREF_USROBJID, id);
    flgLogin = false;
    // Only the length is logged: an id of 4 characters shows as 4 asterisks.
    Log::Info(u"★" + String(id.size(), u'*'));
}

Routine LoginForm::OpenLoginPage() {
    const String pid = co_await EncipherPid();
    if (Failed(pid, ENC_PID_ERR_01)) co_return;
    const String friendId = co_await EncipherFriendId();
    if (Failed(friendId, ENC_FRIID_ERR_01)) co_return;
    // Set only once both values are there, so a failed step does not count as an opened page.
    flgLogin = true;
    Canvas::OpenBrowser(GetLoginPage(pid, GetKey()) + u"&keyword3=" + URLEncoder::Encode(friendId));
}

Routine LoginForm::OpenMyPage() { return OpenAccountPage(u"mypage.php", true); }

Routine LoginForm::OpenFriendSearch() { return OpenAccountPage(u"friend_find.php", false); }

// The script name is taken by value, since the routine goes on after the caller's temporary string
// is gone. Only with the friend id does it set flgLogin; the friend search leaves that as it was.
Routine LoginForm::OpenAccountPage(String script, bool withFriendId) {
    const String user = co_await Encipher(GetUsrObjId(), ENC_KEY_3);
    if (Failed(user, ENC_USRID_ERR_01)) co_return;
    const String pid = co_await EncipherPid();
    if (Failed(pid, ENC_PID_ERR_02)) co_return;
    String page = Concat(Config::MORVO_ACOUNT_SERVER, script, u"?keyword=", URLEncoder::Encode(user), u"&keyword1=",
                         URLEncoder::Encode(pid), u"&keyword2=", GetKey());
    if (withFriendId) {
        const String friendId = co_await EncipherFriendId();
        if (Failed(friendId, ENC_FRIID_ERR_02)) co_return;
        page += u"&keyword3=" + URLEncoder::Encode(friendId);
        flgLogin = true;
    }
    Canvas::OpenBrowser(page);
}

}  // namespace quendrast
