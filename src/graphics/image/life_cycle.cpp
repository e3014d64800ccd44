/*
 * Makes images, loads their textures on demand, drops them again and disposes of them. An image
 * has a texture from the start, a source (bytes or a file) from which Use makes one, or a picture
 * still being decoded in the background. Use leads to LoadSource on the UI thread, which sets the
 * texture and reports the image to the shared cache; Unuse drops the texture but leaves the
 * source, so that the next Use can load it again. Dispose clears both for good.
 */
#include <deque>
#include <mutex>
#include <new>

#include "core/config.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "graphics/device.h"
#include "graphics/engine_util.h"
#include "graphics/image/picture_decoder.h"
#include "graphics/image/source_image_cache.h"
#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/image_tasks.h"
#include "graphics/mesh/material_manager.h"
#include "graphics/resource_manager.h"
#include "host/image_codec.h"
#include "storage/jar_inflater.h"
#include "storage/storage.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

constexpr int UNLOADED_SIZE = 240;     // what an image on a file says until it is read
constexpr int ASYNC_START_DELAY = 50;  // milliseconds, as the next two
constexpr int ASYNC_RETRY_DELAY = 10;
constexpr int ASYNC_FRAME_BUDGET = 10;

// The enums are cast as they stand, so Image::Format and Image::Filter must keep the same values
// as their host counterparts. A default filter is resolved here, a default format by the callers.
Ref<host::Texture> MakeTexture(int width, int height, Image::Format format, Image::Filter filter) {
    if (filter == Image::Filter::Default) filter = Image::DEFAULT_FILTER;
    return GetDevice().CreateTexture(width, height, static_cast<host::TextureFormat>(format),
                                     static_cast<host::TextureFilter>(filter));
}

Ref<host::Texture> MakeBlankTexture(int width, int height, Image::Format format, Image::Filter filter) {
    if (format == Image::Format::Default) format = Image::Format::RGB24;
    return OnUiThread([&] { return MakeTexture(width, height, format, filter); });
}

// Only a lack of memory is tried again, and only once: a second bad_alloc, like an undecodable
// picture, goes to the caller.
Ref<host::Texture> DecodeWithRetry(const Bytes& data, Image::Format format, Image::Filter filter) {
    try {
        return Image::DecodeByteArray(data, format, filter);
    } catch (const std::bad_alloc& error) {
        Image::CopeOutOfMemory(0, error);
        return Image::DecodeByteArray(data, format, filter);
    }
}

// What LoadInBackground made, in the order in which their pictures were queued, until their textures exist. Only the
// boot walks the list; later, those that are gone are dropped as it grows, so that a long game keeps it short.
struct BackgroundImages {
    static constexpr std::size_t PRUNED_AT = 4096;

    std::mutex lock;
    std::deque<std::weak_ptr<Image>> queued;
};

BackgroundImages& GetBackgroundImages() {
    static BackgroundImages instance;
    return instance;
}

int GetArea(const Ref<host::Texture>& texture) { return texture ? texture->GetWidth() * texture->GetHeight() : 0; }

std::optional<Bytes> ReadFile(int rsId, int rcId, const String& file) {
    // An rsId of -1 marks a file outside the jars; the constructor without ids passes it.
    if (rsId == -1) return Storage::Read(Storage::MEDIA_RESOURCE, false, file);
    const JarInflater& jar = ResourceManager::OpenJarCache(rsId, rcId);
    return jar.Exist(file) ? jar.GetData(file) : std::nullopt;
}

}  // namespace

// Making

Image::Image() : cache_(SourceImageCache::GetInstance()) { cache_->Register(*this); }

Image::Image(Ref<host::Texture> texture) : Image() { SetTexture(std::move(texture)); }

// The delegated constructor has finished when the pixels are copied, so if `rgb` is too short and
// SetRGBPixels throws, the destructor still runs and unregisters the image. No Ref owns the image
// yet, so nothing called here may use shared_from_this.
Image::Image(std::span<const int> rgb, int width, int height, Format format, Filter filter)
    : Image(MakeBlankTexture(width, height, format, filter)) {
    SetRGBPixels(0, 0, width, height, rgb);
}

