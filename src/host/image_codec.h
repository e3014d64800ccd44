#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/bitmap.h"

namespace morvo::host {

// Picture files to pixels and back. Any thread.
class ImageCodec {
public:
    // Pictures also come from servers, so larger ones are refused before they are decoded.
    static constexpr int MAX_SIDE = 8192;

    virtual ~ImageCodec() = default;

    // PNG, JPEG or GIF; nothing for other, damaged or oversized data.
    virtual std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) const = 0;
    virtual std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace morvo::host
