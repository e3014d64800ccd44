#pragma once

#include "forms/form_manager_base.h"
#include "graphics/graphics.h"
#include "shell/app_event.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"
#include "support/host_test.h"

namespace morvo::test {

using Names = std::vector<std::string>;

// A surface that draws what the test tells it to, and notes its events as "DOWN 5", with the area's id.
class NotingSurface : public SurfaceBase {
public:
    void Draw(Graphics& g) override {
        if (draw) draw(g);
    }
    void OnTouchEvent(const TouchEvent& evt) override {
        constexpr FixedArray NAMES{"DOWN", "UP",   "ENTER", "LEAVE",  "MOVE",        "CLICK", "LOST",
                                   "DRAG", "GRID", "CELL",  "CANCEL", "PINCH_START", "PINCH", "ON"};
        noted.push_back(NAMES[evt.type] + (" " + std::to_string(evt.component->id)));
        latest[evt.type] = evt;
        if (onEvent) onEvent(evt);
    }
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}

    Names Take() { return std::exchange(noted, {}); }

    std::function<void(Graphics&)> draw;
    std::function<void(const TouchEvent&)> onEvent;
    Names noted;
    std::map<int, TouchEvent> latest;  // by type
};

// A form that runs what the test gives it, and keeps touch values.
class ScriptedForm : public FormBase {
public:
    ScriptedForm() : FormBase(0) {}

    bool Update() override {
        if (update) update();
        return true;
    }
    void Suspend() override {
        if (suspend) suspend();
    }
    bool ProcessBackKey() override {
        backKeys++;
        return true;
    }
    bool ProcessEvent(const AppEvent& evt) override { return onEvent && onEvent(evt); }
    int GetTouchValue(int type, int) override { return values[type]; }
    void SetTouchValue(int type, int value) override { values[type] = value; }

    std::function<void()> update;
    std::function<void()> suspend;
    std::function<bool(const AppEvent&)> onEvent;
    int backKeys = 0;
    std::map<int, int> values;
};

// An application with one form and two surfaces that cover the screen. It notes its life-cycle calls.
class SmallApplication : public IApplication, private SurfaceManagerBase {
public:
    Config::Overrides GetConfig() const override {
        Config::Overrides overrides{{Config::ENGINE_EDITOR, false},
                                    {Config::DEBUG, false},
                                    {Config::PRINT, false},
                                    {Config::LOWDEPTH_TEST, true}};
        overrides.AddAll(config);
        return overrides;
    }
    void OnCreate() override {
        calls.push_back("create");
        surfaceList_ = {&view, &front};
        Canvas::GetInstance().SetSurfaceManager(static_cast<SurfaceManagerBase*>(this));
        forms.Push(form);
        if (onCreate) onCreate();
    }
    void OnStart() override { calls.push_back("start"); }
    void OnStop() override { calls.push_back("stop"); }
    void OnSuspend() override { calls.push_back("suspend"); }
    void OnResume() override { calls.push_back("resume"); }
    void OnDestroy() override { calls.push_back("destroy"); }
    void OnUpdate() override {
        forms.Execute();
        host::Get().GetEngine().SetTargetFrameRate(FRAME_RATE);
    }
    void OnDraw() override {
        forms.OnDraw();
        // The game's view draws the stack, which readies the top form for its next update.
        if (form->GetProcessMode() == FormBase::MODE_DRAW) form->SetProcessMode(FormBase::MODE_PREUPDATE);
    }

    static constexpr int FRAME_RATE = 20;

    Config::Overrides config;
    std::function<void()> onCreate;
    Names calls;
    FormManagerBase forms;
    Ref<ScriptedForm> form = MakeRef<ScriptedForm>();
    NotingSurface view;
    NotingSurface front;

private:
    void AdjustSurfaceLayout() override {
        for (const Ptr<SurfaceBase> surface : surfaceList_) surface->SetSize(GetWidth(), GetHeight());
    }
};

class ShellTest : public HostTest {
protected:
    using HostTest::HostTest;

    // Starts the application, and runs the frames in which touches do not count yet.
    void Boot() {
        Start(app_);
        RunFrames(12);
    }
    static Canvas& GetCanvas() { return Canvas::GetInstance(); }
    void PostKey(int code, bool down) { Post(desktop::KeyEvent{code, down}); }

    Ref<SmallApplication> app_ = MakeRef<SmallApplication>();
};

}  // namespace morvo::test
