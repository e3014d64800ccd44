/*
 * Keeps two rectangles: what is left of the balloon, and the larger region in which it may be
 * drawn. Limit cuts both to a clip; Avoid pulls edges back from a mask or hides the balloon for
 * good. The order of calls matters, since Avoid compares a mask with the balloon as cut so far.
 */
#include "text/layout/balloon_clip.h"

#include <algorithm>

namespace morvo {
namespace {

// Room for what a callback draws outside the frame.
constexpr float MARGIN = 200;

}  // namespace

BalloonClip::BalloonClip(const RectangleF& balloon)
    : balloon_(balloon),
      region_{balloon.left - MARGIN, balloon.top - MARGIN, balloon.right + MARGIN, balloon.bottom + MARGIN} {}

void BalloonClip::Limit(const RectangleF& clip) {
    // Right and bottom are settled first and cap the other two edges, so a clip that misses the
    // region leaves it empty, not inverted.
    region_.right = std::min(region_.right, clip.right);
    region_.bottom = std::min(region_.bottom, clip.bottom);
    region_.left = std::min(std::max(region_.left, clip.left), region_.right);
    region_.top = std::min(std::max(region_.top, clip.top), region_.bottom);
    balloon_ = {std::max(balloon_.left, region_.left), std::max(balloon_.top, region_.top),
                std::min(balloon_.right, region_.right), std::min(balloon_.bottom, region_.bottom)};
}

void BalloonClip::Avoid(const RectangleF& mask) {
    const bool isLeft = mask.right < balloon_.left;
    const bool isRight = balloon_.right < mask.left;
    const bool isAbove = mask.bottom < balloon_.top;
    const bool isBelow = balloon_.bottom < mask.top;
    const int sides = isLeft + isRight + isAbove + isBelow;
    if (sides == 0) CutBack(mask);
    // Two sides mean a mask off a corner, which changes nothing. One side trims only the region.
    if (sides != 1) return;
    if (isLeft) region_.left = std::max(region_.left, mask.right);
    if (isRight) region_.right = std::min(region_.right, mask.left);
    if (isAbove) region_.top = std::max(region_.top, mask.bottom);
    if (isBelow) region_.bottom = std::min(region_.bottom, mask.top);
}

void BalloonClip::CutBack(const RectangleF& mask) {
    const bool coversLeft = mask.left <= balloon_.left && balloon_.left <= mask.right;
    const bool coversRight = mask.left <= balloon_.right && balloon_.right <= mask.right;
    const bool coversTop = mask.top <= balloon_.top && balloon_.top <= mask.bottom;
    const bool coversBottom = mask.top <= balloon_.bottom && balloon_.bottom <= mask.bottom;
    // Three covered edges leave one rectangle, beyond the mask on the fourth side. Four leave
    // nothing, and fewer leave a rest that is no single rectangle.
    if (coversLeft + coversRight + coversTop + coversBottom != 3) {
        hidden_ = true;
    } else if (!coversBottom) {
        balloon_.top = region_.top = mask.bottom;
    } else if (!coversTop) {
        balloon_.bottom = region_.bottom = mask.top;
    } else if (!coversLeft) {
        balloon_.right = region_.right = mask.left;
    } else {
        balloon_.left = region_.left = mask.right;
    }
}

}  // namespace morvo
