#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "core/base.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "graphics/depth_info.h"
#include "graphics/sprite.h"

namespace morvo {

class Graphics;
class Image;
class InputStream;
class ResourceManager;
class SebData;

// A key-framed sprite animation, drawn with the images of its pack. A frame number of 10000 or more asks for that
// frame mirrored; a layer of -1 means all layers.
class Seb {
public:
    using Images = Array<Ref<Image>>;
    using CustomImageMap = std::map<int, Ref<Image>>;

    static constexpr int ALL_LAYERS = -1;
    static constexpr int FLIP_FRAME = 10000;
    static constexpr int UNSET_DEPTH = std::numeric_limits<int>::max();

    // How DrawRect fills one axis.
    enum class WrapModes {
        Repeat,   // tiles
        Magnify,  // cuts the tile when there is less room, and stretches it when there is more
        Scale,    // fits the whole tile
        Ratio,    // as Magnify, with the length in percent of the tile
        Clamp,    // one tile, then its last pixels stretched
    };

    // Making and ending. Damaged data throws.

    explicit Seb(const Bytes& data);
    explicit Seb(InputStream& stream);
    // Shares the decoded data, and starts at frame 0, unmirrored.
    Seb(const Seb& seb);
    Seb& operator=(const Seb&) = delete;
    ~Seb();

    void _load(const Bytes& data);
    void _load(InputStream& stream);
    void Dispose();

    // Properties

    void SetName(const String& name) { name_ = name; }
    const String& GetName() const { return name_; }
    String ToString() const;
    Ptr<ResourceManager> GetManager() const { return resource_; }
    Ptr<ResourceManager> GetResource() const { return resource_; }
    void SetResource(Ptr<ResourceManager> resource) { resource_ = resource; }
    const Images& GetImages() const;  // the pack's; none without a pack
    Ref<Image> GetImage(int texId) const;
    const Ref<Image>& GetImage(const Images& images, int texId) const;
    int GetLayersNum() const;
    int GetMaxFrame() const { return maxFrame_; }
    int GetLength() const { return maxFrame_; }

    void Reverse(bool u, bool v);
    bool IsFlipHorizontal() const { return flipU_; }
    bool IsFlipVertical() const { return flipV_; }
    static int GetRemoveFlipFrame(int frame) { return frame % FLIP_FRAME; }
    static bool IsFlipFrame(int frame) { return frame >= FLIP_FRAME; }
    static int GetFlipFrame(int frame, bool flip) { return frame % FLIP_FRAME + (flip ? FLIP_FRAME : 0); }

    // Remembers the last `size` sprites of each layer.
    void SetCacheSize(int size);
    void SetClip(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    std::optional<Rect> GetClip() const { return std::nullopt; }
    void ClearClip() {}

    // Playing

    int GetCurFrame() const { return currentFrame_; }
    void SetCurFrame(int frame) { currentFrame_ = frame; }
    void Frame();
    // With AutoAnimation on, what was drawn at its current frame advances by itself.
    bool PushThisFrameRender();
    static void ThisFrameRenderAnimation();
    static void ResetThisFrameRender();

    // Sprites and boxes

    Sprite GetSprite(int frameNo, int lineNo) const;
    // What GetSprite(frameNo, lineNo).TexId is, without making the whole sprite.
    int GetTexId(int frameNo, int lineNo) const;
    Array<Sprite> GetSprites(int frameNo) const;
    Sprite ConvBufferToSprite(int index, bool flip) const;
    bool CheckEmpty(int frame) const;

    // The box of all frames, of one (out of range throws), or of one layer's sprite.
    Rect GetBRect() const;
    Rect GetBRect(int frame) const;
    Rect GetBRect(int frame, int layer) const;
    // The same boxes as x, y, width, height.
    FixedArray<int, 4> GetBoundingRect() const;
    FixedArray<int, 4> GetBoundingRect(int frame) const;
    // The box of the visible pixels, where the file gives one.
    Rect GetPixelRect() const;
    Rect GetPixelRect(int frame) const;

    PointF GetAnchorPosition(float x, float y, int frame, int anchor) const;
    PointF GetAnchorPositionF(float x, float y, int frame, int anchor) const {
        return GetAnchorPosition(x, y, frame, anchor);
    }
    void SetOffset(float x, float y);
    void ClearOffset() { SetOffset(0, 0); }
    int GetPixel(int frame, int layer, int x, int y) const;
    int GetTextureColor(int frame, int layer) const;

    // Drawing. Draw and DrawAnchor wrap a frame into the animation; the other operations take it as it is.

    void Draw(Graphics& g, float x, float y);
    void Draw(Graphics& g, float x, float y, int frame, int layer = ALL_LAYERS);
    void Draw(Graphics& g, float x, float y, const Images& img, int lineNo = ALL_LAYERS);
    void Draw(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, int lineNo);
    void Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sp);
    void Draw(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, const Sprite& sp);
    void DrawFrame(Graphics& g, float x, float y, const Images& img, int frame, int lineNo = ALL_LAYERS);
    void DrawFrame(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, int frame,
                   int lineNo);
    void DrawAnchor(Graphics& g, float x, float y, int anchor);
    void DrawAnchor(Graphics& g, float x, float y, int frame, int anchor);
    void DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor);

