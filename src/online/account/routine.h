#pragma once

#include <coroutine>
#include <memory>

#include "core/base.h"
#include "host/engine.h"

namespace morvo {

// A coroutine that the engine steps once a frame, on the UI thread. It may `co_await` a ServerCall or another Routine.
// Nothing runs before the first step, so a routine takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        host::Engine::Routine awaited;
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Hands the routine to the engine, which runs its first step at once.
    void Start() const;
    // One step; returns whether another is wanted.
    bool operator()() const;

    bool await_ready() const { return !(*this)(); }
    void await_suspend(Handle caller) const { caller.promise().awaited = *this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle);

    std::shared_ptr<void> frame_;
};

// A form posted to a server. Awaiting it gives the reply, which is empty after a failure.
class [[nodiscard]] ServerCall {
public:
    ServerCall(const String& url, const Array<String>& fields);

    bool await_ready() { return !request_(); }
    void await_suspend(Routine::Handle caller) { caller.promise().awaited = std::move(request_); }
    String await_resume() const;

private:
    host::Engine::Routine request_;
};

}  // namespace morvo
