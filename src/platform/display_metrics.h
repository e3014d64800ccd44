#pragma once

namespace morvo {

// The physical facts of the screen, measured at first use and by each Update. Any thread.
class DisplayMetrics {
public:
    static void Update();

    // 1 at 160 dots per inch.
    static float GetDensity();
    static float GetScaledDensity();
    static int GetDensityDPI();
    static float GetXDPI();
    static float GetYDPI();
    // In pixels of the rendering resolution.
    static int GetWidthPixels();
    static int GetHeightPixels();
};

}  // namespace morvo
