/*
 * Holds the one shared set of hooks and the plain functions that some of them start with, which
 * need only the clock, the log and the host's screen.
 */
#include "graphics/app_hooks.h"

#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "graphics/paint_target.h"
#include "host/host.h"
#include "host/screen.h"

namespace morvo {

AppHooks& AppHooks::Get() {
    static AppHooks hooks;
    return hooks;
}

// Tests the condition before the clock, so success on the last poll counts. An interval of 10 and
// a timeout of 25 give up after about 30 ms; a timeout of 0 never does.
bool AppHooks::PollUntil(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout) {
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    while (!condition()) {
        if (timeout > 0 && JSystem::CurrentTimeMillis() - begin > timeout) return false;
        if (interval > 0) JThread::Sleep(interval);
    }
    return true;
}

void AppHooks::Pause(int ms) { JThread::Sleep(ms); }

void AppHooks::LogNote(const String& text) { Log::Info(text); }

PaintTarget& AppHooks::PlainPaintTarget() {
    static struct : PaintTarget {
    } plain;
    return plain;
}

int AppHooks::ScreenWidth() { return host::Get().GetScreen().GetWidth(); }

int AppHooks::ScreenHeight() { return host::Get().GetScreen().GetHeight(); }

}  // namespace morvo
