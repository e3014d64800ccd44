#pragma once

#include <vector>

#include "desktop/render/label_painter.h"

namespace quendrast::playtest {

// The labels of a frame as a reader sees them: the copies that make an outline or a shadow count once, and pieces that
// follow on from each other in a line are joined.
std::vector<morvo::desktop::DrawnText> JoinLabels(const std::vector<morvo::desktop::DrawnText>& labels);

// The least box that holds both; an empty box adds nothing.
morvo::host::ClipRect Unite(const morvo::host::ClipRect& a, const morvo::host::ClipRect& b);

}  // namespace quendrast::playtest
