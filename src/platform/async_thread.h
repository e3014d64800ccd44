#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/base.h"
#include "host/plugin.h"

namespace morvo {

// Waits for work that the device does on a thread of its own.
class AsyncThread {
public:
    using Start = std::function<std::shared_ptr<host::LongCall>(host::Plugin&)>;

    // Nothing when the device did not take the work on, or answered nothing.
    static std::optional<String> CallStatic(const Start& start);
};

}  // namespace morvo
