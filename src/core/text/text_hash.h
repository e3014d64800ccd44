#pragma once

#include "core/base.h"

namespace morvo {

// A hash that is the same in every run and on every machine, since files and servers hold it.
inline int StableHashOf(StringView text) {
    int sums[] = {5381, 5381};  // of the even and of the odd code units
    for (std::size_t i = 0; i < text.size() && text[i] != 0; i++) sums[i % 2] = sums[i % 2] * 33 ^ text[i];
    return sums[0] + sums[1] * 1566083941;
}

}  // namespace morvo
