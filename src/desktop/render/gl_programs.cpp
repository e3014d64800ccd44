/*
 * Builds the GL programs for the combinations of textured, tinted and alpha-tested drawing, and
 * sets them up for each draw. Use derives the combination from the pipeline state, Prepare links
 * its program at the first request and keeps it, and Use then fills in the uniforms. The GL
 * context must be current throughout, from the constructor on.
 */
#include "desktop/render/gl_programs.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/graphics_device.h"

namespace morvo::desktop {
namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
uniform vec3 scale;
uniform vec3 offset;
out vec2 uv;
out vec4 shade;
void main() {
    gl_Position = vec4(position * scale + offset, 1.0);
    uv = texcoord;
    shade = color;
}
)";

constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 tint;
uniform vec2 keptAlpha;
in vec2 uv;
in vec4 shade;
out vec4 pixel;
void main() {
)";

// An alpha test keeps the pixels whose alpha lies in [lowest, highest].
constexpr float VISIBLE_ALPHA = 0.01f;  // the least alpha that shows
// Exactly 0.99 still counts as translucent.
constexpr float OPAQUE_ALPHA = 0.99f;   // above it a pixel counts as opaque
constexpr float NO_LIMIT = std::numeric_limits<float>::max();

// The shader keeps both ends of the range, so Opaque starts at the next float above 0.99. Opaque
// and Translucent thus share no alpha value, and a picture drawn once with each shows every pixel
// in just one of the two passes.
std::array<float, 2> KeptAlpha(host::AlphaTest test) {
    switch (test) {
        case host::AlphaTest::Visible: return {VISIBLE_ALPHA, NO_LIMIT};
        case host::AlphaTest::Opaque: return {std::nextafter(OPAQUE_ALPHA, NO_LIMIT), NO_LIMIT};
        case host::AlphaTest::Translucent: return {-NO_LIMIT, OPAQUE_ALPHA};
        case host::AlphaTest::Off: break;
    }
    return {-NO_LIMIT, NO_LIMIT};
}

// The alpha test comes last and so judges the texel's alpha times the vertex colour's, not the
// texture's alone.
std::string FragmentShader(bool textured, bool tinted, bool alphaTested) {
    std::string text = FRAGMENT_HEAD;
    text += textured ? "vec4 texel = texture(picture, uv);\n" : "vec4 texel = vec4(1.0);\n";
    // The tint is scaled by the texel's alpha, as premultiplied colours need: a full red tint
    // turns a half-transparent texel into red 0.5, and a clear black one stays black.
    if (tinted) text += "texel.rgb = mix(texel.rgb, tint.rgb * texel.a, tint.a);\n";
    text += "pixel = texel * shade;\n";
    if (alphaTested) text += "if (pixel.a < keptAlpha.x || pixel.a > keptAlpha.y) discard;\n";
    return text + "}\n";
}

// Compile errors are not asked for here; a shader that failed makes the link fail, which Link
// reports.
void Attach(GLuint program, GLenum stage, const char* text) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

GlPrograms::GlPrograms() {
    for (const Kind& kind : COMMON_KINDS) Prepare(kind);
    ReleaseCompiler();
}

GlPrograms::Program& GlPrograms::Prepare(const Kind& kind) {
    // A new entry has the name 0 and keeps it if Link throws, so a later call tries again.
    Program& program = programs_[kind];
    if (!program.name) {
        const auto [textured, tinted, alphaTested] = kind;
        program = Link(textured, tinted, alphaTested);
        compilerInUse_ = true;
    }
    return program;
}

GlPrograms::Program GlPrograms::Link(bool textured, bool tinted, bool alphaTested) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(name, GL_FRAGMENT_SHADER, FragmentShader(textured, tinted, alphaTested).c_str());
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        glDeleteProgram(name);
        throw std::runtime_error(std::string("cannot build a GL program: ") + log.data());
    }
    // A uniform that this variant's shader does not use gets the location -1.
    return {name, glGetUniformLocation(name, "scale"), glGetUniformLocation(name, "offset"),
            glGetUniformLocation(name, "tint"), glGetUniformLocation(name, "keptAlpha")};
}

void GlPrograms::Use(const host::PipelineState& state, bool textured, const Viewport& viewport) {
    // A tint of alpha 0 would change nothing, so such draws share the untinted program.
    const bool tinted = textured && state.tint.a > 0;
    const bool alphaTested = state.alphaTest != host::AlphaTest::Off;
    const Program& program = Prepare({textured, tinted, alphaTested});

    constexpr float DEPTH_SCALE = 2 / (host::FARTHEST_DEPTH - host::NEAREST_DEPTH);
    glUseProgram(program.name);
    const float scaleX = 2.0f / viewport.width;
    const float scaleY = 2.0f / viewport.height;
    glUniform3f(program.scale, scaleX, scaleY, DEPTH_SCALE);
    // Maps target pixels to clip space and the nearest depth to -1, the farthest to 1. For a
    // target 256 wide in a viewport at x = -384, 1024 wide, the offset is -1 + 384 * 2/1024 =
    // -0.25, so pixels 0 to 256 span -0.25 to 0.25. Y is not flipped: row 0 is GL's lowest row.
    glUniform3f(program.offset, -1 - viewport.x * scaleX, -1 - viewport.y * scaleY,
                -1 - host::NEAREST_DEPTH * DEPTH_SCALE);
    if (tinted) glUniform4f(program.tint, state.tint.r, state.tint.g, state.tint.b, state.tint.a);
    if (alphaTested) {
        const auto [lowest, highest] = KeptAlpha(state.alphaTest);
        glUniform2f(program.keptAlpha, lowest, highest);
    }
}

void GlPrograms::ReleaseCompiler() {
    // The flag makes repeated calls cheap, such as one per frame; GL brings the compiler back by
    // itself at the next compile.
    if (std::exchange(compilerInUse_, false)) glReleaseShaderCompiler();
}

}  // namespace morvo::desktop
