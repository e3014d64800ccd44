// MorvoBase: the queue of requests whose answer nobody waits for.

#include "online/client/common.h"
#include "online/error_code.h"

namespace morvo {

using namespace client;

void MorvoBase::ConnectAsync(const String& cgi, const Body& send, int count, int day) {
    constexpr int MAX_LIMIT = 100;
    MorvoBase& self = GetInstance();
    ConnectTask task{self.MakeUrl(cgi, send),   send, ClockTime::GetTime(), 0, std::min(day, MAX_LIMIT),
                     std::min(count, MAX_LIMIT)};
    const std::lock_guard guard(self.lock_);
    self.connectTaskList_.push_back(std::move(task));
}

void MorvoBase::ExecuteConnectTask() {
    // A second caller leaves the work to the running drain: it may be the UI thread, which that drain needs.
    if (!login_ || draining_.exchange(true)) return;
    const ScopeExit done([this] { draining_ = false; });
    while (SendFirstTask()) {
    }
}

// False when the drain must stop. The task stays queued while it is sent, so a save made meanwhile still holds it.
bool MorvoBase::SendFirstTask() {
    std::unique_lock guard(lock_);
    if (connectTaskList_.empty()) return false;
    ConnectTask task = connectTaskList_.front();
    const String url =
        StringEx::Contains(task.url_, u"&userid=") ? task.url_ : task.url_ + u"&userid=" + EscapeUnsafe(userId_);
    guard.unlock();

    const bool sent = Try([&] { HttpConnect(url, task.send_, true); });
    if (!sent && GetConnectErrorCode() == ErrorCode::ERROR_MAINTENANCE) return false;
    task.count_++;
    const bool inTime = task.dayMax_ == -1 || (ClockTime::GetTime() - task.time_) / DAY_MILLIS < task.dayMax_;
    const bool triesLeft = task.countMax_ == -1 || task.count_ < task.countMax_;

    guard.lock();
    if (!connectTaskList_.empty()) connectTaskList_.pop_front();
    if (!sent && inTime && triesLeft) connectTaskList_.push_back(std::move(task));
    return sent;
}

void MorvoBase::ExecuteAsyncConnects() {
    Try([] { GetInstance().ExecuteConnectTask(); });
}

int MorvoBase::GetAsyncConnectNum() const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(connectTaskList_.size());
}

}  // namespace morvo
