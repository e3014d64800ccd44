#pragma once

// How the bridge reaches the device: on the UI thread, with the caller waiting, and only in a device build.

#include <mutex>
#include <optional>

#include "core/config.h"
#include "graphics/device.h"
#include "host/host.h"
#include "host/plugin.h"

namespace morvo {

// `call` is a member of host::Plugin, or anything else that takes the plugin and the arguments.
template <class Call, class... Arguments>
auto CallPlugin(Call call, const Arguments&... arguments) {
    return OnUiThread([&] { return std::invoke(call, host::Get().GetPlugin(), arguments...); });
}

template <class Call, class... Arguments>
void TellDevice(Call call, const Arguments&... arguments) {
    if (Config::IsDeviceBuild()) CallPlugin(call, arguments...);
}

// Other builds answer `fallback`.
template <class Answer, class Call, class... Arguments>
Answer AskDevice(Answer fallback, Call call, const Arguments&... arguments) {
    return Config::IsDeviceBuild() ? Answer(CallPlugin(call, arguments...)) : fallback;
}

// An answer that is asked for once of each host, whose device it describes. Nothing is locked while asking, since
// the UI thread may be asking too.
template <class T>
class Cached {
public:
    template <class Ask>
    T Get(Ask ask) {
        if (auto known = Peek()) return std::move(*known);
        const T answer = ask();
        Set(answer);
        return answer;
    }

    std::optional<T> Peek() const {
        const std::lock_guard guard(lock_);
        if (host_ != host::GetInstallCount()) return std::nullopt;
        return value_;
    }

    void Set(std::optional<T> value) {
        const std::lock_guard guard(lock_);
        value_ = std::move(value);
        host_ = host::GetInstallCount();
    }

private:
    mutable std::mutex lock_;
    std::optional<T> value_;
    int host_ = 0;
};

template <class T>
std::vector<T> ToHostList(const Array<T>& values) {
    return {values.begin(), values.end()};
}

// The rendering resolution in percent of the device's.
float GetRenderRatio();
int ToRenderPixels(int devicePixels);

}  // namespace morvo
