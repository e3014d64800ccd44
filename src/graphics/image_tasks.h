#pragma once

#include <vector>

#include "graphics/image.h"
#include "text/font.h"

namespace morvo {

class Balloon;
class Offscreen;
class SurfaceBase;
class TouchComponent;

struct Image::TextRenderTask {
    String Text;
    float X;
    float Y;
    int Anchor;
    int Color;
    morvo::Font Font;
};

struct Image::BalloonRenderTask {
    // Keeps a copy of the balloon.
    BalloonRenderTask(const morvo::Balloon& balloon, float x, float y, Ptr<morvo::Offscreen> offscreen);

    Ref<morvo::Balloon> Balloon;
    float X;
    float Y;
    Ptr<morvo::Offscreen> Offscreen;
};

struct Image::TouchTask {
    // Scales the area, in place, from the surface's units to pixels.
    TouchTask(SurfaceBase& surface, Ref<TouchComponent> component);

    Ptr<SurfaceBase> Surface;
    Ref<TouchComponent> Component;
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
