#pragma once

#include <functional>

#include "core/base.h"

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

    // ---- The service client, which fills these in as it is made
    // Asks the server for the time and sets the trusted clock to it; throws on failure. Without a client there is
    // no server to ask.
    std::function<void()> askServerTime = NoServer;

private:
    static int DeviceDialog(int type, const String& title, const String& text, const String& buttons);
    [[noreturn]] static void NoServer();
};

}  // namespace morvo
