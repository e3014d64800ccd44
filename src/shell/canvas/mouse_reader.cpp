/*
 * Turns the mouse, or the replay record that stands in for it, into touch events for the canvas. A
 * left button, or a right one over a component that takes it, acts as one finger that lands, moves
 * and lifts, while the wheel drives a pinch that lasts over several reads. Each read settles
 * replay and capture first, then the pointer, and the wheel last, which counts only while the
 * right button and the pointer are up. The last pointer position and the two pinch fingers are
 * kept between reads, and their being empty means that nothing is down.
 */
#include "shell/canvas/mouse_reader.h"

#include "core/jsystem.h"
#include "shell/canvas.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

using Modes = ActionReplay::Modes;

// The wheel moves the second of two imaginary fingers, in pixels.
constexpr int PINCH_START_DISTANCE = 500;
// Pixels kept free between the second finger's starting place and the right edge of the screen.
constexpr int PINCH_EDGE_ROOM = 200;
constexpr float PINCH_PER_WHEEL_STEP = 200;
// Milliseconds without wheel movement after which the pinch ends.
constexpr int PINCH_REST_MS = 500;

host::Mouse ToMouse(const ActionReplay::Record& record) {
    return {.x = record.position_[0],
            .y = record.position_[1],
            .wheel = record.wheel_,
            .left = record.button_[0],
            .right = record.button_[1]};
}

void Capture(SurfaceBase& surface) {
    // Only a screen of exactly this size passes an entry; otherwise the list is empty.
    const bool handheldSize = HostScreen().GetWidth() == 1280 && HostScreen().GetHeight() == 720;
    const Array<String> sizes = handheldSize ? Array<String>{u"1280:720,_1280_720_switch"} : Array<String>();
    ScreenStack::Current()->Capture(surface, sizes, nullptr, false, true);
}

// Matters only when no record came. With oldVersion_ set, that is the end unless the replay is
// held back; otherwise it is the end in Play mode, but not while recording.
bool HasReplayEnded() {
    return ActionReplay::oldVersion_ ? !ActionReplay::IsHeldBack() : ActionReplay::mode_ == Modes::Play;
}

}  // namespace

void MouseReader::Read(bool wheelPinches) {
    isReplayInput_ = false;
    // Runs before the return below, so recording and requested captures go on while the mouse is
    // taken.
    const std::optional<ActionReplay::Record> record = RunReplayAndCapture();
    // The measuring tool has the mouse meanwhile.
    if (IApplication::IsPaintModeEnable() && IsShiftHeld()) return;

    host::Mouse mouse = HostInput().GetMouse();
    mouse.wheel = wheelPinches ? KInput::wheel_ : 0;
    // A record replaces the whole mouse, its wheel included, whatever wheelPinches says.
    if (record) mouse = ToMouse(*record);

    if (mouse.left || mouse.right) {
        isReplayInput_ = record.has_value();
        canvas_.NotePointer(Canvas::InputDevices::Mouse, mouse.x, FlipY(mouse.y));
        // Has to come before ReadPointer, so that the new press does not meet touches of the pinch
        // in the surfaces' lists.
        AbandonPinch();
    }
    ReadPointer(mouse);

    const bool rightWasDown = std::exchange(onMouseRight_, mouse.right);
    if (IApplication::IsTimeSkipEnable()) timeSkip_.Update(rightWasDown, mouse.right);
    // Looks at the pointer after ReadPointer, so the wheel counts again in the same read in which
    // the button is released.
    if (!mouse.right && !onMousePosition_) ReadWheel(mouse.wheel);
}

// The record that stands in for the mouse in this frame, if a replay runs.
std::optional<ActionReplay::Record> MouseReader::RunReplayAndCapture() {
    const Ptr<ScreenStack> forms = ScreenStack::Current();
    if (!forms) return std::nullopt;

    // The request is used up here even if a capture is still running and nothing new starts.
    // Without a screen stack the return above keeps it for a later read.
    const bool requested = std::exchange(cpatureStart_, false);
    if (requested) forms->SetPause(false);
    if (forms->IsCapturing()) return std::nullopt;

    std::optional<ActionReplay::Record> record;
    if (Config::ENGINE_EDITOR && ActionReplay::mode_ != Modes::None) {
        if (ActionReplay::mode_ == Modes::Record && !forms->IsPause()) ActionReplay::Push(requested);
        record = ActionReplay::Pop();
        if (!record && HasReplayEnded()) IApplication::GetInstance().Terminate();
    }
    // The condition is the record together with captureEnable_. With both, the record alone
    // decides and a request is passed over.
    if (record && ActionReplay::captureEnable_ ? record->capture_ : requested) Capture(*canvas_.GetFirstSurface());
    return record;
}

