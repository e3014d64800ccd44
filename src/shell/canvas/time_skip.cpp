/*
 * Turns the held state of a button into key events, or into a moving clock when a quick click is
 * followed by a second press. Update first advances a skip that is running, then handles a change
 * of state. Press and Release keep two timestamps that recognise the click, and Reset forgets both
 * and ends the skip.
 */
#include "shell/canvas/time_skip.h"

#include "core/jsystem.h"
#include "host/input.h"
#include "platform/time_util.h"
#include "shell/canvas.h"
#include "shell/forms_access.h"

namespace morvo {
namespace {

constexpr int CLICK_MS = 150;
constexpr int FAST_KEY = host::key::KEYPAD_0 + 4;
constexpr std::int64_t MINUTE_MS = 60'000;

int MinutesPerFrame(int frames) {
    struct Gear {
        int below;
        int minutes;
    };
    constexpr Gear GEARS[] = {{20, 1}, {40, 5}, {60, 10}, {80, 30}, {160, 60}};
    constexpr int TOP_GEAR_MINUTES = 180;
    for (const Gear& gear : GEARS) {
        if (frames < gear.below) return gear.minutes;
    }
    return TOP_GEAR_MINUTES;
}

bool IsRecent(std::int64_t time) { return JSystem::CurrentTimeMillis() - time <= CLICK_MS; }

}  // namespace

void TimeSkip::Update(bool wasDown, bool down) {
    if (running_) Advance();
    if (down != wasDown) down ? Press() : Release();
}

void TimeSkip::Advance() {
    if (form_.lock() != TopFormOrNull()) return Reset();
    // The count is raised before the lookup, so updates 1 to 19 add one minute each and 20 to 39
    // add five: 119 minutes after 39 updates.
    TimeUtil::TimeOffset += MinutesPerFrame(++frames_) * MINUTE_MS;
}

void TimeSkip::Press() {
    if (firstRelease_ && IsRecent(*firstRelease_)) {
        // This press sends no key down, which is why Release sends no key up while the skip runs.
        running_ = true;
        frames_ = 0;
        form_ = TopFormOrNull();
        beginTime_ = TimeUtil::GetTimeMillis();
        return;
    }
    if (!firstPress_) {
        firstPress_ = JSystem::CurrentTimeMillis();
    } else if (firstRelease_) {
        Reset();
    }
    canvas_.OnKeyDown(FAST_KEY, KeyEvent(KeyEvent::ACTION_DOWN, FAST_KEY));
}

void TimeSkip::Release() {
    if (!running_) canvas_.OnKeyUp(FAST_KEY, KeyEvent(KeyEvent::ACTION_UP, FAST_KEY));
    if (firstPress_ && !firstRelease_ && IsRecent(*firstPress_)) {
        firstRelease_ = JSystem::CurrentTimeMillis();
    } else {
        Reset();
    }
}

void TimeSkip::Reset() {
    firstPress_.reset();
    firstRelease_.reset();
    running_ = false;
}

}  // namespace morvo
