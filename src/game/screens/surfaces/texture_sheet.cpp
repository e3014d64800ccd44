#include "game/screens/surfaces/texture_sheet.h"

#include "graphics/graphics.h"
#include "graphics/image.h"
#include "storage/jar_inflater.h"

namespace quendrast {

TextureSheet::TextureSheet(Array<File> files, Array<Texture> textures)
    : files_(std::move(files)), textures_(std::move(textures)), images_(files_.Size()) {}

void TextureSheet::Load(const JarInflater& jar) {
    for (int img = 0; img < files_.Size(); img++) {
        try {
            if (const auto data = jar.GetData(files_[img].name)) images_[img] = Image::Load(*data);
        } catch (const std::exception& e) {
            Faults::Note(e);
        }
    }
}

Rect TextureSheet::GetSource(int id) const {
    const Texture& texture = textures_[id];
    const Ref<Image>& image = images_[texture.img];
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
