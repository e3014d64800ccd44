/*
 * Gives a draw its pipeline state and texture. The state starts as a copy of the shader's, takes
 * tints through SetProperty and leaves through SetPass. SetPass also zeroes the idle count by
 * which MaterialManager expires materials.
 */
#include "graphics/material.h"

#include "core/config.h"
#include "graphics/image.h"

namespace morvo {

Material::Material(Ref<const host::Shader> shader, Ref<Image> image)
    : key_{.nameId = -1, .custom = shader->name}, shader_(shader), image_(std::move(image)), state_(shader->state) {}

// The delegated constructor makes a key from the shader's name alone; MaterialManager::Find
// replaces it when the copy enters the cache.
Material::Material(const Material& material, Ref<Image> image) : Material(material.shader_, std::move(image)) {
    state_ = material.state_;
    renderQueueOffset_ = material.renderQueueOffset_;
}

void Material::SetProperty(const Property& property) {
    // Tests the shader's tint and not this material's copy, so a _BlendAlpha of 0 does not block
    // later properties.
    const bool tints = shader_->state.tint.a > 0;
    if (!tints) return;
    const auto* color = std::get_if<host::Color>(&property.value);
    const auto* number = std::get_if<float>(&property.value);
    if (color && property.name == u"_BlendColor") state_.tint = {color->r, color->g, color->b, state_.tint.a};
    if (number && property.name == u"_BlendAlpha") state_.tint.a = *number;
}

host::DrawCall Material::SetPass() {
    KeepAlive();
    // Kept meshes may outlast the validity of an image that loads on demand.
    if (image_ && !image_->image_) image_->CheckUse();
    return {.state = state_, .texture = image_ ? image_->image_.get() : nullptr};
}

bool Material::IsBroken() const { return isDisposed_ || (image_ && image_->IsDisposed()); }

void Material::KeepAlive() {
    NotAccessFrame = 0;
    if (image_) image_->checkCount_ = Config::checkCount_;
}

}  // namespace morvo
