#pragma once

#include <cstdint>
#include <memory>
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

// Decodes an Ogg Vorbis file that it keeps, a few samples at a time. It gives the same samples as `DecodeOgg`, and
// when it loops, the first sample follows the last one with nothing between them.
class OggStream {
public:
    // Null when the file is not Ogg Vorbis in mono or stereo.
    static std::unique_ptr<OggStream> Open(std::vector<std::uint8_t> file);

    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int GetChannels() const { return channels_; }
    int GetRate() const { return rate_; }

    // Fills `samples` (interleaved, a whole number of frames) and says how many it wrote: all of them, unless the
    // file ended and `loop` was false. A file that loops starts over at its end.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    class File;
    explicit OggStream(std::vector<std::uint8_t> bytes);

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<File> file_;
    int channels_ = 0;
    int rate_ = 0;
};

}  // namespace morvo::desktop
