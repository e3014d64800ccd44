#pragma once

#include <array>

namespace morvo {

// One of the draws that a primitive needs to give the current render mode.
struct RenderPass {
    static constexpr int KEEP_MODE = -1;

    // An image with both opaque and translucent pixels is drawn in two parts, so that its opaque part writes depth.
    static constexpr int WHOLE = -1;
    static constexpr int OPAQUE_PART = 1;
    static constexpr int TRANSLUCENT_PART = 2;

    int RenderOperator = KEEP_MODE;  // the mode to push for the pass
    int RenderSrcRatio = 255;
    int RenderDstRatio = 255;
    int colorRatio_ = 255;  // scale the vertex colours
    int alphaRatio_ = 255;
    int opaqueTransOrder_ = WHOLE;

    // Such a pass only dims what is already there.
    bool IsDestinationPass() const { return RenderSrcRatio == 0 && RenderDstRatio < 255; }
};

class RenderPasses {
public:
    static constexpr int MAX = 4;

    void Add(const RenderPass& pass) { passes_.at(count_++) = pass; }
    int Size() const { return count_; }
    RenderPass& operator[](int index) { return passes_.at(index); }
    const RenderPass* begin() const { return passes_.data(); }
    const RenderPass* end() const { return passes_.data() + count_; }

private:
    std::array<RenderPass, MAX> passes_;
    int count_ = 0;
};

}  // namespace morvo
