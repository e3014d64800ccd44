#include "desktop/render/batching_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/base.h"
#include "desktop/render/shader_text.h"

namespace morvo::desktop {
namespace {

using host::Primitive;

// How far back a draw looks for a batch to join; enough for a screen of buttons and their labels.
constexpr int MAX_LOOK_BACK = 32;

// A triangle lights the pixels whose centres it holds, after its corners are snapped to the rasteriser's grid; a line
// also those whose centres lie within half a pixel of it.
constexpr float SNAP_SLACK = 1.0f / 64;
constexpr float LINE_REACH = 0.5f;

std::size_t CornersOf(Primitive primitive) {
    return primitive == Primitive::Quads ? 4 : primitive == Primitive::Triangles ? 3 : 2;
}

// The corners of the draw's whole primitives.
std::size_t CornerCount(const host::DrawCall& call) {
    const std::size_t count = call.indices.empty() ? call.vertices.size() : call.indices.size();
    return count - count % CornersOf(call.primitive);
}

// A draw that keeps only translucent pixels and blends them so that a fully transparent one leaves the pixel beneath as
// it was, writing neither depth nor stencil, changes nothing where its texels are all either transparent or opaque and
// its vertex colours leave their alpha whole.
const DeviceTexture* TextureShowingOnlyTranslucency(const host::DrawCall& call) {
    using enum host::BlendFactor;
    const host::PipelineState& s = call.state;
    const auto keeps = [](host::BlendFactor factor) { return factor == One || factor == OneMinusSourceAlpha; };
    const bool addsNothingWhenTransparent = s.sourceColor == Zero || s.sourceColor == SourceAlpha;
    const bool keepsBeneath =
        !s.colorWrite || (addsNothingWhenTransparent && keeps(s.destinationColor) && keeps(s.destinationAlpha));
    const bool writesNoMore =
        !s.depthWrite && (s.stencil == host::StencilMode::Off || s.stencil == host::StencilMode::Inside);
    const auto* texture = static_cast<const DeviceTexture*>(call.texture);
    const bool pointSampled = texture && texture->GetFilter() == host::TextureFilter::Point;
    return s.alphaTest == host::AlphaTest::Translucent && keepsBeneath && writesNoMore && pointSampled ? texture
                                                                                                       : nullptr;
}

// A point-sampled primitive reads the texels under its corners' texture coordinates, give or take a texel for rounding,
// where it is no narrower than a pixel nor shrinks its texels much.
bool SamplesOnlyTransparentOrOpaque(const DeviceTexture& texture, std::span<const host::Vertex* const> corners) {
    float uLow = INFINITY, uHigh = -INFINITY, vLow = INFINITY, vHigh = -INFINITY;
    float xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const host::Vertex* corner : corners) {
        if (corner->color.a != 1) return false;
        uLow = std::min(uLow, corner->u), uHigh = std::max(uHigh, corner->u);
        vLow = std::min(vLow, corner->v), vHigh = std::max(vHigh, corner->v);
        xLow = std::min(xLow, corner->x), xHigh = std::max(xHigh, corner->x);
        yLow = std::min(yLow, corner->y), yHigh = std::max(yHigh, corner->y);
    }
    constexpr float MOST_TEXELS_A_PIXEL = 16;
    constexpr float FARTHEST_TEXEL = 1e6f;
    const float columns = (uHigh - uLow) * texture.GetWidth(), rows = (vHigh - vLow) * texture.GetHeight();
    const bool plain = std::isfinite(columns) && std::isfinite(rows) && std::isfinite(xHigh - xLow) &&
                       std::isfinite(yHigh - yLow) && xHigh - xLow >= 1 && yHigh - yLow >= 1 &&
                       columns <= MOST_TEXELS_A_PIXEL * (xHigh - xLow) &&
                       rows <= MOST_TEXELS_A_PIXEL * (yHigh - yLow) &&
                       std::max({std::abs(uLow), std::abs(uHigh), std::abs(vLow), std::abs(vHigh)}) < FARTHEST_TEXEL;
    if (!plain) return false;
    const auto texel = [](float coordinate, int size) { return static_cast<int>(std::floor(coordinate * size)); };
    const int width = texture.GetWidth(), height = texture.GetHeight();
    return texture.HasNoTranslucencyIn(texel(uLow, width) - 1, texel(vLow, height) - 1, texel(uHigh, width) + 1,
                                       texel(vHigh, height) + 1);
}

void CheckIndices(const host::DrawCall& call) {
    const auto isOutside = [&](int index) { return static_cast<std::size_t>(index) >= call.vertices.size(); };
    if (std::ranges::any_of(call.indices, isOutside)) throw std::out_of_range("an index names no vertex");
}

}  // namespace

