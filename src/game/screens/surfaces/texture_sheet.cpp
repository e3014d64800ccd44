/*
 * Loads the image files of a touch surface, draws rectangles cut from them and tells whether a
 * point of a cut is see-through. Loading keeps a file's encoded bytes next to its image; the first
 * ShowsAt about that file spends them on a map of visible pixels, which answers from then on.
 * Drawing and hit testing both take their rectangle from GetSource, so a touch is judged by the
 * same cut that is drawn.
 */
#include "game/screens/surfaces/texture_sheet.h"

#include <algorithm>
#include <cmath>

#include "graphics/graphics.h"
#include "graphics/image.h"
#include "host/host.h"
#include "host/image_codec.h"
#include "storage/jar_inflater.h"

namespace quendrast {

TextureSheet::TextureSheet(Array<File> files, Array<Texture> textures)
    : files_(std::move(files)),
      textures_(std::move(textures)),
      images_(files_.Size()),
      encoded_(files_.Size()),
      coverage_(files_.Size()) {}

void TextureSheet::Load(const JarInflater& jar) {
    for (int img = 0; img < files_.Size(); img++) {
        coverage_[img].reset();
        encoded_[img].Clear();
        try {
            std::optional<Bytes> data = jar.GetData(files_[img].name);
            if (!data) continue;
            images_[img] = Image::Load(*data);
            // Kept only after the image has loaded, so a file that throws leaves no bytes here and
            // ShowsAt answers true for its textures.
            encoded_[img] = std::move(*data);
        } catch (const std::exception& e) {
            Faults::Note(e);
        }
    }
}

bool TextureSheet::ShowsAt(int id, float across, float down) const {
    const Texture& texture = textures_[id];
    const Coverage& coverage = GetCoverage(texture.img);
    if (coverage.shown.empty()) return true;
    const Rect source = GetSource(id);
    // A fraction of 1 stays inside the cut: with start 10 and length 32 it gives 32, clamped to
    // 31, so texel 41.
    const auto texel = [](float fraction, int start, int length) {
        return start + std::clamp(ToInt(std::floor(fraction * length)), 0, std::max(length - 1, 0));
    };
    const int x = texel(across, source.X, source.Width);
    const int y = texel(down, source.Y, source.Height);
    const int height = static_cast<int>(coverage.shown.size()) / coverage.width;
    if (x < 0 || y < 0 || x >= coverage.width || y >= height) return false;
    return coverage.shown[static_cast<std::size_t>(y) * coverage.width + x];
}

const TextureSheet::Coverage& TextureSheet::GetCoverage(int img) const {
    std::optional<Coverage>& known = coverage_[img];
    if (known) return *known;
    // Stored before decoding, so a picture that cannot be decoded is remembered as empty and not
    // tried again until the next Load.
    known.emplace();
    const Bytes encoded = std::exchange(encoded_[img], {});
    const std::optional<host::Bitmap> picture =
        encoded.IsEmpty() ? std::nullopt : host::Get().GetImageCodec().Decode(encoded);
    if (!picture || picture->width == 0) return *known;
    known->width = picture->width;
    known->shown.resize(picture->pixels.size());
    for (int y = 0; y < picture->height; y++) {
        for (int x = 0; x < picture->width; x++) {
            known->shown[static_cast<std::size_t>(y) * picture->width + x] = picture->FromTop(x, y).a != 0;
        }
    }
    return *known;
}

Rect TextureSheet::GetSource(int id) const {
    const Texture& texture = textures_[id];
    const Ref<Image>& image = images_[texture.img];
    // Heights and offsets use the ratio of the widths too, so a stored image must keep its
    // proportions. Stored 512 wide and authored at 1024, a u of 33 becomes 16.5 + 0.5 = 17.
    const float ratio = image ? static_cast<float>(image->GetWidth()) / files_[texture.img].authoredWidth : 1;
    const auto scaled = [ratio](int length) { return ToInt(length * ratio + 0.5f); };
    return {scaled(texture.u), scaled(texture.v), scaled(texture.w), scaled(texture.h)};
}

void TextureSheet::Draw(Graphics& g, int id, const RectF& box) const {
    const Rect source = GetSource(id);
    g.DrawScaledImage(images_[textures_[id].img], box.X, box.Y, box.Width, box.Height, source.X, source.Y, source.Width,
                      source.Height);
}

}  // namespace quendrast
