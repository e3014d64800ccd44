#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

#include "core/base.h"
#include "core/vector.h"
#include "forms/form_base.h"
#include "shell/screen_stack.h"

namespace morvo {

class JThread;
class SurfaceBase;
enum class AppEventType;

// The one stack of screens: it runs their life cycle, updates the top form and draws them from the bottom up.
class FormManagerBase : public ScreenStack, public FormModes {
public:
    enum class CallMethodType { Init, Update, Draw, Resume, Suspend, Finish };
    // Draws the whole screen while an asynchronous form change runs.
    using AsyncMethod = std::function<void(Graphics& g, std::int64_t elapsedMs)>;

    FormManagerBase();
    FormManagerBase(const FormManagerBase&) = delete;
    FormManagerBase& operator=(const FormManagerBase&) = delete;
    ~FormManagerBase() override;
    // Throws while there is no manager; test instance_ where that may be.
    static FormManagerBase& GetInstance() { return *instance_; }

    // Looking at the stack; index 0 is the bottom

    // Null when the stack is empty.
    Ref<FormBase> GetTopForm() const;
    Ref<FormBase> GetDownForm() const;
    // The form whose operation is running, else the top form.
    Ref<FormBase> GetCurrentForm() const;
    Ref<FormBase> GetForm(int index) const;
    int GetFormIndex(const FormBase* form) const;
    int GetFormsNum() const override;
    bool CheckUsable(const FormBase& form) const { return form.formProcMode_ != MODE_FINISH; }
    bool IsFormChanging() const { return asyncChange_ || asyncRunning_; }

    // Editing the stack. Init and Finish run afterwards, in the next pass

    bool Push(const Ref<FormBase>& form) { return Push(nullptr, form); }
    // Directly above (or `before`: below) a live `position`; else on top (or at the bottom).
    bool Push(const FormBase* position, const Ref<FormBase>& form, bool before = false);
    // Null is the top form.
    bool Pop(FormBase* form = nullptr);
    bool Pop(const Ref<FormBase>& form) { return Pop(form.get()); }
    // Makes `form` the only live form. With `async`, Finish and Init run on a worker behind a loading screen.
    bool ChangeCurrentForm(Ref<FormBase> form, bool async = false);
    // Spares the framework's dialogs.
    bool RemoveAllForms() override;
    // Pops everything above the highest main window.
    void RemoveAllDialogs();
    void MoveToTop(Ref<FormBase> form);
    void MoveToDown(Ref<FormBase> form);
    void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
    void StopAsyncThread();

    // The frame

    bool Execute();
    void ExecuteInitAndFinish();
    bool CheckInitOrFinish() const;
    void DoTouchEvents();
    virtual bool DoMethod(FormBase& form, CallMethodType method, Graphics* g = nullptr);
    // Asks for the top form to be resumed in the next pass.
    virtual void Resume();
    // Keeps the next frame from catching up on a break.
    void Deactivate() override { endUpdateForm_.reset(); }

    int GetTargetFps() const override;
    void SetTargetFps(int fps) { tagFps_ = fps; }
    int GetFps() const { return fps_; }
    std::int64_t GetUpdateStartTime() const { return updateStartTime_; }
    bool IsFrameSkipped() const { return frameSkipped_; }

    void SetPause(bool pause) override;
    bool IsPause() const override { return pause_; }
    void FrameAdvance() override;
    void SetSlow(bool slow);
    bool IsSlow() const { return slow_; }
    // Holds every update and touch back for a number of frames.
    virtual void SetWait(int frame);
    bool IsWait() const override { return wait_ > 0; }
    Ref<FormBase> GetWaitForm() const;
    void ProcWait();
    void StartVibrator(int ms);
    void StopVibrator() { vibeFlag_ = Vibration::Idle; }

    // Drawing

    // The paint pass: every surface draws, the play area by calling Draw.
    virtual void OnDraw();
    void Draw(Graphics& g);
    void DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text);
    void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
    void DrawSkip() { drawskip_ = true; }
    bool IsDrawSkip() const { return drawskip_; }
    void SurfaceChanged() { surfaceChanged_ = true; }
    // A debug overlay, drawn over everything.
    void SetPrintForm(const Ref<FormBase>& form);
    void DrawPrintForm(Graphics& g);

    // Saves the surface once for each "width:height,name" of `tables`; `done` gets the names of the files.
    void Capture(SurfaceBase& surface, const Array<String>& tables, std::function<void(const Array<String>&)> done,
                 bool toTemporaryFolder, bool fullScreen) override;

    // Events and the back key

    using ScreenStack::ProcessEvent;
    void ProcessEvent(const AppEvent& evt) override;
    // With `terminate`, a key that no form takes asks whether to quit.
    void ProcessBackKey(bool terminate = true) override;
    void ShowTerminationDialog() override;
    // From the moment the question is asked for until it shows. It holds the game still, and the frame that shows it
    // coming draws what cannot act beneath it as off.
    bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
    virtual bool DoTerminationDialog();

    // For other threads

    // Parks the UI thread at the end of its frame until EndSynchronize.
    void BeginSynchronize();
    void EndSynchronize();
    // Keeps the UI thread out of the update pass; nestable. The last unlock returns how many ms it was kept waiting.
    void LockUpdate();
    std::int64_t UnlockUpdate();
    // Waits for the end of the next update; false if the application is itself waiting.
    bool WaitLateUpdate();

    // The stack as the shell sees it

