#pragma once

#include <array>

#include "core/base.h"
#include "shell/input/keys.h"

namespace morvo {

class StackedScreen;
class ScreenWidget;

// The key state of one input focus. Input is recorded at any time and decided once a frame, so that every query of
// a frame sees the same answer.
class Keypad {
public:
    static constexpr int KEYBUFFER_SIZE = 60;

    // While set, repeat queries answer the plain held state, so that wheel steps are not delayed.
    static inline bool InvalidKeyRepeat = false;

    Keypad() = default;
    explicit Keypad(StackedScreen& form) : form_(&form) {}
    explicit Keypad(ScreenWidget& component) : component_(&component) {}

    void DecideKeyState();
    void ClearKeyBuffer();

    int GetKeyState() const { return keyState_; }
    // The keys held right now, ahead of the next decision.
    int GetKeypadState() const { return keyStateWork_; }
    bool CheckKeyState(int key) const { return (keyState_ & key) != 0; }
    // Consumes the pulses that it is asked for.
    bool CheckKeyPulse(int key);
    // Leaves the pulse in place, except that of KEY_BACK.
    bool GetKeyPulse(int key);
    bool CheckKeyRepeat(int key, int interval) const;
    bool CheckKeyDouble(int key, int interval) const;
    bool GetJoystickPress(int /*index*/) const { return false; }
    bool GetJoystickDown(int /*index*/) const { return false; }

    String ToString() const;

    // Recorded since the last decision.
    int keyStateWork_ = 0;
    int keyEventState_ = 0;  // also holds presses that were released again
    int keyPulseInvalid_ = 0;
    bool keyBackWork_ = false;
    bool physicalInputWork_ = false;

    // The decided frame.
    int keyState_ = 0;
    int keyPulse_ = 0;
    bool keyBack_ = false;
    bool physicalInput_ = false;

private:
    int StateBefore(int frames) const;

    StackedScreen* form_ = nullptr;
    ScreenWidget* component_ = nullptr;
    std::array<int, KEYBUFFER_SIZE> keyBuffer_{};
    int keyBufIndex_ = 0;
};

}  // namespace morvo
