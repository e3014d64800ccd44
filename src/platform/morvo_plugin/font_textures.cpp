// MorvoPlugin: text that the device renders into an image.

#include "core/io/big_endian.h"
#include "graphics/image.h"
#include "host/bitmap.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

using host::Plugin;

constexpr int PIXEL_SIZE = 4;

bool HasRenderer() { return Config::ENGINE_EDITOR || Config::APPLI_TYPE == Config::APPLITYPE_ANDROID; }

host::Bitmap DecodePixels(const Bytes& data) {
    ByteArrayInputStream stream(data);
    const int width = StreamUtil::ReadInt(stream);
    const int height = StreamUtil::ReadInt(stream);
    if (width < 0 || height < 0 || std::int64_t{width} * height > stream.Available() / PIXEL_SIZE) {
        throw EOFException(Concat(u"font texture of ", width, u"x", height, u" in ", data.Size(), u" bytes"));
    }
    host::Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; i++) {
        host::Pixel& pixel = bitmap.FromTop(i % width, i / width);
        for (std::uint8_t* channel : {&pixel.a, &pixel.r, &pixel.g, &pixel.b}) {
            *channel = ReadBigEndian<std::uint8_t>(stream);
        }
    }
    return bitmap;
}

}  // namespace

Ref<Image> MorvoPlugin::MakeFontTexture(const String& text, int color, int size) {
    return MakeFontTextureBold(text, color, size, 0, 0);
}

Ref<Image> MorvoPlugin::MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                                            int outlineQuality) {
    if (!HasRenderer()) return nullptr;
    const Plugin::TextStyle style{color, size, outlineWidth, outlineQuality};
    return CallPlugin([&](Plugin& plugin) { return MakeFontTexture(plugin.MakeFontTexture(text, style)); });
}

Ref<Image> MorvoPlugin::MakeFontTexture(const Bytes& data) {
    if (data.IsEmpty()) return nullptr;
    const host::Bitmap bitmap = DecodePixels(data);
    const Ref<Image> image = Image::CreateImage(bitmap.width, bitmap.height, Image::Format::ARGB32);
    image->SetNativePixels(0, 0, bitmap.width, bitmap.height, bitmap.pixels);
    image->Apply();
    return image;
}

SizeF MorvoPlugin::GetFontTextureSize(const String& text, int size) {
    const auto extent = HasRenderer() ? CallPlugin(&Plugin::GetFontTextureSize, text, size) : Plugin::TextExtent{};
    return SizeF(extent.width, extent.height);
}

}  // namespace morvo