    Ref<StackedScreen> GetTopScreen() const override { return GetTopForm(); }
    Ref<StackedScreen> GetCurrentScreen() const override { return GetCurrentForm(); }
    Array<Ref<StackedScreen>> GetScreens() const override;
    void TellScreens(bool resume) override;
    bool IsCapturing() const override { return capturing_; }
    void ShowDialog(int type, const String& title, const String& message,
                    const std::optional<String>& buttons) override;
    void ShowGameOver() override;
    void ShowTrophyManagement() override;

    static inline Ptr<FormManagerBase> instance_;
    // Set by a save recorder, which holds its saves back (true) from the start of a pass to the end of the frame.
    static inline std::function<void(bool locked)> saveRecorderLock_;

    int tagFps_ = 0;
    int fps_ = 0;
    std::atomic<bool> pause_ = false;
    std::atomic<bool> capturing_ = false;
    int captureCount_ = 0;
    bool manualFpsControl_ = false;
    bool termination_ = false;  // the player has confirmed the exit

protected:
    virtual void PreUpdate();
    virtual void Updated() {}
    virtual void PreDraw() {}
    virtual void Drawn() {}
    virtual void OnProcessEvent(const AppEvent&) {}
    virtual void OnWaitFinished() {}

private:
    enum class Vibration { Idle, Requested, Given };

    struct PlayState {
        std::weak_ptr<FormBase> form;
        bool playing = false;
    };

    // Editing
    Array<Ref<FormBase>> Snapshot() const;
    bool Remove(const Ref<FormBase>& form);
    void InsertAt(int index, const Ref<FormBase>& form);
    void Clear();
    void Insert(const FormBase* position, Ref<FormBase> form, bool before);
    void MarkFinished(FormBase* form);
    void Move(const Ref<FormBase>& form, bool toTop);
    void RestorePlayState(const Ref<FormBase>& form);
    static void RunEdit(const std::function<void()>& edit);
    Ref<FormBase> ExchangeCurrentForm(Ref<FormBase> form);

    // Life cycle
    bool RunAsCurrent(const Ref<FormBase>& form, CallMethodType method, Graphics* g = nullptr);
    void StartAsyncChange();
    void RunInitAndFinish();
    bool RunLifeCycleStep(const Ref<FormBase>& form, CallMethodType method);
    void WarnOfFalseResult(const FormBase& form, const char16_t* operation);

    // The frame
    bool RunPass();
    bool RunPassSteps();
    bool DropFormsIfTerminating();
    void BeginPass();
    static void RunReservedSave();
    void RunPendingResume();
    bool ConfirmExit();
    void Terminate();
    bool UpdateUnlessHeld();
    bool UpdateTopForm();
    bool RepeatUpdate(const Ref<FormBase>& form, int count);
    int CountUpdates(const FormBase& form);
    void DeliverTouches();
    void EndFrame();
    void OnUpdated();
    void PaceFrame();
    void WaitForUpdateLock();
    void ServeSynchronize();

    // Drawing
    void Paint();
    void DrawForms(Graphics& g);
    void DrawForm(Graphics& g, const Ref<FormBase>& form, bool isTop);
    void DrawFloatingComponents(Graphics& g);
    void DrawLoadingPicture(Graphics& g, int screenAlpha, int screenColor, const String& text) const;

    // The worker of an asynchronous change edits the stack too, so the list and the running form have a lock.
    mutable std::mutex stackLock_;
    Vector<Ref<FormBase>> formStack_;
    Ref<FormBase> currentForm_;
    Ref<FormBase> printForm_;
    std::vector<PlayState> formIsGame_;

    bool resume_ = false;
    bool drawall_ = true;
    bool drawskip_ = false;
    bool softlabel_ = true;
    bool surfaceChanged_ = false;
    bool surfaceInitialized_ = false;
    bool showTerminationDialog_ = false;
    bool terminationDialogDrawn_ = false;   // a frame has shown the question coming
    bool terminationDialogWaited_ = false;  // a pass has waited for that frame
    bool notifiedExitEvent_ = false;
    bool serviceUpdate_ = false;
    bool warning_ = false;

    bool frameAdvance_ = false;
    bool slow_ = false;
    int slowCount_ = 0;
    int wait_ = 0;
    Ref<FormBase> waitForm_;
    bool waitCounted_ = false;  // whether a pass of this frame has come to the wait

    std::atomic<std::int64_t> updateStartTime_ = 0;
    std::int64_t endUpdateTime_ = 0;
    std::weak_ptr<FormBase> endUpdateForm_;  // empty when there is nothing to catch up with
    int frameRateBuf_ = 0;                   // ms carried into the next frame's update count
    bool frameSkipped_ = false;
    std::int64_t oldTime_ = 0;
    std::int64_t fpsTime_ = 0;
    std::int64_t profilerTime_ = 0;
    int frameCount_ = 0;
    int vibeTime_ = 0;
    Vibration vibeFlag_ = Vibration::Idle;

    std::atomic<bool> asyncChange_ = false;
    std::atomic<bool> asyncRunning_ = false;
    Ref<JThread> asyncThread_;
    std::exception_ptr asyncException_;
    std::int64_t asyncBeginTime_ = 0;
    AsyncMethod asyncMethod_;

    std::atomic<bool> hasRun_ = false;  // the UI thread has begun its passes
    std::atomic<bool> requestSynchronize_ = false;
    std::atomic<bool> synchronizing_ = false;
    std::atomic<bool> waitLateUpdate_ = false;
    std::mutex lockUpdateLock_;
    int lockUpdateCount_ = 0;
    std::int64_t lockUpdateTime_ = 0;  // when the update began to wait for the lock; 0 if it has not
};

}  // namespace morvo
