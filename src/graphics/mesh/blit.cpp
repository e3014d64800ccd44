/*
 * Draws one textured quad in a single device call, with positions in target pixels and texture
 * coordinates that run from 0 to 1 before the shift.
 */
#include "graphics/mesh/blit.h"

#include "graphics/device.h"

namespace morvo {

void Blit(host::Texture& texture, int width, int height, const BlitOptions& options) {
    // Texels become texture units: an offset of 1 on a texture 256 wide moves both ends of u by
    // 1/256.
    const float shiftU = options.offsetX / texture.GetWidth();
    const float shiftV = options.offsetY / texture.GetHeight();
    const host::Color color{options.weight, options.weight, options.weight, options.weight};
    auto corner = [&](float u, float v) {
        return host::Vertex{u * width, v * height, 0, u + shiftU, v + shiftV, color};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    GetDevice().Draw({.primitive = host::Primitive::Quads,
                      .vertices = corners,
                      .state = options.state,
                      .texture = &texture,
                      .scissor = options.scissor});
}

}  // namespace morvo
