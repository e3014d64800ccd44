#include "platform/async_thread.h"

#include "platform/device_call.h"
#include "shell/iapplication.h"

namespace morvo {

std::optional<String> AsyncThread::CallStatic(const Start& start) {
    const auto work = AskDevice(std::shared_ptr<host::LongCall>(), start);
    if (!work) return std::nullopt;
    // Each poll waits for the UI thread, which paces the loop.
    while (IApplication::RunOnUiThread([&] { return work->IsRunning(); })) continue;
    return IApplication::RunOnUiThread([&] { return work->GetResult(); });
}

}  // namespace morvo
