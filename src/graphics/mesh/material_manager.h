#pragma once

#include <unordered_map>

#include "graphics/material.h"
#include "graphics/mesh/shader_builder.h"

namespace morvo {

// The cache that turns the state of a draw into a material. A hit allocates nothing. UI thread only.
class MaterialManager {
public:
    static MaterialManager& GetInstance();

    // The image is null for a shape.
    const Ref<Material>& GetMaterial(const Graphics& g, const Ref<Image>& image, const DrawOptions& options);
    const Ref<Material>& GetMaterial(const Ref<const host::Shader>& shader, const Ref<Image>& image,
                                     std::span<const Material::Property> properties = {});
    // The copy of a forced material for this image.
    const Ref<Material>& GetMaterial(const Material& material, const Ref<Image>& image);
    // The alpha that stands for these vertices: a translucent one decides, then an invisible one.
    static float GetAlpha(std::span<const host::Color> colors);

    // Drops the materials of images that are disposed, or that nothing else holds any more.
    void RemoveDeadImages();
    // Does that, and also ages the other materials and drops those that have long been idle.
    void RemoveInvalidMaterials();
    void Clear();
    int GetMaterialCount() const;

private:
    struct KeyHash {
        std::size_t operator()(const MaterialKey& key) const;
    };
    using Materials = std::unordered_map<MaterialKey, Ref<Material>, KeyHash>;

    template <class Make>
    const Ref<Material>& Find(const Ref<Image>& image, const MaterialKey& key, Make make);

    std::unordered_map<const Image*, Materials> materials_;  // the materials keep their image alive
};

}  // namespace morvo
