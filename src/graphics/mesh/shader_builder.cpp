/*
 * Packs the state of a draw into an integer of flag bits, and derives a shader's name and source
 * text from that integer. GetNameId collects the bits from the graphics state, the image and the
 * options, and GetName and GetCode read nothing else. ToShader compiles the text on the device,
 * while OutputShaders writes the text of chosen combinations to files. ShaderManager finds
 * registered shaders by name.
 */
#include "graphics/mesh/shader_builder.h"

#include <algorithm>

#include "core/config.h"
#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "graphics/device.h"
#include "graphics/graphics.h"
#include "graphics/image.h"
#include "storage/storage.h"

namespace morvo {
namespace {

// Mesh builders are sorted by these numbers, so solid draws come first, then cut-outs, then
// translucent ones.
constexpr int QUEUE_GEOMETRY = 2000;
constexpr int QUEUE_CUT_OUT = 2450;
constexpr int QUEUE_TRANSLUCENT = 3000;

constexpr int BitIf(bool condition, int bit) { return condition ? bit : 0; }

StringView TextIf(bool condition, StringView text) { return condition ? text : StringView(); }

// Alpha is left out on purpose: GetNameId judges it through options.alpha.
bool IsWhite(const host::Color& color) { return color.r >= 1 && color.g >= 1 && color.b >= 1; }

int GetAlphaClass(Image* image, bool replaces, const DrawOptions& options) {
    // An operation that mixes with the target needs blending, whatever the image holds.
    if (!replaces) return Image::ALPHATYPE_TRANSPARENT;
    int type = image ? image->GetAlphaType() : Image::ALPHATYPE_UNKNOWN;
    if (options.opaTransOrder == RenderPass::OPAQUE_PART) type = Image::ALPHATYPE_ALPHATEST;
    if (options.opaTransOrder == RenderPass::TRANSLUCENT_PART) type = Image::ALPHATYPE_TRANSPARENT;
    // An opaque image is transparent at alpha 0.5 but alpha-tested at 0, where there is nothing to
    // blend. From just above 0.99 the type stands. A render pass has already overridden the
    // image's own type by then.
    if (options.alpha < 0.01f && type == Image::ALPHATYPE_OPAQUE) return Image::ALPHATYPE_ALPHATEST;
    return options.alpha <= 0.99f ? Image::ALPHATYPE_TRANSPARENT : type;
}

// Ratios that sum to 255 take one pass, INDEX0, as with 128 and 127. Otherwise INDEX1 marks the
// source pass and INDEX2 the destination pass: adding with 128 and 255 gives INDEX1, with 255 and
// 100 INDEX2. Subtracting gives INDEX1 as soon as the source ratio is above 0. Other operators get
// no bits.
int GetOperatorBits(int op, int src, int dst) {
    if (op != Graphics::OP_ADD && op != Graphics::OP_SUB) return 0;
    const bool isSourcePass = op == Graphics::OP_ADD ? dst == 255 : src > 0;
    return (op == Graphics::OP_ADD ? NAMEBIT_ADD : NAMEBIT_SUB) | (src + dst == 255 ? NAMEBIT_INDEX0
                                                                   : isSourcePass   ? NAMEBIT_INDEX1
                                                                                    : NAMEBIT_INDEX2);
}

String GetClearCode(int id) {
    // Colour writing is turned off unless colour is to be cleared, so a depth or stencil clear
    // leaves the picture intact.
    return Concat(u"blend off\n", TextIf(id & NAMEBIT_CLEAR_DEPTH, u"depth-write on\n"),
                  TextIf(!(id & NAMEBIT_CLEAR_COLOR), u"color-write off\n"),
                  TextIf(id & NAMEBIT_CLEAR_STENCIL, u"stencil clear\n"));
}

String GetClipCode(int id) {
    // A clip shape marks the stencil and paints no colour. With a texture, the alpha test limits
    // the mark to visible pixels.
    return Concat(u"queue ", QUEUE_TRANSLUCENT, u"\ndepth-test less-equal\ncolor-write off\nvertex-color off\n",
                  TextIf(id & NAMEBIT_TEXTURE, u"alpha-test visible\n"),
                  id & NAMEBIT_MASKMODE ? u"stencil clear\n" : u"stencil set\n");
}

StringView GetBlendCode(int id) {
    if (id & NAMEBIT_OPAQUE) return u"blend off\n";
    // The destination pass just fades what is there by the inverse alpha. It is the same for
    // adding and subtracting, so it is tested before NAMEBIT_SUB.
    if (id & NAMEBIT_INDEX2) return u"blend zero inverse-alpha one inverse-alpha\n";
    if (!(id & NAMEBIT_SUB)) return TextIf(id & NAMEBIT_INDEX1, u"blend alpha one alpha one\n");
    return id & NAMEBIT_INDEX1 ? u"operation subtract\nblend alpha one alpha one\n"
                               : u"operation subtract\nblend alpha one one inverse-alpha\n";
}

StringView GetAlphaTestCode(int id) {
    // The two partial passes are tested first, because their ids can carry NAMEBIT_ALPHATEST as
    // well.
    if (id & NAMEBIT_OPATRANS1) return u"alpha-test opaque\n";
    if (id & NAMEBIT_OPATRANS2) return u"alpha-test translucent\n";
    return TextIf(id & NAMEBIT_ALPHATEST, u"alpha-test visible\n");
}

// A destination pass sorts just before the source pass that goes with it.
int GetQueue(int id) {
    if (id & NAMEBIT_GUI) return QUEUE_GEOMETRY;
    const int queue = id & NAMEBIT_TRANSPARENT ? QUEUE_TRANSLUCENT
                      : id & NAMEBIT_ALPHATEST ? QUEUE_CUT_OUT
                                               : QUEUE_GEOMETRY;
    // A translucent destination pass gets 2999 and so runs before its source pass at 3000.
    return id & NAMEBIT_INDEX2 ? queue - 1 : queue;
}

String GetDrawCode(int id) {
    // GUI and translucent draws test depth but do not write it, so they hide nothing drawn after
    // them. The tint needs a texture, since a shape has its tint in the vertex colours.
    return Concat(u"queue ", GetQueue(id), u"\ndepth-test less-equal\n", GetBlendCode(id), GetAlphaTestCode(id),
                  TextIf(!(id & (NAMEBIT_GUI | NAMEBIT_TRANSPARENT)), u"depth-write on\n"),
                  TextIf(id & NAMEBIT_USECLIP, u"stencil inside\n"),
                  TextIf(id & NAMEBIT_UNTICOLOR, u"vertex-color off\n"),
                  TextIf((id & NAMEBIT_TEXTURE) && (id & NAMEBIT_BLEND), u"tint on\n"));
}

// Writes every variant that takes one set of bits from each of the choices.
void OutputVariants(const Array<Array<int>>& choices, int level = 0, int id = 0) {
    // Recurses one level per choice and writes at the bottom. Choices of 1, 2 and 2 entries give 4
    // files; an entry of 0 leaves that choice's bits unset.
    if (level < choices.Size()) {
        for (int bits : choices[level]) OutputVariants(choices, level + 1, id | bits);
        return;
    }
    String file = ShaderBuilder::GetName(id);
    // The name's slashes would act as folders, so Morvo/Clear/Depth becomes Morvo_Clear_Depth.
    std::ranges::replace(file, u'/', u'_');
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, Concat(u"shader/", file, u".shader"),
                   ToUtf8Bytes(ShaderBuilder::GetCode(id)));
}

}  // namespace

