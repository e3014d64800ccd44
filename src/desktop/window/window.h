#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/window/events.h"

namespace morvo::desktop {

// Where pictures go and events come from. The base class is the lack of a window: it shows nothing, and reports only
// that it is back on the screen when asked to come back.
class Window {
public:
    explicit Window(Size size) : size_(size) {}
    virtual ~Window() = default;

    // In pixels, as it was opened.
    Size GetFirstSize() const { return size_; }

    virtual bool IsOnScreen() const { return false; }
    // `nowNanos` is the host clock's stopwatch at the call, by which the window times its input events.
    virtual std::vector<Event> PollEvents(std::int64_t /*nowNanos*/) { return std::exchange(comeBack_, {}); }
    // Brings a minimised window back onto the screen, and to the front.
    virtual void Restore() { comeBack_ = {MinimiseEvent{false}}; }
    virtual void SwapBuffers() {}
    virtual void SetKeepAwake(bool /*keepAwake*/) {}
    virtual void SetTextInput(bool /*enabled*/) {}

    // Where the input method should show its candidates, as shares of the window's width and height.
    virtual void SetCaret(float /*x*/, float /*y*/) {}

    virtual std::string GetClipboard() { return clipboard_; }
    virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

protected:
    Size size_;

private:
    std::string clipboard_;
    std::vector<Event> comeBack_;
};

// Both make an OpenGL ES 3.0 context current, or throw with a one-line message. Without a size, the window takes the
// portrait size that suits the desktop. The hidden one needs no display.
std::unique_ptr<Window> OpenWindow(const std::string& title, std::optional<Size> size);
std::unique_ptr<Window> OpenHiddenWindow(Size size);

inline constexpr Size DEFAULT_WINDOW_SIZE{480, 720};

// Reads "480x720". Throws `std::invalid_argument`.
Size ParseWindowSize(const std::string& text);

}  // namespace morvo::desktop