Image::Image(Bytes src, Format format, Filter filter) : Image() {
    // The size is read before the bytes are moved into the source, so that it is known although
    // decoding waits for Use.
    const AreaSize size = GetAreaSize(src);
    width_ = size.width;
    height_ = size.height;
    source_ = {.bytes = std::move(src), .format = format, .filter = filter};
}

Image::Image(const String& file, const String& paletteFile, Format format, Filter filter)
    : Image(-1, -1, file, paletteFile, format, filter) {}

Image::Image(int rsId, int rcId, const String& file, const String& paletteFile, Format format, Filter filter)
    : Image() {
    width_ = height_ = UNLOADED_SIZE;
    source_ = {
        .file = file, .paletteFile = paletteFile, .rsId = rsId, .rcId = rcId, .format = format, .filter = filter};
}

// After Dispose this is the second Unregister for the same image.
Image::~Image() { cache_->Unregister(*this); }

Ref<Image> Image::CreateImage(int width, int height, Format format, Filter filter) {
    return OnUiThread([&] {
        const auto image = MakeRef<Image>(MakeBlankTexture(width, height, format, filter));
        // This flag lets Unuse drop the texture although there is no source to bring it back.
        image->isCreateImage_ = true;
        image->lockExpiration_ = true;
        image->cache_->Add(*image, width * height);
        return image;
    });
}

// Decodes at once and keeps no source: Use could not make the texture again, and Unuse therefore
// leaves it alone.
Ref<Image> Image::Load(const Bytes& data, Format format, Filter filter) {
    return OnUiThread([&] {
        const auto image = MakeRef<Image>(DecodeWithRetry(data, format, filter));
        image->alphaType_ = GetAlphaType(data);
        return image;
    });
}

Ref<Image> Image::LoadInBackground(Bytes data, Format format, Filter filter) {
    const AreaSize size = GetAreaSize(data);
    const bool plausible =
        size.width > 0 && size.height > 0 && std::max(size.width, size.height) <= host::ImageCodec::MAX_SIDE;
    if (!plausible) return Load(data, format, filter);  // which says what is wrong with it at once
    // Size and alpha type are filled in now, so callers can work with them before the texture
    // exists. Both must be read before `data` is moved into the queue.
    const auto image = MakeRef<Image>();
    image->width_ = size.width;
    image->height_ = size.height;
    image->alphaType_ = GetAlphaType(data);
    image->source_ = {.decoding = PictureDecoder::Queue(std::move(data)), .format = format, .filter = filter};
    BackgroundImages& pending = GetBackgroundImages();
    const std::lock_guard guard(pending.lock);
    if (pending.queued.size() >= BackgroundImages::PRUNED_AT)
        std::erase_if(pending.queued, std::mem_fn(&std::weak_ptr<Image>::expired));
    pending.queued.push_back(image);
    return image;
}

Ref<Image> Image::Load(InputStream& stream, Format format, Filter filter) {
    return Load(StreamUtil::Read(stream), format, filter);
}

Ref<Image> Image::Load(const String& path, Format format, Filter filter) {
    const auto data = Storage::Read(Storage::MEDIA_RESOURCE, false, path);
    // A missing file throws here, whereas LoadSource only notes the fault for an image that is
    // loaded on demand.
    if (!data) throw IOException(u"No such picture: " + path);
    return Load(*data, format, filter);
}

Ref<host::Texture> Image::DecodeByteArray(const Bytes& data, Format format, Filter filter) {
    const AreaSize size = GetAreaSize(data);
    // The size is tested before a texture is made, so an oversized picture costs no decoding.
    if (std::max(size.width, size.height) > host::ImageCodec::MAX_SIDE) {
        throw IllegalFileException(Concat(u"The picture is too large: ", size.width, u"x", size.height));
    }
    const auto texture = MakeTexture(1, 1, format == Format::Default ? DEFAULT_FORMAT : format, filter);
    if (!EngineUtil::LoadImage(*texture, data)) throw IllegalFileException(u"The picture cannot be decoded");
    return texture;
}

