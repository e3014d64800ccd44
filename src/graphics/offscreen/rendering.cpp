#include <algorithm>
#include <cstring>

#include "core/log.h"
#include "core/profiler.h"
#include "graphics/canvas_service.h"
#include "graphics/device.h"
#include "graphics/graphics.h"
#include "graphics/image_tasks.h"
#include "graphics/material.h"
#include "graphics/mesh/blit.h"
#include "graphics/mesh_manager.h"
#include "graphics/offscreen.h"
#include "graphics/offscreen/blur.h"
#include "graphics/paint_target.h"
#include "graphics/screen_service.h"

namespace morvo {
namespace {

// The effect goes on blurring the kept picture through this many renders without drawing, counted from when it went
// on, and then rests until the owner draws again.
constexpr int IDLE_BLUR_FRAMES = 2;
// The static meshes at the bottom are kept as a picture once they have drawn the same this many frames in a row, so
// that scrolling does not make a picture for every frame.
constexpr int STILL_FRAMES_BEFORE_KEEPING = 2;

template <class Test>
bool AnyManager(const Ref<Graphics>& g, Test test) {
    return g && std::ranges::any_of(g->meshManList_, [&](const auto& meshes) { return meshes && test(*meshes); });
}

// What of `piece` lies outside `taken`, in up to four rectangles.
std::vector<Rect> Outside(const Rect& piece, const Rect& taken) {
    const int top = std::max(piece.GetTop(), taken.GetTop());
    const int bottom = std::min(piece.GetBottom(), taken.GetBottom());
    const int left = std::max(piece.GetLeft(), taken.GetLeft());
    const int right = std::min(piece.GetRight(), taken.GetRight());
    if (top >= bottom || left >= right) return {piece};
    std::vector<Rect> rest;
    const auto add = [&](int x, int y, int right, int bottom) {
        if (x < right && y < bottom) rest.emplace_back(x, y, right - x, bottom - y);
    };
    add(piece.GetLeft(), piece.GetTop(), piece.GetRight(), top);
    add(piece.GetLeft(), bottom, piece.GetRight(), piece.GetBottom());
    add(piece.GetLeft(), top, left, bottom);
    add(right, top, piece.GetRight(), bottom);
    return rest;
}

// As bytes, which is much quicker than pixel by pixel for the blocks of a whole layer.
bool IsSameBlock(const std::vector<host::Pixel>& a, const std::vector<host::Pixel>& b) {
    static_assert(sizeof(host::Pixel) == 4);
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(host::Pixel)) == 0;
}

}  // namespace

// While one of these lives, a disposed layer keeps its parts.
class Offscreen::PaintScope {
public:
    explicit PaintScope(Offscreen& layer) : layer_(layer), keepAlive_(layer.weak_from_this().lock()) {
        layer_.paints_++;
    }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() {
        if (--layer_.paints_ == 0 && layer_.dispose_) layer_.ReleaseParts();
    }

private:
    Offscreen& layer_;
    Ref<Offscreen> keepAlive_;
};

// Paints

void Offscreen::Paint(const Ref<Graphics>& context, int meshId, bool alter,
                      const std::function<void(Graphics&)>& draw) {
    const PaintScope scope(*this);
    const Ref<Graphics> g = context;  // a resize inside the callback replaces the context
    ScopedValue current(Graphics::current_, g);
    PaintTarget& target = CanvasService::Get().GetPaintTarget();
    if (g == graStatics_) staticPaints_++;
    if (!(alter ? target.BeginAlterStaticRender(g, meshId) : target.BeginPaint(g, meshId))) return;
    ScopeExit end([&] { alter ? target.EndAlterStaticRender(*g, meshId) : target.EndPaint(*g, meshId); });
    if (useDensity_ > 1) g->Scale(useDensity_ * 100);
    draw(*g);
}

void Offscreen::RenderStatics() {
    if (!graStatics_ || dispose_) return;
    const PaintScope scope(*this);
    isEmpty_ = false;
    if (StaticRender) Paint(graStatics_, Graphics::ALL_MESHES, false, [&](Graphics& g) { StaticRender(g, *this); });
    staticRendered_ = isEmpty_ = true;
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
    if (!graStatics_ || dispose_) return;
    isEmpty_ = true;
    Paint(graStatics_, id, false, [&](Graphics& g) { method(g, *this, id); });
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
    if (!graStatics_ || dispose_) return;
    isEmpty_ = false;
    Paint(graStatics_, Graphics::ALL_MESHES, true, [&](Graphics& g) {
        if (method) method(g, *this);
    });
}

void Offscreen::Flush() {
    if (!IsUsable()) return;
    const auto sample = Profiler::BeginSample(u"Offscreen.Flush");
    MeshManager& meshes = graDynamics_->GetMeshManager();
    meshes.EndMesh();
    meshes.RenderMesh(dynamicTransform_);
    meshes.BeginMesh();
}

