#include "shell/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace morvo {

String ShortNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    return FromUtf8(name.substr(name.rfind(':') + 1));
}

}  // namespace morvo
