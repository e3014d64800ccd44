#pragma once

#include <optional>
#include <vector>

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
    int GetImageCount() const { return images_.Size(); }
    const Ref<Image>& GetImage(int img) const { return images_[img]; }
    // In the pixels of the stored image.
    Rect GetSource(int id) const;
    // Fills `box` with a texture; its offset is left to the caller.
    void Draw(Graphics& g, int id, const RectF& box) const;
    // Whether a texture is not see-through at a point given as fractions of its width and height. A texture whose
    // file is missing shows everywhere. The first question about a file decodes it once more, as its texture keeps no
    // pixels that the CPU can read; the answers are then kept, a bit a pixel.
    bool ShowsAt(int id, float across, float down) const;

private:
    struct Coverage {
        int width = 0;
        std::vector<bool> shown;  // by rows from the top
    };

    const Coverage& GetCoverage(int img) const;

    Array<File> files_;
    Array<Texture> textures_;
    Array<Ref<Image>> images_;
    mutable Array<Bytes> encoded_;  // until the file's coverage is known
    mutable Array<std::optional<Coverage>> coverage_;
};

}  // namespace quendrast
