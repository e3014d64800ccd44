#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>

#include "desktop/window/desktop_screen.h"
#include "desktop/window/events.h"
#include "host/input.h"

namespace morvo::desktop {

// Turns a stream of events into the state of each frame. An event that would undo another of the same frame waits for
// the next, and so does everything behind it, which keeps the order.
class InputState : public host::Input {
public:
    InputState(Window& window, const DesktopScreen& screen) : window_(window), screen_(screen) {}

    bool IsKeyHeld(int code) const override { return IsKey(code) && held_[code]; }
    bool DidKeyGoDown(int code) const override { return IsKeyHeld(code) && changed_[code]; }
    bool DidKeyGoUp(int code) const override { return IsKey(code) && !held_[code] && changed_[code]; }
    bool IsAnyKeyHeld() const override { return held_.any() || mouse_.right; }
    std::int64_t GetKeyNanos(int code) const override { return IsKey(code) ? keyNanos_[code] : 0; }
    const std::vector<host::Touch>& GetTouches() const override { return isolated_ ? *isolated_ : touches_; }
    const std::vector<host::Touch>& GetFrameTouches() const override { return touches_; }
    host::Mouse GetMouse() const override { return mouse_; }
    void SetTextInput(bool enabled) override { window_.SetTextInput(enabled); }
    std::u16string GetTypedText() const override { return typed_; }
    bool IsComposing() const override { return !composition_.empty(); }
    const std::u16string& GetComposition() const { return composition_; }

    void Post(InputEvent event) { waiting_.push_back(std::move(event)); }
    void BeginFrame(float deltaSeconds);

    // Lets go of every key and cancels every touch at the next frame, as when something else takes the input.
    void ReleaseAll();

    // Holds a key from now on, without a press, as one that went down while something else took the input and is
    // still held; the release that is due lets go of the others only. Its release comes as any other.
    void KeepHeld(int code);

    // Shows all other fingers as stationary, until it is called with nothing.
    void Isolate(std::optional<int> finger);

private:
    static bool IsKey(int code) { return code >= 0 && code < host::key::COUNT; }

    // Each returns false when the event has to wait.
    bool Take(const PointerEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const RightButtonEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const CompositionEvent& event);
    void LetGo();

    Window& window_;
    const DesktopScreen& screen_;
    std::deque<InputEvent> waiting_;
    bool releasing_ = false;
    float deltaSeconds_ = 0;

    std::bitset<host::key::COUNT> held_;
    std::bitset<host::key::COUNT> changed_;
    std::bitset<host::key::COUNT> kept_;  // through the release that is due
    std::array<std::int64_t, host::key::COUNT> keyNanos_{};
    std::vector<host::Touch> touches_;
    std::optional<std::vector<host::Touch>> isolated_;
    host::Mouse mouse_;
    bool rightChanged_ = false;
    std::u16string typed_;
    std::u16string composition_;
};

}  // namespace morvo::desktop
