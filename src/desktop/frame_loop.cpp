#include "desktop/frame_loop.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "core/base.h"
#include "desktop/audio/desktop_audio.h"
#include "desktop/desktop_host.h"
#include "desktop/stage.h"
#include "host/files.h"
#include "host/image_codec.h"
#include "host/preferences.h"

namespace morvo::desktop {
namespace {

using host::Application;

constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;
constexpr std::int64_t NANOS_PER_SECOND = 1'000'000'000;
constexpr int PAUSED_POLL_MILLIS = 50;

// Between frames the loop naps, and looks for work from other threads after each nap. For a while after it has found
// some, it looks every millisecond.
constexpr std::int64_t NAP_MILLIS = 10;
constexpr std::int64_t ATTENTIVE_NANOS = 200 * NANOS_PER_MILLI;

// A screen that goes, such as the award show with its large pictures, leaves free blocks in the middle of the heap,
// which the allocator keeps unless asked. Asked once a minute or so, the game stays as large as what it holds.
constexpr int FRAMES_BETWEEN_TRIMS = 1200;

// Whatever goes wrong in one callback, the next one comes.
template <typename Action>
void Survive(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Faults::Note(error);
    }
}

std::optional<host::PaintEvent> PaintEventOf(host::TouchPhase phase) {
    if (phase == host::TouchPhase::Stationary) return std::nullopt;
    if (phase == host::TouchPhase::Began) return host::PaintEvent::PointerDown;
    return phase == host::TouchPhase::Moved ? host::PaintEvent::PointerDrag : host::PaintEvent::PointerUp;
}

}  // namespace

template <typename Result, typename... Arguments>
void FrameLoop::Call(Result (Application::*callback)(Arguments...), Arguments... arguments) {
    if (application_) Survive([&] { (*application_.*callback)(arguments...); });
}

void FrameLoop::Start(std::shared_ptr<Application> application, const std::function<void()>& created) {
    // The object that carries the application, by which the framework knows that it runs in a host of its own.
    if (!FindObject(host::APPLICATION_OBJECT)) CreateObject(host::APPLICATION_OBJECT, nullptr);
    application_ = std::move(application);
    Call(&Application::HostCreate);
    if (created) created();
    Call(&Application::HostStart);
    Call(&Application::HostFocus, true);
}

bool FrameLoop::Step() {
    if (finished_) return false;
    Stage& stage = host_.GetStage();
    stage.PollWindow();
    if (stage.TakeCloseRequest()) PassOnCloseRequest();
    if (quitting_ || stage.GetStatus().closed) {
        Finish();
        return false;
    }

    if (replacement_) Survive(std::exchange(replacement_, nullptr));
    PassOnWindowChanges();
    if (paused_) {
        host_.GetClock().Sleep(PAUSED_POLL_MILLIS);
        return true;
    }
    const auto began = std::chrono::steady_clock::now();
    RunFrame();
    frameMillis_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    SleepUntilDue();
    return true;
}

void FrameLoop::Finish() {
    if (std::exchange(finished_, true)) return;
    host_.UnblockWorkers();
    Call(&Application::HostQuit);
    routines_.clear();
    layers_.clear();
    objects_.clear();
    Survive([&] { host_.GetPreferences().Save(); });
}

// Where play is at stake the application asks before the close button ends it; elsewhere, and where the application
// fails to say, the game ends at once. A minimised game runs no frames, so its window comes back for the question.
void FrameLoop::PassOnCloseRequest() {
    bool asks = false;
    Survive([&] { asks = application_ && application_->HostAsksBeforeClose(); });
    if (!asks) return Quit();
    if (host_.GetStage().GetStatus().minimised) host_.GetStage().GetWindow().Restore();
}

void FrameLoop::PassOnWindowChanges() {
    Stage& stage = host_.GetStage();
    const Stage::Status status = stage.GetStatus();
    if (stage.GetScreen().TakeUpNewSize()) Call(&Application::HostResize);
    if (std::exchange(focused_, status.focused) != status.focused) Call(&Application::HostFocus, focused_);
    if (std::exchange(paused_, status.minimised) == status.minimised) return;

    host_.GetAudio().SetPaused(paused_);
    Call(&Application::HostPause, paused_);
    if (paused_) Survive([&] { host_.GetPreferences().Save(); });
}

