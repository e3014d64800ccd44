#pragma once

#include "game/base.h"
#include "shell/iapplication.h"

namespace morvo {
class SoundBase;
}

namespace quendrast {

// The application object. It starts the game, runs the form stack once a frame, and is the last line of defence
// against an exception that escapes it.
class Main : public IApplication {
public:
    // Frames between the end of a jingle and the return of the music.
    static constexpr int JINGLE_WAIT = 20;

    Main();
    static Main& GetInstance();

    Config::Overrides GetConfig() const override;
    Ptr<ScreenStack> GetFormManager() override;
    bool HasPlayAtStake() override;
    std::optional<String> DescribeUnsavedPlay() override;
    void OnCreate() override;
    void OnSuspend() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDestroy() override;

    // Mutes the music until `wait` frames after this sound has stopped. Null brings the music back at once.
    static void SetJingle(Ref<SoundBase> sound, int wait);
    static Ref<SoundBase> GetJingle() { return jingle_; }
    // Drops the jingle without touching the volume, for when the game goes.
    static void ForgetJingle() {
        jingle_ = nullptr;
        jingleWait_ = 0;
    }

private:
    static void UpdateJingle();

    static inline Ref<SoundBase> jingle_;
    static inline int jingleWait_ = 0;
};

}  // namespace quendrast
