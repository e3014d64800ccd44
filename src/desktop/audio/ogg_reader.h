#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace morvo::desktop {

// Interleaved 16-bit samples.
struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// The length of an Ogg Vorbis file, without decoding it; nothing when it is not one in mono or stereo.
std::optional<double> MeasureOggSeconds(std::span<const std::uint8_t> file);

// As much of the file as can be decoded.
Pcm DecodeOgg(std::span<const std::uint8_t> file);

}  // namespace morvo::desktop
