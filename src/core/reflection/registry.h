#pragma once

#include <any>
#include <functional>
#include <list>
#include <optional>
#include <typeindex>

#include "core/base.h"

// Types and their members by name. Nothing is known unless it was listed; see type_builder.h. The registry is filled
// at start-up and has no lock.
namespace morvo::reflection {

enum class Access { Public, NonPublic };

// What can be done with the values of a member without knowing their type.
struct ValueKind {
    std::type_index type;
    String name;
    bool isPlain;  // a number, a truth value, a text, or an array of these
    bool isArray;
    bool (*isNull)(const std::any&);
    // Values that are not plain differ only in being null or not.
    bool (*equals)(const std::any&, const std::any&);
    String (*toText)(const std::any&);
};

// A field or a property. `target` is the object's address, and null for a static member.
struct Member {
    String name;
    Ptr<const ValueKind> kind;
    bool isStatic = false;
    Access access = Access::Public;
    std::function<std::any(void* target)> get;
    std::function<void(void* target, const std::any& value)> set;  // empty when it is read-only
    std::any attribute;
};

struct Method {
    String name;
    bool isStatic = false;
    std::vector<std::type_index> parameters;
    std::function<std::any(void* target, const Array<std::any>& arguments)> invoke;
};

struct Type {
    // Throws for a type that was never listed.
    static const Type& Of(std::type_index id);
    // By full name, in any module; null when there is none.
    static Ptr<const Type> Find(StringView fullName);

    String GetShortName() const;
    bool Implements(std::type_index base) const;
    // A new object, made by the constructor without arguments; null unless the type can be made as a `Base`.
    template <class Base>
    Ref<Base> Create() const {
        for (const auto& [base, make] : factories) {
            if (base == typeid(Base)) return std::static_pointer_cast<Base>(make());
        }
        return nullptr;
    }

    String fullName;  // "+" stands before the name of a nested type
    std::type_index id;
    std::list<Member> fields{};
    std::list<Member> properties{};
    std::list<Method> methods{};
    std::function<std::any(int)> fromNumber{};  // of an enumeration
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<void>()>>> factories{};
};

// An object of a listed type, seen as what it is at run time. It does not own the object.
struct Instance {
    template <class T>
    explicit Instance(T* object) : type(&Type::Of(typeid(*object))) {
        if constexpr (std::is_polymorphic_v<T>) {
            address = dynamic_cast<void*>(object);
        } else {
            address = object;
        }
    }

    Ptr<const Type> type;
    void* address;
};

// A named group of types, such as one application.
struct Module {
    // Makes the module if it is new.
    static Module& Open(const String& name);
    static Ptr<const Module> Find(StringView name);

    Ptr<const Type> FindType(StringView fullName) const;

    String name;
    std::list<Type> types{};
};

// Throws InvalidCastException for a value of another type.
template <class T>
T Unbox(const std::any& value) {
    if (const T* held = std::any_cast<T>(&value)) return *held;
    throw InvalidCastException();
}

}  // namespace morvo::reflection
