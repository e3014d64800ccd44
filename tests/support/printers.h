#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "core/base/array.h"

namespace morvo {

// Lets a failed expectation show an array's elements.
template <class T>
void PrintTo(const Array<T>& array, std::ostream* out) {
    *out << '{';
    for (const T& element : array) *out << ' ' << testing::PrintToString(element);
    *out << " }";
}

}  // namespace morvo
