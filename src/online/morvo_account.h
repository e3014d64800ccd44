#pragma once

#include <atomic>

#include "core/base.h"

namespace morvo {

class Routine;

// The link between this device and the player's web account.
class MorvoAccount {
public:
    // The name by which the account server knows this device, made on first use.
    static String Key();
    // Empty while the device is not linked. Any thread.
    static String UserObjectId();
    static bool IsLogined() { return !UserObjectId().empty(); }

    // Blocks until the player is back from the browser, and tells whether the device is linked. Not on the UI thread.
    static bool OpenLoginPage();
    // Asks the server which account the device is linked to now.
    static void UpdateUserObjectId();
    static void Resume() { UpdateUserObjectId(); }

    // The player was sent to the login page and has not come back yet.
    static inline std::atomic<bool> IsOpendLoginPage = false;

private:
    static Routine ShowLoginPage();
    static Routine UpdUsrObjIdFromSrv();

    static inline std::optional<String> userObjectId_;  // UI thread only
    static inline std::exception_ptr error_;            // handed over by clearing IsOpendLoginPage
};

}  // namespace morvo
