#pragma once

#include <memory>
#include <optional>

#include "core/base.h"
#include "core/service.h"
#include "platform/game_appli.h"

namespace morvo {

class NullClientService;

// What the HTTP transport, the trusted clock and the device's services ask of the service client, which registers
// its own. Each operation reads whichever client is current.
class ClientService : public Service<ClientService, NullClientService> {
public:
    virtual ~ClientService() = default;
    // Asks the server for the time and sets the trusted clock to it; throws on failure.
    virtual void AskServerTime() = 0;
    // A request to one of the maker's servers without a login: `cgi` is the script with its query. Gives the reply's
    // payload, and throws on failure.
    virtual Bytes ConnectWithoutLogin(const String& host, const String& cgi, const std::optional<Bytes>& send) = 0;
    // Has the server pass a notification on to a friend's device.
    virtual void SendPushNotification(const String& friendId, const String& message,
                                      const std::optional<String>& key) = 0;
    // Whether a game is being played, rather than the title shown.
    virtual bool IsGamePlaying() = 0;
    // The system save alone, and with the game saves. UI thread.
    virtual void Save() = 0;
    virtual void SaveAll() = 0;
    // The maker's applications that the client knows of.
    virtual Array<GameAppli> GetAppList() = 0;
    // Whether requests wait to be sent again now that the client is logged in, and sending them, which blocks. While
    // the result of ReadyConnection lives, the calling thread's requests share one connection.
    virtual bool HasDeferredRequests() = 0;
    virtual std::shared_ptr<void> ReadyConnection() = 0;
    virtual void SendDeferredRequests() = 0;
    // After the application has resumed: the web account learns whether the player logged in on the page that it
    // opened.
    virtual void ResumeAccount() = 0;
    // As the application terminates.
    virtual void Finish() = 0;
};

// A client that has not started: there is no server to ask, nothing to save, no game in play and no list of
// applications.
class NullClientService : public ClientService {
public:
    void AskServerTime() override { NoServer(); }
    Bytes ConnectWithoutLogin(const String&, const String&, const std::optional<Bytes>&) override { NoServer(); }
    void SendPushNotification(const String&, const String&, const std::optional<String>&) override { NoServer(); }
    bool IsGamePlaying() override { return false; }
    void Save() override {}
    void SaveAll() override {}
    Array<GameAppli> GetAppList() override { return {}; }
    bool HasDeferredRequests() override { return false; }
    std::shared_ptr<void> ReadyConnection() override { return nullptr; }
    void SendDeferredRequests() override {}
    void ResumeAccount() override {}
    void Finish() override {}

private:
    [[noreturn]] static void NoServer();
};

}  // namespace morvo
