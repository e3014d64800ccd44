#pragma once

namespace morvo::desktop {

// Throws "cannot open a display" where the environment names no display that answers, so that the game can say so
// before it makes anything, and before a display library tries the places that are left and writes lines of its own.
// A video driver chosen in SDL_VIDEODRIVER is the user's to answer for.
void RequireDisplay();

// Whether a player may see what the game shows: a display answers, and the video library is not told to draw where
// nobody looks.
bool IsDisplayAtHand();

}  // namespace morvo::desktop
