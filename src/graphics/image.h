#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/base.h"
#include "host/texture.h"

namespace morvo {

class Graphics;
class InputStream;
class ResourceManager;
class SourceImageCache;
struct AtlasRegion;
struct BakedTasks;
struct PieceTables;
class PendingPicture;

// The values of one piece of a block-optimised image.
inline constexpr int OPT_REF = 0;  // the source among the pack's images; -1 is the image itself
inline constexpr int OPT_X = 1;
inline constexpr int OPT_Y = 2;
inline constexpr int OPT_SRCX = 3;
inline constexpr int OPT_SRCY = 4;
inline constexpr int OPT_SRCW = 5;
inline constexpr int OPT_SRCH = 6;
inline constexpr int OPT_END = 7;

// The values of one sprite entry of such an image.
inline constexpr int OPTSEB_U = 0;
inline constexpr int OPTSEB_V = 1;
inline constexpr int OPTSEB_W = 2;
inline constexpr int OPTSEB_H = 3;
inline constexpr int OPTSEB_END = 4;

// A drawable picture, always held by a Ref. Its pixels are in a texture of its own, in an atlas page, or still
// encoded until the first use. Coordinates count from the top left. Texture work is handed to the UI thread, except
// by the single-pixel operations and Clear, which must be called there.
class Image : public std::enable_shared_from_this<Image> {
public:
    enum class Format { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
    enum class Filter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
    enum class Result { Success, Failure, Over };  // of a move into an atlas page
    enum class FileFormat { Unknown, Gif, Png, Jpg };

    static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
    static constexpr Filter DEFAULT_FILTER = Filter::Point;

    static constexpr int ALPHATYPE_UNKNOWN = -1;
    static constexpr int ALPHATYPE_OPAQUE = 0;
    static constexpr int ALPHATYPE_ALPHATEST = 1;    // each pixel is opaque or invisible
    static constexpr int ALPHATYPE_TRANSPARENT = 2;  // translucent pixels, and no opaque one
    static constexpr int ALPHATYPE_OPATRANS = 3;     // both

    struct AreaSize {
        int width = 0;
        int height = 0;
    };
    struct PaletteInfo {
        int offset;
        int colors;
    };
    using Piece = FixedArray<int, OPT_END>;
    using CreateAsyncMethod = std::function<Ref<Image>()>;

    // Defined in graphics/image_tasks.h.
    struct TextRenderTask;
    struct BalloonRenderTask;
    struct TouchTask;

    // Making and ending

    Image();
    explicit Image(Ref<host::Texture> texture);
    Image(std::span<const int> rgb, int width, int height, Format format, Filter filter);
    // These three decode at the first use: from bytes, a packaged file, or an entry of a record's archive.
    Image(Bytes src, Format format, Filter filter);
    Image(const String& file, const String& paletteFile, Format format, Filter filter);
    Image(int rsId, int rcId, const String& file, const String& paletteFile, Format format, Filter filter);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    // The default format is RGB24 here.
    static Ref<Image> CreateImage(int width, int height, Format format = Format::Default,
                                  Filter filter = Filter::Default);
    // Throws for data that is no picture, or one of an absurd size.
    static Ref<Image> Load(const Bytes& data, Format format = Format::Default, Filter filter = Filter::Default);
    static Ref<Image> Load(InputStream& stream, Format format = Format::Default, Filter filter = Filter::Default);
    static Ref<Image> Load(const String& path, Format format = Format::Default, Filter filter = Filter::Default);
    // Like Load, but the pixels are decoded on a worker meanwhile, and the texture is made at the first use.
    static Ref<Image> LoadInBackground(Bytes data, Format format = Format::Default, Filter filter = Filter::Default);
    // Makes the textures of such images whose pixels are ready, oldest first, for about this long. UI thread.
    static void MakeDecodedTextures(int millis);
    static Ref<host::Texture> DecodeByteArray(const Bytes& data, Format format, Filter filter);
    // Returns an empty image at once; it becomes what `method` makes when the UI thread has time.
    static Ref<Image> CreateAsyncImage(CreateAsyncMethod method);

    void Dispose();
    bool IsDisposed() const { return isDisposed_; }
    // Every image that is alive and not disposed.
    static Array<Ref<Image>> GetAll();

    // Encoded files

