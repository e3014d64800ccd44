#pragma once

#include <functional>
#include <optional>

#include "core/base.h"
#include "shell/screen.h"

namespace morvo {

class AppEvent;
class SurfaceBase;
enum class AppEventType;

// The stack of screens as the shell sees it: the input, the overlays and the application's life cycle read it and
// hand it their events. The form stack implements it and is the current one from its creation to its destruction;
// without one the shell sees no screens.
class ScreenStack {
public:
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    // Null while there is none.
    static Ptr<ScreenStack> Current() { return current_; }

    // ---- The screens

    // Null when the stack is empty.
    virtual Ref<StackedScreen> GetTopScreen() const = 0;
    // The screen whose operation is running, else the top one.
    virtual Ref<StackedScreen> GetCurrentScreen() const = 0;
    // From the bottom up.
    virtual Array<Ref<StackedScreen>> GetScreens() const = 0;
    virtual int GetFormsNum() const = 0;
    // Spares the framework's dialogs.
    virtual bool RemoveAllForms() = 0;
    // Resumes or suspends every screen, from the top down; one that fails does not keep the others from hearing of
    // it.
    virtual void TellScreens(bool resume) = 0;

    // ---- The framework's own screens, put on top

    // The dialog of a `Dialog` type, with the labels of its buttons separated by commas where it has its own.
    virtual void ShowDialog(int type, const String& title, const String& message,
                            const std::optional<String>& buttons) = 0;
    // What a console shows where other platforms quit.
    virtual void ShowGameOver() = 0;
    // The developer's list of trophies.
    virtual void ShowTrophyManagement() = 0;

    // ---- The frame

    // Whether every update and touch is held back for a number of frames.
    virtual bool IsWait() const = 0;
    virtual bool IsPause() const = 0;
    virtual void SetPause(bool pause) = 0;
    // One update while paused.
    virtual void FrameAdvance() = 0;
    virtual int GetTargetFps() const = 0;
    // Keeps the next frame from catching up on a break.
    virtual void Deactivate() = 0;

    // ---- Capturing the screen into pictures

    virtual bool IsCapturing() const = 0;
    // Saves the surface once for each "width:height,name" of `tables`; `done` gets the names of the files.
    virtual void Capture(SurfaceBase& surface, const Array<String>& tables,
                         std::function<void(const Array<String>&)> done, bool toTemporaryFolder, bool fullScreen) = 0;

    // ---- Events and the end

    virtual void ProcessEvent(const AppEvent& evt) = 0;
    // To the running application's stack, if it has one.
    static void ProcessEvent(AppEventType type, const Array<String>& args = {});
    // With `terminate`, a back key that no screen takes asks whether to quit.
    virtual void ProcessBackKey(bool terminate) = 0;
    virtual void ShowTerminationDialog() = 0;

protected:
    ScreenStack() = default;
    virtual ~ScreenStack() = default;
    // The stack becomes the current one, and stops being it, where its owner says.
    static void Register(ScreenStack& stack) { current_ = &stack; }
    static void Unregister(const ScreenStack& stack) {
        if (current_.get() == &stack) current_ = nullptr;
    }

private:
    static inline Ptr<ScreenStack> current_;
};

}  // namespace morvo