void Offscreen::Clear(int color) {
    if (!IsUsable()) return;
    if (image_->alphaType_ == Image::ALPHATYPE_OPAQUE) color |= Graphics::BLACK;
    isEmpty_ = true;
    OnUiThread([&] {
        host::GraphicsDevice& device = GetDevice();
        std::optional<host::TargetScope> target;
        if (device.GetTarget() != image_->image_) target.emplace(device, image_->image_);
        device.Clear({.color = Graphics::ArgbToColor(color)});
    });
}

void Offscreen::Clear(int r, int g, int b, int a) { Clear(Graphics::GetColorOfRGB(r, g, b, a)); }

// A pixel drawn twice would blend twice, so the areas are cut into pieces that do not overlap.
void Offscreen::SetDrawnAreas(const std::vector<Rect>& areas) {
    drawnAreas_.clear();
    std::vector<Rect> apart;
    for (const Rect& area : areas) {
        std::vector<Rect> pieces{area * useDensity_};
        for (const Rect& taken : apart) {
            std::vector<Rect> rest;
            for (const Rect& piece : pieces) std::ranges::copy(Outside(piece, taken), std::back_inserter(rest));
            pieces = std::move(rest);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    for (const Rect& piece : apart) drawnAreas_.push_back({piece.X, piece.Y, piece.Width, piece.Height});
}

void Offscreen::SetBlur(bool blur) {
    if (std::exchange(blur_, blur) == blur) return;
    blurObject_ = blur ? MakeRef<Blur>() : nullptr;
    blurFrame_ = 0;
    // Sharp texts would stand out from the blurred picture.
    if (blur && image_->tasks_) image_->tasks_->Clear();
}

// The render of one frame

void Offscreen::Render() {
    OnUiThread([&] {
        postRenderLock_ = false;
        HostRender();
    });
}

void Offscreen::HostRender() {
    const bool formsChange = ScreenService::Get().IsChangingScreens();
    if (!IsUsable() || formsChange || std::exchange(postRenderLock_, true)) return;

    const PaintScope scope(*this);
    ScopedValue rendering(rendering_, true);
    const auto sample = Profiler::BeginSample(u"Offscreen");
    const host::TargetScope target(GetDevice(), image_->image_);
    try {
        PostRender();
    } catch (const std::exception& error) {
        Log::Info(error);
        Faults::Note(error);
    }
}

void Offscreen::PostRender() {
    image_->SetAlphaType(formatAlphaType_);
    if (std::exchange(clear_, false)) Clear(0);
    RefreshStatics();
    if (PaintDynamics()) {
        previousTasks_->ReleaseTouches();
        if (blur_ && !blurObject_) {
            blurObject_ = MakeRef<Blur>();
            blurFrame_ = 0;
        }
        CollectSources();
        DrawMerged();
        // Then whoever shows the drawn areas need not blend them over what lies beneath.
        if (drawnOpaque_) image_->SetAlphaType(Image::ALPHATYPE_OPAQUE);
        if (!blur_) MapTasks();
    } else {
        KeepLastRender();
    }
    if (blurObject_) blurObject_->Apply(image_->image_);
}

void Offscreen::RefreshStatics() {
    if (graDynamics_->GetMeshManager().CheckBrokenMesh()) isEmpty_ = true;
    if (!staticRendered_ || AnyManager(graStatics_, std::mem_fn(&MeshManager::CheckBrokenMesh))) RenderStatics();
    if (AnyManager(graStatics_, std::mem_fn(&MeshManager::AlterStaticMesh))) {
        // The picture no longer shows what the meshes hold, so a stale one must stay stale.
        ScopedValue stale(isEmpty_, isEmpty_);
        RenderAlterStatics(nullptr);
    }
}

// The tasks of the last render are put aside, in case the owner draws nothing new.
bool Offscreen::PaintDynamics() {
    previousTasks_->Clear();
    if (image_->tasks_) std::swap(image_->tasks_, previousTasks_);
    ScopeExit painted([&] { isEmpty_ = false; });
    bool drawn = true;
    Paint(graDynamics_, Graphics::ALL_MESHES, false, [&](Graphics& g) {
        if (DynamicRender) drawn = DynamicRender(g, *this);
    });
    return drawn;
}

void Offscreen::KeepLastRender() {
    if (blurObject_ && blurFrame_++ >= IDLE_BLUR_FRAMES) blurObject_ = nullptr;
    if (image_->tasks_) std::swap(image_->tasks_, previousTasks_);
    for (const Ref<Material>& material : lastRenderMaterials_) material->KeepAlive();
}

void Offscreen::CollectSources() {
    int depth = graDynamics_->cameraDepth_;
    if (DepthBits <= 16 && useLowDepthScaling_) depth = ToInt(lowDepthScaling_ * depth);
    sources_.assign(1, {&graDynamics_->GetMeshManager(), dynamicTransform_ * host::Matrix4::Of(0, 0, depth)});
    if (!graStatics_) return;

    // Static meshes hang down from 0, and are lifted to the top of the texture here.
    const host::Matrix4 lift = host::Matrix4::Of(0, GetHeight(), depth);
    for (int id = 0; id < graStatics_->meshManList_.Size(); id++) {
        const host::Matrix4& transform = staticTransform_.HasIndex(id) ? staticTransform_[id] : staticTransformGen_;
        if (const auto meshes = graStatics_->GetMeshManager(id)) sources_.push_back({meshes.get(), transform * lift});
    }
}

// Each source is sorted by queue already; on equal queues the earlier source goes first.
std::vector<Offscreen::MergedMesh> Offscreen::MergeSources() {
    for (Source& source : sources_) source.next = 0;
    auto nextQueue = [](const Source& source) {
        const auto& meshes = source.meshes->GetLayerMeshes();
        return source.next < std::ssize(meshes) ? meshes[source.next].Queue : std::numeric_limits<std::int64_t>::max();
    };
    std::vector<MergedMesh> order;
    while (true) {
        Source& source = *std::ranges::min_element(sources_, {}, nextQueue);
        const auto& meshes = source.meshes->GetLayerMeshes();
        if (source.next == std::ssize(meshes)) return order;
        order.push_back({&source, &meshes[source.next++]});
    }
}

// The static meshes that come first, in whole depth layers: what follows them starts on a cleared depth buffer and
// sees only their colours. They must leave the stencil alone and draw from no layer's picture, which may change.
int Offscreen::CountStaticBottom(std::span<const MergedMesh> order) const {
    const auto isStatic = [&](const MergedMesh& merged) { return merged.source != sources_.data(); };
    const auto keepable = [](const MergedMesh& merged) {
        const Material& material = *merged.mesh->Material;
        const Ref<Image>& image = material.GetImage();
        return material.GetShader()->state.stencil == host::StencilMode::Off &&
               !(image && image->image_ && image->image_->IsRenderTarget());
    };
    int count = 0;
    for (int i = 0; i < std::ssize(order) && isStatic(order[i]); i++) {
        if (!keepable(order[i])) return 0;
        const bool layerEnds =
            i + 1 == std::ssize(order) || order[i + 1].mesh->Layer->layer != order[i].mesh->Layer->layer;
        if (layerEnds) count = i + 1;
    }
    // With nothing after them, drawing them is as cheap as copying their picture.
    return count == std::ssize(order) ? 0 : count;
}

// Over an opaque pixel, a blend leaves it opaque when its alpha is at least the source term plus (1 - source alpha).
bool Offscreen::KeepsOpaque(const host::PipelineState& state) {
    using enum host::BlendFactor;
    if (!state.colorWrite) return true;
    if (state.operation != host::BlendOperation::Add) return false;
    return state.destinationAlpha == One || (state.destinationAlpha == OneMinusSourceAlpha && state.sourceAlpha == One);
}

std::vector<std::optional<host::ClipRect>> Offscreen::GetDrawnAreas() const {
    if (drawnAreas_.empty()) return {std::nullopt};
    return {drawnAreas_.begin(), drawnAreas_.end()};
}

void Offscreen::DrawMerged() {
    const auto sample = Profiler::BeginSample(u"DrawMesh");
    lastRenderMaterials_.clear();
    const std::vector<MergedMesh> order = MergeSources();
    const auto bottom = std::span(order).first(CountStaticBottom(order));
    const auto rest = std::span(order).subspan(bottom.size());
    const bool kept = !bottom.empty() && KeepStaticBottom(bottom);
    if (kept) {
        for (const MergedMesh& merged : bottom) lastRenderMaterials_.push_back(merged.mesh->Material);
    }
    // A kept bottom leaves every drawn pixel opaque, and blends that cannot lower alpha keep it so.
    drawnOpaque_ = kept && !blur_ && std::ranges::all_of(rest, [](const MergedMesh& merged) {
                       return KeepsOpaque(merged.mesh->Material->GetShader()->state);
                   });
    for (const std::optional<host::ClipRect>& area : GetDrawnAreas()) {
        std::optional<int> depthLayer;
        if (kept) {
            Blit(*staticsPicture_.picture, GetWidth(), GetHeight(), {.scissor = area});
            depthLayer = bottom.back().mesh->Layer->layer;
        }
        DrawMerged(kept ? rest : std::span<const MergedMesh>(order), area, depthLayer);
    }
}

void Offscreen::DrawMerged(std::span<const MergedMesh> meshes, const std::optional<host::ClipRect>& area,
                           std::optional<int>& depthLayer) {
    for (const MergedMesh& merged : meshes) {
        merged.source->meshes->DrawLayerMesh(*merged.mesh, &merged.source->matrix, depthLayer, area);
        lastRenderMaterials_.push_back(merged.mesh->Material);
    }
}

// Answers whether the picture of the static bottom may stand for its meshes in this render. It is made once they
// have stood still for a while, and used only if it comes out the same over a black and over a white layer: then no
// pixel of it lets through what the layer held before, whatever that was.
bool Offscreen::KeepStaticBottom(std::span<const MergedMesh> bottom) {
    StaticsPicture& kept = staticsPicture_;
    const auto staticSources = std::span(sources_).subspan(1);  // the dynamic part draws nothing of the bottom
    bool same = kept.key.statics == staticPaints_ && kept.key.areas == drawnAreas_ &&
                std::ranges::equal(kept.key.matrices, staticSources, {}, {}, &Source::matrix) &&
                kept.key.draws.size() == bottom.size();
    std::vector<StaticsPicture::Draw> draws;
    for (std::size_t i = 0; i < bottom.size(); i++) {
        Material& material = *bottom[i].mesh->Material;
        const host::DrawCall call = material.SetPass();
        if (material.GetImage() && !call.texture) return false;
        const StaticsPicture::Draw draw{&material, call.texture, call.state, bottom[i].mesh->Queue};
        if (same && kept.key.draws[i] != draw) {
            same = false;
            draws.assign(kept.key.draws.begin(), kept.key.draws.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!same) draws.push_back(draw);
    }
    if (!same) {
        kept.key = {staticPaints_, std::move(draws), {}, drawnAreas_};
        for (const Source& source : staticSources) kept.key.matrices.push_back(source.matrix);
        kept.sameFrames = 0;
        kept.drawn = kept.usable = false;
    }
    if (kept.drawn) return kept.usable;
    if (++kept.sameFrames < STILL_FRAMES_BEFORE_KEEPING) return false;

    const host::Texture& layer = *image_->image_;
    if (!kept.picture || kept.picture->GetWidth() != layer.GetWidth() ||
        kept.picture->GetHeight() != layer.GetHeight() || kept.picture->GetFormat() != layer.GetFormat()) {
        kept.picture = GetDevice().CreateRenderTarget(layer.GetWidth(), layer.GetHeight(), layer.GetFormat(),
                                                      host::TextureFilter::Point);
    }
    // The picture is drawn over white first, read, and then drawn over black for good.
    DrawStaticBottom(bottom, kept.picture, {1, 1, 1, 1});
    const std::vector<std::vector<host::Pixel>> overWhite = ReadDrawnAreas(*kept.picture);
    DrawStaticBottom(bottom, kept.picture, {0, 0, 0, 0});
    kept.drawn = true;
    kept.usable = std::ranges::equal(overWhite, ReadDrawnAreas(*kept.picture), IsSameBlock);
    if (!kept.usable) kept.picture = nullptr;
    return kept.usable;
}

// The pixels of each drawn area inside the texture, by rows from the bottom.
std::vector<std::vector<host::Pixel>> Offscreen::ReadDrawnAreas(const host::Texture& texture) const {
    std::vector<std::vector<host::Pixel>> areas;
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    for (const std::optional<host::ClipRect>& area : GetDrawnAreas()) {
        const int left = std::max(area ? area->left : 0, 0);
        const int top = std::max(area ? area->top : 0, 0);
        const int right = std::min(area ? area->left + area->width : width, width);
        const int bottom = std::min(area ? area->top + area->height : height, height);
        if (left < right && top < bottom)
            areas.push_back(texture.GetPixels(left, height - bottom, right - left, bottom - top));
    }
    return areas;
}

void Offscreen::DrawStaticBottom(std::span<const MergedMesh> bottom, const std::shared_ptr<host::Texture>& target,
                                 const host::Color& background) {
    host::GraphicsDevice& device = GetDevice();
    const host::TargetScope scope(device, target);
    device.Clear({.color = background});
    for (const std::optional<host::ClipRect>& area : GetDrawnAreas()) {
        std::optional<int> depthLayer;
        for (const MergedMesh& merged : bottom) {
            merged.source->meshes->DrawLayerMesh(*merged.mesh, &merged.source->matrix, depthLayer, area);
        }
    }
}

// Texts and balloons move with the dynamic meshes that they were drawn among.
void Offscreen::MapTasks() {
    if (!image_->tasks_) return;
    auto map = [&](auto& tasks) {
        for (auto& task : tasks) {
            const host::Vertex moved = dynamicTransform_ * host::Vertex{.x = task.X, .y = -task.Y};
            task.X = moved.x;
            task.Y = -moved.y;
        }
    };
    map(image_->tasks_->texts);
    map(image_->tasks_->balloons);
}

}  // namespace morvo