// Returns an empty image at once. A thread of its own waits, then has `method` run on the UI
// thread, and the placeholder takes over the result. The thread's copy of the Ref keeps the
// placeholder alive until then.
Ref<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
    const auto placeholder = MakeRef<Image>();
    JThread([placeholder, method = std::move(method)] {
        JThread::Sleep(ASYNC_START_DELAY);
        // The budget is tested on the UI thread, where creations run one at a time.
        auto createInBudget = [&] {
            // The time spent adds up over all such images: after two creations of 6 ms the sum is
            // 12, so a third is refused and asks again every 10 ms until the sum is below 10.
            if (asyncImageTime_ >= ASYNC_FRAME_BUDGET) return false;
            const std::int64_t start = JSystem::CurrentTimeMillis();
            // A placeholder that was disposed of meanwhile skips the creation but still reports
            // true, which ends its thread's loop.
            if (!placeholder->isDisposed_) placeholder->TakeOver(*method());
            // A clock that is set back must not lower the sum, hence the floor of 0.
            asyncImageTime_ += std::max<std::int64_t>(JSystem::CurrentTimeMillis() - start, 0);
            return true;
        };
        while (!OnUiThread(createInBudget)) JThread::Sleep(ASYNC_RETRY_DELAY);
    }).Start();
    return placeholder;
}

// Both images hold the same texture afterwards. The atlas region, the drawing contexts and the
// place in the cache are not taken over.
void Image::TakeOver(const Image& other) {
    name_ = other.name_;
    resource_ = other.resource_;
    source_ = other.source_;
    optimize_ = other.optimize_;
    width_ = other.width_;
    height_ = other.height_;
    SetStandardResolution(other.standardWidth_, other.standardHeight_);
    useBin_ = other.useBin_;
    lockExpiration_ = other.lockExpiration_;
    checkCount_ = other.checkCount_;
    transparentColor_ = other.transparentColor_;
    isDisposed_ = other.isDisposed_;
    isCreateImage_ = other.isCreateImage_;
    isForceExpiration_ = other.isForceExpiration_;
    alpha_ = other.alpha_;
    alphaType_ = other.alphaType_;
    renderQueue_ = other.renderQueue_;
    imageAtlasId_ = other.imageAtlasId_;
    image_ = other.image_;
}

// The size stays when the texture goes.
void Image::SetTexture(Ref<host::Texture> texture) {
    // The counter moves by the difference: replacing a 10x10 texture with none adds 0 - 100. This
    // must come before image_ is overwritten.
    if (Config::COUNT_ENABLE) Config::createImageArea_ += GetArea(texture) - GetArea(image_);
    image_ = std::move(texture);
    if (!image_) return;
    width_ = image_->GetWidth();
    height_ = image_->GetHeight();
}

// Loading on demand

std::optional<Bytes> Image::Source::ReadPicture() const {
    if (bytes) return bytes;
    std::optional<Bytes> picture = ReadFile(rsId, rcId, file);
    if (!picture || paletteFile.empty()) return picture;
    // The palette is written into the picture's bytes before decoding. If the palette file is
    // missing, the picture keeps its own colours.
    if (const auto palette = ReadFile(rsId, rcId, paletteFile)) OverwritePaletteData(*picture, *palette);
    return picture;
}

std::optional<Bytes> Image::Source::ReadOptions() const {
    // A name without a dot has no option file to derive; a source made from bytes has an empty
    // name and ends here too.
    if (options || file.find(u'.') == String::npos) return options;
    return ReadFile(rsId, rcId, GetOptionFile(file));
}

void Image::Use() {
    // Nothing is loaded for an image that has its texture, lies on an atlas page or has no source.
    if (!image_ && !IsPacked() && source_.Exists()) OnUiThread([&] { LoadSource(); });
}

