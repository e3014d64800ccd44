#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "core/base.h"
#include "core/text/printable_text.h"
#include "desktop/services/refusal.h"
#include "desktop/window/sdl_keys.h"
#include "desktop/window/window.h"
#include "desktop/window/x11_times.h"

namespace morvo::desktop {
namespace {

constexpr Size TALL_WINDOW_SIZE{720, 1080};
constexpr int TITLE_BAR_ALLOWANCE = 60;
constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 8192;
// How long the window waits for the server to say what time it is.
constexpr std::int64_t STAMP_WAIT_NANOS = 3'000'000;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

class VideoSystem {
public:
    explicit VideoSystem(bool onScreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

        // With a window, SDL turns SIGTERM and SIGINT into a request to quit; a tool should simply end. The close
        // button is reported by itself, as the game may ask before it ends.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayRefusal(SDL_GetError());

        // SDL falls back to a driver that shows nothing, where the game would run unseen.
        if (onScreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
            !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw NoDisplayRefusal();
        }
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
};

// When each input event happened, on the host's stopwatch. SDL stamps an event as it reads it from the display,
// which may be a whole frame after the button went down. The X server stamps it as it happened, on a clock of its
// own: the smallest lag seen between such a stamp and the moment it was read is taken as the two clocks' difference,
// so an event's time comes at worst that lag late. Now and then the window asks the server for a stamp of the moment
// by changing a property of its own and waits a moment for the answer, which keeps that lag close to the round trip.
// Elsewhere SDL's stamp stands.
class InputTimes {
public:
    InputTimes() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

    bool WantsStamp(std::int64_t nowNanos) const { return nowNanos >= nextStampAt_; }
    void AskedForStamp(std::int64_t nowNanos) {
        nextStampAt_ = nowNanos + STAMP_INTERVAL_NANOS;
        stampAnswered_ = false;
    }
    bool IsStampAnswered() const { return stampAnswered_; }

    // The window manager's message comes just before the events that SDL makes of it.
    void Note(const SDL_SysWMmsg& message, std::int64_t nowNanos) {
        const std::optional<ServerTime> stamp = ServerTimeOf(message);
        serverNanos_.reset();
        if (!stamp) return;
        // The server's milliseconds wrap after 49 days.
        serverMillis_ =
            lastStamp_ ? serverMillis_ + static_cast<std::int32_t>(stamp->millis - *lastStamp_) : stamp->millis;
        lastStamp_ = stamp->millis;
        const std::int64_t server = serverMillis_ * NANOS_PER_MILLI;
        const std::int64_t lag = nowNanos - server;
        difference_ = difference_ ? std::min(*difference_, lag) : lag;
        if (stamp->input) serverNanos_ = server;
        stampAnswered_ = stampAnswered_ || !stamp->input;
    }

    std::int64_t TimeOf(const SDL_Event& event, std::int64_t nowNanos) {
        if (const std::optional<std::int64_t> server = std::exchange(serverNanos_, std::nullopt)) {
            return *server + *difference_;
        }
        const Uint32 age = SDL_GetTicks() - event.common.timestamp;
        return nowNanos - static_cast<std::int64_t>(age) * NANOS_PER_MILLI;
    }

private:
    static constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;
    static constexpr std::int64_t STAMP_INTERVAL_NANOS = 10'000 * NANOS_PER_MILLI;

    std::optional<std::uint32_t> lastStamp_;
    std::int64_t serverMillis_ = 0;
    std::optional<std::int64_t> serverNanos_;  // of the input event just read
    std::optional<std::int64_t> difference_;   // the host's stopwatch less the server's clock
    std::int64_t nextStampAt_ = 0;
    bool stampAnswered_ = true;
};

Size ChooseSize() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return desktop.h >= TALL_WINDOW_SIZE.height + TITLE_BAR_ALLOWANCE ? TALL_WINDOW_SIZE : DEFAULT_WINDOW_SIZE;
}

class SdlWindow : public Window {
public:
    SdlWindow(const std::string& title, std::optional<Size> size, bool onScreen)
        : Window({}), video_(onScreen), onScreen_(onScreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        const auto [width, height] = size ? *size : ChooseSize();
        const Uint32 manner = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | manner));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_) Fail("cannot create an OpenGL ES 3.0 context");

