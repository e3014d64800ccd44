/*
 * Places images on a page's texture, takes them off again and repacks what is left. A new image
 * goes to its hinted place if it has one, otherwise to a freed space or a spot found through the
 * height points; its pixels are then copied to the page and its own texture is released. Buckets
 * of a coarse grid hold raw pointers to the occupied, freed and hinted rectangles, so that a spot
 * is tested only against its neighbours. Those pointers must be dropped before the regions they
 * lead to. Changed pixels need Apply, at once or at the end of the manager's batch.
 */
#include <algorithm>
#include <new>

#include "core/array_util.h"
#include "core/log.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"

namespace morvo {
namespace {

constexpr int BSP_SIZE = 32;  // the side of a bucket
constexpr int MARGIN = 1;     // between images
// A free space is taken at once only when it wastes next to nothing.
constexpr int MAX_CLOSE_WASTE = 4;

// A page smaller than a bucket still gets one; 512 pixels give 16.
int CountBuckets(int pixels) { return std::max(pixels / BSP_SIZE, 1); }

// Mostly by height, but a large width can outweigh a few rows: 300 wide and 20 high ranks 2300,
// above 50 wide and 22 high with 2250.
int GetPackingRank(int width, int height) { return height * 100 + width; }

// Spare width times spare height, so a space that fits exactly one way wastes nothing: 100x32 for
// an image of 40x32 gives 60 * 0 = 0. The region must fit, or the signs mislead.
std::int64_t GetWaste(const AtlasRegion& space, const AtlasRegion& region) {
    return std::int64_t{space.Width - region.Width} * (space.Height - region.Height);
}

Ref<AtlasRegion> FindBestSpace(const std::vector<Ref<AtlasRegion>>& spaces, const AtlasRegion& region) {
    Ref<AtlasRegion> best;
    for (const Ref<AtlasRegion>& space : spaces) {
        if (space->Width < region.Width || space->Height < region.Height) continue;
        if (!best || GetWaste(*space, region) < GetWaste(*best, region)) best = space;
    }
    return best;
}

}  // namespace

// Life cycle

ImageAtlas::ImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter, bool makeTexture)
    : id_(id),
      width_(Image::GetPowerOf2Value(width)),
      height_(Image::GetPowerOf2Value(height)),
      bspMap_(CountBuckets(width_) * CountBuckets(height_)) {
    ClearLayout();
    // The page then has no picture until Load sets one.
    if (!makeTexture) return;
    if (format == Image::Format::Default) format = Image::Format::ARGB32;
    if (filter == Image::Filter::Default) filter = Image::DEFAULT_FILTER;
    SetPageImage(MakeRef<Image>(GetDevice().CreateTexture(width_, height_, static_cast<host::TextureFormat>(format),
                                                          static_cast<host::TextureFilter>(filter))));
}

// Images can outlive the page, so their pointers to its regions are cleared.
ImageAtlas::~ImageAtlas() { DropRegions(); }

void ImageAtlas::SetPageImage(const Ref<Image>& image) {
    imgAtlas_ = image;
    imgAtlas_->SetName(Concat(u"ImageAtlas", id_));
}

// Only cuts the links. Images that have no texture of their own must go through AtlasToImages
// first.
void ImageAtlas::DropRegions() {
    for (const Ref<AtlasRegion>& region : regions_) region->Image->atlasRegion_ = nullptr;
    regions_.clear();
}

// Starts with one height point per pixel column at the top. Regions of images are not registered
// again, so whoever keeps them must place them anew, as Repack does.
void ImageAtlas::ClearLayout() {
    spaces_.clear();
    // The buckets may point to spaces freed just above or to hints already forgotten, so they are
    // emptied before anything reads them.
    for (auto& bucket : bspMap_) bucket.clear();
    heightMap_.Clear();
    for (int x = 0; x < width_; x++) heightMap_.Add({x, 0});

    for (const auto& [key, hint] : hintRegions_) {
        // The bucket keeps the address of the hint's entry, so a change to the hints needs a new
        // layout.
        if (hint.X != -1) Register(hint);
    }
    // A hint with three points replaces the first three and leaves the rest at the top.
    for (int i = 0; i < std::min(hintHeightMap_.Size(), heightMap_.Size()); i++) heightMap_[i] = hintHeightMap_[i];
}

