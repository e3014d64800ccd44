#pragma once

// The picture that stands beside the name of one genre or theme.

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

void DrawTopicIcon(Graphics& g, const GenruData& genru, float x, float y, int anchor = LEFT_MIDDLE);
void DrawTopicIcon(Graphics& g, const ThemeData& theme, float x, float y, int anchor = LEFT_MIDDLE);

}  // namespace quendrast::windows
