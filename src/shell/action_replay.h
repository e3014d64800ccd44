#pragma once

#include "core/base.h"

namespace morvo {

// The editor's recorder of mouse input, which plays a run back exactly. Host preferences switch it on.
class ActionReplay {
public:
    enum class Modes { None, Record, Play };

    // One frame of the mouse. The button arrays are for the left and the right button.
    struct Record {
        FixedArray<float, 2> scrollDelta_{};
        FixedArray<float, 3> position_{};
        FixedArray<bool, 2> button_{};
        FixedArray<bool, 2> buttonDown_{};
        FixedArray<bool, 2> buttonUp_{};
        float wheel_ = 0;
        bool capture_ = false;
    };

    static constexpr const char16_t* PREF_RECORD = u"DEVCMD_REPLAY_RECORD";
    static constexpr const char16_t* PREF_PLAY = u"DEVCMD_REPLAY_PLAY";
    static constexpr const char16_t* PREF_CAPTURE = u"DEVCMD_REPLAY_CAPTURE";

    // What the preferences asked for at creation, also before that mode has become active.
    static Modes GetMode();
    static void Create();
    static void Init();
    static bool CheckReplayFile();
    // Told of each form that becomes current, by its type's name; the first makes the mode active.
    static void Start(const String& formTypeName);

    static void Push(bool capture);
    // Nothing once the replay has run out.
    static std::optional<Record> Pop();
    // An old-format replay waits until the game has left its boot and title screens.
    static bool IsHeldBack();

    // Also puts the replay's save files in place of the player's, until Restore.
    static void Load(const Bytes& data);
    static Bytes Save();
    static void Restore();
    // At quit: writes the recording, if one was made, and restores the saves.
    static void Finish();
    // Forgets what was recorded and loaded, and the mode, as in a new process.
    static void Forget();

    static inline Modes mode_ = Modes::None;
    static inline bool captureEnable_ = false;
    static inline bool oldVersion_ = false;
};

}  // namespace morvo