void FrameLoop::RunFrame() {
    Stage& stage = host_.GetStage();
    const std::int64_t now = host_.GetClock().GetNanos();
    if (frameCount_++ == 0) firstFrameAt_ = frameAt_ = dueAt_ = now;
    const float deltaSeconds = static_cast<float>(now - std::exchange(frameAt_, now)) / NANOS_PER_SECOND;

    stage.GetInput().BeginFrame(deltaSeconds);
    stage.GetDevice().BeginFrame(stage.GetScreen().GetWidth(), stage.GetScreen().GetHeight());
    Call(&Application::HostUpdate);
    StepRoutines();
    Call(&Application::HostLateUpdate);
    CallLayers(&host::Layer::HostLateUpdate);
    CallLayers(&host::Layer::HostRender);
    Call(&Application::HostPreRender);
    Paint();
    stage.Present(deltaSeconds);
    SaveScreenshots();
    if (frameCount_ % FRAMES_BETWEEN_TRIMS == 0) malloc_trim(0);
}

void FrameLoop::StepRoutines() {
    for (Routine& routine : std::exchange(routines_, {})) StartRoutine(std::move(routine));
}

void FrameLoop::StartRoutine(Routine routine) {
    Survive([&] {
        if (routine()) routines_.push_back(std::move(routine));
    });
}

// Layers may add and remove layers; one that was removed gets no more calls.
void FrameLoop::CallLayers(void (host::Layer::*callback)()) {
    for (const LayerEntry& entry : std::vector(layers_)) {
        if (std::ranges::count(layers_, entry.layer, &LayerEntry::layer) == 0) continue;
        Survive([&] { (*entry.layer.*callback)(); });
    }
}

void FrameLoop::Paint() {
    Stage& stage = host_.GetStage();
    InputState& input = stage.GetInput();
    for (const host::Touch& touch : std::vector(input.GetTouches())) {
        const auto event = PaintEventOf(touch.phase);
        if (!event) continue;
        input.Isolate(touch.finger);
        Call(&Application::HostPaint, *event);
        input.Isolate(std::nullopt);
    }
    stage.GetFonts().ForgetTexts();
    Call(&Application::HostPaint, host::PaintEvent::Repaint);
}

void FrameLoop::SaveScreenshots() {
    for (const String& path : std::exchange(screenshots_, {})) {
        Survive(
            [&] { host_.GetFiles().Write(path, host_.GetImageCodec().EncodePng(host_.GetGraphics().ReadScreen())); });
    }
}

void FrameLoop::SleepUntilDue() {
    host::Clock& clock = host_.GetClock();

    // A late frame is not made up for by hurrying the next ones.
    dueAt_ = std::max(dueAt_ + NANOS_PER_SECOND / frameRate_, clock.GetNanos());
    do {
        Survive([&] {
            if (application_ && application_->HostIdle()) attentiveUntil_ = clock.GetNanos() + ATTENTIVE_NANOS;
        });
        const std::int64_t now = clock.GetNanos();
        const std::int64_t left = (dueAt_ - now + NANOS_PER_MILLI - 1) / NANOS_PER_MILLI;
        clock.Sleep(static_cast<int>(std::clamp<std::int64_t>(left, 0, now < attentiveUntil_ ? 1 : NAP_MILLIS)));
        // Read as soon as they come, the window's events are timed closer to the moment they happened.
        host_.GetStage().PollWindow();
    } while (clock.GetNanos() < dueAt_);
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

float FrameLoop::GetTime() const { return static_cast<float>(frameAt_ - firstFrameAt_) / NANOS_PER_SECOND; }

std::int64_t FrameLoop::GetShownNanos() const { return host_.GetStage().GetShownNanos(); }

host::Object* FrameLoop::FindObject(const std::u16string& name) {
    const auto found = std::ranges::find(objects_, name, &host::Object::name);
    return found == objects_.end() ? nullptr : &*found;
}

host::Object& FrameLoop::CreateObject(const std::u16string& name, const host::Object* parent) {
    return objects_.emplace_back(host::Object{name, parent});
}

void FrameLoop::ReplaceApplication(std::function<std::shared_ptr<Application>()> make, std::function<void()> created) {
    replacement_ = [this, make = std::move(make), created = std::move(created)] {
        routines_.clear();
        Start(make(), created);
    };
}

void FrameLoop::AddLayer(std::shared_ptr<host::Layer> layer, int order) {
    layers_.insert(std::ranges::upper_bound(layers_, order, {}, &LayerEntry::order), {std::move(layer), order});
}

void FrameLoop::RemoveLayer(const host::Layer& layer) {
    const auto entry = std::ranges::find(layers_, &layer, [](const LayerEntry& e) { return e.layer.get(); });
    if (entry == layers_.end()) return;

    // Outlives the erasure, as its destructor may come back here.
    const auto removed = std::move(entry->layer);
    layers_.erase(entry);
}

}  // namespace morvo::desktop
