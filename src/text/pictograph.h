#pragma once

#include <algorithm>

#include "core/base.h"
#include "graphics/matrix.h"

namespace morvo {

class Seb;

// A picture that a text shows with <pic=key>. Offsets and the margin are in twelfths of the font's height.
class Pictograph {
public:
    static constexpr int ANIMATED = -1;

    Pictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y, int margin, int scale,
               bool enableColor)
        : seb_(seb),
          frame_(frame),
          wait_(std::max(wait, 1)),
          x_(x),
          y_(y),
          margin_(margin),
          scale_(scale),
          enableColor_(enableColor),
          key_(key) {}

    const String& GetKey() const { return key_; }

    Ref<Seb> seb_;
    int frame_;  // or ANIMATED
    int wait_;   // draws for each frame of the animation
    int x_;
    int y_;
    int margin_;
    Matrix transform_;
    int scale_;         // percent
    bool enableColor_;  // tint the picture with the text colour

private:
    String key_;
};

}  // namespace morvo
