/*
 * Lets tests state drawings as rows of letters and compare them with what is really painted.
 * MakePng and MakeImage turn letters into input, and ToPicture turns pixels back into letters
 * through the same palette. DrawingTest runs a draw function within one frame, reads the screen
 * and checks it, both drawing at once and inside a block. Builders for animation files and
 * archives supply the binary input.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "core/io/big_endian.h"
#include "core/io/output_stream.h"
#include "core/io/utf8_bytes.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "host/host.h"
#include "host/image_codec.h"
#include "shell/canvas.h"
#include "storage/jar_writer.h"
#include "support/device_test.h"

namespace morvo::test {

// Pictures are written as rows of letters. A space is invisible, and "?" any colour that has no letter.
using Picture = std::vector<std::string>;

// The colours must stay distinct, since ToPicture looks them up by exact value. R and r differ in
// alpha alone, so they cannot be told apart once Shown has made a pixel opaque.
inline const std::map<char, host::Pixel> PALETTE{
    {' ', {0, 0, 0, 0}},     {'.', {0, 0, 0, 255}},       {'R', {255, 0, 0, 255}},   {'G', {0, 255, 0, 255}},
    {'B', {0, 0, 255, 255}}, {'W', {255, 255, 255, 255}}, {'Y', {255, 255, 0, 255}}, {'r', {255, 0, 0, 128}}};

inline Bytes MakePng(const Picture& rows) {
    // The first row sets the width, so there must be one and the others must be as long. A letter
    // outside the palette, "?" included, makes the lookup throw.
    host::Bitmap bitmap(rows[0].size(), rows.size());
    for (int y = 0; y < bitmap.height; y++) {
        for (int x = 0; x < bitmap.width; x++) bitmap.FromTop(x, y) = PALETTE.at(rows[y][x]);
    }
    return host::Get().GetImageCodec().EncodePng(bitmap);
}

inline Ref<Image> MakeImage(const Picture& rows) { return Image::Load(MakePng(rows)); }

inline Picture Solid(char color, int width, int height) { return Picture(height, std::string(width, color)); }

inline Picture ToPicture(int width, int height, const std::function<host::Pixel(int x, int y)>& pixelAt) {
    // A pixel that matches no palette colour keeps its "?".
    Picture rows = Solid('?', width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            for (const auto& [letter, color] : PALETTE) {
                if (pixelAt(x, y) == color) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

inline Picture ToPicture(Image& image) {
    return ToPicture(image.width_, image.height_, [&](int x, int y) { return host::ToPixel(image.GetPixel(x, y)); });
}

// Writes a file of big-endian numbers.
class FileWriter {
public:
    // The type fixes how many bytes each value takes and must be named at the call; higher bits
    // are cut off.
    template <class Number>
    FileWriter& Put(std::initializer_list<int> values) {
        for (int value : values) WriteBigEndian(stream_, static_cast<Number>(value));
        return *this;
    }
    Bytes ToBytes() { return stream_.ToByteArray(); }

private:
    ByteArrayOutputStream stream_;
};

// An animation file of the current version.
inline Bytes MakeSebFile(int frames, const std::vector<std::vector<Sprite>>& layers) {
    FileWriter file;
    file.Put<std::int8_t>({-1}).Put<std::int16_t>({static_cast<int>(layers.size()), frames});
    for (const auto& keys : layers) {
        file.Put<std::int16_t>({static_cast<int>(keys.size())});
        for (const Sprite& key : keys) {
            // A negative frame number is stored as 0.
            file.Put<std::int16_t>({std::max(key.FrameNo, 0), key.TexId, key.X, key.Y}).Put<std::int8_t>({key.Blend});
            // The optional fields carry no mark of their own. Whether they follow can be told only
            // from the texture and blend values already written, so these conditions and the order
            // must match the loader's.
            if (key.IsShape() || (key.TexId >= 0 && key.Blend != 0)) file.Put<int>({key.Color});
            if (key.TexId >= 0 || key.TexId == TEXID_HIDELINE) file.Put<std::int16_t>({key.U, key.V});
            file.Put<std::int16_t>({key.W, key.H});
            // Bit 0 mirrors U and bit 1 mirrors V, so both together give 3.
            if (key.TexId >= 0) file.Put<std::int8_t>({key.ReverseU | key.ReverseV << 1});
        }
    }
    return file.ToBytes();
}

inline Bytes MakeArchive(const std::map<String, Bytes>& files) {
    JarWriter jar;
    // The map is sorted, so entries are added in order of name, however the caller listed them.
    for (const auto& [name, data] : files) jar.Add(name, data);
    return jar.ToByteArray();
}

// Paints on a small screen of the real device.
class DrawingTest : public DeviceTest {
protected:
    static constexpr int SCREEN_SIZE = 64;

    // Pixels are switched on because the checks below read the screen back.
    DrawingTest() : DeviceTest({.pixels = true, .size = {SCREEN_SIZE, SCREEN_SIZE}}) {}

    void Paint(const std::function<void(Graphics&)>& draw, bool inBlock = false) {
        PaintFrame([&] {
            Graphics& g = *Canvas::GetInstance().BeginPaint();
            // Ends the paint even when draw throws, so that the next one can begin.
            ScopeExit end([] { Canvas::GetInstance().EndPaint(); });
            if (inBlock) g.BeginGLRender();
            draw(g);
        });
    }

    // The top left corner of the screen.
    Picture Shown(int width, int height) {
        const host::Bitmap screen = ReadScreen();
        return ToPicture(width, height, [&](int x, int y) {
            host::Pixel pixel = screen.FromTop(x, y);
            // The alpha left on the screen is not part of the picture, so it is made opaque before
            // the lookup; black thus always shows as "." and never as a space.
            pixel.a = 255;
            return pixel;
        });
    }

    // Drawing at once and collecting meshes must give the same picture.
    void ExpectPicture(const std::function<void(Graphics&)>& draw, const Picture& expected) {
        for (bool inBlock : {false, true}) {
            Paint(draw, inBlock);
            // The first row gives the width to compare, so the expected picture needs at least one
            // row.
            EXPECT_EQ(Shown(expected[0].size(), expected.size()), expected) << (inBlock ? "in a block" : "at once");
        }
    }

    void ExpectColor(const std::function<void(Graphics&)>& draw, int r, int g, int b) {
        for (bool inBlock : {false, true}) {
            Paint(draw, inBlock);
            // One pixel stands for the whole drawing, so draw has to cover (1, 1). The comparison
            // goes through PixelNear, unlike the exact one for pictures.
            host::Pixel pixel = PixelAt(1, 1);
            pixel.a = 255;
            EXPECT_THAT(pixel, PixelNear(host::ToPixel({r / 255.0f, g / 255.0f, b / 255.0f, 1})))
                << (inBlock ? "in a block" : "at once");
        }
    }
};

}  // namespace morvo::test
