#pragma once

#include <atomic>

namespace morvo {

// The link between this device and the player's web account.
class MorvoAccount {
public:
    // The player was sent to the login page and has not come back yet.
    static inline std::atomic<bool> IsOpendLoginPage = false;

    // Asks the server which account the device is linked to now.
    static void Resume();
};

}  // namespace morvo
