// Frame rates: how often a form is updated in a frame, and the timekeeping at the frame's end.

#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/profiler.h"
#include "forms/form_manager_base.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

constexpr int SECOND_MS = 1000;
constexpr int FORM_CHANGE_FPS = 120;
constexpr int MAX_CATCH_UP_FRAMES = 2;
// Older engines cannot hold a frame rate by themselves.
constexpr int FIRST_PACING_ENGINE = 540;
constexpr int VIBRATION_MS = 50;

}  // namespace

int FormManagerBase::GetTargetFps() const {
    if (IsFormChanging()) return FORM_CHANGE_FPS;
    const Ref<FormBase> top = GetTopForm();
    return top && top->frameRate_ != -1 ? top->frameRate_ : tagFps_;
}

// 30 updates a second at 20 frames come as 1, 2, 1, 2... The sum is not exact for every pair of rates, and stays so,
// since the speed of a game depends on it.
int FormManagerBase::CountUpdates(const FormBase& form) {
    const bool continues = endUpdateForm_.lock().get() == &form;
    const int fps = GetTargetFps();
    int count = 1;
    if (form.updateFrameRate_ != -1) {
        const int updateMs = Div(SECOND_MS, form.updateFrameRate_);
        const int surplusMs = Div(SECOND_MS, fps) - updateMs + (continues ? frameRateBuf_ : 0);
        count = std::max(Div(form.updateFrameRate_, fps), 1) + Div(surplusMs, updateMs);
        frameRateBuf_ = Mod(surplusMs, updateMs);
    }
    if (!continues || !form.frameSkip_) return count;

    const std::int64_t gap = JSystem::CurrentTimeMillis() - endUpdateTime_;
    if (gap >= SECOND_MS) return count;
    const float lateMs = std::min<std::int64_t>(gap, Div(MAX_CATCH_UP_FRAMES * SECOND_MS, fps));
    const float rate = form.updateFrameRate_ == -1 ? fps : form.updateFrameRate_;
    return std::max(count, ToInt(lateMs / (SECOND_MS / rate) + 0.1f));
}

void FormManagerBase::OnUpdated() {
    if (std::exchange(softlabel_, true)) Canvas::GetInstance().UpdateSoftLabel();
    Canvas::GetInstance().BackLight(true);
    if (const std::int64_t now = JSystem::CurrentTimeMillis(); now - profilerTime_ >= SECOND_MS) {
        Profiler::SecondUpdate();
        profilerTime_ = now;
    }
    if (tagFps_ >= 1) PaceFrame();
    Updated();
}

void FormManagerBase::PaceFrame() {
    const int frameMs = SECOND_MS / tagFps_;
    // A clock that was set back counts as one frame.
    const auto sinceLastFrame = [&] {
        const std::int64_t elapsed = JSystem::CurrentTimeMillis() - oldTime_;
        return elapsed < 0 ? frameMs : elapsed;
    };
    if (manualFpsControl_ || MorvoPlugin::GetEngineVarsion() < FIRST_PACING_ENGINE) {
        // As close to the frame's end as the clock allows; the wait simply ends if the thread is stopped.
        try {
            while (sinceLastFrame() < frameMs) {
                JThread::Sleep(0);
                if (const auto surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->CheckScreenRotation();
            }
        } catch (const std::exception&) {
        }
    }
    const std::int64_t elapsed = sinceLastFrame();
    oldTime_ = JSystem::CurrentTimeMillis();

    if (oldTime_ - fpsTime_ >= SECOND_MS) {
        fps_ = std::max(std::exchange(frameCount_, 0), 1);
        fpsTime_ = oldTime_;
    } else {
        frameCount_++;
    }

    if (vibeFlag_ == Vibration::Requested) {
        Canvas::GetInstance().Vibrator(VIBRATION_MS);
        vibeFlag_ = Vibration::Given;
    } else if (vibeFlag_ == Vibration::Given) {
        vibeTime_ = static_cast<int>(std::max<std::int64_t>(vibeTime_ - elapsed, 0));
        if (vibeTime_ == 0) StopVibrator();
    }
}

void FormManagerBase::StartVibrator(int ms) {
    vibeTime_ = ms;
    vibeFlag_ = Vibration::Requested;
}

}  // namespace morvo
