#pragma once

#include <string_view>

#include "host/pipeline.h"

namespace morvo::desktop {

// Reads the language described at `host::Shader`. Throws `std::invalid_argument`.
host::Shader ParseShader(std::u16string_view text);

}  // namespace morvo::desktop
