#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/exceptions.h"

namespace morvo {

// A shared object. It is a std::shared_ptr whose -> and * throw on null.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ref() = default;
    Ref(std::shared_ptr<T> shared) : std::shared_ptr<T>(std::move(shared)) {}

    T* operator->() const {
        T* object = this->get();
        if (!object) ThrowNullReference();
        return object;
    }
    T& operator*() const { return *operator->(); }
};

template <class T, class... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

// The object as a subclass, or null when it is none.
template <class To, class From>
Ref<To> RefCast(const std::shared_ptr<From>& ref) {
    return std::dynamic_pointer_cast<To>(ref);
}

// A link to an object that outlives the holder. It does not own, and -> and * throw on null.
template <class T>
class Ptr {
public:
    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    constexpr Ptr(T* object) : object_(object) {}
    template <class U>
    constexpr Ptr(const Ptr<U>& other) requires std::is_convertible_v<U*, T*> : object_(other.get()) {}
    template <class U>
    Ptr(const std::shared_ptr<U>& owner) requires std::is_convertible_v<U*, T*> : object_(owner.get()) {}

    constexpr T* get() const { return object_; }
    constexpr explicit operator bool() const { return object_ != nullptr; }
    constexpr T* operator->() const {
        if (!object_) ThrowNullReference();
        return object_;
    }
    constexpr T& operator*() const { return *operator->(); }

    friend constexpr bool operator==(Ptr a, Ptr b) { return a.object_ == b.object_; }

private:
    T* object_ = nullptr;
};

}  // namespace morvo
