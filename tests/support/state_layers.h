#pragma once

#include <functional>

namespace morvo::test {

// The process-wide state of the libraries above core, one layer for each, noted and put back after core's own. A
// layer is in a program when the program links its object (tests/CMakeLists.txt); the object adds it as the program
// starts: `const bool added = AddStateLayer(...);`. Layers run from the bottom up, whatever order they are added in.
enum class StateLevel { Storage, Framework };

struct StateLayer {
    std::function<void()> note;     // before the first test: the `Keep` calls of the layer's values
    std::function<void()> forget;   // after each test, once every kept value is back
    std::function<void()> release;  // what a host's device holds, while it is still there
};

bool AddStateLayer(StateLevel level, StateLayer layer);

// Puts something back after each test; for the values that `Keep` and its kin cannot reach.
void AddRestorer(std::function<void()> restore);

// For state behind a getter and a setter.
template <class Getter, class Setter>
void KeepThrough(Getter get, Setter set) {
    AddRestorer([set, fresh = get()] { set(fresh); });
}

// Which implementation of each service is registered.
template <class... Interfaces>
void KeepServices() {
    (KeepThrough(Interfaces::GetRegistered, Interfaces::Register), ...);
}

template <class... Values>
void Keep(Values&... values) {
    (AddRestorer([&value = values, fresh = values] { value = fresh; }), ...);
}

}  // namespace morvo::test
