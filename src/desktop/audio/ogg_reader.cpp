/*
 * Decodes Ogg Vorbis data held in memory, through vorbisfile. OggFile stands in for a file on disk
 * by answering the library's read, seek and tell calls from a span that it does not own, so the
 * bytes must outlive it. MeasureOggSeconds and DecodeOgg open one for a single call, while
 * OggStream keeps one open beside its bytes.
 */
#include "desktop/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace morvo::desktop {
namespace {

// An Ogg Vorbis file in memory, opened.
class OggFile {
public:
    explicit OggFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        // The library keeps `this` for its callbacks, so the object must stay where it is and
        // cannot be copied. It already reads during this call, when the members below have their
        // first values.
        open_ = ov_open_callbacks(this, &file_, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
    }
    ~OggFile() {
        // After a failed open the library has already cleared file_.
        if (open_) ov_clear(&file_);
    }

    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    bool IsPlayable() { return open_ && ov_info(&file_, -1)->channels <= 2; }
    OggVorbis_File* Get() { return &file_; }

private:
    static OggFile& Self(void* source) { return *static_cast<OggFile*>(source); }

    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
        OggFile& self = Self(source);
        // Counts whole items, as fread does: with 10 bytes left, 3 items of 4 bytes become 2.
        count = std::min(count, (self.bytes_.size() - self.position_) / size);
        std::copy_n(self.bytes_.begin() + self.position_, count * size, static_cast<std::uint8_t*>(out));
        self.position_ += count * size;
        return count;
    }

    static int Seek(void* source, ogg_int64_t offset, int origin) {
        OggFile& self = Self(source);
        const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.position_ : self.bytes_.size();
        // With a 64-bit size_t, a negative sum wraps round to a huge number and is refused too: 5
        // - 8, for one. So position_ never passes the end, and the subtraction in Read cannot
        // wrap.
        if (base + offset > self.bytes_.size()) return -1;
        self.position_ = base + offset;
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(Self(source).position_); }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    OggVorbis_File file_{};
    bool open_ = false;
};

// One call of the decoder: the samples that it wrote, none at the end of the file or at damage.
std::size_t ReadSome(OggVorbis_File& file, std::span<std::int16_t> out) {
    // May write less than there is room for, which is why the callers loop.
    const long bytes = ov_read(&file, reinterpret_cast<char*>(out.data()), static_cast<int>(out.size_bytes()),
                               std::endian::native == std::endian::big, sizeof out[0], true, nullptr);
    return bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof out[0] : 0;
}

}  // namespace

std::optional<double> MeasureOggSeconds(std::span<const std::uint8_t> file) {
    OggFile ogg(file);
    if (!ogg.IsPlayable()) return std::nullopt;
    return ov_time_total(ogg.Get(), -1);
}

Pcm DecodeOgg(std::span<const std::uint8_t> file) {
    OggFile ogg(file);
    if (!ogg.IsPlayable()) return {};
    const vorbis_info& info = *ov_info(ogg.Get(), -1);
    Pcm pcm{info.channels, static_cast<int>(info.rate), {}};

    std::array<std::int16_t, 4096> chunk;
    for (std::size_t count = ReadSome(*ogg.Get(), chunk); count > 0; count = ReadSome(*ogg.Get(), chunk)) {
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + count);
    }
    return pcm;
}

// Lets the header name the type without knowing vorbisfile.
class OggStream::File : public OggFile {
public:
    using OggFile::OggFile;
};

std::unique_ptr<OggStream> OggStream::Open(std::vector<std::uint8_t> file) {
    std::unique_ptr<OggStream> stream(new OggStream(std::move(file)));
    if (!stream->file_->IsPlayable()) return nullptr;
    const vorbis_info& info = *ov_info(stream->file_->Get(), -1);
    stream->channels_ = info.channels;
    stream->rate_ = static_cast<int>(info.rate);
    return stream;
}

// The span must be taken from the member, after the move. As bytes_ is declared before file_, it
// is also destroyed after it.
OggStream::OggStream(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes)), file_(std::make_unique<File>(bytes_)) {}

OggStream::~OggStream() = default;

std::size_t OggStream::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    bool readThisRound = true;  // false once the file has been started over and has given nothing yet
    while (filled < samples.size()) {
        const std::size_t count = ReadSome(*file_->Get(), samples.subspan(filled));
        filled += count;
        if (count > 0) {
            // With 100 samples in the file and 250 wanted, the rounds give 100, 100 and 50.
            readThisRound = true;
        } else if (loop && readThisRound && ov_pcm_seek(file_->Get(), 0) == 0) {
            // A file that gives nothing even from its start ends the loop at the next turn,
            // instead of being started over for ever.
            readThisRound = false;
        } else {
            break;
        }
    }
    return filled;
}

}  // namespace morvo::desktop
