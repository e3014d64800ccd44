#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "desktop/services/libraries.h"

namespace morvo::desktop {
namespace {

using File = std::span<const std::uint8_t>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    const char* type;
    std::uint32_t width;
    std::uint32_t height;
};

bool StartsWith(File file, std::string_view mark) {
    return file.size() >= mark.size() && std::memcmp(file.data(), mark.data(), mark.size()) == 0;
}

std::uint32_t BigEndian16(File file, std::size_t at) { return file[at] << 8 | file[at + 1]; }
std::uint32_t BigEndian32(File file, std::size_t at) { return BigEndian16(file, at) << 16 | BigEndian16(file, at + 2); }
std::uint32_t LittleEndian16(File file, std::size_t at) { return file[at] | file[at + 1] << 8; }

std::optional<Header> ReadJpegHeader(File file) {
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xFF;) {
        const int marker = file[at + 1];
        const bool isFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return Header{"JPG", BigEndian16(file, at + 7), BigEndian16(file, at + 5)};
        at += marker == 0xFF ? 1 : 2 + BigEndian16(file, at + 2);
    }
    return std::nullopt;
}

// The decoder takes the size of the first picture, not the file's own, so that is the one to check.
std::optional<Header> ReadGifHeader(File file) {
    constexpr int EXTENSION = 0x21;
    constexpr int PICTURE = 0x2C;
    std::size_t at = 13 + (file[10] & 0x80 ? 6 << (file[10] & 7) : 0);
    for (; at < file.size() && file[at] == EXTENSION; ++at) {
        for (at += 2; at < file.size() && file[at] != 0;) at += 1 + file[at];
    }
    if (at + 9 > file.size() || file[at] != PICTURE) return std::nullopt;
    return Header{"GIF", LittleEndian16(file, at + 5), LittleEndian16(file, at + 7)};
}

std::optional<Header> ReadHeader(File file) {
    if (file.size() < 24) return std::nullopt;
    if (StartsWith(file, "\x89PNG\r\n\x1A\n") && StartsWith(file.subspan(12), "IHDR")) {
        return Header{"PNG", BigEndian32(file, 16), BigEndian32(file, 20)};
    }
    if (StartsWith(file, "GIF")) return ReadGifHeader(file);
    return StartsWith(file, "\xFF\xD8") ? ReadJpegHeader(file) : std::nullopt;
}

void* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch;
}

// A stream that only appends to the vector in its `data1`.
SDL_RWops AppendingStream(std::vector<std::uint8_t>& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    return stream;
}

class SdlImageCodec : public host::ImageCodec {
public:
    std::optional<host::Bitmap> Decode(File file) const override {
        const auto header = ReadHeader(file);
        if (!header || header->width > MAX_SIDE || header->height > MAX_SIDE) return std::nullopt;

        SurfacePointer rgba = Load(file, *header);
        if (!rgba) return std::nullopt;
        // Most pictures decode as RGBA already, and a converted copy of a large one costs as much again.
        if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
            rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

        host::Bitmap bitmap(rgba->w, rgba->h);
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(static_cast<const host::Pixel*>(RowOf(*rgba, y)), bitmap.width, &bitmap.FromTop(0, y));
        }
        return bitmap;
    }

    std::vector<std::uint8_t> EncodePng(const host::Bitmap& bitmap) const override {
        const SurfacePointer surface(
            SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (!surface || bitmap.pixels.empty()) throw std::invalid_argument("cannot encode a picture of this size");
        for (int y = 0; y < bitmap.height; ++y) {
            auto* row = static_cast<host::Pixel*>(RowOf(*surface, y));
            for (int x = 0; x < bitmap.width; ++x) row[x] = bitmap.FromTop(x, y);
        }

        std::vector<std::uint8_t> file;
        SDL_RWops stream = AppendingStream(file);
        std::lock_guard lock(mutex_);
        if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) throw std::runtime_error(IMG_GetError());
        return file;
    }

private:
    // The library starts its decoders on first use, without a lock, so the first picture of a kind decodes alone.
    // After that its PNG and JPEG decoders keep their state in the call and only rewrite its start flags as they were,
    // and a worker's pictures and those of the UI thread decode side by side; the GIF decoder keeps the lock.
    static SurfacePointer Load(File file, const Header& header) {
        const bool png = std::string_view(header.type) == "PNG";
        std::atomic<bool>& started = png ? pngStarted_ : jpegStarted_;
        std::unique_lock lock(mutex_, std::defer_lock);
        if (std::string_view(header.type) == "GIF" || !started) lock.lock();
        SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        SurfacePointer surface(IMG_LoadTyped_RW(stream, SDL_TRUE, header.type), SDL_FreeSurface);
        if (lock.owns_lock()) started = true;
        return surface;
    }

    static inline std::mutex mutex_;
    static inline std::atomic<bool> pngStarted_ = false;
    static inline std::atomic<bool> jpegStarted_ = false;
};

}  // namespace

std::unique_ptr<host::ImageCodec> MakeImageCodec() { return std::make_unique<SdlImageCodec>(); }

}  // namespace morvo::desktop
