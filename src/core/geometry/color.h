/*
 * Keeps a colour in one int and converts it to and from separate channels, the host's float colour
 * and a stream. The constructors that take channels meet in the one that clamps and packs, while
 * the setters replace eight bits in place.
 */
#pragma once

#include "core/base.h"
#include "core/io/big_endian.h"
#include "host/bitmap.h"

namespace morvo {

// A colour packed as 0xAARRGGBB, the form that all drawing uses.
class Color {
public:
    // The default is 0, fully transparent black, whereas leaving out the alpha of r, g, b gives an
    // opaque colour.
    constexpr Color() = default;
    constexpr Color(int argb) : color_(argb) {}
    constexpr Color(unsigned argb) : color_(static_cast<int>(argb)) {}
    constexpr Color(int r, int g, int b, int a = 255)
        : color_(Byte(a) << 24 | Byte(r) << 16 | Byte(g) << 8 | Byte(b)) {}
    // A host channel above 1 is still held in range: 1.5 scales to 382, which the constructor for
    // ints clamps to 255.
    constexpr Color(const host::Color& c) : Color(Scale(c.r), Scale(c.g), Scale(c.b), Scale(c.a)) {}

    constexpr void Set(int r, int g, int b, int a = 255) { *this = {r, g, b, a}; }

    // With an alpha of 128 or more the int is negative and the shift copies its sign; the mask
    // cuts that back to 0 to 255.
    constexpr int GetA() const { return color_ >> 24 & 0xFF; }
    constexpr int GetR() const { return color_ >> 16 & 0xFF; }
    constexpr int GetG() const { return color_ >> 8 & 0xFF; }
    constexpr int GetB() const { return color_ & 0xFF; }
    // These take the low 8 bits, where the constructors clamp.
    constexpr void SetA(int a) { SetChannel(24, a); }
    constexpr void SetR(int r) { SetChannel(16, r); }
    constexpr void SetG(int g) { SetChannel(8, g); }
    constexpr void SetB(int b) { SetChannel(0, b); }

    constexpr int GetArgb() const { return color_; }
    constexpr operator int() const { return color_; }
    constexpr host::Color GetColor() const {
        return {GetR() / 255.0f, GetG() / 255.0f, GetB() / 255.0f, GetA() / 255.0f};
    }

    String ToString() const { return Concat(u"ARGB(", GetA(), u",", GetR(), u",", GetG(), u",", GetB(), u")"); }
    void Serialize(OutputStream& stream) const { WriteBigEndian(stream, color_); }
    void Deserialize(InputStream& stream) { color_ = ReadBigEndian<int>(stream); }

private:
    static constexpr int Byte(int channel) { return std::clamp(channel, 0, 255); }
    // The thousandth keeps a byte that was divided by 255 from coming back one lower.
    static constexpr int Scale(float channel) { return ToInt(channel * 255 + 0.001f); }
    // Clears the eight bits at the shift, then puts the new ones in. SetG(0x80) turns 0xFF112233
    // into 0xFF118033, and SetA(300) stores 44.
    constexpr void SetChannel(int shift, int value) { color_ = (color_ & ~(0xFF << shift)) | (value & 0xFF) << shift; }

    int color_ = 0;
};

}  // namespace morvo
