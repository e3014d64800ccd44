#pragma once

#include <filesystem>

#include "game/base.h"
#include "pack/problems.h"

namespace quendrast::pack {

// One channel of sound.
struct Recording {
    static constexpr int RATE = 32000;

    std::vector<float> samples;

    // Plays a tune in ABC notation. A loop lasts exactly as long as its bars, with what rings on after them folded
    // into its start; anything else lasts until it has died away. `scratch` is a path to keep working files at.
    static Recording Play(const std::string& abc, const Place& place, bool loops, const std::filesystem::path& scratch);

    // Brings it to the loudness that all music, or all effects, share, and holds its peaks under full scale. False if
    // it is silent.
    bool Level(bool isMusic);
    Bytes ToOgg() const;
};

}  // namespace quendrast::pack