void ImageAtlas::Reset() {
    DropRegions();
    ClearLayout();
    change_ = false;
}

void ImageAtlas::Dispose() {
    // Needs the page's picture, so it comes before the picture is disposed. When the application
    // is ending, the images are not given textures.
    if (!ApplicationService::Get().IsTerminating()) AtlasToImages();
    ForgetHints();
    if (imgAtlas_) imgAtlas_->Dispose();
    imgAtlas_ = nullptr;
    type_ = Types::Create;
}

void ImageAtlas::Apply() {
    reservedApply_ = false;
    imgAtlas_->Apply();
}

// Buckets

template <class Action>
void ImageAtlas::ForEachBucket(int x, int y, int width, int height, Action action) {
    const int columns = CountBuckets(width_);
    // Reaches one bucket further than needed, but not past the grid. X 32 and width 32 cover
    // columns 0 to 3, as the margin on the left touches column 0.
    const int right = std::min((x + width) / BSP_SIZE + 1, columns - 1);
    const int bottom = std::min((y + height) / BSP_SIZE + 1, CountBuckets(height_) - 1);
    for (int row = std::max((y - MARGIN) / BSP_SIZE, 0); row <= bottom; row++) {
        for (int column = std::max((x - MARGIN) / BSP_SIZE, 0); column <= right; column++) {
            action(bspMap_[row * columns + column]);
        }
    }
}

// Stores the region's address in each bucket it touches. Its place and size must stay the same
// until Unregister, which finds the buckets from them.
void ImageAtlas::Register(const AtlasRegion& region) {
    ForEachBucket(region.X, region.Y, region.Width, region.Height, [&](auto& bucket) { bucket.push_back(&region); });
}

void ImageAtlas::Unregister(const AtlasRegion& region) {
    ForEachBucket(region.X, region.Y, region.Width, region.Height, [&](auto& bucket) { std::erase(bucket, &region); });
}

// Edges that only touch don't count as a hit.
bool ImageAtlas::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

// A loaded page may be smaller than its grid, since its picture is trimmed.
bool ImageAtlas::IsFree(int x, int y, int width, int height) {
    if (x + width > imgAtlas_->width_ || y + height > imgAtlas_->height_) return false;
    auto blocks = [&](const AtlasRegion* other) {
        // Next to an image at X 0 that is 64 wide, X 64 is blocked, since the margin starts at 63.
        // X 65 is free and leaves one pixel between.
        return CheckHitRect(x - MARGIN, y - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN, other->X, other->Y,
                            other->Width, other->Height);
    };
    bool free = true;
    ForEachBucket(x, y, width, height,
                  [&](const auto& bucket) { free = free && std::ranges::none_of(bucket, blocks); });
    return free;
}

// Placing

AtlasRegion& ImageAtlas::AddRegion(const Ref<Image>& image) {
    // The image keeps a plain pointer to the region, which the page owns until the image is taken
    // off.
    AtlasRegion& region = *regions_.emplace_back(MakeRef<AtlasRegion>());
    region = {.Atlas = this, .Image = image, .Width = image->width_, .Height = image->height_};
    image->atlasRegion_ = &region;
    return region;
}

const AtlasRegion& ImageAtlas::ImageToAtlas(const Ref<Image>& image) {
    // Also returns a region that found no room earlier, without trying again.
    if (image->atlasRegion_ && image->atlasRegion_->Atlas == this) return *image->atlasRegion_;
    // Coming from another page, the image needs its own texture back, because Occupy reads the
    // pixels from it.
    if (image->atlasRegion_) image->atlasRegion_->Atlas->AtlasToImage(*image);
    image->GetAlphaType();  // it can be found only while the image has its own texture
    AtlasRegion& region = AddRegion(image);
    Place(region);
    if (region.Valid) {
        reservedApply_ = true;
        if (!ImageAtlasManager::GetInstance().LockApply) Apply();
    }
    return region;
}

