#pragma once

#include <limits>

#include "core/reflection/registry.h"
#include "host/engine.h"

namespace morvo {

// Marks a listed field whose value is pushed into the property of the same name: "speed_" into "Speed".
struct MorvoFrameworkFieldAttribute {
    bool OnCreate = false;  // at creation; otherwise at the start
    // For editing tools.
    String Folder{};
    String Summary{};
    bool PlayingReadOnly = false;
    double Minimum = std::numeric_limits<double>::quiet_NaN();
    double Maximum = std::numeric_limits<double>::quiet_NaN();
};

// Stands in for a property that a marked field does not have.
struct MorvoFrameworkFieldAccessor {
    String Name;
    std::function<std::any()> GetMethod;
    std::function<void(const std::any&)> SetMethod;
};

// All of InterfaceBase that does not depend on the service's class.
class HostService : public host::Behaviour {
public:
    void OnCreate();
    void HostStart() final;
    // Sets the non-public fields that the packaged "SerializedObjects/<class>" names, one "name = value" a line.
    void LoadSerializedObjects();
    void InitField(bool onCreate);
    Array<MorvoFrameworkFieldAccessor> GetFieldAccessor();

protected:
    virtual void Init() { InitField(true); }
    // The place to call Add.
    virtual void OnInitFieldAccessor() {}
    void Add(MorvoFrameworkFieldAccessor accessor) { fieldAccessors_.Add(std::move(accessor)); }

    static String NameOf(const reflection::Type& type);
    static Ptr<host::Object> FindObject(const reflection::Type& type);
    static host::Object& Instantiate(const reflection::Type& type, const std::function<Ref<HostService>()>& make);

private:
    bool initialized_ = false;
    Array<MorvoFrameworkFieldAccessor> fieldAccessors_;
};

// The base of a service that lives on a host object of its own. `T` is the service, a listed type.
template <class T>
class InterfaceBase : public HostService {
public:
    static String GetName() { return NameOf(GetType()); }
    static host::Object& Instantiate() {
        return HostService::Instantiate(GetType(), [] { return MakeRef<T>(); });
    }
    static bool Exist() { return static_cast<bool>(FindObject(GetType())); }
    // Null while there is none.
    static Ref<T> GetInstance() {
        if (!Exist()) return nullptr;
        for (const auto& behaviour : FindObject(GetType())->behaviours) {
            if (auto service = std::dynamic_pointer_cast<T>(behaviour)) return service;
        }
        return nullptr;
    }

private:
    static const reflection::Type& GetType() { return reflection::Type::Of(typeid(T)); }
};

}  // namespace morvo
