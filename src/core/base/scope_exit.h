#pragma once

#include <utility>

namespace morvo {

// Runs an action on every way out of a scope: `ScopeExit pop([&] { g.PopClip(); });`
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Gives a variable a value for the length of a scope: `ScopedValue busy(updating_, true);`
template <class T>
class [[nodiscard]] ScopedValue {
public:
    template <class Value>
    ScopedValue(T& variable, Value&& value)
        : variable_(variable), saved_(std::exchange(variable, std::forward<Value>(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

}  // namespace morvo
