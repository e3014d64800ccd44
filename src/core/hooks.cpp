/*
 * Creates the one shared Hooks, defaults in place, on first use.
 */
#include "core/hooks.h"

namespace morvo {

Hooks& Hooks::Get() {
    static Hooks hooks;
    return hooks;
}

}  // namespace morvo
