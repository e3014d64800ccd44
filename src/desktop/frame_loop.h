#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <vector>

#include "host/application.h"
#include "host/engine.h"

namespace morvo::desktop {

class DesktopHost;

// Drives an application frame by frame. Painting changes the game's state, so every update is followed by exactly one
// repaint, with or without a window.
class FrameLoop : public host::Engine {
public:
    explicit FrameLoop(DesktopHost& host) : host_(host) {}

    // Creates and starts the application.
    void Start(std::shared_ptr<host::Application> application, const std::function<void()>& created = nullptr);

    // Runs one frame and sleeps until the next is due. Returns false, having finished, once the application has quit
    // or the window was closed. Routines, layers and the clock run without an application too.
    bool Step();

    // Gives the application its last call, once, and saves the preferences.
    void Finish();

    void DropApplication() { application_.reset(); }

    bool IsFinished() const { return finished_; }
    int GetFrameCount() const { return frameCount_; }

    // The real time that the last frame took, without its sleep.
    double GetFrameMillis() const { return frameMillis_; }

    std::u16string GetVersion() const override { return u"6.1.0"; }
    void SetTargetFrameRate(int framesPerSecond) override;
    int GetTargetFrameRate() const override { return frameRate_; }
    float GetTime() const override;
    std::int64_t GetShownNanos() const override;
    void StartRoutine(Routine routine) override;
    void AddLayer(std::shared_ptr<host::Layer> layer, int order) override;
    void RemoveLayer(const host::Layer& layer) override;
    host::Object* FindObject(const std::u16string& name) override;
    host::Object& CreateObject(const std::u16string& name, const host::Object* parent) override;
    void ReplaceApplication(std::function<std::shared_ptr<host::Application>()> make,
                            std::function<void()> created) override;
    void CaptureScreenshot(const std::u16string& path) override { screenshots_.push_back(path); }
    void Quit() override { quitting_ = true; }
    void NoteFailure() override { failed_ = true; }
    bool HasFailed() const { return failed_; }

private:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    struct LayerEntry {
        std::shared_ptr<host::Layer> layer;
        int order;
    };

    template <typename Result, typename... Arguments>
    void Call(Result (host::Application::*callback)(Arguments...), Arguments... arguments);

    void PassOnCloseRequest();
    void PassOnWindowChanges();
    void RunFrame();
    void StepRoutines();
    void CallLayers(void (host::Layer::*callback)());
    void Paint();
    void SaveScreenshots();
    void SleepUntilDue();

    DesktopHost& host_;
    std::shared_ptr<host::Application> application_;
    std::function<void()> replacement_;
    std::list<host::Object> objects_;
    std::vector<Routine> routines_;
    std::vector<LayerEntry> layers_;
    std::vector<std::u16string> screenshots_;

    std::atomic<bool> quitting_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool focused_ = true;
    bool paused_ = false;

    int frameRate_ = DEFAULT_FRAME_RATE;
    int frameCount_ = 0;
    double frameMillis_ = 0;

    // On the host's stopwatch.
    std::int64_t firstFrameAt_ = 0;
    std::int64_t frameAt_ = 0;
    std::int64_t dueAt_ = 0;
    std::int64_t attentiveUntil_ = 0;
};

}  // namespace morvo::desktop