BatchingDevice::BatchingDevice(std::unique_ptr<RenderBackend> backend, int screenWidth, int screenHeight)
    : backend_(std::move(backend)),
      makesPixels_(backend_->MakesPixels()),
      screen_(std::make_shared<DeviceTexture>(*this, screenWidth, screenHeight, host::TextureFormat::Rgb24,
                                              host::TextureFilter::Bilinear, TextureUse::RenderTarget)),
      target_(screen_) {}

std::shared_ptr<host::Texture> BatchingDevice::CreateTexture(int width, int height, host::TextureFormat format,
                                                             host::TextureFilter filter) {
    return std::make_shared<DeviceTexture>(*this, width, height, format, filter, TextureUse::Picture);
}

std::shared_ptr<host::Texture> BatchingDevice::CreateRenderTarget(int width, int height, host::TextureFormat format,
                                                                  host::TextureFilter filter) {
    return std::make_shared<DeviceTexture>(*this, width, height, format, filter, TextureUse::RenderTarget);
}

std::shared_ptr<DeviceTexture> BatchingDevice::CreateCoverageTexture(int width, int height) {
    return std::make_shared<DeviceTexture>(*this, width, height, host::TextureFormat::Argb32,
                                           host::TextureFilter::Point, TextureUse::Coverage);
}

host::Shader BatchingDevice::CompileShader(std::u16string_view text) const { return ParseShader(text); }

void BatchingDevice::BeginFrame(int screenWidth, int screenHeight) {
    SetTarget(nullptr);
    if (screenWidth != screen_->GetWidth() || screenHeight != screen_->GetHeight()) {
        screen_->Resize(screenWidth, screenHeight);
    }
    screenIsStale_ = true;
    batchCount_ = 0;
}

// What was drawn off the screen is usually shown on it soon after, so the back end starts on it at once.
void BatchingDevice::SetTarget(std::shared_ptr<host::Texture> target) {
    if (target && !target->IsRenderTarget()) throw std::invalid_argument("the texture is not a render target");
    const bool leavesDrawnLayer = target_ != screen_ && pendingCount_ > 0;
    Flush();
    if (leavesDrawnLayer) backend_->Flush();
    target_ = target ? std::static_pointer_cast<DeviceTexture>(std::move(target)) : screen_;
}

Surface& BatchingDevice::PrepareTarget() {
    Surface& surface = target_->GetSurface();
    if (target_ == screen_ && std::exchange(screenIsStale_, false)) {
        Flush();
        backend_->Clear(surface, {.color = host::Color{0, 0, 0, 1}, .depth = true, .stencil = true});
    }
    return surface;
}

// A clear waits in line with the batches, and no later draw joins a batch before it.
void BatchingDevice::Clear(const host::ClearCall& call) {
    counted_.reset();
    Surface& target = PrepareTarget();
    PendingBatch& pending = AddPending();
    pending.batch.target = &target;
    pending.clear = call;
    pending.bounds = Bounds::Everything();
}

void BatchingDevice::Draw(const host::DrawCall& call) {
    if (call.vertices.empty()) return;
    CheckIndices(call);
    if (watcher_) watcher_->Watch(call);
    makesPixels_ ? Take(call) : Count(call);
}

