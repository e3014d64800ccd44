#pragma once

#include <atomic>

#include "core/jthread.h"
#include "forms/screens/dialog_form.h"

namespace morvo {

// Shows the maker's mascot while the start-up checks run, and then makes `nextForm_` current.
class SplashForm : public LibraryFormBase, public JRunnable {
public:
    enum State {
        STATE_NONE = -1,
        STATE_SPLASHWAIT,
        STATE_FADEIN,
        STATE_CHECKBROKEN,
        STATE_TROPHYINIT,
        STATE_CHECKSPACE,
        STATE_CHECKSPACE_C,  // waits for the owner
        STATE_RESTART,
        STATE_RESTORE,
        STATE_AUTOSAVE,
        STATE_READY,
        STATE_EXITGAME,
        STATE_ARCADESPLASH,
        STATE_CLOUDLOAD,
        STATE_CLOUDWAIT,
        STATE_RESUMECHECK,
    };

    SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

    // Before the push, it chooses the state to begin with.
    void SetState(State state);
    // -1 skips the achievements in a debug build.
    void SetTrophyData(int trophyMax);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    String ToString() const override { return Concat(u"SplashForm:", static_cast<int>(state_)); }
    // Asks whether another device has changed the cloud's save.
    void Run() override;

    int colorBG_ = static_cast<int>(0xFF000000);
    int colorFont_ = static_cast<int>(0xFFFFFFFF);
    int colorBold_ = static_cast<int>(0xFF1E1E1E);
    Ref<FormBase> nextForm_;

private:
    State Advance();
    State LeaveLogo(State next);
    State SetUpTrophies();
    void Ask(const Ref<DialogForm>& dialog);
    void FollowCloudCheck(std::optional<int> answer);

    State state_ = STATE_NONE;
    int frame_ = 0;
    Ref<DialogForm> dialogForm_;
    bool trophySkip_ = false;
    std::atomic<bool> checking_ = false;
    std::atomic<bool> tagChange_ = false;
    std::optional<bool> saveAutoTextLayout_;
};

}  // namespace morvo
