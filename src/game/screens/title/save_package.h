#pragma once

#include "game/state/save/save_box.h"

namespace quendrast {

// Saves as they travel to and from the support desk: "save0", the sender's platform, a kind, and that kind's blocks.
struct SavePackage {
    // A kind of 0 or more is one game: its slot, plus KIND_AUTO for the auto-save.
    static constexpr int KIND_AUTO = 10;
    static constexpr int KIND_STORE = -1;
    static constexpr int KIND_SCRATCH_PADS = -2;

    static SaveBox GetBox(int kind) { return {kind % KIND_AUTO, kind >= KIND_AUTO}; }

    // Throws when a record cannot be read.
    static Bytes Make(int kind);
    // Stores a package, or a bare game save. A single game always lands in the first slot. Nothing is written unless
    // all of it is sound; otherwise this throws.
    static void Apply(const Bytes& received);
};

}  // namespace quendrast
