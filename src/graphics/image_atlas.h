#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/base.h"
#include "graphics/image.h"

namespace morvo {

class ImageAtlas;

// A place in an atlas page: an image's, a free one that an image left, or one that a hint reserves.
struct AtlasRegion {
    bool IsValid() const { return Valid; }

    Ptr<ImageAtlas> Atlas{};
    Ref<morvo::Image> Image{};
    int X = 0;  // -1 in a hint: the image is known not to be in the page
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Valid = false;  // it takes up room in the page
    bool Hint = false;
    int AlphaType = 0;
    std::vector<host::Pixel> Pixels{};  // only while the image is moved
};

// One large texture that holds many images, so that drawing them needs no change of texture. A page is packed at run
// time, or loaded ready-made with a hint text that says where its images lie. UI thread only.
class ImageAtlas {
public:
    enum class Types { Create, Load };

    struct Info {
        int totalPixels = 0;
        int usedPixels = 0;
        int fragmentPixels = 0;
        int totalImages = 0;
        int atlasImages = 0;
    };

    // A page that is about to be loaded needs no texture.
    ImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter, bool makeTexture = true);
    ImageAtlas(const ImageAtlas&) = delete;
    ImageAtlas& operator=(const ImageAtlas&) = delete;
    ~ImageAtlas();

    // The region is not valid when the image found no room; the image then keeps its own texture.
    const AtlasRegion& ImageToAtlas(const Ref<Image>& image);
    // The image leaves the page with its pixels, or without them.
    void AtlasToImage(Image& image);
    void AtlasToImages();
    void RemoveAtlas(Image& image);
    void Compaction();
    // Makes later images go below everything that is placed.
    void RaiseHeightMap();
    void Reset();
    void Dispose();
    void Apply();

    void Load(const Ref<Image>& image, const String& hint, const Array<String>& excludeFiles);
    // Null when the page does not hold a picture of this name and size.
    Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);
    String GetHint() const;
    void SetHint(const String& data, const Array<String>& excludeFiles = {});

    const Ref<Image>& GetImage() const { return imgAtlas_; }
    Types GetType() const { return type_; }
    const std::vector<Ref<AtlasRegion>>& GetRegions() const { return regions_; }
    bool IsApplyReserved() const { return reservedApply_; }
    Info GetAtlasInfo() const;
    Bytes GetPng(bool trim = false) const;

    // Tallest first, and images without an atlas id last.
    static void SortForAtlas(Array<Ref<Image>>& images);
    static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

private:
    // The first free row of one column.
    struct HeightPoint {
        int X;
        int Y;
    };

    template <class Action>
    void ForEachBucket(int x, int y, int width, int height, Action action);
    void Register(const AtlasRegion& region);
    void Unregister(const AtlasRegion& region);
    void ClearLayout();
    void SetPageImage(const Ref<Image>& image);
    void DropRegions();
    void ForgetHints();
    const AtlasRegion* FindHint(const String& name, int width, int height) const;
    static void GiveTexture(AtlasRegion& region);
    AtlasRegion& AddRegion(const Ref<Image>& image);
    void Place(AtlasRegion& region);
    bool PlaceByHint(AtlasRegion& region);
    bool PlaceOnHeightMap(AtlasRegion& region);
    bool IsFree(int x, int y, int width, int height);
    void Occupy(AtlasRegion& region, int x, int y);
    void Repack();
    void ReadHint(const String& data, const std::set<String>& excluded);

    int id_;
    int width_;
    int height_;
    Types type_ = Types::Create;
    Ref<Image> imgAtlas_;
    std::vector<Ref<AtlasRegion>> regions_;
    std::vector<Ref<AtlasRegion>> spaces_;
    Array<HeightPoint> heightMap_;                         // the lowest first
    std::vector<std::vector<const AtlasRegion*>> bspMap_;  // the regions near each square of a grid, row by row
    std::map<String, AtlasRegion> hintRegions_;
    Array<HeightPoint> hintHeightMap_;
    bool change_ = false;
    bool reservedApply_ = false;
};

}  // namespace morvo
