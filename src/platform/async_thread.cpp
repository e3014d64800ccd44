#include "platform/async_thread.h"

#include "graphics/device.h"
#include "platform/device_call.h"

namespace morvo {

std::optional<String> AsyncThread::CallStatic(const Start& start) {
    const auto work = AskDevice(std::shared_ptr<host::LongCall>(), start);
    if (!work) return std::nullopt;
    // Each poll waits for the UI thread, which paces the loop.
    while (OnUiThread([&] { return work->IsRunning(); })) continue;
    return OnUiThread([&] { return work->GetResult(); });
}

}  // namespace morvo
