#include "graphics/mesh/texel_cutter.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "graphics/device.h"
#include "graphics/image.h"
#include "graphics/material.h"

namespace morvo {
namespace {

// How far a cut edge must stay from the nearest pixel centre, in pixels: the rasteriser snaps corners to a grid far
// finer than that, so no centre changes sides.
constexpr float CENTRE_CLEARANCE = 0.1f;
// Larger quads are backdrops and panels, which seldom have a transparent frame; reading them back is not worth it.
constexpr int MAX_BLOCK_TEXELS = 128 * 128;
constexpr std::size_t MIN_PRUNED_PICTURES = 256;
// A picture drawn from ever new blocks, such as one that scrolls, starts afresh past this many.
constexpr std::size_t MAX_KEPT_BLOCKS = 4096;
// The answers kept by turn, for one material; a static part of thousands of quads finds the rest in the shared table.
constexpr std::size_t MAX_KEPT_TURNS = 1024;

// A block of texels, in texture rows from the bottom.
struct Block {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Block&) const = default;
};

struct BlockHash {
    std::size_t operator()(const Block& block) const {
        const auto mix = [](std::size_t seed, int value) {
            return seed ^ (static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
        };
        return mix(mix(mix(mix(0, block.x), block.y), block.width), block.height);
    }
};

using Shown = TexelCutter::Shown;
using Answer = TexelCutter::Answer;

// What is known of the blocks of one picture, for as long as its pixels stay as they are.
struct PictureBlocks {
    std::weak_ptr<const Image> picture;
    const host::Texture* texture = nullptr;
    int version = 0;
    std::unordered_map<Block, Shown, BlockHash> blocks;
};

std::unordered_map<const Image*, PictureBlocks>& GetKnownPictures() {
    static std::unordered_map<const Image*, PictureBlocks> pictures;
    return pictures;
}

Shown ReadShown(const host::Texture& texture, const Block& block) {
    const std::vector<host::Pixel> pixels = texture.GetPixels(block.x, block.y, block.width, block.height);
    Shown shown;
    shown.left = block.x + block.width;
    shown.bottom = block.y + block.height;
    for (int row = 0; row < block.height; row++) {
        for (int column = 0; column < block.width; column++) {
            const std::uint8_t alpha = pixels[static_cast<std::size_t>(row) * block.width + column].a;
            if (alpha == 0) continue;
            shown.left = std::min(shown.left, block.x + column);
            shown.right = std::max(shown.right, block.x + column);
            shown.bottom = std::min(shown.bottom, block.y + row);
            shown.top = std::max(shown.top, block.y + row);
            if (alpha != 255) shown.translucent = true;
        }
    }
    return shown;
}

const Shown& FindShown(const Image& picture, const Block& block) {
    auto& pictures = GetKnownPictures();
    // The quads of one picture tend to come together.
    static PictureBlocks* last = nullptr;
    static const Image* lastPicture = nullptr;
    // Those that are gone are let go now and then, when there are twice as many as were left the last time.
    static std::size_t pruneAt = MIN_PRUNED_PICTURES;
    if (pictures.size() >= pruneAt) {
        std::erase_if(pictures, [](const auto& entry) { return entry.second.picture.expired(); });
        pruneAt = std::max(MIN_PRUNED_PICTURES, 2 * pictures.size());
        last = nullptr;
    }
    if (!last || lastPicture != &picture) {
        last = &pictures[&picture];
        lastPicture = &picture;
    }
    PictureBlocks& known = *last;
    const host::Texture* texture = picture.GetImage().get();
    // An expired link means that another picture lived at this address before.
    if (known.texture != texture || known.version != picture.GetPixelsVersion() || known.picture.expired()) {
        known = {picture.weak_from_this(), texture, picture.GetPixelsVersion(), {}};
    }
    const auto found = known.blocks.find(block);
    if (found != known.blocks.end()) return found->second;
    if (known.blocks.size() >= MAX_KEPT_BLOCKS) known.blocks.clear();
    return known.blocks.emplace(block, ReadShown(*texture, block)).first->second;
}

// Whether a wholly transparent texel leaves its pixel, its depth and its stencil as they were.
bool IgnoresInvisible(const host::PipelineState& state) {
    using enum host::BlendFactor;
    if (state.alphaTest == host::AlphaTest::Visible || state.alphaTest == host::AlphaTest::Opaque) return true;
    const bool writesStencil = state.stencil == host::StencilMode::Set || state.stencil == host::StencilMode::Clear;
    if (state.depthWrite || writesStencil) return false;
    if (!state.colorWrite) return true;
    // Its colour and alpha are 0 after the tint and the vertex colour.
    const bool addsNothing = state.sourceColor == SourceAlpha || state.sourceColor == Zero;
    const auto keeps = [](host::BlendFactor factor) { return factor == One || factor == OneMinusSourceAlpha; };
    return addsNothing && keeps(state.destinationColor) && keeps(state.destinationAlpha);
}

// One axis of a quad: where its two sides stand, and the texture coordinate that each samples, from 0 to 1 across
// `texels`.
struct Axis {
    float from;
    float to;
    float fromCoordinate;
    float toCoordinate;
    float texels;

