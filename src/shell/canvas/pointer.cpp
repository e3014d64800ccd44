// Touches and the mouse on their way to the surfaces.

#include "shell/canvas.h"
#include "shell/canvas/mouse_reader.h"
#include "shell/canvas/touch_reader.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

// The screen's size may still change in the frames before this one.
constexpr int FIRST_TOUCH_FRAME = 11;

constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;

bool IsReplaying() { return ActionReplay::mode_ == ActionReplay::Modes::Play; }

// When a finger that lands in this frame went down; now for a press that the host did not make, such as the wheel's.
std::int64_t DownTimeOf(int finger) {
    for (const host::Touch& touch : HostInput().GetFrameTouches()) {
        if (touch.finger == finger && touch.phase == host::TouchPhase::Began && touch.nanos > 0) {
            return touch.nanos / NANOS_PER_MILLI;
        }
    }
    return Canvas::NowMillis();
}

template <class Action>
void ForEachSurface(Ptr<SurfaceManagerBase> manager, Action action) {
    if (manager) manager->ForEachFromLast(action);
}

}  // namespace

Ptr<SurfaceBase> Canvas::GetFirstSurface() const {
    return surfaceManager_ ? surfaceManager_->GetFirstSurface() : nullptr;
}

void Canvas::Update() {
    touches_->BeginFrame();
    NoteShownSoftLabels();
}

void Canvas::OnInputUpdate() {
    if (!invalidTouch_ && !touchCancel_ && IApplication::TotalFrames() >= FIRST_TOUCH_FRAME) touches_->Read();
}

bool Canvas::OnTouchEvent(const MotionEvent& evt) {
    const int action = evt.GetAction() & MotionEvent::ACTION_MASK;
    if (action == MotionEvent::ACTION_DOWN || action == MotionEvent::ACTION_POINTER_DOWN) {
        pointerDownAt_ = DownTimeOf(evt.GetPointerId(0));
    }
    ForEachSurface(surfaceManager_, [&](SurfaceBase& surface) { surface.OnReceiveTouchEvent(evt); });
    return true;
}

bool Canvas::OnTrackballEvent(const MotionEvent& evt) {
    ForEachSurface(surfaceManager_, [&](SurfaceBase& surface) { surface.OnReceiveTrackballEvent(evt); });
    return true;
}

void Canvas::ClearTouches() {
    CutShortUnreadPresses();
    ForEachSurface(surfaceManager_, [](SurfaceBase& surface) {
        surface.ClearTouchEvent();
        surface.touch_ = false;
    });
    invalidTouch_ = true;
    touches_->SendCancelled();
}

// A press that went down as the screen changed, before any surface heard of it, was meant for the screen that went:
// it reaches nothing on the new one. The pad, whose keys outlive a change of screen, hears of it as of a press that
// the change cut short, on the areas that the player saw under it.
void Canvas::CutShortUnreadPresses() {
    if (!surfaceManager_) return;
    for (const host::Touch& press : touches_->GetUnreadPresses()) {
        pointerDownAt_ = press.nanos > 0 ? press.nanos / NANOS_PER_MILLI : NowMillis();
        const float x = static_cast<float>(ToInt(press.x));
        const float y = FlipY(static_cast<float>(ToInt(press.y - TouchReader::GetStatusBarShift())));
        for (const Ref<TouchComponent>& area : surfaceManager_->FindTakenAreas(x, y, press.mouse)) {
            if (area->surface_->KeepsTouchesAcrossScreens()) area->surface_->CutShort(area);
        }
    }
}

bool Canvas::CheckInGameView(float x, float y) const {
    const Ptr<SurfaceBase> view = GetFirstSurface();
    return view && RectF(Rect(view->x_, view->y_, view->width_, view->height_)).Contains(x, y);
}

// Outside the game's view lies the pad, whose buttons are keys.
void Canvas::NotePointer(InputDevices device, float x, float y) {
    if (CheckInGameView(x, y)) {
        lastInputDeviceWork_ = device;
    } else if (lastInputDeviceWork_ == InputDevices::Unknown) {
        lastInputDeviceWork_ = InputDevices::Keyboard;
    }
}

bool Canvas::IsPointingDevice() const {
    return lastInputDevice_ == InputDevices::Touch || lastInputDevice_ == InputDevices::Mouse || IsScreenCursor();
}

bool Canvas::IsFingerTouch() const { return (IsAnyFingerDown() && !IsReplaying()) || mouse_->IsReplayInput(); }

bool Canvas::IsAnyInput() const {
    return ((KInput::anyKey || KInput::anyJoystick) && !IsReplaying()) || IsFingerTouch();
}

void Canvas::CaptureStart() { mouse_->RequestCapture(); }

bool Canvas::IsGameSkip() const {
    if (!Config::ENGINE_EDITOR) return false;
    return (mouse_->IsRightDown() && !IsTimeSkip()) || (IsControlHeld() && IApplication::IsMetaKeyEnable());
}

bool Canvas::IsTimeSkip() const { return mouse_->IsRightDown() && mouse_->GetTimeSkip().IsRunning(); }

std::int64_t Canvas::GetTimeSkipBeginTime() const { return mouse_->GetTimeSkip().GetBeginTime(); }

}  // namespace morvo
