#pragma once

#include "core/base.h"
#include "core/vector.h"

// The game speaks the framework's language without a prefix.
namespace quendrast {
using namespace morvo;

// Where one of the game's single instances lives: made at its first use, deleted by the class's `Dispose` when the
// game lets go of its host. Never destroyed at exit, as it may hold pictures and sounds of a host that has gone.
template <class T>
Ptr<T>& SingleInstance() {
    static Ptr<T> instance;
    return instance;
}

}  // namespace quendrast