    float TexelOf(float coordinate) const { return coordinate * texels; }
    float Lowest() const { return TexelOf(std::min(fromCoordinate, toCoordinate)); }
    float Highest() const { return TexelOf(std::max(fromCoordinate, toCoordinate)); }
    float PlaceOf(float texel) const {
        const float fromTexel = TexelOf(fromCoordinate);
        return from + (texel - fromTexel) * (to - from) / (TexelOf(toCoordinate) - fromTexel);
    }
};

// Quicker than std::floor, which the cut would call for every quad.
bool IsClearOfCentres(float place) {
    constexpr float FAR = 1e6f;
    if (!(std::abs(place) < FAR)) return false;
    auto whole = static_cast<float>(static_cast<int>(place));
    if (whole > place) whole -= 1;
    return std::abs(place - whole - 0.5f) >= CENTRE_CLEARANCE;
}

// Plans to move each side of the axis that samples beyond the texels [first, last) to that bound. A side is given
// as 0 or 1, for `from` or `to`.
void PlanAxis(const Axis& axis, int first, int last, std::span<TexelCutter::Move, 2> sides) {
    const bool rising = axis.fromCoordinate < axis.toCoordinate;
    const auto plan = [&](TexelCutter::Move& side, int bound) {
        const auto texel = static_cast<float>(bound);
        side = {true, axis.PlaceOf(texel), texel / axis.texels};
    };
    if (first > axis.Lowest()) plan(sides[rising ? 0 : 1], first);
    if (last < axis.Highest()) plan(sides[rising ? 1 : 0], last);
}

// Corners 0 and 1 share a row, as do 3 and 2; 0 and 3 share a column, as do 1 and 2.
bool IsSquareToTheAxes(std::span<const host::Vertex, 4> c) {
    const bool square = c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x &&
                        c[0].x != c[1].x && c[0].y != c[3].y;
    const bool texelsAlong = c[0].v == c[1].v && c[3].v == c[2].v && c[0].u == c[3].u && c[1].u == c[2].u &&
                             c[0].u != c[1].u && c[0].v != c[3].v;
    const bool flat = c[0].z == c[1].z && c[0].z == c[2].z && c[0].z == c[3].z;
    return square && texelsAlong && flat;
}

// The same sprites come again frame after frame, so the last answers are kept, one for each slot.
constexpr std::size_t ANSWER_SLOTS = 1024;

std::size_t SlotOf(const host::Texture* texture, float u0, float v0, float u1, float v1) {
    const auto bits = [](float value) { return static_cast<std::size_t>(std::bit_cast<std::uint32_t>(value)); };
    std::size_t mixed = reinterpret_cast<std::uintptr_t>(texture) >> 4;
    for (float value : {u0, v0, u1, v1}) mixed = mixed * 0x9e3779b1U + bits(value);
    return (mixed ^ (mixed >> 15)) % ANSWER_SLOTS;
}

Answer Ask(const Image& picture, std::span<const host::Vertex, 4> corners) {
    const host::Texture& texture = *picture.GetImage();
    Answer answer{&texture,
                  picture.GetPixelsVersion(),
                  corners[0].u,
                  corners[0].v,
                  corners[2].u,
                  corners[2].v,
                  static_cast<float>(texture.GetWidth()),
                  static_cast<float>(texture.GetHeight())};
    // A change of sampling changes the picture's version.
    if (texture.IsRenderTarget() || texture.GetFilter() != host::TextureFilter::Point) return answer;
    const Axis across{corners[0].x, corners[1].x, corners[0].u, corners[1].u, answer.width};
    const Axis down{corners[0].y, corners[3].y, corners[0].v, corners[3].v, answer.height};
    if (across.Lowest() < 0 || across.Highest() > across.texels || down.Lowest() < 0 || down.Highest() > down.texels) {
        return answer;
    }
    const Block block{static_cast<int>(std::floor(across.Lowest())), static_cast<int>(std::floor(down.Lowest())),
                      static_cast<int>(std::ceil(across.Highest())) - static_cast<int>(std::floor(across.Lowest())),
                      static_cast<int>(std::ceil(down.Highest())) - static_cast<int>(std::floor(down.Lowest()))};
    if (block.width < 1 || block.height < 1 || block.width * block.height > MAX_BLOCK_TEXELS) return answer;
    answer.cuts = true;
    answer.shown = FindShown(picture, block);
    const Shown& shown = answer.shown;
    if (shown.IsEmpty()) return answer;
    // Planned along axes that run from 0 to 1, the places of the moved sides are shares of the quad's width and height.
    PlanAxis({0, 1, corners[0].u, corners[1].u, answer.width}, shown.left, shown.right + 1,
             std::span(answer.moves).first<2>());
    PlanAxis({0, 1, corners[0].v, corners[3].v, answer.height}, shown.bottom, shown.top + 1,
             std::span(answer.moves).last<2>());
    return answer;
}

const Answer& FindAnswer(const Image& picture, std::span<const host::Vertex, 4> corners) {
    static std::vector<Answer> answers(ANSWER_SLOTS);
    const host::Texture* texture = picture.GetImage().get();
    Answer& answer = answers[SlotOf(texture, corners[0].u, corners[0].v, corners[2].u, corners[2].v)];
    if (!answer.Fits(picture, corners)) answer = Ask(picture, corners);
    return answer;
}

}  // namespace

TexelCutter::TexelCutter(const Material& material)
    : worthCutting_(IgnoresInvisible(material.GetShader()->state) && GetDevice().MakesPixels()),
      leavesOutOpaque_(material.GetShader()->state.alphaTest == host::AlphaTest::Translucent) {}

bool Answer::Fits(const Image& picture, std::span<const host::Vertex, 4> corners) const {
    return texture == picture.GetImage().get() && version == picture.GetPixelsVersion() && u0 == corners[0].u &&
           v0 == corners[0].v && u1 == corners[2].u && v1 == corners[2].v;
}

// A paint usually draws the quads of the one before in the same order, so each turn first meets the answer of the
// same turn then.
const Answer& TexelCutter::FindAnswer(const Image& picture, std::span<const host::Vertex, 4> corners) {
    const std::size_t turn = turn_++;
    if (turn < byTurn_.size() && byTurn_[turn].Fits(picture, corners)) return byTurn_[turn];
    const Answer& answer = morvo::FindAnswer(picture, corners);
    if (turn >= MAX_KEPT_TURNS) return answer;
    if (turn >= byTurn_.size()) byTurn_.resize(turn + 1);
    return byTurn_[turn] = answer;
}

bool TexelCutter::Cut(const Material& material, std::span<host::Vertex, 4> corners, float alpha) {
    if (!worthCutting_) return true;
    const Ref<Image>& picture = material.GetImage();
    // A picture faded as a whole is not scanned again when it is drawn over, so its version may not change.
    if (!picture || !picture->GetImage() || picture->GetAlpha() < 255 || !IsSquareToTheAxes(corners)) return true;

    const Answer& answer = FindAnswer(*picture, corners);
    if (!answer.cuts) return true;
    const Shown& shown = answer.shown;
    if (shown.IsEmpty()) return false;
    // With every texel opaque or transparent, a pass that keeps only translucent pixels keeps none that shows.
    if (leavesOutOpaque_ && !shown.translucent && alpha >= 1) return false;

    // Corners 0 and 3 stand on the first column side, 1 and 2 on the other; 0 and 1 on the first row side.
    const float columnFrom = corners[0].x;
    const float columnTo = corners[1].x;
    const float rowFrom = corners[0].y;
    const float rowTo = corners[3].y;
    constexpr std::array<std::array<int, 2>, 4> CORNERS_OF_SIDE{{{0, 3}, {1, 2}, {0, 1}, {3, 2}}};
    for (int side = 0; side < 4; side++) {
        const Move& move = answer.moves[side];
        if (!move.moves) continue;
        const bool column = side < 2;
        const float place =
            column ? columnFrom + move.share * (columnTo - columnFrom) : rowFrom + move.share * (rowTo - rowFrom);
        if (!IsClearOfCentres(place)) continue;
        for (int corner : CORNERS_OF_SIDE[side]) {
            (column ? corners[corner].x : corners[corner].y) = place;
            (column ? corners[corner].u : corners[corner].v) = move.coordinate;
        }
    }
    return true;
}

}  // namespace morvo
