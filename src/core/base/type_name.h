#pragma once

#include <typeinfo>

#include "core/base/string.h"

namespace morvo {

// The readable name of a class, with its namespaces.
String FullNameOf(const std::type_info& type);

// The name of a class, without its namespaces.
String ShortNameOf(const std::type_info& type);

template <class T>
String TypeNameOf(const T& object) {
    return ShortNameOf(typeid(object));
}

}  // namespace morvo
