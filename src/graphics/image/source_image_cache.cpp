/*
 * Decides which loaded images give up their pixels. One lock guards the list of all images and the
 * list of loaded ones, both holding raw pointers, so an image must unregister before it dies.
 * Evict and Expire pick images under the lock, hold them by Ref, and unload them after releasing
 * it.
 */
#include "graphics/image/source_image_cache.h"

#include <algorithm>

#include "core/config.h"
#include "core/log.h"

namespace morvo {
namespace {

int GetIdleFrames(const Image& image) { return Config::checkCount_ - image.checkCount_; }

// Age decides; among images of one age, the smaller goes first.
std::int64_t GetStaleness(const Image& image) {
    // An idle frame adds 1000 and every 100 pixels take off 1, so a large area can outweigh age:
    // 1000x1000 idle for 12 frames scores 2000, 100x100 idle for 3 scores 2900 and goes first.
    return std::int64_t{GetIdleFrames(image)} * 1000 - image.width_ * image.height_ / 100;
}

}  // namespace

const Ref<SourceImageCache>& SourceImageCache::GetInstance() {
    static const auto instance = MakeRef<SourceImageCache>();
    return instance;
}

void SourceImageCache::Register(Image& image) {
    const std::scoped_lock guard(lock_);
    all_.push_back(&image);
}

void SourceImageCache::Unregister(Image& image) {
    // Remove takes the lock itself, and a std::mutex must not be locked twice by one thread, so it
    // runs before the guard.
    Remove(image);
    const std::scoped_lock guard(lock_);
    std::erase(all_, &image);
}

Array<Ref<Image>> SourceImageCache::GetAll() {
    Array<Ref<Image>> images;
    const std::scoped_lock guard(lock_);
    for (Image* image : all_) {
        // An image whose last Ref is already gone yields null here and is left out.
        if (auto held = image->weak_from_this().lock()) images.Add(std::move(held));
    }
    return images;
}

void SourceImageCache::Add(Image& image, int pixels) {
    const std::scoped_lock guard(lock_);
    // A repeated Add changes neither the pixel count nor the image's checkCount_.
    if (std::ranges::count(loaded_, &image, &Entry::image) > 0) return;
    image.checkCount_ = Config::checkCount_;
    loaded_.push_back({&image, pixels});
}

void SourceImageCache::Remove(const Image& image) {
    const std::scoped_lock guard(lock_);
    std::erase_if(loaded_, [&](const Entry& entry) { return entry.image == &image; });
}

void SourceImageCache::UpdatePixels(const Image& image) {
    const std::scoped_lock guard(lock_);
    const auto entry = std::ranges::find(loaded_, &image, &Entry::image);
    // An entry added with 0 pixels stays at 0: it counts toward maxCount_ but not maxPixels_.
    if (entry != loaded_.end() && entry->pixels > 0) entry->pixels = image.width_ * image.height_;
}

void SourceImageCache::Unload(Image& image) {
    image.isCreateImage_ || image.isForceExpiration_ ? image.Dispose() : image.Unuse();
}

Ref<Image> SourceImageCache::ChooseVictim(const Image& keep) {
    const std::scoped_lock guard(lock_);
    std::int64_t pixels = 0;
    Image* victim = nullptr;
    for (const Entry& entry : loaded_) {
        // Counted before the skip, so `keep` and atlas images weigh on the limit although they
        // cannot be chosen.
        pixels += entry.pixels;
        // An image whose pixels went into an atlas page has nothing to unload.
        if (entry.image == &keep || !entry.image->image_) continue;
        if (!victim || GetStaleness(*entry.image) > GetStaleness(*victim)) victim = entry.image;
    }
    const bool tooMany = (maxCount_ > 0 && std::ssize(loaded_) > maxCount_) || (maxPixels_ > 0 && pixels > maxPixels_);
    return tooMany && victim ? victim->weak_from_this().lock() : nullptr;
}

void SourceImageCache::Evict(const Image& keep) {
    while (const Ref<Image> victim = ChooseVictim(keep)) {
        if (Config::USE_UNUSE_CHECK && GetIdleFrames(*victim) == 1) Log::Info(u"[" + victim->name_ + u"] use-unuse");
        Unload(*victim);
        // Taking the entry out shrinks the list each round, which is what ends the loop.
        Remove(*victim);
    }
}

void SourceImageCache::Expire() {
    std::vector<Ref<Image>> expired;
    {
        const std::scoped_lock guard(lock_);
        for (const Entry& entry : loaded_) {
            Image& image = *entry.image;
            const int own = image.localSourceImageValidateFrames_;
            // -1 takes the cache's own setting; a result of 0 or less means no expiry. With 5, an
            // image idle for 5 frames stays and one idle for 6 goes.
            const int validity = own == -1 ? validateFrames_ : own;
            if (validity <= 0 || image.lockExpiration_ || GetIdleFrames(image) <= validity) continue;
            if (auto held = image.weak_from_this().lock()) expired.push_back(std::move(held));
        }
    }
    for (const Ref<Image>& image : expired) Unload(*image);
}

}  // namespace morvo
