#pragma once

#include "core/base.h"

namespace morvo {

// A failure of the user interface. Error reports append its status.
struct UIException : Exception {
    static constexpr int UNDEFINED = 0;
    static constexpr int ILLEGAL_STATE = 1;
    static constexpr int NO_RESOURCES = 2;
    static constexpr int BUSY_RESOURCE = 3;
    static constexpr int UNSUPPORTED_FORMAT = 4;

    using Exception::Exception;

    // No host tells these causes apart.
    int GetStatus() const { return -1; }
};

}  // namespace morvo
