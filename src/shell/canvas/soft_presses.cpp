// The soft keys' labels, and a press that meets a label as it changes.

#include "host/clock.h"
#include "host/engine.h"
#include "host/host.h"
#include "shell/canvas.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

// A key without a label and one with an empty label both show nothing to aim at.
StringView Text(const Canvas::SoftLabel& label) { return label ? StringView(*label) : StringView(); }

constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;

int SlotOf(int key) {
    for (int slot = 0; slot < SOFT_KEY_COUNT; slot++) {
        if (key == KEY_SOFT1 << slot) return slot;
    }
    return -1;
}

}  // namespace

void Canvas::SetSoftLabel(SoftLabel sk1, SoftLabel sk2, SoftLabel sk3, SoftLabel sk4) {
    softLabel_ = {std::move(sk1), std::move(sk2), std::move(sk3), std::move(sk4)};
}

void Canvas::SetSoftLabel(int type, SoftLabel label) {
    softLabel_[type] = std::move(label);
    UpdateSoftLabel();
}

std::int64_t Canvas::NowMillis() { return host::Get().GetClock().GetNanos() / NANOS_PER_MILLI; }

// A label that changes again before the last change has settled keeps what the key showed before both: the player
// can have aimed at neither of the new ones.
void Canvas::UpdateSoftLabel() {
    const std::int64_t now = NowMillis();
    for (int slot = 0; slot < SOFT_KEY_COUNT; slot++) {
        if (showSoftLabel_[slot] == softLabel_[slot]) continue;
        SoftLabelChange& change = softLabelChanges_[slot];
        const bool shown = Text(showSoftLabel_[slot]) != Text(softLabel_[slot]);
        if (shown && !IsSoftLabelSettling(slot)) change.before = showSoftLabel_[slot];
        showSoftLabel_[slot] = softLabel_[slot];
        if (shown) change = {now, false, change.before};
        if (Text(change.before) == Text(showSoftLabel_[slot])) change.at.reset();  // back as it was
    }
}

// The player sees a label from the moment that the first frame painted with it is on the screen. The frame painted
// after a change reached it before the next update, so each update takes the moment of the last one for the changes
// that it has shown.
void Canvas::NoteShownSoftLabels() {
    const std::int64_t shown = host::Get().GetEngine().GetShownNanos() / NANOS_PER_MILLI;
    for (SoftLabelChange& change : softLabelChanges_) {
        if (change.at && !change.onScreen && shown >= *change.at) change = {shown, true, change.before};
    }
}

// Until the new label is on the screen, every press is meant for the old one.
Canvas::SoftLabel Canvas::GetMeantSoftLabel(int slot, std::int64_t pressedAt) const {
    const SoftLabelChange& change = softLabelChanges_[slot];
    const bool beforeItSettled = change.at && (!change.onScreen || pressedAt < *change.at + SOFT_LABEL_SETTLING_MS);
    return beforeItSettled ? change.before : showSoftLabel_[slot];
}

bool Canvas::IsSoftLabelSettling(int slot) const {
    return Text(GetMeantSoftLabel(slot, NowMillis())) != Text(showSoftLabel_[slot]);
}

bool Canvas::MayReadSettlingPress(int slot) const {
    const SoftLabelChange& change = softLabelChanges_[slot];
    if (!change.at || Text(change.before).empty()) return false;
    return !change.onScreen || NowMillis() < *change.at + SOFT_LABEL_SETTLING_MS + SOFT_PRESS_READING_MS;
}

Canvas::SoftPress Canvas::JudgeSoftPress(int key, std::int64_t pressedAt) {
    const int slot = SlotOf(key);
    if (slot == -1) return SoftPress::Counts;
    const SoftLabel meant = GetMeantSoftLabel(slot, pressedAt);
    if (Text(meant) == Text(showSoftLabel_[slot])) return SoftPress::Counts;
    if (!Text(meant).empty() && softPressKeeper_ && softPressKeeper_(key, *meant)) return SoftPress::Kept;
    CutShortSoftPress(key);
    return SoftPress::CutShort;
}

void Canvas::EndSoftPressCutShort(int key, std::int64_t pressedAt) {
    const int slot = SlotOf(key);
    if (slot == -1) return;
    const SoftLabel meant = GetMeantSoftLabel(slot, pressedAt);
    if (Text(meant).empty()) return;
    if (!softPressKeeper_ || !softPressKeeper_(key, *meant)) CutShortSoftPress(key);
}

void Canvas::CutShortSoftPress(int key) {
    if (surfaceManager_) surfaceManager_->OnSoftPressCutShort(key);
}

// The host's own keys for the soft keys are pressed where the player sees the labels, as the pad's keys are. False
// when the press goes no further.
bool Canvas::PassesSoftKeys(int bits, std::int64_t pressedAt) {
    for (int slot = 0; slot < SOFT_KEY_COUNT; slot++) {
        const int key = KEY_SOFT1 << slot;
        if ((bits & key) && JudgeSoftPress(key, pressedAt) != SoftPress::Counts) return false;
    }
    return true;
}

}  // namespace morvo
