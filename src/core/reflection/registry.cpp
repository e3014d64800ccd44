#include "core/reflection/registry.h"

#include <algorithm>

namespace morvo::reflection {
namespace {

std::list<Module>& Modules() {
    static std::list<Module> modules;
    return modules;
}

Ptr<const Type> FindInAnyModule(const std::function<bool(const Type&)>& matches) {
    for (const Module& module : Modules()) {
        if (const auto found = std::ranges::find_if(module.types, matches); found != module.types.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

const Type& Type::Of(std::type_index id) {
    const Ptr<const Type> found = FindInAnyModule([&](const Type& type) { return type.id == id; });
    if (!found) throw ArgumentException(u"No module lists the type " + FromUtf8(id.name()));
    return *found;
}

Ptr<const Type> Type::Find(StringView fullName) {
    return FindInAnyModule([&](const Type& type) { return type.fullName == fullName; });
}

String Type::GetShortName() const { return fullName.substr(fullName.find_last_of(u".+") + 1); }

bool Type::Implements(std::type_index base) const {
    return std::ranges::any_of(factories, [&](const auto& factory) { return factory.first == base; });
}

Module& Module::Open(const String& name) {
    const auto found = std::ranges::find(Modules(), name, &Module::name);
    return found != Modules().end() ? *found : Modules().emplace_back(Module{name});
}

Ptr<const Module> Module::Find(StringView name) {
    const auto found = std::ranges::find(Modules(), name, &Module::name);
    return found == Modules().end() ? nullptr : &*found;
}

Ptr<const Type> Module::FindType(StringView fullName) const {
    const auto found = std::ranges::find(types, fullName, &Type::fullName);
    return found == types.end() ? nullptr : &*found;
}

}  // namespace morvo::reflection
