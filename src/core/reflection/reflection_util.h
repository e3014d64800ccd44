#pragma once

#include "core/reflection/registry.h"

namespace morvo {

// Reaches public members by their names. A type's name is "Module.Class" or "[Module] Full.Name", and a nested type
// may be written with a dot. Whatever is not found throws.
class ReflectionUtil {
public:
    using Arguments = std::optional<Array<std::any>>;

    // The static side of a type, or an object.
    struct Target {
        Target(const String& typeName) : type(&GetType(typeName)) {}
        Target(const char16_t* typeName) : Target(String(typeName)) {}
        Target(const reflection::Type& known) : type(&known) {}
        Target(const reflection::Instance& object) : type(object.type), address(object.address) {}

        Ptr<const reflection::Type> type;
        void* address = nullptr;
    };

    static const reflection::Module& GetAssembly(const String& typeName);
    static const reflection::Type& GetType(const String& typeName);
    // With `arguments`, the method whose parameters have exactly their types.
    static const reflection::Method& GetMethod(const Target& target, const String& name,
                                               const Arguments& arguments = {});
    static const reflection::Member& GetField(const Target& target, const String& name);
    static const reflection::Member& GetProperty(const Target& target, const String& name);
    // Any number will do, named or not.
    static std::any GetEnum(const String& typeName, int value) { return GetType(typeName).fromNumber(value); }

    static std::any Invoke(const Target& target, const String& name, const Arguments& arguments = {});
    template <class T>
    static T Invoke(const Target& target, const String& name, const Arguments& arguments = {}) {
        return reflection::Unbox<T>(Invoke(target, name, arguments));
    }

    // These take the field of that name and, if that fails, the property.
    static void SetValue(const Target& target, const String& name, const std::any& value);
    template <class T>
    static T GetValue(const Target& target, const String& name) {
        try {
            return reflection::Unbox<T>(Read(target, GetField(target, name)));
        } catch (const std::exception&) {
            return reflection::Unbox<T>(Read(target, GetProperty(target, name)));
        }
    }

private:
    static std::any Read(const Target& target, const reflection::Member& member);
};

}  // namespace morvo
