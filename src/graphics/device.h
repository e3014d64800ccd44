#pragma once

#include <utility>

#include "host/graphics_device.h"
#include "host/host.h"
#include "shell/iapplication.h"

namespace morvo {

// The device may be used on the UI thread only.
inline host::GraphicsDevice& GetDevice() { return host::Get().GetGraphics(); }

// Runs `task` on the UI thread and waits for its result or its exception.
template <class Task>
auto OnUiThread(Task task) {
    return IApplication::RunOnUiThread(std::move(task));
}

}  // namespace morvo