    // Tiling. Ratios are percent, and a length of -1 is the sprite's own.

    void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame);
    void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame, int layer);
    void DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame);
    void DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer);
    void DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                  WrapModes verticalWrap);
    void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                       WrapModes horizontalWrap, WrapModes verticalWrap);

    // Bars of three pieces and boxes of nine. The pieces are frames from `head` on, or layers from `headLayer` on.
    // When the first piece lies at a negative offset, the ends stand outside the given size.

    void DrawHorizontal(Graphics& g, float x, float y, int width, int head);
    void DrawVertical(Graphics& g, float x, float y, int height, int head);
    void DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer);
    void DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer);
    void DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head);
    void DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head);
    void DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);
    void DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);
    void DrawRect(Graphics& g, float x, float y, int width, int height, int head);
    void DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);

    // Depth groups. A position's height H lifts the picture but not its depth.

    // None for a frame outside the animation. The groups are kept, and rescaled in place when the scale changes.
    const Array<DepthInfo>& GetDepthInfo(int frame, int scale, int defaultDepth = UNSET_DEPTH,
                                         int ignoreDepth = UNSET_DEPTH);
    static void SetDefaultDepth(int depth) { defaultDepth_ = depth; }

    // Without a depth, the position's y is used.
    void Render(Graphics& g, const PointF& pos, int frame) { RenderLayer(g, pos, {}, frame, ALL_LAYERS); }
    void Render(Graphics& g, const PointF& pos, float depth, int frame) {
        RenderLayer(g, pos, depth, frame, ALL_LAYERS);
    }
    void Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& di);
    void RenderLayer(Graphics& g, const PointF& pos, std::optional<float> depth, int frame, int layer);
    void RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor);
    void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor);
    void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer, int anchor);

    static inline bool AutoAnimation = false;

    String name_;
    int maxFrame_ = 0;  // the number of frames

private:
    struct CachedSprite {
        int frameNo;
        Sprite sprite;
    };

    Sprite FindSprite(int frameNo, int lineNo) const;
    Rect Mirror(Rect box, bool flipFrame) const;
    int WrapFrame(int frame) const;
    void DrawShape(Graphics& g, float x, float y, const Sprite& sp) const;
    Array<DepthInfo> GroupLayers(int frame, int scale, int defaultDepth, int ignoreDepth) const;
    void RenderGroups(Graphics& g, const PointF& pos, std::optional<float> depth, int frame, int layer,
                      std::optional<int> anchor);

    static inline int defaultDepth_ = 0;
    static inline Seb* firstRendered_ = nullptr;  // heads the chain of the animations drawn in this frame

    Ref<const SebData> data_;
    Ptr<ResourceManager> resource_;  // the pack unlinks its animations when it ends
    int currentFrame_ = 0;
    bool flipU_ = false;
    bool flipV_ = false;
    float offsetX_ = 0;
    float offsetY_ = 0;
    bool isThisFrameRendered_ = false;
    Seb* nextRendered_ = nullptr;
    std::int64_t lastRenderFrame_ = 0;
    int cacheSize_ = 0;
    mutable std::vector<std::vector<CachedSprite>> cache_;  // for each layer, the newest first
    mutable std::optional<Rect> pixelBoundingRect_;
    std::vector<std::optional<Array<DepthInfo>>> depthInfoList_;
};

}  // namespace morvo