// A draw whose primitives all fall outside the target or its scissor starts no batch, though the screen is still
// cleared for it as for any draw.
void BatchingDevice::Take(const host::DrawCall& call) {
    PlaceVertices(call);
    const Bounds allowed = ScissorArea(call.scissor);
    const Bounds corners = KeepVisible(call, allowed.Overlap(TargetArea()));
    if (kept_.empty()) {
        PrepareTarget();
        return;
    }
    const Reach reach{corners, allowed};
    PendingBatch* pending = FindBatchFor(call, reach);
    if (!pending) pending = &StartBatch(call);
    AppendKept(*pending, call);
    pending->bounds.Add(reach.corners.Overlap(reach.allowed));
}

// Without pixels there is nothing to place or to hold back: a batch is only counted where the state changes.
void BatchingDevice::Count(const host::DrawCall& call) {
    const CountedBatch batch{call.texture, call.primitive == Primitive::Lines, call.state, call.scissor};
    if (counted_ == batch) return;
    if (call.texture) static_cast<DeviceTexture*>(call.texture)->GetSurface();
    PrepareTarget();
    counted_ = batch;
    ++batchCount_;
}

bool BatchingDevice::IsAlike(const PendingBatch& pending, const host::DrawCall& call) {
    const Batch& batch = pending.batch;
    return !pending.clear && call.texture == pending.texture.get() &&
           (call.primitive == Primitive::Lines) == batch.lines && call.state == batch.state;
}

// Another scissor will do where neither of the two cuts anything off the draw.
bool BatchingDevice::Fits(const PendingBatch& pending, const host::DrawCall& call, const Reach& reach) {
    if (!IsAlike(pending, call)) return false;
    if (call.scissor == pending.batch.scissor) return true;
    return reach.corners.IsInside(reach.allowed) && reach.corners.IsInside(pending.scissorArea);
}

// Looks back past the batches that the draw does not touch, for one that it can join. A texture whose new pixels
// have not gone up joins only the last batch, as the batches before may have drawn its old ones.
BatchingDevice::PendingBatch* BatchingDevice::FindBatchFor(const host::DrawCall& call, const Reach& reach) {
    const auto* texture = static_cast<const DeviceTexture*>(call.texture);
    const Bounds lit = !texture || texture->IsUpToDate() ? reach.corners.Overlap(reach.allowed) : Bounds::Everything();
    const int oldest = std::max(pendingCount_ - MAX_LOOK_BACK, 0);
    for (int i = pendingCount_ - 1; i >= oldest; --i) {
        PendingBatch& pending = pending_[i];
        if (Fits(pending, call, reach)) return &pending;
        if (pending.bounds.Meets(lit)) return nullptr;
    }
    return nullptr;
}

BatchingDevice::Bounds BatchingDevice::TargetArea() const {
    return {0, 0, float(target_->GetWidth() - 1), float(target_->GetHeight() - 1)};
}

BatchingDevice::Bounds BatchingDevice::ScissorArea(const std::optional<host::ClipRect>& scissor) const {
    return scissor ? Bounds::Of(*scissor, target_->GetHeight()) : Bounds::Everything();
}

BatchingDevice::PendingBatch& BatchingDevice::StartBatch(const host::DrawCall& call) {
    auto texture = call.texture ? static_cast<DeviceTexture*>(call.texture)->shared_from_this() : nullptr;
    // Bringing the texture up to date must not change what the batches taken before it see.
    if (texture && !texture->IsUpToDate() && IsUsing(*texture)) Flush();
    Surface* surface = texture ? &texture->GetSurface() : nullptr;
    Surface& target = PrepareTarget();

    PendingBatch& pending = AddPending();
    pending.texture = std::move(texture);
    pending.batch.texture = surface;
    pending.batch.target = &target;
    pending.batch.lines = call.primitive == Primitive::Lines;
    pending.batch.state = call.state;
    pending.batch.scissor = call.scissor;
    pending.bounds = {};
    pending.scissorArea = ScissorArea(call.scissor);
    ++batchCount_;
    return pending;
}

