#pragma once

#include "core/base.h"

namespace morvo {

// The values of a sprite, for Sprite's [].
inline constexpr int SP_FRAME_NO = 0;
inline constexpr int SP_TEX_ID = 1;
inline constexpr int SP_U = 2;
inline constexpr int SP_V = 3;
inline constexpr int SP_W = 4;
inline constexpr int SP_H = 5;
inline constexpr int SP_TRANS_X = 6;
inline constexpr int SP_TRANS_Y = 7;
inline constexpr int SP_REVERS_U = 8;
inline constexpr int SP_REVERS_V = 9;
inline constexpr int SP_BLEND = 10;
inline constexpr int SP_COLOR = 11;
inline constexpr int SP_END = 12;

// Texture ids below 0 are shapes and invisible depth markers.
inline constexpr int TEXID_NONE = -1;
inline constexpr int TEXID_FRECT = -2;
inline constexpr int TEXID_RECT = -3;
inline constexpr int TEXID_LINE = -4;
inline constexpr int TEXID_HIDELINE = -8;
inline constexpr int TEXID_HIDERECT = -9;

// What one layer of an animation shows at one frame. A layer that shows nothing gives an empty sprite, which is
// false, has TEXID_NONE and measures 0.
struct Sprite {
    static constexpr int BLEND_NONE = 0;
    static constexpr int BLEND_ALPHA = 1;
    static constexpr int BLEND_ADD = 2;
    static constexpr int BLEND_SUB = 3;

    int FrameNo = -1;
    int TexId = TEXID_NONE;
    int U = 0;  // the source rectangle in the image
    int V = 0;
    int W = 0;
    int H = 0;
    int X = 0;  // from the animation's origin
    int Y = 0;
    int ReverseU = 0;
    int ReverseV = 0;
    int Blend = BLEND_NONE;
    int Color = -1;  // ARGB: a shape's colour, and the alpha of a blend

    bool IsEmpty() const { return FrameNo < 0; }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsShape() const { return TexId == TEXID_FRECT || TexId == TEXID_RECT || TexId == TEXID_LINE; }
    bool IsVisible() const { return TexId >= 0 || IsShape(); }
    bool IsDepthMarker() const { return TexId == TEXID_HIDELINE || TexId == TEXID_HIDERECT; }

    int& operator[](int index) { return this->*VALUES[index]; }
    int operator[](int index) const { return this->*VALUES[index]; }
    bool operator==(const Sprite&) const = default;

private:
    static constexpr FixedArray<int Sprite::*, SP_END> VALUES{
        &Sprite::FrameNo, &Sprite::TexId, &Sprite::U,        &Sprite::V,        &Sprite::W,     &Sprite::H,
        &Sprite::X,       &Sprite::Y,     &Sprite::ReverseU, &Sprite::ReverseV, &Sprite::Blend, &Sprite::Color};
};

}  // namespace morvo