    static FileFormat GetFileFormat(const Bytes& data);
    static AreaSize GetAreaSize(const Bytes& data);  // 0 by 0 when the header does not tell
    static int GetAlphaType(const Bytes& data);
    static std::optional<PaletteInfo> GetPaletteInfo(const Bytes& data);
    // A palette is raw R, G, B triples; only a GIF can take one.
    static void OverwritePaletteData(Bytes& image, const Bytes& palette);
    static void OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset, int paletteOffset,
                                     int colors);
    static String GetOptionFile(const String& file);

    // Loading on demand, and expiry. Validities count painted frames; limits of 0 mean none.

    void Use();
    void Unuse();
    // Makes the image ready to draw. It never throws.
    void CheckUse() {
        if (!contexts_.empty() || (!image_ && !IsPacked())) Prepare();
    }
    void Release();
    void SetExpiration(bool yes, int validateFrames = -1);
    bool IsExpiration() const { return !lockExpiration_; }
    // Runs after each paint. It also drops the materials of images that are gone.
    static void UnuseExpirationImages();
    static void SetSourceImageMaxCount(int max);
    static void SetSourceImageMaxPixels(int max);
    static void SetSourceImageValidateFrames(int frames);
    static void CopeOutOfMemory(int /*tryCount*/, const std::exception& /*error*/) {}
    static void SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable_ = enable; }
    static void DisposeBrightnessImages() {}

    // Properties

    const Ref<host::Texture>& GetImage() const { return image_; }
    Ref<host::Texture> GetTexture2D() const;  // throws for a render target
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetName(const String& name) { name_ = name; }
    const String& GetName() const { return name_; }
    String GetFullName() const;
    String ToString() const;
    Ptr<ResourceManager> GetResource() const { return resource_; }
    void SetResource(Ptr<ResourceManager> resource) { resource_ = resource; }
    // The size at which the image is drawn, where that differs from its pixels.
    void SetStandardResolution(int width, int height);
    Result SetImageAtlasId(int id);
    int GetImageAtlasId() const { return imageAtlasId_; }
    bool IsPacked() const;  // its pixels are in an atlas page
    void SetFilterMode(Filter filter);
    void SetWrapMode(bool repeat);

    // Pixels. Reads follow an image into its atlas page; writes need a texture of its own. Rows run from the top,
    // except in the Native forms.

    host::Color GetPixel(int x, int y);
    host::Color GetPixelBilinear(float x, float y);
    int GetRGBPixel(int x, int y);
    int GetARGBPixel(int x, int y);
    int GetRGBPixelBilinear(float x, float y);
    int GetARGBPixelBilinear(float x, float y);
    void SetPixel(int x, int y, const host::Color& color);
    void SetRGBPixel(int x, int y, int color);
    void SetARGBPixel(int x, int y, int color);

    // Without a texture the reads give an empty array.
    Array<host::Color> GetPixels(int x, int y, int w, int h);
    Array<int> GetARGBPixels(int x, int y, int w, int h);
    Array<int> GetRGBPixels(int x, int y, int w, int h);
    std::vector<host::Pixel> GetNativePixels(int x, int y, int w, int h);
    void SetPixels(int x, int y, int w, int h, std::span<const host::Color> pixels, int off = 0);
    void SetARGBPixels(int x, int y, int w, int h, std::span<const int> pixels, int off = 0);
    void SetRGBPixels(int x, int y, int w, int h, std::span<const int> pixels, int off = 0);
    void SetNativePixels(int x, int y, int w, int h, std::span<const host::Pixel> pixels);  // needs Apply
    void Apply();
    void Clear(int color);
    void Clear(int x, int y, int w, int h, int color);
    void EraseColor(int color);
    void EraseColor(int r, int g, int b, int a);
    // A new context that draws into this image; what it drew arrives before the image is next read or drawn.
    Ref<Graphics> GetGraphics();

    // Alpha

    int GetAlphaType() { return alpha_ == 255 && alphaType_ != ALPHATYPE_UNKNOWN ? alphaType_ : SettleAlphaType(); }
    void SetAlphaType(int alphaType) { alphaType_ = alphaType; }
    void SetAlpha(int alpha);
    int GetAlpha() const { return alpha_; }
    void SetTransparentColor(int rgb) { transparentColor_ = rgb; }
    int GetTransparentColor() const { return transparentColor_; }
    void SetTransparentEnabled(bool enabled);
    static bool IsAlphaFormat(Format format) { return format != Format::RGB24 && format != Format::RGB565; }

