#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

#include "host/pipeline.h"

namespace morvo::desktop {

// The GL programs, one for each kind of pixel work, compiled when first needed. Software GL pays for every branch in
// a shader, which is why there is not just one.
class GlPrograms {
public:
    enum Attribute : GLuint { POSITION, TEXCOORD, COLOR };

    // Makes the program for this state current, and sets its uniforms.
    void Use(const host::PipelineState& state, bool textured, int targetWidth, int targetHeight);

private:
    struct Program {
        GLuint name = 0;
        GLint scale = -1;
        GLint offset = -1;
        GLint tint = -1;
    };

    static Program Link(bool textured, bool tinted, host::AlphaTest alphaTest);

    std::map<std::tuple<bool, bool, host::AlphaTest>, Program> programs_;
};

}  // namespace morvo::desktop
