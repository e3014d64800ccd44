/*
 * Shows a startup failure in Japanese or English and holds the calling thread until the notice has
 * closed and a pause has passed.
 */
#include "platform/services/xbox_manager.h"

#include <charconv>

#include "core/jthread.h"
#include "graphics/device.h"
#include "graphics/screen_service.h"
#include "text/language.h"

namespace morvo {
namespace {

constexpr int POLL_MILLIS = 50;
constexpr int RETRY_PAUSE_MILLIS = 1000;

String ToHex(unsigned value) {
    // Eight digits hold any 32-bit value, so a code of -1 comes out as ffffffff.
    char digits[8];
    return String(digits, std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr);
}

}  // namespace

void XboxManager::ShowErrorDialog(const String& title, int code) {
    const bool japanese = Language::Japanese();
    // The notice is opened on the UI thread and hands back a function, polled there too, that
    // tells whether it is still open.
    const std::function<bool()> isOpen = OnUiThread([&] {
        return ScreenService::Get().ShowNotice(Concat(title, u" ", ToHex(code)),
                                               japanese ? u"起動に失敗しました" : u"Startup failed.",
                                               japanese ? u"再試行" : u"Retry");
    });
    while (OnUiThread(isOpen)) JThread::Sleep(POLL_MILLIS);
    JThread::Sleep(RETRY_PAUSE_MILLIS);
}

}  // namespace morvo
