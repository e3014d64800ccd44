#pragma once

#include <functional>

namespace morvo::test {

// The framework keeps process-wide state: the build's settings, the hooks that an application installs, the current
// key, the language. A test program notes it once, before its first test, and each fixture that starts a host puts
// it back as it ends, so that every test meets the state of a process that has just begun, whatever ran before it.
void NoteFreshState();
void RestoreFreshState();
// What belongs to a host's device, pictures and the canvas among them, goes with it; called while it is still there.
void ReleaseWhatTheHostHolds();
// A test program's own single instances, released first: `const bool released = (ReleaseWithTheHost(...), true);`.
void ReleaseWithTheHost(std::function<void()> release);

}  // namespace morvo::test