void Image::LoadSource() {
    // Tested again because another thread's request may have loaded the image while this one
    // waited for the UI thread.
    if (image_) return;
    if (source_.decoding) return MakeDecodedTexture();
    const auto data = source_.ReadPicture();
    if (!data) {
        const String message = Concat(u"Image.use() 失敗 [", name_, u"] file=", source_.file);
        Log::Info(message);
        // The image stays without a texture and keeps its source, so the next Use tries again.
        return Faults::Note(message);
    }
    Ref<host::Texture> texture = DecodeWithRetry(*data, source_.format, source_.filter);
    // The options are read before the texture is set: if a damaged option file throws, the image
    // still counts as not loaded. Tables that are already there survive a reload.
    if (const auto options = HasOptimize() ? std::nullopt : source_.ReadOptions()) LoadOptimize(*options, {});
    SetTexture(std::move(texture));
    if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(*data);

    // This has to follow SetTexture, which sets the real size; before it, an image on a file would
    // be counted as 240 * 240 = 57600 pixels.
    cache_->Add(*this, width_ * height_);
    cache_->Evict(*this);
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (imageAtlasId_ != -1 && atlases.enable_) atlases.ImageToAtlas(imageAtlasId_, shared_from_this());
}

// Like a picture that was decoded when it was loaded, it keeps only its texture, which never expires.
void Image::MakeDecodedTexture() {
    // The source is emptied before Take, since a picture gives its pixels only once and a failed
    // one must not be asked again. What is needed of it is copied out first, and this pointer
    // keeps the picture alive.
    const std::shared_ptr<PendingPicture> picture = source_.decoding;
    const Format format = source_.format == Format::Default ? DEFAULT_FORMAT : source_.format;
    const Filter filter = source_.filter;
    source_ = {};
    const std::optional<host::Bitmap> pixels = PictureDecoder::Take(*picture);
    if (!pixels) throw IllegalFileException(Concat(u"The picture cannot be decoded: ", name_));
    const Ref<host::Texture> texture = MakeTexture(1, 1, format, filter);
    texture->Resize(pixels->width, pixels->height);
    texture->SetPixels(0, 0, pixels->width, pixels->height, pixels->pixels);
    texture->Apply();
    SetTexture(texture);
}

// Oldest first, as the worker decodes them, so the first one that is not ready ends the walk.
void Image::MakeDecodedTextures(int millis) {
    const std::int64_t until = JSystem::CurrentTimeMillis() + millis;
    BackgroundImages& pending = GetBackgroundImages();
    // The time is tested after each texture, so even a budget of 0 makes one if it is ready, and
    // the last one may overrun.
    do {
        Ref<Image> next;
        {
            // The lock covers only the search. Prepare waits for the UI thread, and
            // LoadInBackground needs the same lock to add images.
            const std::lock_guard guard(pending.lock);
            for (; !next && !pending.queued.empty(); pending.queued.pop_front()) {
                next = pending.queued.front().lock();
                // Images that are gone, already settled or already have a texture are popped and
                // passed over.
                if (!next || !next->source_.decoding || next->image_) {
                    next = nullptr;
                } else if (!PictureDecoder::IsDecoded(*next->source_.decoding)) {
                    // Returning here skips the pop, so this image is still first at the next call.
                    return;
                }
            }
        }
        if (!next) return;
        next->Prepare();
    } while (JSystem::CurrentTimeMillis() < until);
}

// Finishes only a picture from LoadInBackground, waiting for the worker if need be; an image on a
// file that was not read yet stays unloaded.
void Image::SettleDecoding() {
    if (source_.decoding) Prepare();
}

// Like Use, but a failure is logged and noted instead of thrown, so callers must still test
// image_.
void Image::Prepare() {
    try {
        FlushContexts();
        Use();
    } catch (const std::exception& error) {
        Log::Info(u"imageCheckUse", error);
        Faults::Note(error);
    }
}

