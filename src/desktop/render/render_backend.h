#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "host/graphics_device.h"

namespace morvo::desktop {

// A block of pixels, with y counted from the bottom.
struct Block {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SurfaceShape {
    int width = 0;
    int height = 0;
    bool opaque = false;
    bool renderTarget = false;
    bool coverage = false;  // white, with only its alpha stored: a byte a pixel
};

// The back end's storage of one texture. It may be destroyed on any thread, and after its back end.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetSampling(bool smooth, bool repeat) = 0;
    virtual void Upload(const Block& block, std::span<const host::Pixel> pixels) = 0;

    // What was drawn into a render target, or what was uploaded into any other surface.
    virtual void Download(const Block& block, std::span<host::Pixel> pixels) = 0;

    // The bytes asked of the back end for its pixels and, once a draw has needed them, its depth and stencil.
    virtual std::size_t GetStoredBytes() const = 0;
};

// Merged draws, with their vertices already in target pixels.
struct Batch {
    Surface* target = nullptr;
    Surface* texture = nullptr;
    bool lines = false;
    host::PipelineState state;
    std::optional<host::ClipRect> scissor;
    std::span<const host::Vertex> vertices;
    std::span<const std::uint32_t> indices;
};

// What turns batches into pixels, underneath `BatchingDevice`.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // False lets the device skip all work on vertices.
    virtual bool MakesPixels() const = 0;
    virtual int GetMaxTextureSize() const = 0;

    // A new render target is cleared; any other surface is undefined until it is uploaded. A render target is given
    // its depth and stencil buffer by the first draw that writes either: until then testing against the cleared
    // buffer would pass everywhere, and most targets never need one.
    virtual std::unique_ptr<Surface> CreateSurface(const SurfaceShape& shape) = 0;
    virtual void Clear(Surface& target, const host::ClearCall& call) = 0;
    virtual void Draw(const Batch& batch) = 0;

    // Stretches a render target over the window's back buffer.
    virtual void CopyToWindow(Surface& picture, int width, int height) = 0;

    // Starts on what it was given, and returns at once.
    virtual void Flush() = 0;

    // Returns when everything is drawn.
    virtual void Finish() = 0;
};

// Draws through the OpenGL ES 3.0 context that is current on this thread.
std::unique_ptr<RenderBackend> MakeGlBackend();

// Draws nothing, for fast runs. Render targets read back as transparent black.
std::unique_ptr<RenderBackend> MakeNullBackend();

}  // namespace morvo::desktop
