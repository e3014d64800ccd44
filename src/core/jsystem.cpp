/*
 * Passes questions on memory, the clock and the device's name on towards the host, and ends the
 * process without the usual teardown.
 */
#include "core/jsystem.h"

#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "core/java_plugin.h"
#include "host/clock.h"
#include "host/host.h"
#include "host/system.h"

namespace morvo {

JRuntime& JRuntime::GetRuntime() {
    static JRuntime instance;
    return instance;
}

// Other threads may still be running, so no static is destroyed under them.
void JRuntime::Exit(int status) {
    // _Exit need not flush the C streams, so buffered output could be lost without this.
    std::fflush(nullptr);
    std::_Exit(status);
}

std::int64_t JRuntime::FreeMemory() { return JavaPlugin::FreeMemory(); }

std::int64_t JRuntime::TotalMemory() { return JavaPlugin::TotalMemory(); }

std::int64_t JSystem::CurrentTimeMillis() { return host::Get().GetClock().GetUtcMillis(); }

std::optional<String> JSystem::GetProperty(StringView key) {
    if (key != u"microedition.platform" && key != u"Platform") return std::nullopt;
    const host::System& system = host::Get().GetSystem();
    // An iPhone build answers with the device name, and others with the model.
    return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE ? system.GetDeviceName() : system.GetModel();
}

}  // namespace morvo