BatchingDevice::PendingBatch& BatchingDevice::AddPending() {
    if (pendingCount_ == std::ssize(pending_)) pending_.emplace_back();
    return pending_[pendingCount_++];
}

bool BatchingDevice::IsUsing(const DeviceTexture& texture) const {
    return std::any_of(pending_.begin(), pending_.begin() + pendingCount_,
                       [&](const PendingBatch& pending) { return pending.texture.get() == &texture; });
}

void BatchingDevice::PlaceVertices(const host::DrawCall& call) {
    placed_.assign(call.vertices.begin(), call.vertices.end());
    if (call.matrix) {
        for (host::Vertex& vertex : placed_) vertex = *call.matrix * vertex;
    }
    if (!call.state.vertexColor) {
        for (host::Vertex& vertex : placed_) vertex.color = {};
    }
}

// Fills `kept_` with where in the draw each primitive begins that may light a pixel inside `allowed`, and returns
// the pixels that those may light before the scissor. A primitive may light the columns from ceil(left - reach - 0.5)
// to floor(right + reach - 0.5), which meet the allowed ones unless left - reach - 0.5 > allowed.right or
// right + reach - 0.5 < allowed.left; and so for the rows.
BatchingDevice::Bounds BatchingDevice::KeepVisible(const host::DrawCall& call, const Bounds& allowed) {
    const bool lines = call.primitive == Primitive::Lines;
    const float reach = (lines ? LINE_REACH : 0) + SNAP_SLACK;
    const std::size_t corners = CornersOf(call.primitive);
    const std::size_t count = CornerCount(call);
    const auto at = [&](std::size_t i) -> const host::Vertex& {
        return placed_[call.indices.empty() ? i : call.indices[i]];
    };

    const DeviceTexture* onlyTranslucency = lines ? nullptr : TextureShowingOnlyTranslucency(call);
    std::array<const host::Vertex*, 4> corner{};

    kept_.clear();
    Bounds kept;
    for (std::size_t first = 0; first < count; first += corners) {
        Bounds primitive;
        for (std::size_t i = first; i < first + corners; ++i) primitive.Add(at(i));
        const bool outside =
            primitive.left - reach - 0.5f > allowed.right || primitive.right + reach - 0.5f < allowed.left ||
            primitive.bottom - reach - 0.5f > allowed.top || primitive.top + reach - 0.5f < allowed.bottom;
        if (outside) continue;
        if (onlyTranslucency) {
            for (std::size_t i = 0; i < corners; ++i) corner[i] = &at(first + i);
            if (SamplesOnlyTransparentOrOpaque(*onlyTranslucency, std::span(corner).first(corners))) continue;
        }
        kept_.push_back(static_cast<std::uint32_t>(first));
        kept.Add(primitive);
    }
    return kept.Lit(lines);
}

// Only the vertices that a kept primitive uses go into the batch, as the back end works on every vertex it is given.
void BatchingDevice::AppendKept(PendingBatch& pending, const host::DrawCall& call) {
    const std::size_t corners = CornersOf(call.primitive);
    const auto base = static_cast<std::uint32_t>(pending.vertices.size());
    const auto original = [&](std::size_t i) -> std::uint32_t { return call.indices.empty() ? i : call.indices[i]; };
    if (kept_.size() * corners == CornerCount(call)) {
        pending.vertices.insert(pending.vertices.end(), placed_.begin(), placed_.end());
        return AppendIndices(pending, call.primitive, [&](std::size_t i) { return base + original(i); });
    }

    constexpr std::uint32_t UNUSED = UINT32_MAX;
    renumbered_.assign(placed_.size(), UNUSED);
    for (std::uint32_t first : kept_) {
        for (std::size_t i = first; i < first + corners; ++i) renumbered_[original(i)] = 0;
    }
    std::uint32_t next = base;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (renumbered_[i] == UNUSED) continue;
        renumbered_[i] = next++;
        pending.vertices.push_back(placed_[i]);
    }
    AppendIndices(pending, call.primitive, [&](std::size_t i) { return renumbered_[original(i)]; });
}

