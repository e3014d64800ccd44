#include "core/reflection/reflection_util.h"

#include <algorithm>

namespace morvo {
namespace {

using reflection::Member;
using Target = ReflectionUtil::Target;

struct TypeName {
    String module;
    String type;
};

TypeName Parse(const String& name) {
    if (const auto close = name.find(u']'); name.starts_with(u'[') && close != String::npos)
        return {name.substr(1, close - 1),
                name.substr(std::min(name.find_first_not_of(u" \t", close + 1), name.size()))};
    const auto dot = name.find(u'.');
    if (dot == String::npos) throw ArgumentException(name + u" names no module");
    return {name.substr(0, dot), name};
}

// Static members come before instance members.
template <class Entry>
const Entry& FindMember(const Target& target, const std::list<Entry>& entries, const String& name, StringView kind,
                        auto accepts) {
    for (const bool isStatic : {true, false}) {
        for (const Entry& entry : entries) {
            if (entry.name == name && entry.isStatic == isStatic && accepts(entry)) return entry;
        }
    }
    throw Exception(Concat(kind, target.type->fullName, u'.', name));
}

bool IsPublic(const Member& member) { return member.access == reflection::Access::Public; }

void* AddressFor(const Target& target, bool isStatic) {
    if (!isStatic && !target.address) ThrowNullReference();
    return target.address;
}

void Write(const Target& target, const Member& member, const std::any& value) {
    member.set(AddressFor(target, member.isStatic), value);
}

}  // namespace

const reflection::Module& ReflectionUtil::GetAssembly(const String& typeName) {
    const String name = Parse(typeName).module;
    const auto module = reflection::Module::Find(name);
    if (!module) throw Exception(u"DLLが見つかりません:" + name);
    return *module;
}

const reflection::Type& ReflectionUtil::GetType(const String& typeName) {
    const reflection::Module& module = GetAssembly(typeName);
    for (String name = Parse(typeName).type;; name[name.rfind(u'.')] = u'+') {
        if (const auto type = module.FindType(name)) return *type;
        if (name.find(u'.') == String::npos) throw Exception(u"クラスが見つかりません:" + typeName);
    }
}

const reflection::Method& ReflectionUtil::GetMethod(const Target& target, const String& name,
                                                    const Arguments& arguments) {
    const auto takesThem = [&](const reflection::Method& method) {
        return !arguments || std::ranges::equal(method.parameters, *arguments, {}, {},
                                                [](const std::any& value) { return std::type_index(value.type()); });
    };
    return FindMember(target, target.type->methods, name.substr(0, name.rfind(u'(')), u"メソッド名が見つかりません:",
                      takesThem);
}

const Member& ReflectionUtil::GetField(const Target& target, const String& name) {
    return FindMember(target, target.type->fields, name, u"フィールド名が見つかりません:", IsPublic);
}

const Member& ReflectionUtil::GetProperty(const Target& target, const String& name) {
    return FindMember(target, target.type->properties, name, u"プロパティ名が見つかりません:", IsPublic);
}

std::any ReflectionUtil::Invoke(const Target& target, const String& name, const Arguments& arguments) {
    const reflection::Method& method = GetMethod(target, name, arguments);
    return method.invoke(AddressFor(target, method.isStatic), arguments.value_or(Array<std::any>()));
}

void ReflectionUtil::SetValue(const Target& target, const String& name, const std::any& value) {
    try {
        Write(target, GetField(target, name), value);
    } catch (const std::exception&) {
        Write(target, GetProperty(target, name), value);
    }
}

std::any ReflectionUtil::Read(const Target& target, const Member& member) {
    return member.get(AddressFor(target, member.isStatic));
}

}  // namespace morvo
