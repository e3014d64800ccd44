#pragma once

#include <atomic>
#include <mutex>

#include "core/jthread.h"
#include "forms/screens/dialog_form.h"
#include "graphics/image.h"

namespace morvo {

// The developer's menu for trying the platform's leaderboards and achievements.
class SocialForm : public LibraryFormBase, public JRunnable {
public:
    enum State { STATE_MAINSELECT, STATE_LEADERBOARD, STATE_ACHIEVEMENT, STATE_LEADERBOARD_RECV };

    SocialForm() : LibraryFormBase(FORMID_SOCIAL) {}

    void ChangeState(State state);
    // Tells the player to sign in.
    static Ref<DialogForm> MakeInductionDialog();
    // Centred, and lit up while it has the focus.
    static void DrawButtonImage(Graphics& g, const Ref<Image>& image, int x, int y, int width, int height, bool focus);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    String ToString() const override { return Concat(u"SocialForm:", static_cast<int>(state_.load())); }
    // Waits for the scores on a worker, and shows what came in a dialog above this screen.
    void Run() override;

private:
    void UpdateMenu();
    void CarryOut();
    // The dialog that the worker has shown, once.
    Ref<DialogForm> TakeResultDialog();
    // The key of the leaderboard or achievement that a menu entry acts on, if any.
    String GetMenuStringID(int menu) const;
    void DrawMenu(Graphics& g, int centreX, int centreY) const;
    void DrawEntry(Graphics& g, int menu, int x, int y) const;
    void DrawList(Graphics& g, int centreX, int screenHeight) const;

    std::atomic<State> state_ = STATE_MAINSELECT;
    std::mutex dialogLock_;
    Ref<DialogForm> dialogForm_;  // set by the worker
    int selectLDB_ = 0;
    int selectACV_ = 0;
};

}  // namespace morvo
