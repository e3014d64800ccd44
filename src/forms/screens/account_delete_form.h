#pragma once

#include <atomic>
#include <functional>

#include "core/jthread.h"
#include "forms/screens/dialog_form.h"

namespace morvo {

// Deletes the player's account and every save, after a warning, four locks and a last question; then ends the
// application. Keys only lead back: each step forward takes a touch.
class AccountDeleteForm : public LibraryFormBase, public JRunnable {
public:
    static constexpr int RESLUT_NONE = -1;
    static constexpr int RESLUT_DELETE = 1;

    // `operationMode` and `other` go with the request.
    AccountDeleteForm(String operationMode, String other, int touchDlgCmd = ID_DLGCMD, int touchSwitch = ID_SWITCH);

    // The code that ties a request to this account.
    static String MakePassword();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    void Run() override;

    int result_ = RESLUT_NONE;
    // More to delete; it runs on the worker.
    std::function<void()> deleteFunc_;

private:
    enum Page { PAGE_0_SELECT, PAGE_1_FOURCORNERS, PAGE_2_FINALANSWER, PAGE_3_DELETE, PAGE_4_EXIT };
    enum ThreadState { THSTATE_NONE = -1, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };

    void ChangePage(int page);
    void StartDeletion();
    void FollowDeletion();
    void DrawCode(Graphics& g, int x, int y) const;
    void DrawLocks(Graphics& g, int left, int top) const;

    String sendInfoOperationMode_;
    String sendInfoOther_;
    int touchDlgCmd_;
    int touchSwitch_;
    int page_ = PAGE_0_SELECT;
    FixedArray<bool, 4> lock_{};
    TextLayout textLay_{true, true};
    std::atomic<ThreadState> thState_ = THSTATE_NONE;
    std::atomic<bool> deleting_ = false;  // while the worker runs
    Ref<DialogForm> dialogForm_;
};

}  // namespace morvo
