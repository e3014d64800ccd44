#pragma once

namespace morvo {
class Graphics;
}

namespace quendrast {

class GameForm;

namespace studio {

// The money in the top bar and the research points under it. They are drawn after the map, which they overlap.
void DrawFunds(const GameForm& form, morvo::Graphics& g);

}  // namespace studio
}  // namespace quendrast
