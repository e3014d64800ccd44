#pragma once

#include <utility>

#include "host/host.h"
#include "host/input.h"
#include "host/screen.h"

// Short ways to the host's input and screen, for the shell's own code.

namespace morvo {

inline host::Input& HostInput() { return host::Get().GetInput(); }
inline host::Screen& HostScreen() { return host::Get().GetScreen(); }

inline bool IsAnyFingerDown() { return !HostInput().GetTouches().empty(); }
inline bool IsPointerDown() { return IsAnyFingerDown() || HostInput().GetMouse().left; }

inline bool IsEitherKeyHeld(int a, int b) { return HostInput().IsKeyHeld(a) || HostInput().IsKeyHeld(b); }
inline bool IsShiftHeld() { return IsEitherKeyHeld(host::key::LEFT_SHIFT, host::key::RIGHT_SHIFT); }
inline bool IsControlHeld() { return IsEitherKeyHeld(host::key::LEFT_CONTROL, host::key::RIGHT_CONTROL); }

// The host counts y from the bottom of the screen, the framework from the top.
inline float FlipY(float y) { return static_cast<float>(HostScreen().GetHeight()) - y; }

// Tells when a button goes down, from a look at it once a frame.
class PressDetector {
public:
    bool WentDown(bool down) { return !std::exchange(down_, down) && down; }

private:
    bool down_ = false;
};

}  // namespace morvo
