#pragma once

namespace morvo {

// Decides when to ask the player for a store review, which happens once in an installation's life. UI thread only.
class ReviewManager {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_START = 1;  // counting frames
    static constexpr int STATE_SHOW = 2;   // due
    static constexpr int STATE_FINISH = 3;
    static constexpr int DEFAULT_WAIT = 0;
    static constexpr int SHOW_AT_ONCE = -1;

    // Makes the prompt due after `wait` updates. Ignored once started.
    static void Start(int wait = DEFAULT_WAIT);
    // True when this call opened the prompt.
    static bool Update();
    static void ChangeState(int state, int frame);
    static void Reset();
    static bool IsFinish();
    // Reads the stored state again at the next call, as a new process does.
    static void Forget();
};

}  // namespace morvo
