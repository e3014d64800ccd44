// MorvoBase: what the folders below the client reach it through.

#include "online/online_services.h"

#include "online/morvo_account.h"
#include "online/morvo_base.h"
#include "platform/client_service.h"

namespace morvo {
namespace {

// Each reads the current client when it is called, so that the game's client takes over from the stand-in without
// being registered again.
class OnlineClientService final : public ClientService {
public:
    void AskServerTime() override {
        MorvoBase& client = MorvoBase::GetInstance();
        // Held in a named variable so that the handle lives until ConnectTime has returned; as a
        // bare call its result would be dropped before the request.
        const auto connection = client.ReadyConnection();
        client.ConnectTime();
    }

    Bytes ConnectWithoutLogin(const String& host, const String& cgi, const std::optional<Bytes>& send) override {
        return *MorvoBase::SConnect(host, cgi, send);
    }

    void SendPushNotification(const String& friendId, const String& message,
                              const std::optional<String>& key) override {
        MorvoBase::GetInstance().ConnectNotificationSend(friendId, message, key);
    }

    bool IsGamePlaying() override { return MorvoBase::GetInstance().IsGamePlaying(); }
    void Save() override { MorvoBase::GetInstance().Save(); }
    void SaveAll() override { MorvoBase::GetInstance().SaveAll(); }
    Array<GameAppli> GetAppList() override { return MorvoBase::GetInstance().GetAppList(false, false); }

    bool HasDeferredRequests() override {
        const MorvoBase& client = MorvoBase::GetInstance();
        // Both conditions must hold: with three requests waiting but nobody logged in the answer
        // is still false.
        return client.IsLogin() && client.GetAsyncConnectNum() > 0;
    }

    // The type is erased on the way out, so a caller can hold the connection and let go of it but
    // not use it directly.
    std::shared_ptr<void> ReadyConnection() override { return MorvoBase::GetInstance().ReadyConnection(); }
    void SendDeferredRequests() override { MorvoBase::ExecuteAsyncConnects(); }

    void ResumeAccount() override {
        // Does nothing unless the login page has been opened.
        if (MorvoAccount::IsOpendLoginPage) MorvoAccount::Resume();
    }

    void Finish() override { MorvoBase::GetInstance().Finish(); }
};

}  // namespace

void RegisterOnlineServices() {
    // Built on the first call and kept until the program ends, so the registered pointer stays
    // valid and registering again hands over the same object.
    static OnlineClientService client;
    ClientService::Register(&client);
}

// Only the registration is cleared; the object itself lives on for a later RegisterOnlineServices.
void WithdrawOnlineServices() { ClientService::Register(nullptr); }

}  // namespace morvo
