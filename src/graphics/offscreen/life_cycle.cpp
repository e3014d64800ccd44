/*
 * Creates, sizes, places and disposes the layers. CreateOffscreen sets up a layer on the UI thread
 * and enters it both in the engine and in a list of weak links, which HasLayerOf and DisposeAll go
 * through. Each frame HostLateUpdate asks the owner for its layout and passes it through
 * FitToLayout to Resize, which replaces the texture only when it must. Dispose undoes both entries
 * and lets the parts go when no paint is under way.
 */
#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "graphics/graphics.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"

namespace morvo {
namespace {

// A layout of 0 by 0 still gets a texture of 32 by 32, so the image exists even then.
constexpr int MIN_TEXTURE_SIZE = 32;
constexpr int SAFE_RESOLUTION = 1024;  // every device manages this
constexpr int MAX_RESOLUTION = 8192;
// Added to the caller's order: 5 becomes -95.
constexpr int FIRST_LAYER_ORDER = -100;

// The links are weak, so the list keeps no layer alive. Links that have expired stay until a
// Dispose sweeps them out, so readers must check what lock() gives.
std::vector<std::weak_ptr<Offscreen>>& GetLiveLayers() {
    static std::vector<std::weak_ptr<Offscreen>> layers;
    return layers;
}

// A layout larger than the device can hold, as a window across several monitors asks for even at density 1, gets a
// texture of the largest side and shows what lies beyond it cut off: the screen itself is kept within that side, so
// only the margins that a layer reads around the screen's part can fall outside.
int GetTextureSize(int size) {
    return std::min(std::max(Image::GetPowerOf2Value(size), MIN_TEXTURE_SIZE), GetDevice().GetMaxTextureSize());
}

StringView NameOf(host::TextureFormat format) {
    switch (format) {
        case host::TextureFormat::Argb4444: return u"ARGB4444";
        case host::TextureFormat::Rgb24: return u"RGB24";
        case host::TextureFormat::Argb32: return u"ARGB32";
        case host::TextureFormat::Rgb565: return u"RGB565";
    }
    return u"?";
}

// A device that cannot draw into the format asked for gives another; the developer is told not to ask for it.
void WarnOfUnsupportedFormat(host::TextureFormat wanted, const host::Texture& made) {
    if (Config::PRINT && made.GetFormat() != wanted) Log::Print(Concat(NameOf(wanted), u" は使用しないでください。"));
}

}  // namespace

// The tasks are swapped and cleared without a null check, so this object must exist from the
// start.
Offscreen::Offscreen() : previousTasks_(MakeRef<BakedTasks>()) {}

Offscreen::~Offscreen() = default;

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                          int order, int density, const void* owner) {
    return OnUiThread([&] {
        const auto layer = MakeRef<Offscreen>();
        layer->DynamicRender = std::move(dynamicRender);
        layer->StaticRender = std::move(staticRender);
        layer->GetLayout = std::move(layout);
        layer->owner_ = owner;
        layer->density_ = std::max(density, 1);
        // The image must exist before the static Graphics is made for it. Forced, because there is
        // no texture yet.
        layer->FitToLayout(true);
        layer->graStatics_ = MakeRef<Graphics>(*layer, false);
        host::Get().GetEngine().AddLayer(layer, FIRST_LAYER_ORDER + order);
        GetLiveLayers().push_back(layer);
        return layer;
    });
}

bool Offscreen::HasLayerOf(const void* owner) {
    return std::ranges::any_of(GetLiveLayers(), [&](const auto& link) {
        const auto layer = link.lock();
        // Layers made without an owner hold null, so a null `owner` is ruled out here and matches
        // none of them.
        return layer && owner && layer->owner_ == owner;
    });
}

void Offscreen::Render(const Ref<Image>& image, const RenderMethod& render) {
    OnUiThread([&] {
        if (ApplicationService::Get().IsRendering() || IsRendering()) {
            Log::Info(u"Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行できません。");
        }
        const auto texture = image->GetTexture2D();
        // This layer enters neither the engine nor the live list, and has no static Graphics, so
        // only `render` draws.
        Offscreen layer;
        layer.DynamicRender = render;
        layer.Resize(image->width_, image->height_, static_cast<Image::Format>(texture->GetFormat()),
                     static_cast<Image::Filter>(texture->GetFilter()), true);
        layer.Render();
        // The layer's sides are rounded up to powers of two, so an image of 100 by 50 is drawn in
        // a texture of 128 by 64. Only the image's own part is copied back.
        image->SetNativePixels(0, 0, image->width_, image->height_,
                               layer.image_->GetNativePixels(0, 0, image->width_, image->height_));
        image->Apply();
        // What was known about the alpha of the old pixels need not hold for the new ones.
        image->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
    });
}

// The parts go once no render is using them; a callback may dispose its own layer.
void Offscreen::Dispose() {
    OnUiThread([&] {
        // A second call, or one made from within the first, ends here.
        if (std::exchange(dispose_, true)) return;
        const auto self = weak_from_this().lock();
        std::erase_if(GetLiveLayers(), [&](const auto& link) { return link.expired() || link.lock() == self; });
        host::Get().GetEngine().RemoveLayer(*this);
        // During a paint the parts stay, and the PaintScope that ends last releases them.
        // Otherwise a callback that disposes its layer would destroy itself while it runs.
        if (paints_ == 0) ReleaseParts();
    });
}

