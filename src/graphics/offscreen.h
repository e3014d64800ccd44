#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "graphics/image.h"
#include "graphics/mesh_manager.h"
#include "host/engine.h"
#include "host/graphics_device.h"

namespace morvo {

class Blur;
class Material;
class MeshManager;

// A layer that renders into an image once a frame, before the screen is painted. Its static part is drawn on demand
// and its meshes are kept; its dynamic part is drawn at each render; both are merged in depth order.
// The engine keeps a layer alive, so its owner must dispose it.
class Offscreen : public host::Layer, public std::enable_shared_from_this<Offscreen> {
public:
    struct Layout {
        int width = 0;  // logical units
        int height = 0;
        morvo::Image::Format format = morvo::Image::Format::Default;
        morvo::Image::Filter filter = morvo::Image::Filter::Default;
    };

    // A render method answers whether it drew; if not, the image stays as it was.
    using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
    using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
    using GetLayoutMethod = std::function<Layout()>;

    // `owner` only tells whose layer this is, for HasLayerOf.
    static Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                          int order, int density, const void* owner = nullptr);
    static bool HasLayerOf(const void* owner);
    // Renders into an ordinary image, once and at once.
    static void Render(const Ref<Image>& image, const RenderMethod& render);

    Offscreen();
    ~Offscreen() override;
    void Dispose();
    static void DisposeAll();

    // Size. Texture sides are powers of two, and never more than the device's largest.

    bool Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force);
    // The highest density up to the given one whose texture the device can make.
    static int AdjustDensity(int width, int height, int density);
    const Ref<Image>& GetImage() const { return image_; }
    int GetWidth() const { return image_->GetWidth(); }
    int GetHeight() const { return image_->GetHeight(); }
    int GetDensity() const { return density_; }
    // Whether the image is missing or stale, so that the owner must draw.
    bool IsEmpty() const { return isEmpty_; }

    // Placement of the two parts in the image

    void SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetStaticsTransform(const host::Matrix4& matrix);
    void SetMultiStaticsTransform(int id, float x, float y, float depth, float scaleX, float scaleY);
    void SetMultiStaticsTransform(int id, const host::Matrix4& matrix);
    void SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetDynamicsTransform(const host::Matrix4& matrix) { dynamicTransform_ = matrix; }

    // Drawing

    void Render();
    void RenderStatics();
    void RenderMultiStatics(int id, const MultiRenderMethod& method);
    // Adds to the static part, and applies the removals of deleted mesh records.
    void RenderAlterStatics(const RenderMethod& method);
    // These three are for use inside the render methods.
    void Flush();
    void Clear(int color);
    void Clear(int r, int g, int b, int a);

    // Keeps the merged drawing of each render inside these areas of the image, in logical units; without any the
    // whole image is drawn. They may overlap: each pixel is drawn once all the same. What lies outside them keeps what
    // it showed before. For an owner that shows only parts of a large layer.
    void SetDrawnAreas(const std::vector<Rect>& areas);

    void SetBlur(bool blur);
    bool GetBlur() const { return blur_; }

    static bool IsRendering() { return rendering_; }
    static int GetDepthBits() { return DepthBits; }
    static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
    static float GetLowDepthScaling() { return lowDepthScaling_; }

    void HostLateUpdate() override;
    void HostRender() override;

    static inline int DepthBits = 0;

    RenderMethod DynamicRender;
    RenderMethod StaticRender;
    GetLayoutMethod GetLayout;
    Ref<Image> image_;
    bool isEmpty_ = true;
    bool useLowDepthScaling_ = true;
    int useDensity_ = 1;  // the requested density, or less on a small device
    host::Matrix4 dynamicTransform_;

private:
    // The meshes of one manager while they are merged with the others.
    struct Source {
        const MeshManager* meshes;
        host::Matrix4 matrix;
        int next = 0;
    };
    // One mesh of the merged drawing, in the order in which it is drawn.
    struct MergedMesh {
        const Source* source;
        const MeshManager::LayerMesh* mesh;
    };
    // What the static meshes at the bottom of the merged drawing give, and what they were drawn from.
    struct StaticsPicture {
        struct Draw {
            const Material* material;
            const host::Texture* texture;
            host::PipelineState state;
            int queue;
            bool operator==(const Draw&) const = default;
        };
        struct Key {
            int statics = 0;  // paints of the static part
            std::vector<Draw> draws;
            std::vector<host::Matrix4> matrices;
            std::vector<host::ClipRect> areas;
            bool operator==(const Key&) const = default;
        };
        Key key;
        int sameFrames = 0;   // in a row with this key
        bool drawn = false;   // the picture holds what the key draws
        bool usable = false;  // and is the same whatever the layer held before
        std::shared_ptr<host::Texture> picture;
    };
    class PaintScope;

    bool IsUsable() const { return image_ && !dispose_; }
    host::Matrix4 MakeTransform(float x, float y, float depth, float scaleX, float scaleY) const;
    void FitToLayout(bool force);
    void ReplaceTexture(int width, int height, Image::Format format, Image::Filter filter);
    void ReleaseParts();
    void Paint(const Ref<Graphics>& context, int meshId, bool alter, const std::function<void(Graphics&)>& draw);
    void PostRender();
    void RefreshStatics();
    bool PaintDynamics();
    void CollectSources();
    void DrawMerged();
    void DrawMerged(std::span<const MergedMesh> meshes, const std::optional<host::ClipRect>& area,
                    std::optional<int>& depthLayer);
    std::vector<MergedMesh> MergeSources();
    int CountStaticBottom(std::span<const MergedMesh> order) const;
    bool KeepStaticBottom(std::span<const MergedMesh> bottom);
    void DrawStaticBottom(std::span<const MergedMesh> bottom, const std::shared_ptr<host::Texture>& target,
                          const host::Color& background);
    std::vector<std::optional<host::ClipRect>> GetDrawnAreas() const;
    std::vector<std::vector<host::Pixel>> ReadDrawnAreas(const host::Texture& texture) const;
    static bool KeepsOpaque(const host::PipelineState& state);
    void MapTasks();
    void KeepLastRender();

    static inline bool rendering_ = false;
    static inline float lowDepthScaling_ = 1;

    const void* owner_ = nullptr;
    int density_ = 1;
    bool clear_ = true;
    bool dispose_ = false;
    int paints_ = 0;  // under way
    bool staticRendered_ = false;
    int staticPaints_ = 0;         // each paint of the static part may change its meshes
    bool postRenderLock_ = false;  // this frame's render is done
    Ref<Graphics> graDynamics_;
    Ref<Graphics> graStatics_;
    Array<host::Matrix4> staticTransform_;
    host::Matrix4 staticTransformGen_;  // for the static managers without one of their own
    std::vector<Source> sources_;
    std::vector<host::ClipRect> drawnAreas_;  // in pixels, apart
    std::vector<Ref<Material>> lastRenderMaterials_;
    StaticsPicture staticsPicture_;
    bool drawnOpaque_ = false;  // every pixel of the drawn areas, in the last render
    int formatAlphaType_ = Image::ALPHATYPE_UNKNOWN;
    Ref<BakedTasks> previousTasks_;

    bool blur_ = false;
    Ref<Blur> blurObject_;  // set while the effect runs
    int blurFrame_ = 0;
};

}  // namespace morvo
