// The controller's settings, its button hints and the screen cursor.

#include "core/math/graph.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "shell/failure.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/input/steam_input_manager.h"
#include "text/language.h"

namespace morvo {
namespace {

// The order in which ChangeControllerType steps. controllerIndex_ is a position in this table, so
// read the type through GetControllerType.
constexpr FixedArray CONTROLLER_TABLE{CONTROLLER_TYPE_JOYSTICK, CONTROLLER_TYPE_SCREENCURSOR};

// GetJoystickIndex searches this from the top, so a key value that holds several of these patterns
// gets the index of the first that fits: with the bits of both A and B it is A's.
constexpr std::pair<int, int> KEY_TO_JOYSTICK[] = {
    {KEY_A, JOYSTICK_INDEX_A},
    {KEY_B, JOYSTICK_INDEX_B},
    {KEY_X, JOYSTICK_INDEX_X},
    {KEY_Y, JOYSTICK_INDEX_Y},
    {KEY_L, JOYSTICK_INDEX_L},
    {KEY_R, JOYSTICK_INDEX_R},
    {KEY_ZL, JOYSTICK_INDEX_ZL},
    {KEY_ZR, JOYSTICK_INDEX_ZR},
    {KEY_PLUS, JOYSTICK_INDEX_Plus},
    {KEY_MINUS, JOYSTICK_INDEX_Minus},
    {KEY_LEFT, JOYSTICK_INDEX_Left},
    {KEY_UP, JOYSTICK_INDEX_Up},
    {KEY_RIGHT, JOYSTICK_INDEX_Right},
    {KEY_DOWN, JOYSTICK_INDEX_Down},
    {KEY_LSTICK_LEFT, JOYSTICK_INDEX_StickLLeft},
    {KEY_LSTICK_UP, JOYSTICK_INDEX_StickLUp},
    {KEY_LSTICK_RIGHT, JOYSTICK_INDEX_StickLRight},
    {KEY_LSTICK_DOWN, JOYSTICK_INDEX_StickLDown},
    {KEY_RSTICK_LEFT, JOYSTICK_INDEX_StickRLeft},
    {KEY_RSTICK_UP, JOYSTICK_INDEX_StickRUp},
    {KEY_RSTICK_RIGHT, JOYSTICK_INDEX_StickRRight},
    {KEY_RSTICK_DOWN, JOYSTICK_INDEX_StickRDown},
};

constexpr float DEAD_ZONE = 0.1f;
// A release noticed in frame 100 leaves the guard up in frames 100 and 101, and it is down from
// 102.
constexpr int GUARD_FRAMES = 2;

constexpr int JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;
// On the desktop the glyphs have their own size on a screen this high.
constexpr float GLYPH_SCREEN_HEIGHT = 1080;
constexpr float LOGICAL_SCREEN_HEIGHT = 240;

constexpr float SIDE_LIMIT = 8;
constexpr int SCREENCURSOR_RESUME_MAX = 12;
// The hints swell for the last frames of the cursor's cycle.
constexpr int CURSOR_CYCLE = 192;
// The cycle counts 0 to 191, so the hints are swollen in frames 168 to 191, the last 24.
constexpr int SWELL_FRAME = 168;
constexpr float SWELL = 1.1f;

bool IsDesktopBuild() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

// On a side of 240 the result lies between 8 and 232: -5 becomes 8 and 300 becomes 232. The upper
// limit is applied last and wins on a side shorter than 16, where std::clamp would be undefined.
float KeepOnScreen(float position, int size) { return std::min(std::max(position, SIDE_LIMIT), size - SIDE_LIMIT); }

}  // namespace

void Canvas::InitJoystick() {
    joystickPointerAsobi_ = DEAD_ZONE;
    joystickPointer_ = {};
    joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
    joystickButtonDraw_.reset();
    // The other hint methods do nothing while this list is absent, so its presence is the switch
    // for all hints. Calling InitJoystick again drops the hints collected so far.
    if (Config::IsConsole() || Language::IsJoystickEmulation()) joystickButtonDraw_.emplace();
}

int Canvas::GetControllerType() const { return CONTROLLER_TABLE[controllerIndex_]; }

void Canvas::ChangeControllerType() {
    controllerIndex_ = (controllerIndex_ + 1) % CONTROLLER_TABLE.Size();
    // A tilt read under the former type must not carry over into the new one.
    joystickPointer_ = {};
}

int Canvas::GetJoystickIndex(int key) {
    if (!(key & KEY_GAMEPAD)) return -1;
    for (const auto& [bits, index] : KEY_TO_JOYSTICK) {
        // An entry fits only when all its bits are set; sharing some of them is not enough.
        if ((key & bits) == bits) return index;
    }
    return -1;
}

// No button is ever down, but asking lets the guards run out.
bool Canvas::PollJoystick() {
    // The call is made for its effect on the guard's state, and its answer is dropped. While input
    // is invalid or the general guard is up, the joystick guard does not advance.
    if (!invalidJoystick_ && !CheckInputGuard()) CheckJoystickGuard();
    return false;
}

// The guard has two stages. While inputGuardJoystick_ is set it holds for as long as any joystick
// input lasts; the first call that finds none clears the flag, and from there it holds for
// GUARD_FRAMES more. It moves on only when called.
bool Canvas::CheckJoystickGuard() {
    if (inputGuardJoystick_) {
        if (KInput::anyJoystick) return true;
        inputGuardJoystick_ = false;
        // Counting starts at the call that notices the release, which can be later than the
        // release itself.
        inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
    }
    return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < GUARD_FRAMES;
}

std::optional<std::array<float, 3>> Canvas::GetJoystickPointer(bool enableAsobi) const {
    // The third element is what the dead zone is measured against: 0.05 gives nothing, while 0.1
    // passes. Without enableAsobi the pointer is returned even at rest.
    if (enableAsobi && joystickPointer_[2] < joystickPointerAsobi_) return std::nullopt;
    return joystickPointer_;
}

void Canvas::SetJoystickKeyCode(int zl, int zr) {
    assignedKeyCodeZL_ = zl;
    assignedKeyCodeZR_ = zr;
}

int Canvas::GetJoystick2Keycode(int index) const {
    // Only ZL and ZR can be assigned. Any other index gives 0.
    if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
    return index == JOYSTICK_INDEX_ZR ? assignedKeyCodeZR_ : 0;
}

// A desktop without a controller shows only the hints that its keyboard or mouse has a counterpart for.
bool Canvas::AcceptsHint(int button) const {
    if (!joystickButtonDraw_) return false;
    if (!IsDesktopBuild() || SteamInputManager::HasController()) return true;
    // X and Y pass at once, and R depends on its soft label. Every other button is refused.
    if (button != JOYSTICK_INDEX_R) return button == JOYSTICK_INDEX_X || button == JOYSTICK_INDEX_Y;
    // R counts only while the right soft key currently reads as back or menu. The texts are
    // compared exactly, so the half-width spelling needs its own entry.
    const SoftLabel label = GetSoftLabelR();
    return label == u"戻る" || label == u"メニュー" || label == u"ﾒﾆｭｰ";
}

// There is one entry for each pair of button and registerID, so the same button can have hints in
// several places under different IDs.
void Canvas::SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale) {
    if (!AcceptsHint(button)) return;
    if (IsDesktopBuild() && steamOffsetEnable_) {
        const IApplication& app = IApplication::GetInstance();
        // Half the spare room on each axis moves the hint from the app's area to the host's
        // screen: a host width of 1920 and an app width of 1280 add 320 to x.
        x += (HostScreen().GetWidth() - app.GetWidth()) / 2;
        y += (HostScreen().GetHeight() - app.GetHeight()) / 2;
    }
    for (ButtonHint& hint : *joystickButtonDraw_) {
        // A known hint is only shown again at its new place. Its life and scale stay as they are,
        // and the top form is not told a second time.
        if (hint.button != button || hint.registerId != registerID) continue;
        hint.shown = true;
        hint.x = x;
        hint.y = y;
        return;
    }
    joystickButtonDraw_->Add({button, registerID, true, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
    if (const Ref<StackedScreen> form = TopFormOrNull()) form->SetAutoCancelJoystick(button);
}

void Canvas::ResetJoystickButtonDraw() {
    if (!joystickButtonDraw_) return;
    // Entries are hidden, not removed, so life and scale are still there when
    // SetJoystickButtonDraw shows them again.
    for (ButtonHint& hint : *joystickButtonDraw_) hint.shown = false;
}

void Canvas::RaiseJoystickButtonDraw() {
    if (!joystickButtonDraw_) return;
    // Hidden hints get full life too, but stay undrawn until they are shown.
    for (ButtonHint& hint : *joystickButtonDraw_) hint.life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

void Canvas::DrawJoystickButtons(Graphics& g) {
    if (!joystickButtonDraw_) return;
    Attempt([&] {
        float scale = screenCursorDrawFrame_ < SWELL_FRAME ? 1 : SWELL;
        if (IsDesktopBuild()) {
            // The ratio is a percentage: 900 gives 9 * 240 / 1080 = 2, and 2.2 during the swell.
            scale *= IApplication::GetInstance().GetScaleRatio() / 100 * LOGICAL_SCREEN_HEIGHT / GLYPH_SCREEN_HEIGHT;
        }
        const MatrixScope common(g, Matrix::ScaleTemporary(scale, scale), scale != 1);
        for (const ButtonHint& hint : *joystickButtonDraw_) {
            if (!hint.shown || hint.life <= 0) continue;
            // A hint's own scale is a percentage on top of the common one, so 150 draws it at one
            // and a half times. Its scopes end with each pass of the loop and do not reach the
            // next hint.
            const float own = static_cast<float>(hint.scale) / 100;
            const MatrixScope scaled(g, Matrix::ScaleTemporary(own, own), hint.scale != 100);
            const AlphaScope faded(g, Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, hint.life, 0));
            Morvolib::DrawButtons(g, hint.x, hint.y, hint.button, 0, true);
        }
    });
}

void Canvas::ChangeJoystickButtonType() { joystickButtonType_ = (joystickButtonType_ + 1) % JOYSTICK_BUTTON_MAX; }

void Canvas::InitScreenCursor() {
    screenPointer_ = screenCursor_ = {};
    screenCursorDrawFrame_ = screenCursorResumptionFrame_ = 0;
}

void Canvas::SetScreenPointer(float x, float y) {
    // The pointer keeps the position as given, while the cursor is held inside the margins. The
    // two can therefore differ near an edge.
    screenPointer_ = {x, y};
    SetScreenCursor(x, y);
}

void Canvas::SetScreenCursor(float x, float y) {
    // The limits are those of the screen at this moment. A later change of size does not move the
    // cursor until it is set again.
    screenCursor_ = {KeepOnScreen(x, GetWidth()), KeepOnScreen(y, GetHeight())};
}

void Canvas::JumpScreenCursor(float x, float y) {
    SetScreenCursor(x, y);
    screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

std::optional<std::array<float, 2>> Canvas::GetScreenCursor() const {
    return IsJoystick() ? std::nullopt : std::optional(screenCursor_);
}

// The cursor has no picture; only its cycle runs.
void Canvas::DrawScreenCursor(Graphics&) { screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % CURSOR_CYCLE; }

}  // namespace morvo
