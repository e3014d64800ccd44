#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"

namespace morvo {
class Graphics;
class Image;
class JarInflater;
}  // namespace morvo

namespace quendrast {

// The pictures of a touch surface, cut from a few image files. An image may be stored at any resolution: the cuts are
// given for the width that it was authored at.
class TextureSheet {
public:
    struct File {
        const char16_t* name;
        int authoredWidth;
    };
    struct Texture {
        int img;
        int x, y;  // where it is drawn, from the given point
        int u, v, w, h;
    };

    TextureSheet(Array<File> files, Array<Texture> textures);

    // An image that is missing or damaged is drawn as nothing.
    void Load(const JarInflater& jar);
    void SetAuthoredWidth(int img, int width) { files_[img].authoredWidth = width; }

    const Texture& operator[](int id) const { return textures_[id]; }
    const Ref<Image>& GetImage(int img) const { return images_[img]; }
    // In the pixels of the stored image.
    Rect GetSource(int id) const;
    // Fills `box` with a texture; its offset is left to the caller.
    void Draw(Graphics& g, int id, const RectF& box) const;

private:
    Array<File> files_;
    Array<Texture> textures_;
    Array<Ref<Image>> images_;
};

}  // namespace quendrast
