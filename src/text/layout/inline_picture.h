#pragma once

#include "core/base.h"
#include "text/pictograph.h"

namespace morvo {

class Font;
class Graphics;

// One use of a pictograph in a text: "<pic=key,frame,wait,x,y>", where a missing value is the pictograph's own.
class InlinePicture {
public:
    InlinePicture(const Array<String>& values, const Font& font);

    // False for a key that nobody has registered; such a picture takes no room.
    bool Exists() const { return pictograph_ && pictograph_->seb_; }
    float GetAdvance() const;

    // Chooses the frame of an animated picture.
    void Animate(int drawCount);
    // Relative to the top of the text line.
    float GetTop() const;
    float GetBottom() const;
    void Draw(Graphics& g, float x, float y) const;

private:
    float GetOffsetY() const;

    Ref<Pictograph> pictograph_;
    float unit_;  // pixels for each of the picture's own
    int frame_ = 0;
    int wait_ = 1;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace morvo
