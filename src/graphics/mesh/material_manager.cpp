/*
 * Finds or makes the material for a draw in a cache of two levels, first by image pointer and then
 * by key. The GetMaterial overloads differ in how they form the key and build a missing material,
 * and all end in Find, which also zeroes the idle count. RemoveInvalidMaterials raises that count
 * and expires what reaches its limit, so it must be called regularly. Materials are disposed
 * before they leave the cache, because mesh builders may still hold them.
 */
#include "graphics/mesh/material_manager.h"

#include "graphics/graphics.h"
#include "graphics/image.h"

namespace morvo {
namespace {

// Both limits count calls of RemoveInvalidMaterials: a material that goes unused is dropped at the
// 51st call, or at the 500th if its UntiColor is set.
constexpr int MAX_IDLE_FRAMES = 51;
constexpr int MAX_IDLE_FRAMES_UNTINTED = 500;

Ref<const host::Shader> FindOrGenerateShader(int nameId) {
    ShaderManager& shaders = ShaderManager::GetInstance();
    Ref<const host::Shader> shader = shaders.Find(ShaderBuilder::GetName(nameId));
    if (!shader) shaders.Regist(shader = ShaderBuilder::ToShader(nameId));
    return shader;
}

String Describe(const Material::Property& property) {
    if (const float* number = std::get_if<float>(&property.value)) return Concat(u":", property.name, u":", *number);
    const auto& color = std::get<host::Color>(property.value);
    return Concat(u":", property.name, u":", color.r, u",", color.g, u",", color.b, u",", color.a);
}

}  // namespace

// A custom key hashes by its text alone, and the map's equality test settles collisions. For the
// others, nameId 2, queue 1 and colour 5 give (2 * 31 + 1) * 31 + 5 = 1958; the unsigned
// arithmetic may wrap.
std::size_t MaterialManager::KeyHash::operator()(const MaterialKey& key) const {
    const std::size_t numbers = (static_cast<std::size_t>(key.nameId) * 31 + key.renderQueue) * 31 + key.blendColor;
    return key.custom.empty() ? numbers : std::hash<String>()(key.custom);
}

MaterialManager& MaterialManager::GetInstance() {
    static MaterialManager instance;
    return instance;
}

template <class Make>
const Ref<Material>& MaterialManager::Find(const Ref<Image>& image, const MaterialKey& key, Make make) {
    // Shapes share the entry of the null image. References into an unordered_map survive a rehash,
    // so the returned one holds until its material is erased.
    Materials& materials = materials_[image.get()];
    auto found = materials.find(key);
    if (found == materials.end()) {
        found = materials.emplace(key, make()).first;
        // The constructors know just the shader's name, so the full key is set here. GetMaterial
        // for a forced material reads it back.
        found->second->key_ = key;
    }
    found->second->NotAccessFrame = 0;
    return found->second;
}

const Ref<Material>& MaterialManager::GetMaterial(const Graphics& g, const Ref<Image>& image,
                                                  const DrawOptions& options) {
    const int nameId = ShaderBuilder::GetNameId(g, image.get(), options);
    // A shape carries its tint in its vertices.
    const bool tinted = image && (nameId & NAMEBIT_BLEND);
    // A shape enters the blend colour as 0, so shapes that differ in tint alone share one
    // material.
    return Find(image, {nameId, tinted ? g.blendRgba_ : 0, g.renderQueue_}, [&] {
        const auto material = MakeRef<Material>(FindOrGenerateShader(nameId), image);
        material->UntiColor = nameId & NAMEBIT_UNTICOLOR;
        material->SetRenderQueueOffset(g.renderQueue_);
        if (tinted) {
            material->SetProperty({u"_BlendColor", g.blendColor_});
            material->SetProperty({u"_BlendAlpha", g.blendColor_.a});
        }
        return material;
    });
}

const Ref<Material>& MaterialManager::GetMaterial(const Ref<const host::Shader>& shader, const Ref<Image>& image,
                                                  std::span<const Material::Property> properties) {
    MaterialKey key{.nameId = -1, .custom = shader->name};
    // The text follows the order of the properties, so the same ones in another order make a
    // second material.
    for (const auto& property : properties) key.custom += Describe(property);
    return Find(image, key, [&] {
        if (!ShaderManager::GetInstance().Find(shader->name)) ShaderManager::GetInstance().Regist(shader);
        const auto material = MakeRef<Material>(shader, image);
        for (const auto& property : properties) material->SetProperty(property);
        return material;
    });
}

const Ref<Material>& MaterialManager::GetMaterial(const Material& material, const Ref<Image>& image) {
    // The source's key is reused under the other image, so a repeated request finds the earlier
    // copy.
    return Find(image, material.key_, [&] { return MakeRef<Material>(material, image); });
}

// Alphas of 1, 0 and 0.5 give 0.5, since the search goes on past the 0; 1 and 0 give 0. With no
// colours, or none below 0.99, the result is 1.
float MaterialManager::GetAlpha(std::span<const host::Color> colors) {
    float alpha = 1;
    for (const host::Color& color : colors) {
        if (color.a >= 0.99f) continue;
        alpha = color.a;
        if (alpha >= 0.01f) break;
    }
    return alpha;
}

void MaterialManager::RemoveDeadImages() {
    std::erase_if(materials_, [](const auto& entry) {
        const Materials& materials = entry.second;
        if (materials.empty()) return true;
        const Ref<Image>& image = materials.begin()->second->GetImage();
        // Each material holds one reference to the image, and the map's key holds none. With three
        // materials, a use count of 3 means that the cache alone keeps the image, while 4 means
        // someone else does. Shapes have no image and stay.
        if (!image || (!image->IsDisposed() && image.use_count() > std::ssize(materials))) return false;
        for (const auto& [key, material] : materials) material->Dispose();
        return true;
    });
}

void MaterialManager::RemoveInvalidMaterials() {
    RemoveDeadImages();
    for (auto& [image, materials] : materials_) {
        // The search raises the counts as it goes and stops at the first expired material. One
        // call therefore drops at most one per image and leaves those behind it unaged. An emptied
        // inner map goes at the next RemoveDeadImages.
        const auto expired = std::ranges::find_if(materials, [](const auto& entry) {
            Material& material = *entry.second;
            return ++material.NotAccessFrame >= (material.UntiColor ? MAX_IDLE_FRAMES_UNTINTED : MAX_IDLE_FRAMES);
        });
        if (expired == materials.end()) continue;
        expired->second->Dispose();
        materials.erase(expired);
    }
}

void MaterialManager::Clear() {
    for (const auto& [image, materials] : materials_) {
        for (const auto& [key, material] : materials) material->Dispose();
    }
    materials_.clear();
}

int MaterialManager::GetMaterialCount() const {
    int count = 0;
    for (const auto& [image, materials] : materials_) count += std::ssize(materials);
    return count;
}

}  // namespace morvo
