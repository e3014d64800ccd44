#pragma once

#include <functional>
#include <mutex>

#include "core/base.h"
#include "core/vector.h"

namespace morvo {

// The subscribers of an event. Any thread may subscribe.
class EventList {
public:
    using Method = void (*)(void* target);

    // A handler is known by its method and its target.
    void Add(Method method, void* target);
    void Remove(Method method, void* target);
    void Add(void (*function)());
    void Remove(void (*function)());

    // Leaves each handler once, where it first stood.
    void RemoveDuplicateEvents();
    // Handlers that subscribe meanwhile are first called the next time.
    void Raise();

private:
    struct Subscriber {
        Method method = nullptr;
        void* target = nullptr;
        void (*function)() = nullptr;

        bool operator==(const Subscriber&) const = default;
    };

    void Subscribe(const Subscriber& subscriber);
    void Unsubscribe(const Subscriber& subscriber);

    std::mutex lock_;
    Vector<Subscriber> subscribers_;
};

}  // namespace morvo
