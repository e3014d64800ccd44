#pragma once

#include "core/base.h"
#include "graphics/image.h"

namespace morvo {

class ImageAtlas;

// Owns the atlas pages by number. Its operations hand their work to the UI thread.
class ImageAtlasManager {
public:
    static constexpr int ALL_PAGES = -1;

    static ImageAtlasManager& GetInstance();

    void CreateImageAtlas(int id, int width, int height, Image::Format format = Image::Format::Default,
                          Image::Filter filter = Image::Filter::Default);
    // Makes sure that the page exists; a size below 1 accepts any.
    void CheckAtlas(int id, int size);
    Ptr<ImageAtlas> GetAtlas(int id) const { return imageAtlas_[id]; }
    int GetAtlasCount() const { return imageAtlas_.Size(); }

    Image::Result ImageToAtlas(int id, const Ref<Image>& image);
    void ImageToAtlas(int id, int size, Array<Ref<Image>> images, const std::optional<String>& hint = {});
    // Fills up to `max` pages from `id` on.
    void ImageToAtlas(int id, int max, int size, Array<Ref<Image>> images, const std::optional<String>& hint = {});
    void AtlasToImage(Image& image);
    void RemoveAtlas(Image& image);
    void Compaction(int id = ALL_PAGES);

    // Registers a ready-made page. Packs take their images from it, except the excluded files.
    void LoadImageAtlas(int id, const Ref<Image>& image, const String& hint, const Array<String>& excludeFiles = {});
    Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);
    // Writes pages and their hint texts to "atlas/" in the data folder, in the form that LoadImageAtlas takes.
    void SavePng(int id = ALL_PAGES);

    void SetEnable(bool enable) { enable_ = enable; }
    void Dispose(int id = ALL_PAGES);

    bool enable_ = true;
    bool loadAtlas_ = false;  // a ready-made page was loaded
    bool LockApply = false;   // pages put off uploading their texture

private:
    ImageAtlasManager() = default;

    Ptr<ImageAtlas> FindAtlas(int id) const;
    template <class Action>
    void ForEachPage(int id, Action action);
    void EndBatch();

    Array<Ref<ImageAtlas>> imageAtlas_;  // slots may be null
    bool isAtlasLoading_ = false;
};

}  // namespace morvo
