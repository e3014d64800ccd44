#pragma once

#include <atomic>

namespace morvo {

// A service that a lower folder asks of a higher one. The lower folder declares the interface, deriving it from
// Service<Interface, Null>, and a null implementation that answers as if the higher folder were absent; the higher
// folder registers its own as it is set up and withdraws it as it goes. Any thread may read it.
template <class Interface, class Null>
class Service {
public:
    // The registered implementation, or the null one.
    static Interface& Get() {
        if (Interface* registered = Slot().load(std::memory_order_acquire)) return *registered;
        static Null null;
        return null;
    }
    // Null while none is registered.
    static Interface* GetRegistered() { return Slot().load(std::memory_order_acquire); }
    // Null withdraws the one registered.
    static void Register(Interface* service) { Slot().store(service, std::memory_order_release); }

protected:
    Service() = default;
    ~Service() = default;

private:
    static std::atomic<Interface*>& Slot() {
        static std::atomic<Interface*> registered{nullptr};
        return registered;
    }
};

}  // namespace morvo
