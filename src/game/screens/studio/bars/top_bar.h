#pragma once

namespace morvo {
class Graphics;
}

namespace quendrast {

class GameForm;

namespace studio {

// The money in the top bar and the research points under it. They are drawn after the map, which they overlap.
void DrawFunds(const GameForm& form, morvo::Graphics& g);
// The bottom of the research points' box, at the right end of the view.
int GetFundsBottom();

}  // namespace studio
}  // namespace quendrast
