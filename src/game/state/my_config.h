#pragma once

#include "core/config.h"
#include "game/base.h"

namespace quendrast {

// The game's build configuration. At start-up it replaces the framework's defaults, and from then on Config is what
// everybody reads.
struct MyConfig {
    static constexpr bool DEBUG = false;
    static constexpr bool PTW = false;
    static constexpr bool PRINT = false;
    // The game's product number on the maker's servers.
    static constexpr int PID = 274;
    static constexpr const char16_t* AD_UNIT_ID = u"";
    // Whether the boot loader uses the pack's prepared image atlas, and whether it builds a new one.
    static constexpr bool LOAD_ATLAS = true;
    static constexpr bool CREATE_ATLAS = false;

    static Config::Overrides GetOverrides();
};

}  // namespace quendrast
