#pragma once

#include <string>
#include <vector>

#include "desktop/render/label_painter.h"

namespace quendrast::playtest {

// A text that another covers, or one that its clip or the screen's edge cuts.
struct TextFault {
    enum class Kind { Covers, Cut };

    Kind kind = Kind::Covers;
    morvo::desktop::DrawnText text;   // the one drawn later, or the one cut
    morvo::desktop::DrawnText other;  // the one under it
    bool byScreen = false;            // a cut that the screen's edge makes, not the text's clip
};

// The faults among one frame's texts, as `JoinLabels` gives them, in the order they were drawn, on a screen of this
// size.
std::vector<TextFault> FindTextFaults(const std::vector<morvo::desktop::DrawnText>& texts, int screenWidth,
                                      int screenHeight);

// One line: the texts and their boxes, as x,y+width x height.
std::string Describe(const TextFault& fault);

}  // namespace quendrast::playtest
