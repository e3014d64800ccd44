#include "desktop/render/batching_device.h"

#include <algorithm>
#include <stdexcept>

#include "core/base.h"
#include "desktop/render/shader_text.h"

namespace morvo::desktop {
namespace {

using host::Primitive;

std::size_t CornersOf(Primitive primitive) {
    return primitive == Primitive::Quads ? 4 : primitive == Primitive::Triangles ? 3 : 2;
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

void BatchingDevice::SetTarget(std::shared_ptr<host::Texture> target) {
    if (target && !target->IsRenderTarget()) throw std::invalid_argument("the texture is not a render target");
    Flush();
    target_ = target ? std::static_pointer_cast<DeviceTexture>(std::move(target)) : screen_;
}

Surface& BatchingDevice::PrepareTarget() {
    Surface& surface = target_->GetSurface();
    if (target_ == screen_ && std::exchange(screenIsStale_, false)) {
        backend_->Clear(surface, {.color = host::Color{0, 0, 0, 1}, .depth = true, .stencil = true});
    }
    return surface;
}

void BatchingDevice::Clear(const host::ClearCall& call) {
    Flush();
    backend_->Clear(PrepareTarget(), call);
}

void BatchingDevice::Draw(const host::DrawCall& call) {
    if (call.vertices.empty()) return;
    CheckIndices(call);
    if (!FitsBatch(call)) StartBatch(call);
    if (!makesPixels_) return;
    AppendIndices(call);
    AppendVertices(call);
}

bool BatchingDevice::FitsBatch(const host::DrawCall& call) const {
    return batchIsOpen_ && call.texture == batchTexture_.get() &&
           (call.primitive == Primitive::Lines) == batch_.lines && call.state == batch_.state &&
           call.scissor == batch_.scissor;
}

void BatchingDevice::StartBatch(const host::DrawCall& call) {
    Flush();
    if (call.texture) batchTexture_ = static_cast<DeviceTexture*>(call.texture)->shared_from_this();
    batch_.texture = batchTexture_ ? &batchTexture_->GetSurface() : nullptr;
    batch_.target = &PrepareTarget();
    batch_.lines = call.primitive == Primitive::Lines;
    batch_.state = call.state;
    batch_.scissor = call.scissor;
    batchIsOpen_ = true;
    ++batchCount_;
}

void BatchingDevice::AppendIndices(const host::DrawCall& call) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto at = [&](std::size_t i) -> std::uint32_t { return base + (call.indices.empty() ? i : call.indices[i]); };
    std::size_t count = call.indices.empty() ? call.vertices.size() : call.indices.size();
    count -= count % CornersOf(call.primitive);

    if (call.primitive != Primitive::Quads) {
        for (std::size_t i = 0; i < count; ++i) indices_.push_back(at(i));
        return;
    }
    for (std::size_t i = 0; i < count; i += 4) {
        indices_.insert(indices_.end(), {at(i), at(i + 1), at(i + 2), at(i), at(i + 2), at(i + 3)});
    }
}

void BatchingDevice::AppendVertices(const host::DrawCall& call) {
    vertices_.insert(vertices_.end(), call.vertices.begin(), call.vertices.end());
    const auto added = std::span(vertices_).last(call.vertices.size());
    if (call.matrix) {
        for (host::Vertex& vertex : added) vertex = *call.matrix * vertex;
    }
    if (!call.state.vertexColor) {
        for (host::Vertex& vertex : added) vertex.color = {};
    }
}

void BatchingDevice::Flush() {
    if (!std::exchange(batchIsOpen_, false)) return;

    // The batch is over even if drawing it fails.
    const auto texture = std::move(batchTexture_);
    const ScopeExit forget([this] {
        vertices_.clear();
        indices_.clear();
    });
    batch_.vertices = vertices_;
    batch_.indices = indices_;
    if (!indices_.empty()) backend_->Draw(batch_);
}

void BatchingDevice::FlushIfUsing(const DeviceTexture& texture) {
    if (&texture == batchTexture_.get() || &texture == target_.get()) Flush();
}

host::Bitmap BatchingDevice::ReadScreen() { return ReadWhole(*screen_); }

void BatchingDevice::CopyToWindow(host::Texture& picture, int width, int height) {
    Flush();
    backend_->CopyToWindow(static_cast<DeviceTexture&>(picture).GetSurface(), width, height);
}

host::Bitmap ReadWhole(const host::Texture& texture) {
    host::Bitmap bitmap;
    bitmap.width = texture.GetWidth();
    bitmap.height = texture.GetHeight();
    bitmap.pixels = texture.GetPixels(0, 0, bitmap.width, bitmap.height);
    return bitmap;
}

}  // namespace morvo::desktop
