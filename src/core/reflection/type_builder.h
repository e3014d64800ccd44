#pragma once

#include "core/reflection/registry.h"

namespace morvo::reflection {
namespace detail {

template <class V>
concept Scalar = (std::is_arithmetic_v<V> && !std::is_same_v<V, char16_t>) || std::is_same_v<V, String>;

template <class V>
concept ScalarArray = Scalar<typename V::value_type> && std::is_same_v<V, Array<typename V::value_type>>;

template <class V>
concept Nullable = requires(const V& value) {
    *value;
    static_cast<bool>(value);
};

template <class V>
String NameOf() {
    if constexpr (ScalarArray<V>) return NameOf<typename V::value_type>() + u"[]";
    if (std::is_same_v<V, bool>) return u"Boolean";
    if (std::is_floating_point_v<V>) return sizeof(V) == sizeof(float) ? u"Single" : u"Double";
    if (std::is_integral_v<V>) return Concat(std::is_signed_v<V> ? u"Int" : u"UInt", static_cast<int>(sizeof(V)) * 8);
    return std::is_same_v<V, String> ? u"String" : u"Object";
}

template <class V>
bool IsNull(const std::any& value) {
    if constexpr (Nullable<V>) return !Unbox<V>(value);
    return false;
}

template <class V>
bool Equals(const std::any& a, const std::any& b) {
    if constexpr (Scalar<V> || ScalarArray<V>) return Unbox<V>(a) == Unbox<V>(b);
    return IsNull<V>(a) == IsNull<V>(b);
}

template <class V>
String ToText(const std::any& value) {
    if constexpr (Scalar<V>) return Concat(Unbox<V>(value));
    return IsNull<V>(value) ? u"null" : NameOf<V>();
}

template <class V>
inline const ValueKind KIND{typeid(V), NameOf<V>(), Scalar<V> || ScalarArray<V>, ScalarArray<V>, IsNull<V>,
                            Equals<V>, ToText<V>};

}  // namespace detail

// Lists a type and its members in a module:
//     TypeBuilder<Lamp>(u"Stage", u"Stage.Lamp").Field(u"watts_", &Lamp::watts_).Method(u"Dim", &Lamp::Dim);
// Members of a base class are listed again with each type that wants them.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(const String& module, const String& fullName)
        : type_(Module::Open(module).types.emplace_back(Type{fullName, typeid(T)})) {
        if constexpr (std::is_enum_v<T>) type_.fromNumber = [](int number) { return static_cast<T>(number); };
    }

    // Lets Type::Create make it as a `Base`.
    template <class Base>
    TypeBuilder& Implements() {
        type_.factories.emplace_back(typeid(Base), [] { return std::shared_ptr<Base>(std::make_shared<T>()); });
        return *this;
    }

    // `place` points to a member, or to a static variable.
    template <class Place>
    TypeBuilder& Field(const String& name, Place place, Access access = Access::Public, std::any attribute = {}) {
        const auto at = [place]([[maybe_unused]] void* target) -> auto& {
            if constexpr (std::is_member_pointer_v<Place>) {
                return static_cast<T*>(target)->*place;
            } else {
                return *place;
            }
        };
        using Held = std::remove_reference_t<decltype(at(nullptr))>;
        Member field{name,
                     &detail::KIND<std::remove_const_t<Held>>,
                     !std::is_member_pointer_v<Place>,
                     access,
                     at,
                     {},
                     std::move(attribute)};
        if constexpr (!std::is_const_v<Held>)
            field.set = [at](void* target, const std::any& value) { at(target) = Unbox<Held>(value); };
        type_.fields.push_back(std::move(field));
        return *this;
    }

    // Both are member functions, or both static ones.
    template <class Getter, class Setter>
    TypeBuilder& Property(const String& name, Getter getter, Setter setter) {
        using Value = std::decay_t<decltype(Call(getter, nullptr))>;
        type_.properties.push_back(
            {name,
             &detail::KIND<Value>,
             !std::is_member_pointer_v<Getter>,
             Access::Public,
             [getter](void* target) { return Call(getter, target); },
             [setter](void* target, const std::any& value) { Call(setter, target, Unbox<Value>(value)); },
             {}});
        return *this;
    }

    template <class R, class... Parameters>
    TypeBuilder& Method(const String& name, R (*function)(Parameters...)) {
        return AddMethod<R, Parameters...>(name, function, std::index_sequence_for<Parameters...>());
    }
    template <class R, class Owner, class... Parameters>
    TypeBuilder& Method(const String& name, R (Owner::*function)(Parameters...)) {
        return AddMethod<R, Parameters...>(name, function, std::index_sequence_for<Parameters...>());
    }
    template <class R, class Owner, class... Parameters>
    TypeBuilder& Method(const String& name, R (Owner::*function)(Parameters...) const) {
        return AddMethod<R, Parameters...>(name, function, std::index_sequence_for<Parameters...>());
    }

private:
    template <class Function, class... Arguments>
    static auto Call(Function function, [[maybe_unused]] void* target, Arguments&&... arguments) {
        if constexpr (std::is_member_pointer_v<Function>) {
            return (static_cast<T*>(target)->*function)(std::forward<Arguments>(arguments)...);
        } else {
            return function(std::forward<Arguments>(arguments)...);
        }
    }

    template <class R, class... Parameters, class Function, std::size_t... I>
    TypeBuilder& AddMethod(const String& name, Function function, std::index_sequence<I...>) {
        const auto invoke = [function](void* target, [[maybe_unused]] const Array<std::any>& arguments) -> std::any {
            if constexpr (std::is_void_v<R>) {
                Call(function, target, Unbox<std::decay_t<Parameters>>(arguments[I])...);
                return {};
            } else {
                return Call(function, target, Unbox<std::decay_t<Parameters>>(arguments[I])...);
            }
        };
        type_.methods.push_back({name, !std::is_member_pointer_v<Function>, {typeid(Parameters)...}, invoke});
        return *this;
    }

    Type& type_;
};

}  // namespace morvo::reflection
