#pragma once

#include <map>
#include <span>

#include "core/base.h"
#include "graphics/context/render_pass.h"
#include "host/pipeline.h"

namespace morvo {

class Graphics;
class Image;

// The bits of a name id, which fully determines a generated shader.
inline constexpr int NAMEBIT_GUI = 1 << 0;
inline constexpr int NAMEBIT_SETCLIP = 1 << 1;
inline constexpr int NAMEBIT_USECLIP = 1 << 2;
inline constexpr int NAMEBIT_MASKMODE = 1 << 3;
inline constexpr int NAMEBIT_TEXTURE = 1 << 4;
inline constexpr int NAMEBIT_BLEND = 1 << 5;
inline constexpr int NAMEBIT_ADD = 1 << 6;
inline constexpr int NAMEBIT_SUB = 1 << 7;
inline constexpr int NAMEBIT_OPAQUE = 1 << 8;
inline constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
inline constexpr int NAMEBIT_ALPHATEST = 1 << 10;
inline constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
inline constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
inline constexpr int NAMEBIT_INDEX0 = 1 << 13;  // the two ratios add up to 255
inline constexpr int NAMEBIT_INDEX1 = 1 << 14;  // a source pass
inline constexpr int NAMEBIT_INDEX2 = 1 << 15;  // a destination pass
inline constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
inline constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
inline constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
inline constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
inline constexpr int NAMEBIT_CLEAR = NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

// What a draw adds to the state of its context.
struct DrawOptions {
    std::span<const host::Color> colors{};
    float alpha = 1;
    bool clipRegion = false;  // it writes the stencil, not colour
    int opaTransOrder = RenderPass::WHOLE;
    bool clearDepth = false;
    bool clearColor = false;
    bool clearStencil = false;
};

// Reduces the state of a draw to a name id, and writes the shader that the id stands for.
class ShaderBuilder {
public:
    static int GetNameId(const Graphics& g, Image* image, const DrawOptions& options);
    static String GetName(int nameId);
    static String GetCode(int nameId);
    static Ref<const host::Shader> ToShader(int nameId);
    // For developers: writes the text of the usual variants to "shader/" in the data folder.
    static void OutputShaders();
};

// The compiled shaders by name, so that each is compiled once.
class ShaderManager {
public:
    static ShaderManager& GetInstance();

    Ref<const host::Shader> Find(const String& name) const;
    void Regist(const Ref<const host::Shader>& shader) { shaders_[shader->name] = shader; }

private:
    std::map<String, Ref<const host::Shader>> shaders_;
};

}  // namespace morvo
