#pragma once

#include <optional>

#include "host/graphics_device.h"

namespace morvo {

// The state that writes pixels as they are.
inline constexpr host::PipelineState UNBLENDED{.sourceColor = host::BlendFactor::One,
                                               .destinationColor = host::BlendFactor::Zero,
                                               .destinationAlpha = host::BlendFactor::Zero};

struct BlitOptions {
    host::PipelineState state = UNBLENDED;
    float offsetX = 0;  // texels
    float offsetY = 0;
    float weight = 1;
    std::optional<host::ClipRect> scissor;
};

// Stretches a whole texture over the current target, which is `width` by `height` pixels.
void Blit(host::Texture& texture, int width, int height, const BlitOptions& options = {});

}  // namespace morvo
