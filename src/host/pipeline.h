#pragma once

#include <cstdint>
#include <string>

#include "host/bitmap.h"

namespace morvo::host {

enum class BlendFactor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha };

// `Subtract` takes the source term from the destination term.
enum class BlendOperation : std::uint8_t { Add, Subtract };

// Which pixels survive: all, alpha >= 0.01, alpha > 0.99, alpha <= 0.99.
enum class AlphaTest : std::uint8_t { Off, Visible, Opaque, Translucent };

// `Inside` draws only where the stencil is not 0; `Set` and `Clear` write 1 and 0 wherever a pixel is drawn.
enum class StencilMode : std::uint8_t { Off, Inside, Set, Clear };

enum class DepthTest : std::uint8_t { Always, LessOrEqual };

// Everything that decides how a primitive's pixels reach the target. The default is ordinary alpha blending.
struct PipelineState {
    BlendOperation operation = BlendOperation::Add;
    BlendFactor sourceColor = BlendFactor::SourceAlpha;
    BlendFactor destinationColor = BlendFactor::OneMinusSourceAlpha;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::OneMinusSourceAlpha;
    AlphaTest alphaTest = AlphaTest::Off;
    StencilMode stencil = StencilMode::Off;
    DepthTest depthTest = DepthTest::Always;
    bool depthWrite = false;
    bool colorWrite = true;
    bool vertexColor = true;  // off: the vertices count as opaque white

    // A texel's colour becomes tint.rgb * texel.a * tint.a + texel.rgb * (1 - tint.a), before the vertex colour.
    Color tint{1, 1, 1, 0};

    bool operator==(const PipelineState&) const = default;
};

// A compiled shader text. The text is one `key value...` line for each setting that differs from the default:
//
//   name        the rest of the line
//   queue       a number
//   blend       off | SOURCE DESTINATION [SOURCE_ALPHA DESTINATION_ALPHA]
//               with each factor one of zero, one, alpha, inverse-alpha
//   operation   add | subtract
//   alpha-test  off | visible | opaque | translucent
//   stencil     off | inside | set | clear
//   depth-test  always | less-equal
//   depth-write, color-write, vertex-color, tint     on | off
//
// "tint on" starts as fully white; a material sets `state.tint` from its properties.
struct Shader {
    std::u16string name;
    int queue = 2000;
    PipelineState state;
};

}  // namespace morvo::host
