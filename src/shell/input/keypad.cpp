#include "shell/input/keypad.h"

#include "shell/screen.h"

namespace morvo {

void Keypad::DecideKeyState() {
    const int held = keyEventState_ | keyStateWork_;
    keyPulse_ = held & ~keyState_ & ~keyPulseInvalid_;
    keyState_ = held;
    keyBack_ = std::exchange(keyBackWork_, false);
    physicalInput_ = std::exchange(physicalInputWork_, false);
    keyBuffer_[keyBufIndex_] = held;
    keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;

    // The two main soft keys last one frame a press, since the back and menu keys press them and never release them.
    keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);
    keyPulseInvalid_ = 0;
    keyEventState_ = 0;
}

void Keypad::ClearKeyBuffer() {
    keyBuffer_.fill(0);
    keyBufIndex_ = 0;
    keyStateWork_ = 0;
    keyEventState_ = 0;
    keyState_ = 0;
    keyPulse_ = 0;
}

bool Keypad::CheckKeyPulse(int key) {
    const bool pulsed = GetKeyPulse(key);
    if (key != KEY_BACK) keyPulse_ &= ~key;
    return pulsed;
}

bool Keypad::GetKeyPulse(int key) { return key == KEY_BACK ? std::exchange(keyBack_, false) : (keyPulse_ & key) != 0; }

bool Keypad::CheckKeyRepeat(int key, int interval) const {
    if (InvalidKeyRepeat) return CheckKeyState(key);
    if (!(StateBefore(0) & key)) return false;
    if (!(StateBefore(1) & key)) return true;
    for (int age = 2; age <= interval; age++) {
        const int state = StateBefore(age);
        if (!(state & key) || (state & ~key)) return false;
    }
    return true;
}

bool Keypad::CheckKeyDouble(int key, int interval) const {
    if (!(StateBefore(0) & key) || (StateBefore(1) & key)) return false;
    for (int age = 2; age <= interval + 1; age++) {
        if (const int state = StateBefore(age)) return !(state & ~key);
    }
    return false;
}

String Keypad::ToString() const {
    const String owner = form_ ? form_->ToString() : component_ ? component_->GetWidgetName() : u"default";
    return Concat(u"[", owner, u"] ", keyPulse_);
}

int Keypad::StateBefore(int frames) const {
    return keyBuffer_[(keyBufIndex_ - 1 - frames % KEYBUFFER_SIZE + KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

}  // namespace morvo
