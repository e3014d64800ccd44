/*
 * Keeps delayed tasks in a queue and passes each to the UI thread when its time has come. The
 * first delayed post starts a timer thread, which alternates between PostDue and sleep and ends
 * once the queue is empty.
 */
#include "shell/handler.h"

#include "core/jsystem.h"
#include "core/jthread.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

// A post that arrives while the timer sleeps is noticed this late at most.
constexpr std::int64_t LONGEST_SLEEP_MS = 1000;

}  // namespace

bool Handler::Post(Task start) {
    IApplication::RunOnUiThread(std::move(start), false);
    return true;
}

bool Handler::PostDelayed(Task start, std::int64_t delayMillis) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // Caps the delay so that the sum cannot overflow: the largest possible delay gives the largest
    // possible time.
    return PostAtTime(std::move(start), now + std::min(delayMillis, std::numeric_limits<std::int64_t>::max() - now));
}

bool Handler::PostAtTime(Task start, std::int64_t uptimeMillis) {
    const std::lock_guard guard(lock_);
    postQueue_.Add({std::move(start), uptimeMillis});
    if (!std::exchange(running_, true)) JThread([self = shared_from_this()] { self->Run(); }).Start();
    return true;
}

void Handler::Run() {
    while (const std::optional<std::int64_t> wait = PostDue()) JThread::Sleep(*wait);
}

std::optional<std::int64_t> Handler::PostDue() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    std::int64_t wait = LONGEST_SLEEP_MS;
    Array<Task> due;

    std::unique_lock guard(lock_);
    for (PostData& post : std::exchange(postQueue_, {})) {
        if (post.uptimeMillis <= now) {
            due.Add(std::move(post.start));
        } else {
            // With posts due in 300 and 5000 ms the wait is 300; with only the second it is 1000.
            wait = std::min(wait, post.uptimeMillis - now);
            postQueue_.Add(std::move(post));
        }
    }
    // Cleared under the same lock as the check for an empty queue, so a post that comes next
    // starts a new thread instead of relying on one that is ending.
    const bool more = running_ = !postQueue_.IsEmpty();
    guard.unlock();

    // The lock is released by now, because a task that runs at once may itself post to this
    // handler.
    for (Task& task : due) Post(std::move(task));
    return more ? std::optional(wait) : std::nullopt;
}

}  // namespace morvo
