#pragma once

#include <vector>

#include "graphics/image.h"

namespace morvo {

class Balloon;
class Font;
class Offscreen;

// The text folder makes the fonts and balloons of these tasks, and the shell the touch areas; the image only keeps
// them, and the drawing context asks the text service to draw them.

struct Image::TextRenderTask {
    String Text;
    float X;
    float Y;
    int Anchor;
    int Color;
    Ref<const morvo::Font> Font;
};

struct Image::BalloonRenderTask {
    Ref<morvo::Balloon> Balloon;  // a copy of the balloon that was drawn
    float X;
    float Y;
    Ptr<morvo::Offscreen> Offscreen;
};

// A touch area that was registered while an image was drawn, and is registered again wherever the image is shown.
class BakedTouchArea {
public:
    BakedTouchArea() = default;
    BakedTouchArea(const BakedTouchArea&) = delete;
    BakedTouchArea& operator=(const BakedTouchArea&) = delete;
    virtual ~BakedTouchArea() = default;

    // Registers a copy of the area on its surface, moved from the image's part `src` to where it is shown at `dst`,
    // unless the surface has the area already.
    virtual void RegisterAt(float dstX, float dstY, float srcX, float srcY) = 0;
    // Gives up the hold on the area.
    virtual void Release() = 0;
};

struct Image::TouchTask {
    Ref<BakedTouchArea> Area;
};

// The texts, balloons and touch areas that were drawn into an off-screen image.
struct BakedTasks {
    std::vector<Image::TextRenderTask> texts;
    std::vector<Image::BalloonRenderTask> balloons;
    std::vector<Image::TouchTask> touches;

    // Gives up the hold on the touch areas.
    void ReleaseTouches();
    void Clear() {
        texts.clear();
        balloons.clear();
        touches.clear();
    }
};

}  // namespace morvo