int ShaderBuilder::GetNameId(const Graphics& g, Image* image, const DrawOptions& options) {
    const int clears = BitIf(options.clearDepth, NAMEBIT_CLEAR_DEPTH) | BitIf(options.clearColor, NAMEBIT_CLEAR_COLOR) |
                       BitIf(options.clearStencil, NAMEBIT_CLEAR_STENCIL);
    // A clear outranks the rest: image, clip and blending do not enter its id.
    if (clears) return clears;

    int id = BitIf(g.IsRenderGUIMode(), NAMEBIT_GUI) | BitIf(image, NAMEBIT_TEXTURE);
    // Setting a clip region ends here too, as operator, tint and alpha class have no part in its
    // code.
    if (options.clipRegion || g.setFigureClip_) {
        return id | NAMEBIT_SETCLIP | BitIf(g.setFigureClip_ && g.isFigureClipMask_, NAMEBIT_MASKMODE);
    }

    const int src = g.renderSrcRatio_;
    const int dst = g.renderDstRatio_;
    // Adding with a source ratio of 255 and a destination ratio of 0 is the same as replacing, and
    // shares its shaders.
    const bool replaces =
        g.renderOperator_ == Graphics::OP_REPL || (g.renderOperator_ == Graphics::OP_ADD && src >= 255 && dst == 0);
    // Vertex colours may be ignored when they would change nothing: full alpha, no blend mode and
    // white throughout. An empty colour list counts as white.
    const bool untinted = image && replaces && src >= 255 && options.alpha >= 0.99f &&
                          g.blendMode_ == Graphics::BLEND_NONE && std::ranges::all_of(options.colors, IsWhite);
    const int alphaClass = GetAlphaClass(image, replaces, options);
    id |= BitIf(g.clipEnable_, NAMEBIT_USECLIP) | BitIf(g.blendMode_ == Graphics::BLEND_COLOR, NAMEBIT_BLEND) |
          BitIf(untinted, NAMEBIT_UNTICOLOR) | BitIf(alphaClass == Image::ALPHATYPE_OPAQUE, NAMEBIT_OPAQUE) |
          BitIf(!replaces, GetOperatorBits(g.renderOperator_, src, dst));
    // GUI ids stop before the transparent and alpha-test bits; GetQueue gives them one fixed
    // queue.
    if (id & NAMEBIT_GUI) return id;

    return id | BitIf(alphaClass == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
           BitIf(alphaClass == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
           BitIf(options.opaTransOrder == RenderPass::OPAQUE_PART, NAMEBIT_OPATRANS1) |
           BitIf(options.opaTransOrder == RenderPass::TRANSLUCENT_PART, NAMEBIT_OPATRANS2);
}

// MaterialManager looks shaders up by this name, so ids with different code need different names,
// or the first one compiled would serve both. A texture with the transparent bit is
// Morvo/Texture-Trans. A bit added to the code must therefore show here as well.
String ShaderBuilder::GetName(int nameId) {
    auto part = [&](int bit, StringView text) { return TextIf(nameId & bit, text); };
    if (nameId & NAMEBIT_CLEAR) {
        return Concat(u"Morvo/Clear/", part(NAMEBIT_CLEAR_COLOR, u"Color"), part(NAMEBIT_CLEAR_DEPTH, u"Depth"),
                      part(NAMEBIT_CLEAR_STENCIL, u"Stencil"));
    }
    return Concat(
        u"Morvo/", part(NAMEBIT_GUI, u"GUI/"), part(NAMEBIT_SETCLIP, nameId & NAMEBIT_MASKMODE ? u"Mask/" : u"Clip/"),
        part(NAMEBIT_UNTICOLOR, u"Unc/"), part(NAMEBIT_USECLIP, u"Clipped"),
        nameId & NAMEBIT_TEXTURE ? u"Texture" : u"Shape", part(NAMEBIT_BLEND, u"Blend"), part(NAMEBIT_ADD, u"-Add"),
        part(NAMEBIT_SUB, u"-Sub"), part(NAMEBIT_INDEX0, u"0"), part(NAMEBIT_INDEX1, u"1"), part(NAMEBIT_INDEX2, u"2"),
        part(NAMEBIT_OPAQUE, u"-Opaque"), part(NAMEBIT_TRANSPARENT, u"-Trans"), part(NAMEBIT_ALPHATEST, u"-Alpha"),
        part(NAMEBIT_OPATRANS1, u"OT1"), part(NAMEBIT_OPATRANS2, u"OT2"));
}

String ShaderBuilder::GetCode(int nameId) {
    // Clear bits are tested first, in the same order as in GetNameId.
    const auto describe = nameId & NAMEBIT_CLEAR ? GetClearCode : nameId & NAMEBIT_SETCLIP ? GetClipCode : GetDrawCode;
    return Concat(u"name ", GetName(nameId), u"\n", describe(nameId));
}

Ref<const host::Shader> ShaderBuilder::ToShader(int nameId) {
    if (Config::PRINT) Log::Info(Concat(u"ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:", GetName(nameId)));
    // Compiles anew at each call; reuse is up to the caller, which registers the result.
    return MakeRef<const host::Shader>(GetDevice().CompileShader(GetCode(nameId)));
}

void ShaderBuilder::OutputShaders() {
    const Array<int> textures{0, NAMEBIT_TEXTURE};
    const Array<int> clips{0, NAMEBIT_USECLIP};
    const Array<int> tints{0, NAMEBIT_BLEND};
    // The lists follow the forms that GetNameId produces, not the full product of the bits; here,
    // for instance, depth is part of each clear. An id outside them can still be compiled through
    // ToShader.
    OutputVariants({{NAMEBIT_CLEAR_DEPTH}, {0, NAMEBIT_CLEAR_COLOR}, {0, NAMEBIT_CLEAR_STENCIL}});
    OutputVariants({{NAMEBIT_SETCLIP}, {0, NAMEBIT_GUI}, {0, NAMEBIT_MASKMODE}, textures});
    OutputVariants({{0, NAMEBIT_GUI, NAMEBIT_TRANSPARENT}, textures, clips, tints});
    OutputVariants({{NAMEBIT_TEXTURE},
                    {NAMEBIT_OPAQUE, NAMEBIT_ALPHATEST, NAMEBIT_ALPHATEST | NAMEBIT_OPATRANS1,
                     NAMEBIT_TRANSPARENT | NAMEBIT_OPATRANS2},
                    {0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR},
                    clips});
    // Writes 2 * 3 * 2 * 2 * 2 * 2 = 96 files.
    OutputVariants({{NAMEBIT_ADD, NAMEBIT_SUB},
                    {NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2},
                    {NAMEBIT_GUI, NAMEBIT_TRANSPARENT},
                    textures,
                    clips,
                    tints});
}

ShaderManager& ShaderManager::GetInstance() {
    static ShaderManager instance;
    return instance;
}

Ref<const host::Shader> ShaderManager::Find(const String& name) const {
    const auto found = shaders_.find(name);
    // Null tells the caller to generate or register the shader.
    return found == shaders_.end() ? nullptr : found->second;
}

}  // namespace morvo
