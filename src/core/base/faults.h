#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/base/string.h"

namespace morvo {

// The failures that the game survived. Each distinct message goes to standard error once, and fails a playtest.
struct Faults {
    static void Note(const std::exception& error);
    static void Note(StringView message);

    // The messages noted since the last call, in UTF-8.
    static std::vector<std::string> Take();

    // Forgets which messages were written and noted, as in a new process.
    static void Forget();
};

}  // namespace morvo