        if (onScreen) SDL_SetWindowMinimumSize(window_.get(), MIN_SIDE, MIN_SIDE);
        SDL_GL_SetSwapInterval(0);  // the frame loop sets the pace
        SDL_StopTextInput();
        size_ = GetPixelSize();
    }

    bool IsOnScreen() const override { return onScreen_; }

    std::vector<Event> PollEvents(std::int64_t nowNanos) override {
        const Uint64 start = SDL_GetPerformanceCounter();
        const auto now = [&] {
            const Uint64 ticks = SDL_GetPerformanceCounter() - start;
            return nowNanos + static_cast<std::int64_t>(ticks * 1e9 / SDL_GetPerformanceFrequency());
        };
        // A title set anew, the same, changes the window's property all the same, and the server says when.
        if (stamped_ && times_.WantsStamp(nowNanos)) {
            times_.AskedForStamp(nowNanos);
            const std::string title = SDL_GetWindowTitle(window_.get());
            SDL_SetWindowTitle(window_.get(), title.c_str());
        }
        const std::int64_t waitUntil = nowNanos + STAMP_WAIT_NANOS;
        std::vector<Event> events;
        for (;;) {
            SDL_Event event;
            if (!SDL_PollEvent(&event)) {
                if (times_.IsStampAnswered() || now() >= waitUntil) break;
                continue;
            }
            if (event.type == SDL_SYSWMEVENT) {
                times_.Note(*event.syswm.msg, now());
            } else if (auto translated = Translate(event)) {
                TimeInput(*translated, event, now());
                events.push_back(std::move(*translated));
            }
        }
        return events;
    }

    void Restore() override {
        SDL_RestoreWindow(window_.get());
        SDL_RaiseWindow(window_.get());
    }

    void SwapBuffers() override { SDL_GL_SwapWindow(window_.get()); }
    void SetKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void SetTextInput(bool enabled) override { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

    void SetCaret(float x, float y) override {
        const Size size = GetPointSize();
        SDL_Rect caret{ToInt(x * size.width), ToInt(y * size.height), 1, 1};
        SDL_SetTextInputRect(&caret);
    }

    std::string GetClipboard() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    Size GetPixelSize() const {
        Size size;
        SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
        return size;
    }

    // The unit of mouse positions, which a dense display makes larger than a pixel.
    Size GetPointSize() const {
        Size size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        return size;
    }

    void TimeInput(Event& translated, const SDL_Event& event, std::int64_t nowNanos) {
        InputEvent* input = std::get_if<InputEvent>(&translated);
        if (!input) return;
        if (auto* pointer = std::get_if<PointerEvent>(input)) pointer->nanos = times_.TimeOf(event, nowNanos);
        if (auto* key = std::get_if<KeyEvent>(input)) key->nanos = times_.TimeOf(event, nowNanos);
    }

    std::optional<Event> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return EndEvent{};
            case SDL_WINDOWEVENT: return onScreen_ ? TranslateWindow(event.window) : std::nullopt;
            case SDL_KEYDOWN:
            case SDL_KEYUP: return TranslateKey(event.key);
            case SDL_TEXTINPUT: return TextEvent{FromUtf8(event.text.text)};
            case SDL_TEXTEDITING: return CompositionEvent{FromUtf8(event.edit.text)};
            case SDL_MOUSEMOTION:
                return MouseAt(PointerEvent::MOVE, event.motion.x, event.motion.y, event.motion.which);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
            case SDL_MOUSEWHEEL: return WheelEvent{static_cast<float>(event.wheel.y)};
            case SDL_FINGERDOWN: return TranslateFinger(PointerEvent::DOWN, event.tfinger);
            case SDL_FINGERMOTION: return TranslateFinger(PointerEvent::MOVE, event.tfinger);
            case SDL_FINGERUP: return TranslateFinger(PointerEvent::UP, event.tfinger);
            default: return std::nullopt;
        }
    }

    std::optional<Event> TranslateWindow(const SDL_WindowEvent& event) const {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{GetPixelSize()};
            case SDL_WINDOWEVENT_CLOSE: return CloseEvent{};
            case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
            case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
            case SDL_WINDOWEVENT_MINIMIZED: return MinimiseEvent{true};
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return MinimiseEvent{false};
            default: return std::nullopt;
        }
    }

    static std::optional<Event> TranslateKey(const SDL_KeyboardEvent& event) {
        const int code = ToKeyCode(event.keysym);
        if (event.repeat || code == 0) return std::nullopt;
        return KeyEvent{code, event.type == SDL_KEYDOWN};
    }

    // What a touch screen also reports as the mouse stays a finger.
    Event MouseAt(PointerEvent::Kind kind, float x, float y, Uint32 device) const {
        const Size pixels = GetPixelSize();
        const Size points = GetPointSize();
        return PointerEvent{.kind = kind,
                            .x = x * pixels.width / points.width,
                            .y = y * pixels.height / points.height,
                            .mouse = device != SDL_TOUCH_MOUSEID};
    }

    std::optional<Event> TranslateButton(const SDL_MouseButtonEvent& event) const {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button == SDL_BUTTON_RIGHT) return RightButtonEvent{down};
        if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
        return MouseAt(down ? PointerEvent::DOWN : PointerEvent::UP, event.x, event.y, event.which);
    }

    // Fingers are numbered from 0, each taking the lowest free number.
    std::optional<Event> TranslateFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;  // a touch pad
        const auto slot = std::ranges::find(
            fingers_, kind == PointerEvent::DOWN ? std::nullopt : std::optional<SDL_FingerID>(event.fingerId));
        if (slot == fingers_.end()) return std::nullopt;
        *slot = kind == PointerEvent::UP ? std::nullopt : std::optional(event.fingerId);

        const Size size = GetPixelSize();
        return PointerEvent{kind, event.x * size.width, event.y * size.height,
                            static_cast<int>(slot - fingers_.begin())};
    }

    VideoSystem video_;
    bool onScreen_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    std::array<std::optional<SDL_FingerID>, 10> fingers_;
    InputTimes times_;
    // Only an X server stamps the events.
    bool stamped_ = onScreen_ && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const std::string& title, std::optional<Size> size) {
    return std::make_unique<SdlWindow>(title, size, true);
}

std::unique_ptr<Window> OpenHiddenWindow(Size size) { return std::make_unique<SdlWindow>("", size, false); }

Size ParseWindowSize(const std::string& text) {
    Size size;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2 ||
        std::min(size.width, size.height) < MIN_SIDE || std::max(size.width, size.height) > MAX_SIDE) {
        const std::string given = AbridgeText(ToPrintableText(text));
        const std::string sides = std::to_string(MIN_SIDE) + " to " + std::to_string(MAX_SIDE);
        throw Refusal({"The window size '" + given + "' is not one that the game takes: give it as WIDTHxHEIGHT, " +
                           "such as 480x720, with sides from " + sides + " pixels.",
                       "ウィンドウのサイズ「" + given + "」は使えません。\n480x720のように「幅x高さ」で、\n各辺" +
                           std::to_string(MIN_SIDE) + "から" + std::to_string(MAX_SIDE) +
                           "ピクセルの間で指定してください。"});
    }
    return size;
}

}  // namespace morvo::desktop