// The kept primitives' corners as triangles or lines, each corner given by where it stands among the draw's corners.
template <class Place>
void BatchingDevice::AppendIndices(PendingBatch& pending, Primitive primitive, Place place) {
    std::vector<std::uint32_t>& indices = pending.indices;
    if (primitive != Primitive::Quads) {
        const std::size_t corners = CornersOf(primitive);
        for (std::uint32_t first : kept_) {
            for (std::size_t i = first; i < first + corners; ++i) indices.push_back(place(i));
        }
        return;
    }
    for (std::uint32_t first : kept_) {
        const std::uint32_t a = place(first), b = place(first + 1), c = place(first + 2), d = place(first + 3);
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
}

void BatchingDevice::Flush() {
    counted_.reset();
    const int count = std::exchange(pendingCount_, 0);

    // The batches are over even if drawing one fails.
    const ScopeExit forget([this, count] {
        for (PendingBatch& pending : std::span(pending_).first(count)) {
            pending.texture.reset();
            pending.clear.reset();
            pending.vertices.clear();
            pending.indices.clear();
        }
    });
    for (PendingBatch& pending : std::span(pending_).first(count)) {
        if (pending.clear) {
            backend_->Clear(*pending.batch.target, *pending.clear);
            continue;
        }
        if (pending.indices.empty()) continue;
        pending.batch.vertices = pending.vertices;
        pending.batch.indices = pending.indices;
        backend_->Draw(pending.batch);
    }
}

void BatchingDevice::FlushIfUsing(const DeviceTexture& texture) {
    const bool counted = counted_ && counted_->texture == &texture;
    if (counted || &texture == target_.get() || IsUsing(texture)) Flush();
}

host::Bitmap BatchingDevice::ReadScreen() { return ReadWhole(*screen_); }

void BatchingDevice::CopyToWindow(host::Texture& picture, int width, int height) {
    Flush();
    backend_->CopyToWindow(static_cast<DeviceTexture&>(picture).GetSurface(), width, height);
}

BatchingDevice::Bounds BatchingDevice::Bounds::Everything() { return {-INFINITY, -INFINITY, INFINITY, INFINITY}; }

BatchingDevice::Bounds BatchingDevice::Bounds::Lit(bool lines) const {
    const float reach = (lines ? LINE_REACH : 0) + SNAP_SLACK;
    const auto first = [&](float edge) { return std::ceil(edge - reach - 0.5f); };
    const auto last = [&](float edge) { return std::floor(edge + reach - 0.5f); };
    return {first(left), first(bottom), last(right), last(top)};
}

// A clip counts its rows from the top.
BatchingDevice::Bounds BatchingDevice::Bounds::Of(const host::ClipRect& clip, int targetHeight) {
    const int width = std::max(clip.width, 0);
    const int height = std::max(clip.height, 0);
    const int bottom = targetHeight - clip.top - height;
    return {float(clip.left), float(bottom), float(clip.left + width - 1), float(bottom + height - 1)};
}

bool BatchingDevice::Bounds::Meets(const Bounds& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
}

bool BatchingDevice::Bounds::IsInside(const Bounds& other) const {
    return other.left <= left && right <= other.right && other.bottom <= bottom && top <= other.top;
}

BatchingDevice::Bounds BatchingDevice::Bounds::Overlap(const Bounds& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void BatchingDevice::Bounds::Add(const Bounds& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

host::Bitmap ReadWhole(const host::Texture& texture) {
    host::Bitmap bitmap;
    bitmap.width = texture.GetWidth();
    bitmap.height = texture.GetHeight();
    bitmap.pixels = texture.GetPixels(0, 0, bitmap.width, bitmap.height);
    return bitmap;
}

}  // namespace morvo::desktop