void MouseReader::ReadPointer(const host::Mouse& mouse) {
    const Ptr<SurfaceManagerBase> surfaces = canvas_.GetSurfaceManager();
    // Asked again in each read, so a held right button counts as lifted once the place under it no
    // longer takes right clicks.
    const bool rightClick = mouse.right && surfaces && surfaces->CheckTouchRightComponent(mouse.x, FlipY(mouse.y));
    if (!mouse.left && !rightClick) {
        if (onMousePosition_) SendPointer(MotionEvent::ACTION_UP, mouse, false);
        // SendPointer has just stored the position again, so the reset must follow it.
        onMousePosition_.reset();
    } else if (!onMousePosition_) {
        canvas_.AddTouchEffect(mouse.x, FlipY(mouse.y));
        SendPointer(MotionEvent::ACTION_DOWN, mouse, rightClick);
    } else if (ToInt(mouse.x - onMousePosition_->x) != 0 || ToInt(mouse.y - onMousePosition_->y) != 0) {
        // The comparison is with the last position sent, so small steps add up: from 100.0 to
        // 100.4 sends nothing, and going on to 101.2 sends a move.
        SendPointer(MotionEvent::ACTION_MOVE, mouse, rightClick);
    }
}

void MouseReader::SendPointer(int action, const host::Mouse& mouse, bool rightClick) {
    onMousePosition_ = mouse;
    MotionEvent evt(action, {MotionEvent::Pointer{.x = mouse.x, .y = FlipY(mouse.y)}}, true);
    evt.isRightClick = rightClick;
    canvas_.OnTouchEvent(evt);
}

void MouseReader::ReadWheel(float wheel) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (wheel != 0) {
        if (onMousePinchPointer_.IsEmpty()) BeginPinch();
        float& x = onMousePinchPointer_[1].x;
        // The second finger never passes to the left of the first. With the fingers at 0 and 500,
        // one step back gives 300, and three steps back give 0 instead of -100.
        x = std::max(x + wheel * PINCH_PER_WHEEL_STEP, onMousePinchPointer_[0].x);
        onMousePinchTime_ = now;
        SendPinch(MotionEvent::ACTION_MOVE);
    } else if (!onMousePinchPointer_.IsEmpty() && now - onMousePinchTime_ >= PINCH_REST_MS) {
        SendPinch(MotionEvent::ACTION_POINTER_2_UP);
        onMousePinchPointer_.Clear();
    }
}

void MouseReader::BeginPinch() {
    const int screenWidth = HostScreen().GetWidth();
    const int left = (screenWidth - IApplication::GetInstance().GetWidth()) / 2;
    // On a screen 1280 wide that the application fills, the fingers start at 0 and 500. At a width
    // of 600 the edge room limits the second one to 399.
    const int right = std::min(left + PINCH_START_DISTANCE, screenWidth - PINCH_EDGE_ROOM - 1);
    const auto y = static_cast<float>(HostScreen().GetHeight() / 2);
    onMousePinchPointer_ = {{0, static_cast<float>(left), y}, {1, static_cast<float>(right), y}};
    // The first finger lands alone; the next event carries both.
    SendPinch(MotionEvent::ACTION_DOWN, 1);
    SendPinch(MotionEvent::ACTION_POINTER_2_DOWN);
}

// A button ends the pinch without the areas hearing of it.
void MouseReader::AbandonPinch() {
    // The fingers are dropped even when there is no surface manager to tidy up.
    if (std::exchange(onMousePinchPointer_, {}).IsEmpty() || !canvas_.GetSurfaceManager()) return;
    for (const Ptr<SurfaceBase> surface : canvas_.GetSurfaceManager()->GetSurfaceList()) {
        surface->startTouchList_.Clear();
        surface->lastTouchList_.Clear();
    }
}

void MouseReader::SendPinch(int action, int fingers) {
    canvas_.OnTouchEvent(MotionEvent(action, onMousePinchPointer_.Slice(0, fingers), true));
}

}  // namespace morvo
