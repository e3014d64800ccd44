#pragma once

#include <functional>
#include <mutex>

#include "core/base.h"
#include "core/vector.h"

namespace morvo {

// Runs tasks on the UI thread, now or later. Always held by a Ref, which its timer thread shares. Any thread.
class Handler : public std::enable_shared_from_this<Handler> {
public:
    using Task = std::function<void()>;

    bool Post(Task start);
    // On the clock of JSystem::CurrentTimeMillis.
    bool PostAtTime(Task start, std::int64_t uptimeMillis);
    bool PostDelayed(Task start, std::int64_t delayMillis);

private:
    struct PostData {
        Task start;
        std::int64_t uptimeMillis;
    };

    void Run();
    // How long to sleep before the next post is due; nothing when none is left.
    std::optional<std::int64_t> PostDue();

    std::mutex lock_;
    Vector<PostData> postQueue_;
    bool running_ = false;
};

}  // namespace morvo
