#pragma once

#include <memory>
#include <variant>

#include "core/base.h"
#include "host/graphics_device.h"

namespace morvo {

class Image;

// What tells the materials of one image apart.
struct MaterialKey {
    int nameId = 0;  // of a generated shader
    int blendColor = 0;
    int renderQueue = 0;
    String custom{};  // a caller's shader, with its properties

    bool operator==(const MaterialKey&) const = default;
};

// A shader together with the image that it samples, and the queue number that orders its draws.
class Material : public std::enable_shared_from_this<Material> {
public:
    // Shaders know "_BlendColor" (a colour) and "_BlendAlpha" (a number); other names are ignored.
    struct Property {
        String name;
        std::variant<float, host::Color> value;
    };

    Material(Ref<const host::Shader> shader, Ref<Image> image);
    // A copy of `material` for another image.
    Material(const Material& material, Ref<Image> image);

    const Ref<const host::Shader>& GetShader() const { return shader_; }
    const Ref<Image>& GetImage() const { return image_; }
    void SetProperty(const Property& property);
    int GetRenderQueue() const { return shader_->queue + renderQueueOffset_; }
    int GetRenderQueueOffset() const { return renderQueueOffset_; }
    void SetRenderQueueOffset(int offset) { renderQueueOffset_ = offset; }

    // A draw call with this material's state and texture, still without vertices.
    host::DrawCall SetPass();
    // A disposed material still draws; the mark tells mesh managers to let go of it.
    void Dispose() { isDisposed_ = true; }
    bool IsDisposed() const { return isDisposed_; }
    bool IsBroken() const;  // it or its image is disposed
    // Counts as a use of the material and of its image.
    void KeepAlive();

    MaterialKey key_;
    int NotAccessFrame = 0;
    bool UntiColor = false;  // its vertex colours are all white, and are ignored

private:
    Ref<const host::Shader> shader_;
    Ref<Image> image_;
    host::PipelineState state_;
    int renderQueueOffset_ = 0;
    bool isDisposed_ = false;
};

}  // namespace morvo