// Tries the hint, then a freed space that fits closely, then the height points, and last the best
// freed space however much it wastes.
void ImageAtlas::Place(AtlasRegion& region) {
    if (!PlaceByHint(region)) {
        // Set even when no place is found, so that the next Compaction tries again.
        change_ = true;
        const Ref<AtlasRegion> space = FindBestSpace(spaces_, region);
        const bool fitsClosely = space && GetWaste(*space, region) <= MAX_CLOSE_WASTE;
        if ((fitsClosely || !PlaceOnHeightMap(region)) && space) {
            Occupy(region, space->X, space->Y);
            // The pointer leaves the buckets before the space is dropped. What the image doesn't
            // cover is not offered again until the next compaction.
            Unregister(*space);
            std::erase(spaces_, space);
        }
        if (region.Valid) Register(region);
    }
    // Happens in Repack, where the pixels were saved beforehand and may be the image's only copy.
    if (!region.Valid && !region.Pixels.empty()) GiveTexture(region);
    region.Pixels = {};
}

// The hint's own region already keeps others away.
bool ImageAtlas::PlaceByHint(AtlasRegion& region) {
    // A hint without a place also ends the search, so such an image stays off the page even where
    // there is room.
    const AtlasRegion* hint = FindHint(region.Image->GetFullName(), region.Width, region.Height);
    region.Hint = hint != nullptr;
    if (hint && hint->X != -1) Occupy(region, hint->X, hint->Y);
    return region.Hint;
}

bool ImageAtlas::PlaceOnHeightMap(AtlasRegion& region) {
    // The points are ordered from the top, so the first free one is taken.
    const auto spot = std::ranges::find_if(
        heightMap_, [&](const HeightPoint& point) { return IsFree(point.X, point.Y, region.Width, region.Height); });
    if (spot == heightMap_.end()) return false;
    Occupy(region, spot->X, spot->Y);
    for (HeightPoint& point : heightMap_) {
        // An image of 64x32 at 0,0 moves the points with X 0 to 63 down to 33.
        if (point.X >= region.X && point.X < region.X + region.Width) point.Y = region.Y + region.Height + MARGIN;
    }
    // Higher points come first, with a slight pull to the left: Y 4 at X 0 counts 400 and precedes
    // Y 0 at X 500 with 500.
    ArrayUtil::QuickSort(
        heightMap_, [](const HeightPoint& a, const HeightPoint& b) { return (a.Y * 100 + a.X) - (b.Y * 100 + b.X); });
    return true;
}

void ImageAtlas::Occupy(AtlasRegion& region, int x, int y) {
    // Repack has saved the pixels already; otherwise they are read here, before Release.
    if (region.Pixels.empty()) region.Pixels = region.Image->GetNativePixels(0, 0, region.Width, region.Height);
    imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, region.Pixels);
    region.X = x;
    region.Y = y;
    region.Valid = true;
    region.Image->Release();
}

void ImageAtlas::GiveTexture(AtlasRegion& region) {
    Image& image = *region.Image;
    // An image that still has its own texture keeps it.
    if (image.image_) return;
    image.SetTexture(GetDevice().CreateTexture(region.Width, region.Height, host::TextureFormat::Argb32,
                                               host::TextureFilter::Point));
    image.SetNativePixels(0, 0, region.Width, region.Height, region.Pixels);
    image.Apply();
}

// Lines all points up, one per column, at the greatest Y among them: heights of 0, 33 and 20 all
// become 33. Gaps above that level are no longer searched until the next ClearLayout.
void ImageAtlas::RaiseHeightMap() {
    int lowest = 0;
    for (const HeightPoint& point : heightMap_) lowest = std::max(lowest, point.Y);
    for (int x = 0; x < heightMap_.Size(); x++) heightMap_[x] = {x, lowest};
}

// Large images go first, while small ones can still fill what is left. Null images and those
// without a page id rank 0 and go to the end; equals keep their order.
void ImageAtlas::SortForAtlas(Array<Ref<Image>>& images) {
    std::ranges::stable_sort(images, std::greater(), [](const Ref<Image>& image) {
        return image && image->imageAtlasId_ != -1 ? GetPackingRank(image->width_, image->height_) : 0;
    });
}

