#pragma once

// What a window reports. Tests and the playtest tool post the same events without one.

#include <cstdint>
#include <string>
#include <variant>

namespace morvo::desktop {

struct alignas(8) Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// Window pixels from the top left corner. The left mouse button is finger 0, which also moves while it is up. Tests
// and the playtest tool tap as a finger does.
struct PointerEvent {
    enum Kind { DOWN, MOVE, UP };

    Kind kind = MOVE;
    float x = 0;
    float y = 0;
    int finger = 0;
    bool mouse = false;
    std::int64_t nanos = 0;  // when it happened, on the host clock's stopwatch; 0 for the moment it is posted
};

struct KeyEvent {
    int code = 0;  // see host::key
    bool down = false;
    std::int64_t nanos = 0;  // as a pointer event's
};

struct RightButtonEvent {
    bool down = false;
};

struct WheelEvent {
    float steps = 0;  // away from the user
};

struct TextEvent {
    std::u16string text;
};

// What the input method shows while the user is still choosing; empty when that ends.
struct CompositionEvent {
    std::u16string text;
};

struct ResizeEvent {
    Size size;
};

struct FocusEvent {
    bool focused = false;
};

struct MinimiseEvent {
    bool minimised = false;
};

// The window's close button: a request, which the game may question where play is at stake.
struct CloseEvent {};

// A signal to end the process, which is obeyed at once.
struct EndEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, RightButtonEvent, WheelEvent, TextEvent, CompositionEvent>;
using Event = std::variant<InputEvent, ResizeEvent, FocusEvent, MinimiseEvent, CloseEvent, EndEvent>;

}  // namespace morvo::desktop
