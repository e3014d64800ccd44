#pragma once

// What a player sees of a text's letters against what was drawn around them: an edge that runs through them, and the
// window's edge that they stand against.

#include <vector>

#include "desktop/render/label_painter.h"
#include "playtest/screen_edges.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

// Each text whose letters an edge runs through: that of a picture or shape drawn after it, from `firstCover` on and
// before `endCover`, which
// hides some of their rows or columns across the whole of their ink and leaves others showing, as a window's bottom
// edge halves a bar's figures under it; or one drawn before it, where what shows behind the letters changes colour
// sharply along a row or column inside their body, as a strip's lower edge runs through the tops of the letters over
// it. The tails below the letters' body are left out, and so is a veil over the whole screen. Judged by the pixels
// that the shapes' pictures and colours give, in the order they were drawn. `texts` are as `JoinLabels` gives them.
// A text with an outline or a shadow, whose copies `labels` (the frame's labels before `JoinLabels`) hold, keeps its
// letters' edge over what lies behind them. With `backdrops` off, only what is drawn over the letters is looked at,
// as for the texts under a window.
std::vector<TextFault> FindCutLetters(const std::vector<morvo::desktop::DrawnText>& texts,
                                      const std::vector<morvo::desktop::DrawnText>& labels,
                                      const std::vector<morvo::desktop::DrawnShape>& shapes, std::size_t firstCover,
                                      std::size_t endCover, int screenWidth, int screenHeight, bool backdrops = true);

// The least room, in the window's pixels, between a text or a mark beside it and the window's edge: closer, it reads
// as pressed against the edge.
inline constexpr float EDGE_ROOM = 3;

// Each text, and each small picture drawn after a text and standing beside it as its mark (a NEW on a button's
// corner), whose ink stands inside the window but within `EDGE_ROOM` of its edge, as the window shows the painted
// screen; one fault a text. A picture counts with its own pixels: a mark flush with the edge is pressed against it. A
// text's ink counts with its outline and shadow, which `labels` (the frame's labels before `JoinLabels`) hold; the
// shapes are looked at from `firstShape` on.
std::vector<TextFault> FindTextsAtTheWindowsEdge(const std::vector<morvo::desktop::DrawnText>& texts,
                                                 const std::vector<morvo::desktop::DrawnText>& labels,
                                                 const std::vector<morvo::desktop::DrawnShape>& shapes,
                                                 std::size_t firstShape, const WindowPlacement& placement);

}  // namespace quendrast::playtest
