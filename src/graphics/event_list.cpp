/*
 * Keeps handlers in one list under a lock and calls them in turn from a copy.
 */
#include "graphics/event_list.h"

namespace morvo {

void EventList::Add(Method method, void* target) { Subscribe({.method = method, .target = target}); }

void EventList::Remove(Method method, void* target) { Unsubscribe({.method = method, .target = target}); }

void EventList::Add(void (*function)()) { Subscribe({.function = function}); }

void EventList::Remove(void (*function)()) { Unsubscribe({.function = function}); }

void EventList::Subscribe(const Subscriber& subscriber) {
    const std::lock_guard guard(lock_);
    subscribers_.Add(subscriber);
}

void EventList::Unsubscribe(const Subscriber& subscriber) {
    const std::lock_guard guard(lock_);
    subscribers_.RemoveElement(subscriber);
}

void EventList::RemoveDuplicateEvents() {
    const std::lock_guard guard(lock_);
    // Runs backwards so that a removal shifts only entries already checked: A, B, A loses index 2.
    for (int i = subscribers_.Size() - 1; i > 0; i--) {
        if (subscribers_.IndexOf(subscribers_[i]) < i) subscribers_.RemoveElementAt(i);
    }
}

void EventList::Raise() {
    std::unique_lock guard(lock_);
    const Array<Subscriber> subscribers = subscribers_.ToArray();
    // Unlocked before the calls, because a handler that subscribes would otherwise deadlock on
    // this mutex. A handler removed meanwhile is still called from the copy.
    guard.unlock();
    for (const Subscriber& subscriber : subscribers) {
        subscriber.function ? subscriber.function() : subscriber.method(subscriber.target);
    }
}

}  // namespace morvo
