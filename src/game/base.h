#pragma once

#include "core/base.h"
#include "core/vector.h"

// The game speaks the framework's language without a prefix.
namespace quendrast {
using namespace morvo;
}
