#pragma once

#include <functional>
#include <string>
#include <vector>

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
// A static that the program's releases must put back, read as text; registered as `ReleaseWithTheHost` is. A host test
// that leaves one of them other than it was before the first test fails.
void WatchAcrossTests(std::string name, std::function<std::string()> read);
// Those that differ from their value before the first test, and that the tests before this one did not leave so, each
// with both values.
std::vector<std::string> FindChangedStatics();

}  // namespace morvo::test
