#pragma once

#include <type_traits>
#include <utility>

#include "core/app_service.h"
#include "host/graphics_device.h"
#include "host/host.h"

namespace morvo {

// The device may be used on the UI thread only.
inline host::GraphicsDevice& GetDevice() { return host::Get().GetGraphics(); }

// Runs `task` on the UI thread and waits for its result or its exception.
template <class Task>
auto OnUiThread(Task task) {
    using Result = decltype(task());
    if constexpr (std::is_void_v<Result>) {
        AppService::Get().RunOnUiThread([&] { task(); });
    } else {
        Result result{};
        AppService::Get().RunOnUiThread([&] { result = task(); });
        return result;
    }
}

}  // namespace morvo
