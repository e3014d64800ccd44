// What the drawing folder's services answer while no higher folder has registered its own.

#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/device_service.h"
#include "graphics/paint_target.h"
#include "host/host.h"
#include "host/screen.h"

namespace morvo {

// The list is built at the first call and lives on. Callers share it by reference, so a change
// made by one is seen by the others.
EventList& UpdateEvent() {
    static EventList updated;
    return updated;
}

// The condition is tested before the clock, so one that already holds gives true whatever the
// timeout. A timeout of 0 or less waits without limit.
bool NullApplicationService::Wait(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout) {
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    while (!condition()) {
        if (timeout > 0 && JSystem::CurrentTimeMillis() - begin > timeout) return false;
        // With an interval of 0 the loop spins without a pause. With interval 50 and timeout 100,
        // the wait gives up at the first test after more than 100 ms.
        if (interval > 0) JThread::Sleep(interval);
    }
    return true;
}

void NullApplicationService::Sleep(int ms) { JThread::Sleep(ms); }

void NullDeviceService::ShowToast(const String& text) { Log::Info(text); }

int NullCanvasService::GetWidth() { return host::Get().GetScreen().GetWidth(); }

int NullCanvasService::GetHeight() { return host::Get().GetScreen().GetHeight(); }

int NullCanvasService::GetDesktopAreaHeight() { return host::Get().GetScreen().GetHeight(); }

PaintTarget& NullCanvasService::GetPaintTarget() {
    static struct : PaintTarget {
    } plain;
    return plain;
}

}  // namespace morvo
