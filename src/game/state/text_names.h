#pragma once

namespace quendrast {

// Tells every text layout of the names that the game puts into its texts (its people's, its station's, its
// programmes', its places' and agencies'), so that a Japanese line keeps each whole where it fits. The names are read
// from the game of the moment at each look, so none needs telling again as the player names a station or a programme.
void RegisterTextNames();
void WithdrawTextNames();

}  // namespace quendrast
