// MorvoBase: what the folders below the client reach it through.

#include "online/client/service_hooks.h"

#include "online/morvo_account.h"
#include "online/morvo_base.h"
#include "platform/service_hooks.h"

namespace morvo::client {

// Each hook reads the current client when it is called, so that the game's client takes over from the stand-in
// without being installed again.
void InstallServiceHooks() {
    ServiceHooks& hooks = ServiceHooks::Get();
    hooks.askServerTime = [] {
        MorvoBase& client = MorvoBase::GetInstance();
        const auto connection = client.ReadyConnection();
        client.ConnectTime();
    };
    hooks.connectWithoutLogin = [](const String& host, const String& cgi, const std::optional<Bytes>& send) {
        return *MorvoBase::SConnect(host, cgi, send);
    };
    hooks.sendPushNotification = [](const String& friendId, const String& message, const std::optional<String>& key) {
        MorvoBase::GetInstance().ConnectNotificationSend(friendId, message, key);
    };
    hooks.isGamePlaying = [] { return MorvoBase::GetInstance().IsGamePlaying(); };
    hooks.save = [] { MorvoBase::GetInstance().Save(); };
    hooks.saveAll = [] { MorvoBase::GetInstance().SaveAll(); };
    hooks.getAppList = [] { return MorvoBase::GetInstance().GetAppList(false, false); };
    hooks.hasDeferredRequests = [] {
        const MorvoBase& client = MorvoBase::GetInstance();
        return client.IsLogin() && client.GetAsyncConnectNum() > 0;
    };
    hooks.readyConnection = [] { return MorvoBase::GetInstance().ReadyConnection(); };
    hooks.sendDeferredRequests = MorvoBase::ExecuteAsyncConnects;
    hooks.resumeAccount = [] {
        if (MorvoAccount::IsOpendLoginPage) MorvoAccount::Resume();
    };
    hooks.finish = [] { MorvoBase::GetInstance().Finish(); };
}

}  // namespace morvo::client
