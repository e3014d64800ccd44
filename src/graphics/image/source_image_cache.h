#pragma once

#include <mutex>
#include <vector>

#include "graphics/image.h"

namespace morvo {

// Knows every image, and among them the loaded ones that may be unloaded again: when they have not been drawn for a
// while, or when there are too many. It owns none of them. Images are made and dropped on any thread, hence the lock.
class SourceImageCache {
public:
    static const Ref<SourceImageCache>& GetInstance();

    void Register(Image& image);
    void Unregister(Image& image);
    Array<Ref<Image>> GetAll();

    // `pixels` counts toward the limit.
    void Add(Image& image, int pixels);
    void Remove(const Image& image);
    void UpdatePixels(const Image& image);

    // Unloads the stalest images, but never `keep`, until the limits hold or nothing more can go.
    void Evict(const Image& keep);
    void Expire();

    // 0 or less means no limit.
    int maxCount_ = 0;
    int maxPixels_ = 0;
    int validateFrames_ = 0;

private:
    struct Entry {
        Image* image;
        int pixels;
    };

    static void Unload(Image& image);
    Ref<Image> ChooseVictim(const Image& keep);

    std::mutex lock_;
    std::vector<Image*> all_;
    std::vector<Entry> loaded_;
};

}  // namespace morvo