    // Resampling

    void Resize(float scaleRatio);  // percent
    void Resize(int width, int height);
    void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    static void Resize(host::Texture& texture, int newWidth, int newHeight, Filter filter);
    static void ThreadedScale(host::Texture& texture, int newWidth, int newHeight, bool useBilinear);
    static host::Color ColorLerpUnclamped(const host::Color& c1, const host::Color& c2, float t);
    static host::TextureFormat GetRenderTextureFormat(Format format);
    static int GetPowerOf2Value(int value);

    // Block optimisation: the picture is put together from pieces of the images of its pack

    void LoadOptimize(InputStream& stream, const Array<Ref<Image>>& images);
    void LoadOptimize(const Bytes& data, const Array<Ref<Image>>& images);
    bool HasOptimize() const { return optimize_ != nullptr; }
    // A piece of block (bx, by), or of sprite entry bx with by = 0.
    std::optional<Piece> GetOptimize(int bx, int by, int passIndex) const;
    FixedArray<int, OPTSEB_END> GetOptimizeSeb(int index) const;

    // What cannot go into an off-screen target is queued on it, and replayed whenever the screen draws the image

    void AddTextRenderTask(TextRenderTask task);
    void AddBalloonRenderTask(BalloonRenderTask task);
    void AddTouchTask(TouchTask task);

    // Milliseconds that asynchronous creation has taken in this frame; the application resets it.
    static inline std::atomic<std::int64_t> asyncImageTime_ = 0;

    Ref<host::Texture> image_;  // null while not loaded, and once the pixels are in an atlas page
    String name_;
    int width_ = 0;
    int height_ = 0;
    int standardWidth_ = 0;  // 0: the pixel size
    int standardHeight_ = 0;
    int alphaType_ = ALPHATYPE_UNKNOWN;
    int transparentColor_ = 0;
    int renderQueue_ = 0;  // added to the context's queue while the image is drawn
    int checkCount_ = 0;   // the painted frame of its last use
    int imageAtlasId_ = -1;
    Ptr<AtlasRegion> atlasRegion_;  // owned by the page
    Ref<const PieceTables> optimize_;
    Ref<BakedTasks> tasks_;  // null until there is one
    bool IsRenderBalloon = true;
    bool useBin_ = false;
    bool lockExpiration_ = false;

private:
    friend class Graphics;
    friend class ImageAtlas;
    friend class ResourceManager;
    friend class SourceImageCache;

    // Where a deferred image finds its encoded bytes.
    struct Source {
        std::optional<Bytes> bytes{};
        std::optional<Bytes> options{};
        std::shared_ptr<PendingPicture> decoding{};  // pixels on their way, for a texture that is made once
        String file{};
        String paletteFile{};
        int rsId = -1;  // -1: a packaged file
        int rcId = -1;
        Format format = Format::Default;
        Filter filter = Filter::Point;

        bool Exists() const { return bytes || decoding || !file.empty(); }
        std::optional<Bytes> ReadPicture() const;
        std::optional<Bytes> ReadOptions() const;
    };

    void Prepare();
    void LoadSource();
    void MakeDecodedTexture();
    // Before its pixels are read or written, an image whose texture is still being decoded gets it.
    void SettleDecoding();
    void TakeOver(const Image& other);
    void SetTexture(Ref<host::Texture> texture);
    void LeaveAtlas();
    void FlushContexts();
    int SettleAlphaType();
    host::Texture* GetReadTexture(int& x, int& y);
    void WriteRows(int x, int y, int w, int h, const std::function<host::Pixel(int index)>& pixelAt);
    BakedTasks& GetTasks();

    static inline bool copeOutOfMemoryEnable_ = true;

    Ref<SourceImageCache> cache_;  // held, so that it outlives the images in statics
    Ptr<ResourceManager> resource_;
    Source source_;
    std::vector<Graphics*> contexts_;  // those from GetGraphics; each leaves when it ends
    int localSourceImageValidateFrames_ = -1;
    int alpha_ = 255;
    bool isDisposed_ = false;
    bool isCreateImage_ = false;      // its pixels exist only in its texture
    bool isForceExpiration_ = false;  // it cannot be loaded again, so expiry disposes it
};

}  // namespace morvo
