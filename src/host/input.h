#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvo::host {

// Key codes. A printable key has the ASCII code of its unshifted character ('a', '4', '#').
namespace key {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int RETURN = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int HASH = 35;
inline constexpr int ASTERISK = 42;
inline constexpr int DELETE = 127;
inline constexpr int KEYPAD_0 = 256;  // to KEYPAD_0 + 9
inline constexpr int KEYPAD_PERIOD = 266;
inline constexpr int KEYPAD_DIVIDE = 267;
inline constexpr int KEYPAD_MULTIPLY = 268;
inline constexpr int KEYPAD_MINUS = 269;
inline constexpr int KEYPAD_PLUS = 270;
inline constexpr int KEYPAD_ENTER = 271;
inline constexpr int UP = 273;
inline constexpr int DOWN = 274;
inline constexpr int RIGHT = 275;
inline constexpr int LEFT = 276;
inline constexpr int INSERT = 277;
inline constexpr int HOME = 278;
inline constexpr int END = 279;
inline constexpr int PAGE_UP = 280;
inline constexpr int PAGE_DOWN = 281;
inline constexpr int F1 = 282;  // to F1 + 11
inline constexpr int F6 = 287;
inline constexpr int F11 = 292;
inline constexpr int F12 = 293;
inline constexpr int RIGHT_SHIFT = 303;
inline constexpr int LEFT_SHIFT = 304;
inline constexpr int RIGHT_CONTROL = 305;
inline constexpr int LEFT_CONTROL = 306;
inline constexpr int RIGHT_ALT = 307;
inline constexpr int LEFT_ALT = 308;
inline constexpr int COUNT = 512;
}  // namespace key

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, in pixels with y counted from the bottom.
struct Touch {
    int finger = 0;
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
    float deltaTime = 0;  // seconds
    TouchPhase phase = TouchPhase::Stationary;
    // The left mouse button, which is exact where a finger is not.
    bool mouse = false;
    // When the finger last went down or up, on the clock's stopwatch (`Clock::GetNanos`).
    std::int64_t nanos = 0;
};

// The left button is finger 0 and is never reported as a mouse button as well.
struct Mouse {
    float x = 0;
    float y = 0;  // from the bottom
    float wheel = 0;
    bool left = false;
    bool right = false;
};

// Keys and fingers as of this frame. A key or a finger changes state at most once a frame: a release that follows
// its press too closely arrives in the next one. UI thread only.
class Input {
public:
    virtual ~Input() = default;

    virtual bool IsKeyHeld(int code) const = 0;
    virtual bool DidKeyGoDown(int code) const = 0;
    virtual bool DidKeyGoUp(int code) const = 0;
    virtual bool IsAnyKeyHeld() const = 0;
    // When the key last went down or up, on the clock's stopwatch (`Clock::GetNanos`); 0 if it never has.
    virtual std::int64_t GetKeyNanos(int code) const = 0;

    // The fingers that are down or were lifted in this frame. During the paint pass of a pointer event, all but the
    // finger of that event are stationary.
    virtual const std::vector<Touch>& GetTouches() const = 0;
    // The same fingers as they all changed in this frame, in every pass.
    virtual const std::vector<Touch>& GetFrameTouches() const = 0;
    virtual Mouse GetMouse() const = 0;

    // For text fields that the application draws itself: switches the input method on, and gives what was typed
    // in this frame.
    virtual void SetTextInput(bool enabled) = 0;
    virtual std::u16string GetTypedText() const = 0;
    virtual bool IsComposing() const = 0;
};

}  // namespace morvo::host
