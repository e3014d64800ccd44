#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/base.h"
#include "platform/game_appli.h"

namespace morvo {

// What the HTTP transport, the trusted clock and the device's services need of the folders above them: the shell's
// message boxes and the service client. Each fills in its part as it is set up; until then, and in a process without
// them, the plain defaults apply.
struct ServiceHooks {
    static ServiceHooks& Get();

    // ---- The shell, which fills these in as the application is made
    // Shows a message box and waits for its button: a type and the buttons are host::Plugin's, `buttons` the labels
    // joined by commas, or empty for the usual ones. A box that the application shows as a form answers at once,
    // before the player has. Without an application, the device's own box.
    std::function<int(int type, const String& title, const String& text, const String& buttons)> showDialog =
        DeviceDialog;

    // ---- The service client, which fills these in as the program starts. Without one, these answer as a client
    // that has not started: there is no server to ask, nothing to save, no game in play and no list of applications.
    // Asks the server for the time and sets the trusted clock to it; throws on failure.
    std::function<void()> askServerTime = NoServer;
    // A request to one of the maker's servers without a login: `cgi` is the script with its query. Gives the reply's
    // payload, and throws on failure.
    std::function<Bytes(const String& host, const String& cgi, const std::optional<Bytes>& send)> connectWithoutLogin =
        [](const String&, const String&, const std::optional<Bytes>&) -> Bytes { NoServer(); };
    // Has the server pass a notification on to a friend's device.
    std::function<void(const String& friendId, const String& message, const std::optional<String>& key)>
        sendPushNotification = [](const String&, const String&, const std::optional<String>&) { NoServer(); };
    // Whether a game is being played, rather than the title shown.
    std::function<bool()> isGamePlaying = [] { return false; };
    // The system save alone, and with the game saves. UI thread.
    std::function<void()> save = [] {};
    std::function<void()> saveAll = [] {};
    // The maker's applications that the client knows of.
    std::function<Array<GameAppli>()> getAppList = [] { return Array<GameAppli>{}; };
    // Whether requests wait to be sent again now that the client is logged in, and sending them, which blocks. While
    // the result of readyConnection lives, the calling thread's requests share one connection.
    std::function<bool()> hasDeferredRequests = [] { return false; };
    std::function<std::shared_ptr<void>()> readyConnection = [] { return std::shared_ptr<void>(); };
    std::function<void()> sendDeferredRequests = [] {};
    // After the application has resumed: the web account learns whether the player logged in on the page that it
    // opened.
    std::function<void()> resumeAccount = [] {};
    // As the application terminates.
    std::function<void()> finish = [] {};

private:
    static int DeviceDialog(int type, const String& title, const String& text, const String& buttons);
    [[noreturn]] static void NoServer();
};

}  // namespace morvo