void Image::Unuse() {
    // A texture goes only if a source can restore it or CreateImage made it; in the second case
    // its pixels are lost for good.
    if (!image_ || !(isCreateImage_ || source_.Exists())) return;
    OnUiThread([&] {
        Release();
        cache_->Remove(*this);
        LeaveAtlas();
    });
}

void Image::Release() {
    if (image_) OnUiThread([&] { SetTexture(nullptr); });
}

void Image::SetExpiration(bool yes, int validateFrames) {
    // An image with nothing but a texture is entered in the cache here, with 0 pixels, when it may
    // expire, and taken out when it may not.
    if (!isCreateImage_ && !source_.Exists()) {
        isForceExpiration_ = true;
        if (!yes) cache_->Remove(*this);
        if (yes && image_) cache_->Add(*this, 0);
    }
    lockExpiration_ = !yes;
    localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() {
    SourceImageCache::GetInstance()->Expire();
    MaterialManager::GetInstance().RemoveDeadImages();
}

void Image::SetSourceImageMaxCount(int max) { SourceImageCache::GetInstance()->maxCount_ = max; }

void Image::SetSourceImageMaxPixels(int max) { SourceImageCache::GetInstance()->maxPixels_ = max; }

void Image::SetSourceImageValidateFrames(int frames) { SourceImageCache::GetInstance()->validateFrames_ = frames; }

// Atlas pages

bool Image::IsPacked() const { return atlasRegion_ && atlasRegion_->Valid; }

Image::Result Image::SetImageAtlasId(int id) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (!atlases.enable_) return Result::Failure;
    return OnUiThread([&] {
        // Needs an image that is held by a Ref. This one keeps it alive while it moves between
        // pages.
        const Ref<Image> self = shared_from_this();
        CheckUse();
        // The image leaves its old page before it gets the new id. An id of -1 stops there and
        // means no atlas.
        atlases.AtlasToImage(*this);
        imageAtlasId_ = id;
        if (id == -1) return Result::Success;
        return image_ ? atlases.ImageToAtlas(id, self) : Result::Failure;
    });
}

void Image::LeaveAtlas() {
    if (atlasRegion_) ImageAtlasManager::GetInstance().RemoveAtlas(*this);
}

// Ending

void Image::Dispose() {
    if (isDisposed_) return;
    const auto self = weak_from_this().lock();  // its page may be its last holder
    OnUiThread([&] {
        Release();
        LeaveAtlas();
        cache_->Unregister(*this);
        // Without a source, a later Use finds nothing to load.
        source_ = {};
        optimize_ = nullptr;
        if (tasks_) tasks_->ReleaseTouches();
        tasks_ = nullptr;
        width_ = height_ = 0;
        isDisposed_ = true;
    });
}

Array<Ref<Image>> Image::GetAll() { return SourceImageCache::GetInstance()->GetAll(); }

// Properties

Ref<host::Texture> Image::GetTexture2D() const {
    // The result may be null, as nothing is loaded here; only a render target is refused.
    if (image_ && image_->IsRenderTarget()) throw InvalidOperationException(u"Texture2D 以外を引数に呼び出されました");
    return image_;
}

String Image::GetFullName() const {
    return resource_ && !resource_->GetFolderName().empty() ? resource_->GetFolderName() + u"/" + name_ : name_;
}

String Image::ToString() const { return u"[" + name_ + u"] Image"; }

void Image::SetStandardResolution(int width, int height) {
    standardWidth_ = width;
    standardHeight_ = height;
}

void Image::SetFilterMode(Filter filter) {
    if (filter == Filter::Default) filter = DEFAULT_FILTER;
    OnUiThread([&] {
        // This reaches only a texture that exists now; one loaded later takes its filter from
        // source_.
        if (image_) image_->SetFilter(static_cast<host::TextureFilter>(filter));
    });
}

void Image::SetWrapMode(bool repeat) {
    OnUiThread([&] {
        if (image_) image_->SetRepeat(repeat);
    });
}

}  // namespace morvo
