// What can be told of an encoded picture without decoding it. The bytes may come from a server.

#include <algorithm>
#include <limits>

#include "core/config.h"
#include "core/log.h"
#include "graphics/image.h"

namespace morvo {
namespace {

// The leading bytes decide the format, and the size, alpha and palette queries branch on that
// answer, reading at fixed offsets or walking the blocks until the wanted one turns up. Nothing is
// kept between calls. What cannot be found comes back as a zero size, an unknown alpha type or no
// palette. Overwriting a palette first locates the colour table by the same query, then changes
// the caller's bytes in place.
constexpr int GIF_SIZE = 6;  // offsets in the file
constexpr int GIF_FLAGS = 10;
constexpr int GIF_FIRST_BLOCK = 13;
constexpr int GIF_DESCRIPTOR_FLAGS = 9;
constexpr int GIF_EXTENSION = 0x21;
constexpr int GIF_DESCRIPTOR = 0x2C;
constexpr int GIF_HAS_TABLE = 0x80;
constexpr int PNG_SIZE = 16;
constexpr int JPEG_MARKER = 0xFF;
constexpr int JPEG_BASELINE_FRAME = 0xC0;

bool StartsWith(const Bytes& data, std::initializer_list<std::uint8_t> magic) {
    return data.Size() >= std::ssize(magic) && std::equal(magic.begin(), magic.end(), data.begin());
}

// The readers check no index themselves, so callers must first make sure that the bytes are there.
int ReadLittle16(const Bytes& data, int at) { return data[at] | data[at + 1] << 8; }

int ReadBig16(const Bytes& data, int at) { return data[at] << 8 | data[at + 1]; }

int ReadBig32(const Bytes& data, int at) {
    const std::int64_t value = std::int64_t{ReadBig16(data, at)} << 16 | ReadBig16(data, at + 2);
    // Unsigned values above the int range are clamped, so 0xFFFFFFFF gives 2147483647 and not a
    // negative size.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

Image::AreaSize GetJpegSize(const Bytes& data) {
    // A segment's length counts its own two bytes but not the marker: FF E0 00 10 at 2 leads to
    // 20. The bound covers the furthest read, at + 8.
    for (int at = 2; at + 9 <= data.Size(); at += 2 + ReadBig16(data, at + 2)) {
        if (data[at] == JPEG_MARKER && data[at + 1] == JPEG_BASELINE_FRAME) {
            // The frame header stores the height before the width.
            return {ReadBig16(data, at + 7), ReadBig16(data, at + 5)};
        }
    }
    return {};
}

std::optional<Image::PaletteInfo> GetGifTable(const Bytes& data, int flagsAt, int offset) {
    if (!data.HasIndex(flagsAt) || !(data[flagsAt] & GIF_HAS_TABLE)) return std::nullopt;
    // The low three bits give 2 to 256 colours; 7 means 256, hence 768 bytes that must all be
    // present.
    const int colors = 2 << (data[flagsAt] & 7);
    if (offset + 3 * colors > data.Size()) return std::nullopt;
    return Image::PaletteInfo{offset, colors};
}

}  // namespace

Image::FileFormat Image::GetFileFormat(const Bytes& data) {
    if (StartsWith(data, {'G', 'I', 'F'})) return FileFormat::Gif;
    if (StartsWith(data, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return FileFormat::Png;
    return StartsWith(data, {0xFF, 0xD8}) ? FileFormat::Jpg : FileFormat::Unknown;
}

Image::AreaSize Image::GetAreaSize(const Bytes& data) {
    const FileFormat format = GetFileFormat(data);
    if (format == FileFormat::Gif && data.Size() >= GIF_SIZE + 4) {
        return {ReadLittle16(data, GIF_SIZE), ReadLittle16(data, GIF_SIZE + 2)};
    }
    if (format == FileFormat::Png && data.Size() >= PNG_SIZE + 8) {
        return {ReadBig32(data, PNG_SIZE), ReadBig32(data, PNG_SIZE + 4)};
    }
    return format == FileFormat::Jpg ? GetJpegSize(data) : AreaSize{};
}

int Image::GetAlphaType(const Bytes& data) {
    switch (GetFileFormat(data)) {
        case FileFormat::Gif: return ALPHATYPE_ALPHATEST;
        case FileFormat::Jpg: return ALPHATYPE_OPAQUE;
        default: return ALPHATYPE_UNKNOWN;
    }
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(const Bytes& data) {
    const FileFormat format = GetFileFormat(data);
    if (format == FileFormat::Png && Config::DEBUG) Log::Info(u"getPaletteInfo:PNGは対応していません");
    if (format != FileFormat::Gif || !data.HasIndex(GIF_FLAGS)) return std::nullopt;
    if (data[GIF_FLAGS] & GIF_HAS_TABLE) return GetGifTable(data, GIF_FLAGS, GIF_FIRST_BLOCK);

    int at = GIF_FIRST_BLOCK;
    while (data.HasIndex(at) && data[at] == GIF_EXTENSION) {
        // After its label come sub-blocks, each with its length in front, until one of length 0.
        for (at += 2; data.HasIndex(at) && data[at] != 0;) at += 1 + data[at];
        at++;
    }
    if (!data.HasIndex(at) || data[at] != GIF_DESCRIPTOR) return std::nullopt;
    return GetGifTable(data, at + GIF_DESCRIPTOR_FLAGS, at + GIF_DESCRIPTOR_FLAGS + 1);
}

void Image::OverwritePaletteData(Bytes& image, const Bytes& palette) {
    OverwritePaletteData(image, palette, 0, 0, palette.Size() / 3);
}

void Image::OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset, int paletteOffset, int colors) {
    const auto table = GetPaletteInfo(image);
    if (!table) return;
    // Offsets count colours, not bytes. With 8 asked for, 6 left in the palette and 4 in the
    // table, 4 are copied; a negative count copies nothing.
    const int count = std::min({colors, palette.Size() / 3 - paletteOffset, table->colors - imageOffset});
    for (int i = 0; i < 3 * count; i++) image[table->offset + 3 * imageOffset + i] = palette[3 * paletteOffset + i];
}

String Image::GetOptionFile(const String& file) {
    // Anything from the first comma on is dropped: "a.gif,b" gives "a.opt".
    const String name = file.substr(0, file.find(u','));
    const std::size_t dot = name.rfind(u'.');
    if (dot == String::npos) throw ArgumentException(u"No extension: " + file);
    return name.substr(0, dot) + u".opt";
}

}  // namespace morvo