// Removing

void ImageAtlas::RemoveAtlas(Image& image) {
    const auto found =
        std::ranges::find_if(regions_, [&](const auto& region) { return region->Image.get() == &image; });
    if (found == regions_.end()) return;
    // Holds the region, which erasing it from the list could otherwise free.
    const Ref<AtlasRegion> region = *found;
    regions_.erase(found);
    image.atlasRegion_ = nullptr;
    image.imageAtlasId_ = -1;

    // A hinted place keeps its pixels and stays reserved, so that the image can be loaded from it again.
    if (!region->Valid || region->Hint) return;
    imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, 0);
    region->Atlas = nullptr;
    region->Image = nullptr;
    // The region itself becomes the free space. It stays in the buckets, so the height points
    // don't lead into it and only FindBestSpace offers it.
    spaces_.push_back(region);
    change_ = true;
}

void ImageAtlas::AtlasToImage(Image& image) {
    if (image.IsPacked() && image.atlasRegion_->Atlas == this && !image.image_) {
        AtlasRegion& region = *image.atlasRegion_;
        // Read before RemoveAtlas clears the place on the page.
        region.Pixels = image.GetNativePixels(0, 0, region.Width, region.Height);
        GiveTexture(region);
        region.Pixels = {};
    }
    RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
    // Each round takes one region off, so the list runs empty. The reference keeps the image alive
    // while its region goes.
    while (!regions_.empty()) {
        const Ref<Image> image = regions_.back()->Image;
        AtlasToImage(*image);
    }
}

// Compaction

void ImageAtlas::Compaction() {
    if (!change_ || !ImageAtlasManager::GetInstance().enable_) return;
    // Runs after a failure too, so the saved pixels are freed and the page is uploaded as far as
    // it got.
    ScopeExit finish([&] {
        for (const auto& region : regions_) region->Pixels = {};
        Apply();
    });
    try {
        Repack();
        // Placing sets the flag again, so it is cleared last. After running out of memory it stays
        // set, and the next call retries.
        change_ = false;
    } catch (const std::bad_alloc&) {
        Log::Info(u"ImageAtlas.Compaction : OutOfMemory");
    }
}

// Hinted places stay as they are, with or without an image.
void ImageAtlas::Repack() {
    std::vector<AtlasRegion*> moving;
    for (const auto& region : regions_) {
        if (region->Hint) continue;
        // All pixels are saved before any place is cleared, since an image may have no other copy.
        // Images that found no room before are included and get another chance.
        region->Pixels = region->Image->GetNativePixels(0, 0, region->Width, region->Height);
        moving.push_back(region.get());
    }
    for (AtlasRegion* region : moving) {
        // Only places that were in use are blanked.
        if (!std::exchange(region->Valid, false)) continue;
        imgAtlas_->SetNativePixels(region->X, region->Y, region->Width, region->Height,
                                   std::vector<host::Pixel>(region->Pixels.size()));
    }
    ClearLayout();

    std::ranges::stable_sort(moving, std::greater(),
                             [](const AtlasRegion* region) { return GetPackingRank(region->Width, region->Height); });
    for (AtlasRegion* region : moving) Place(*region);
    std::erase_if(moving, std::mem_fn(&AtlasRegion::IsValid));
    if (!moving.empty()) RaiseHeightMap();
    // The first attempt has dropped the saved pixels of those left over and seen to their
    // textures, so Occupy reads them from the images this time.
    for (AtlasRegion* region : moving) Place(*region);
}

ImageAtlas::Info ImageAtlas::GetAtlasInfo() const {
    Info info{.totalPixels = width_ * height_, .totalImages = static_cast<int>(regions_.size())};
    // Counts the spaces left by removed images, not the gaps between placed ones.
    for (const auto& space : spaces_) info.fragmentPixels += space->Width * space->Height;
    for (const auto& region : regions_) {
        if (!region->Valid) continue;
        info.usedPixels += region->Width * region->Height;
        info.atlasImages++;
    }
    return info;
}

}  // namespace morvo
