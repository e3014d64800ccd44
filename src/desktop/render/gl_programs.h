#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

#include "host/pipeline.h"

namespace morvo::desktop {

// The area, in pixels of the target, that GL maps its clip space onto; it may reach past the target.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The GL programs, one for each kind of pixel work. Software GL pays for every branch in a shader, which is why there
// is not just one; but each program also holds about a megabyte of the driver's memory, so the three alpha tests share
// one, which takes the range of alpha that it keeps as a uniform.
class GlPrograms {
public:
    enum Attribute : GLuint { POSITION, TEXCOORD, COLOR };

    // Links the kinds that nearly every screen draws with, all at once, before the pictures take up memory; the rest
    // are linked when first needed.
    GlPrograms();

    // Makes the program for this state current, and sets its uniforms.
    void Use(const host::PipelineState& state, bool textured, const Viewport& viewport);

    // Lets the shader compiler's working memory go, if a program was linked since the last call. Called once a frame:
    // programs are linked in bursts, and the compiler sets itself up again, in some milliseconds, for the next one.
    void ReleaseCompiler();

private:
    struct Program {
        GLuint name = 0;
        GLint scale = -1;
        GLint offset = -1;
        GLint tint = -1;
        GLint keptAlpha = -1;
    };

    using Kind = std::tuple<bool, bool, bool>;  // textured, tinted, alpha-tested

    // Plain pictures and fills, pictures behind an alpha test, and tinted pictures.
    static constexpr Kind COMMON_KINDS[] = {
        {true, false, false}, {false, false, false}, {true, false, true}, {true, true, false}};

    Program& Prepare(const Kind& kind);
    static Program Link(bool textured, bool tinted, bool alphaTested);

    std::map<Kind, Program> programs_;
    bool compilerInUse_ = false;
};

}  // namespace morvo::desktop
