#pragma once

#include "shell/input/host_input.h"

namespace morvo {

class Graphics;

// In the editor, the frame of a phone with a notch. A click on the notch moves it to the other side.
class NotchSimulator {
public:
    void Update();
    static void Draw(Graphics& g);

private:
    PressDetector click_;
};

}  // namespace morvo
