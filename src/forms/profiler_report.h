#pragma once

namespace morvo {

class Graphics;

// Draws the profiler's last report over a part of the screen.
void DrawProfilerReport(Graphics& g, int x, int y, int width, int height);

}  // namespace morvo
