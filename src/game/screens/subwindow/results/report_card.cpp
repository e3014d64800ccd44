/*
 * Places the stage centred above a report's box, and reveals the message in the box from the top
 * down.
 */
#include "game/screens/subwindow/results/report_card.h"

#include "core/math/graph.h"

namespace quendrast::windows {

Rect GetStageAbove(const Edges& box) {
    const int width = WidthOf(EventSprite(RESEVENT_BG3));
    const int height = HeightOf(EventSprite(RESEVENT_BG3));
    return {box.CenterX() - width / 2, box.top - 2 - height, width, height};
}

void DrawUnrolling(Graphics& g, const String& message, const Rect& area, int time) {
    // Only the clip grows, from nothing to the full height, while the text is laid out in the
    // whole area each time, so its lines stand still.
    const ClipScope unrolled(g, area.X, area.Y, area.Width, Graph::Easing(0, area.Height, UNROLLING_FRAMES, time, 0));
    DrawParagraph(g, message, area, BLACK, 4);
}

}  // namespace quendrast::windows
