#pragma once

#include <thread>

namespace morvo::desktop {

// The software renderer builds the machine code for each new combination of program, blending, target and kind of
// texture at its first draw, 25 to 90 ms each, and keeps it in its shader cache on disk. On a player's first start that
// cache is empty, and the boot's first frame would build its code one combination after the other on the UI thread.
// This draws the same combinations on GL contexts of its own, without a window, while the display and the window are
// still being set up; the window's context then finds their code in the cache. The contexts live in a child process,
// whose memory, some 20 MB while it builds, is not the game's; the cache on disk is all that the two share. The child
// is started before the game has threads of its own. It closes at once every descriptor that it was given beyond the
// standard streams, the data folder's lock among them, and it is ended with the thread that started it, so that a game
// that dies leaves nothing of its own held. A thread of the game's reaps the child as soon as it ends.
//
// It only ever saves time: where the renderer has no windowless context the child ends at once, where the cache is
// switched off its drawing is lost, and where the window's context gets to a combination first, that context builds
// the combination itself as before.
class DrawingStateWarmUp {
public:
    DrawingStateWarmUp();
    ~DrawingStateWarmUp() = default;  // waits for the child to end
    DrawingStateWarmUp(const DrawingStateWarmUp&) = delete;
    DrawingStateWarmUp& operator=(const DrawingStateWarmUp&) = delete;

private:
    std::jthread reaper_;
};

}  // namespace morvo::desktop