void Offscreen::ReleaseParts() {
    isEmpty_ = true;
    if (image_) image_->Dispose();
    sources_.clear();
    lastRenderMaterials_.clear();
    staticsPicture_ = {};
    previousTasks_->Clear();
    graDynamics_ = graStatics_ = nullptr;
    blurObject_ = nullptr;
    // Dropping the callbacks also frees whatever they captured.
    DynamicRender = StaticRender = nullptr;
    GetLayout = nullptr;
}

void Offscreen::DisposeAll() {
    OnUiThread([] {
        // The list is emptied before the loop, because each Dispose erases from it and would upset
        // the iteration.
        for (const auto& link : std::exchange(GetLiveLayers(), {})) {
            if (const auto layer = link.lock()) layer->Dispose();
        }
    });
}

// Size

int Offscreen::AdjustDensity(int width, int height, int density) {
    const int side = std::max({width, height, 1});
    if (side * density <= SAFE_RESOLUTION) return density;
    const int limit = std::clamp(GetDevice().GetMaxTextureSize(), SAFE_RESOLUTION, MAX_RESOLUTION);
    // For 1920 by 1080 at density 3 and a limit of 4096, 4096 / 1920 gives 2. A side beyond the
    // limit gives 0, which is raised to 1; GetTextureSize then cuts the texture.
    const int usable = std::max(std::min(limit / side, density), 1);

    static bool warned = false;
    if (usable != density && Config::DEBUG && !std::exchange(warned, true)) {
        Log::Info(Concat(u"オフスクリーンの解像度が最大サイズを超えたため、density が ", density, u" から ", usable,
                         u" へ低下しました。"));
    }
    return usable;
}

void Offscreen::FitToLayout(bool force) {
    const Layout layout = GetLayout ? GetLayout() : Layout{};
    useDensity_ = AdjustDensity(layout.width, layout.height, density_);
    Resize(useDensity_ * layout.width, useDensity_ * layout.height, layout.format, layout.filter, force);
    const bool dense = useDensity_ > 1;
    // This is the texture's size in logical units, after rounding: a width of 600 at density 2
    // asks for 1200, gets 2048 and is set as 1024. At density 1 zeros are passed.
    image_->SetStandardResolution(dense ? GetWidth() / useDensity_ : 0, dense ? GetHeight() / useDensity_ : 0);
}

void Offscreen::HostLateUpdate() {
    if (!IsUsable() || !GetLayout) return;
    FitToLayout(false);
    // HostRender sets this lock, so a layer is drawn once until the next late update or an
    // explicit Render().
    postRenderLock_ = false;
}

bool Offscreen::Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force) {
    if (dispose_) return false;
    if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
    // Rounded before the comparison below, so a layout that grows from 1100 to 1200 keeps its
    // texture of 2048.
    width = GetTextureSize(width);
    height = GetTextureSize(height);
    return OnUiThread([&] {
        const bool replace = force || !image_ || !image_->image_ || width != GetWidth() || height != GetHeight() ||
                             image_->image_->GetFormat() != Image::GetRenderTextureFormat(format);
        if (replace) ReplaceTexture(width, height, format, filterMode);
        if (image_->image_->GetFilter() != static_cast<host::TextureFilter>(filterMode))
            image_->SetFilterMode(filterMode);
        // Kept in a field because a render may mark the image opaque, and the next one starts by
        // restoring this type.
        formatAlphaType_ = Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
        image_->SetAlphaType(formatAlphaType_);
        return replace;
    });
}

// Whatever was derived from the old texture goes with it: the collected sources, the picture of
// the static meshes and the dynamic Graphics. The static Graphics is kept and pointed at the new
// image; it is still null during the first call, from CreateOffscreen.
void Offscreen::ReplaceTexture(int width, int height, Image::Format format, Image::Filter filter) {
    const host::TextureFormat wanted = Image::GetRenderTextureFormat(format);
    const auto texture =
        GetDevice().CreateRenderTarget(width, height, wanted, static_cast<host::TextureFilter>(filter));
    WarnOfUnsupportedFormat(wanted, *texture);
    if (image_) image_->Dispose();
    image_ = MakeRef<Image>(texture);
    image_->SetName(u"Offscreen");
    sources_.clear();
    staticsPicture_ = {};
    graDynamics_ = MakeRef<Graphics>(*this, true);
    if (graStatics_) graStatics_->Init(image_);
    // The next render clears the new texture before drawing, and the owner is told to draw.
    isEmpty_ = clear_ = true;
}

// Placement

host::Matrix4 Offscreen::MakeTransform(float x, float y, float depth, float scaleX, float scaleY) const {
    // Only the position is multiplied by the density, since Paint already scales the drawing
    // itself. At density 2 the point (10, 5) becomes (20, -10). The matrix keeps the density of
    // this moment, so it must be set again after the density changes.
    return host::Matrix4::Of(useDensity_ * x, -useDensity_ * y, -depth, scaleX, scaleY);
}

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    SetStaticsTransform(MakeTransform(x, y, depth, scaleX, scaleY));
}

// This also drops the transforms set for single ids, so set the general one first and those after
// it.
void Offscreen::SetStaticsTransform(const host::Matrix4& matrix) {
    staticTransformGen_ = matrix;
    staticTransform_.Clear();
}

void Offscreen::SetMultiStaticsTransform(int id, float x, float y, float depth, float scaleX, float scaleY) {
    SetMultiStaticsTransform(id, MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const host::Matrix4& matrix) {
    while (staticTransform_.Size() <= id) staticTransform_.Add(staticTransformGen_);
    // The ids below that had no transform were filled with the general one: setting id 3 on an
    // empty list adds four copies and then replaces the last.
    staticTransform_[id] = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    dynamicTransform_ = MakeTransform(x, y, depth, scaleX, scaleY);
}

}  // namespace morvo
