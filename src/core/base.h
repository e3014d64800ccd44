#pragma once

// The base types. With them a bad index, a null reference or a division by zero throws, and is never undefined.

#include <cstdint>
#include <optional>

#include "core/base/arithmetic.h"
#include "core/base/array.h"
#include "core/base/exceptions.h"
#include "core/base/faults.h"
#include "core/base/ref.h"
#include "core/base/scope_exit.h"
#include "core/base/string.h"
