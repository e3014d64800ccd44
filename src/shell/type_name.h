#pragma once

#include <typeinfo>

#include "core/base.h"

namespace morvo {

// The name of a class, without its namespaces.
String ShortNameOf(const std::type_info& type);

template <class T>
String TypeNameOf(const T& object) {
    return ShortNameOf(typeid(object));
}

}  // namespace morvo
