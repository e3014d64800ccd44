#include "core/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvo {

String FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return FromUtf8(readable ? readable.get() : type.name());
}

String ShortNameOf(const std::type_info& type) {
    const String name = FullNameOf(type);
    return name.substr(name.rfind(u':') + 1);
}

}  // namespace morvo
