/*
 * Draws the small interface pieces that screens share: the connecting and auto-save spinners,
 * controller glyphs, the "new" label, touch ripples and the privacy policy button. Spinner steps
 * and the auto-save position are kept in file-level variables, so they carry over from call to
 * call and are common to all callers. The connecting spinner goes by the clock, the auto-save one
 * by the number of calls. Other animations take their frame from the caller, and the privacy
 * button also registers its tap area as it draws.
 */
#include "graphics/morvolib.h"

#include "core/config.h"
#include "core/host_settings.h"
#include "core/jsystem.h"
#include "core/math/graph.h"
#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/scopes.h"
#include "graphics/screen_service.h"
#include "graphics/surface_service.h"

namespace morvo {
namespace {

constexpr int SPINNER_STEPS = 12;
constexpr int SPINNER_STEP_TIME = 100;  // milliseconds
constexpr int SPINNER_RESTART_TIME = 10'000;
constexpr int AUTO_SAVE_PLATE = 61;
constexpr int AUTO_SAVE_SPINNER_Y = 37;

constexpr int GLYPH_CONFIRM = 0;
constexpr int GLYPH_CANCEL = 1;
constexpr int GLYPH_ALWAYS_SHOWN = 7;  // also on a desktop without a controller
constexpr int GLYPH_FIRST_LAYERED = 16;
constexpr int GLYPH_LAST_LAYERED = 19;
// Added to the frame, so glyphs 16 to 19 have their second layer at 32 to 35.
constexpr int GLYPH_SECOND_LAYER = 16;  // frames further on
// By the canvas's glyph style, from 1 on.
constexpr FixedArray GLYPH_STRIPS{Morvolib::BUTTONS_SWITCH, Morvolib::BUTTONS_PS4, Morvolib::BUTTONS_XBOX};

constexpr int NEW_TEXT_FRAMES = 16;
constexpr int RIPPLE_SIZE = 80;
constexpr int PRIVACY_TOUCH_ID = 3;
constexpr int PRIVACY_TOUCH_VALUE = 310;
constexpr int PRIVACY_TOUCH_MARGIN = 10;

// All callers share one spinner.
std::int64_t lastConnectingTime = 0;
int connectingStep = 0;
int autosaveStep = 0;
Point autosavePosition;

// Measuring time makes the speed independent of how often, and from how many places, the spinner
// is drawn in a frame.
void AdvanceConnectingSpinner() {
    const std::int64_t elapsed = JSystem::CurrentTimeMillis() - lastConnectingTime;
    if (elapsed < 0 || elapsed > SPINNER_RESTART_TIME) {
        // Sets the time to now. This happens after a long pause and also when the clock has been
        // set back, which would otherwise give negative steps.
        lastConnectingTime += elapsed;
        connectingStep = 0;
        return;
    }
    const int steps = static_cast<int>(elapsed / SPINNER_STEP_TIME);
    connectingStep = (connectingStep + steps) % SPINNER_STEPS;
    // Adds whole steps only, so the rest isn't lost: after 250 ms the spinner moves 2 steps and 50
    // ms carry over to the next call.
    lastConnectingTime += steps * SPINNER_STEP_TIME;
}

void DrawSpinner(Graphics& g, float x, float y, int step) {
    // A step is 30 degrees, so step 5 turns the image by 150.
    MatrixScope turned(g, Matrix::Rotate(step * 360 / SPINNER_STEPS));
    Morvolib::GetConnectingAnim()->Draw(g, x, y, 0);
}

// The service gives a percentage: 150 becomes 1.5.
float GetScreenScale() { return ApplicationService::Get().RunningScaleRatio() / 100; }

void OnPrivacyPolicyTap() {
    // Without a configured page, a tap does nothing.
    const String page = GetSetting(SITES_PRIVACY_POLICY);
    if (page.empty()) return;
    // The parameter is joined with "&" if the address already has a query, and with "?" if it
    // doesn't.
    CanvasService::Get().OpenBrowser(Concat(page, page.find(u'?') == String::npos ? u"?" : u"&", u"pid=", Config::PID));
}

}  // namespace

void Morvolib::DrawConnectingAnim(Graphics& g, bool bg) {
    const Size surface = SurfaceService::Get().GetGameSize();
    DrawConnectingAnim(g, surface.Width / 2, surface.Height / 2, bg);
}

void Morvolib::DrawConnectingAnim(Graphics& g, int x, int y, bool bg) {
    AdvanceConnectingSpinner();
    if (bg) GetConnectingBg()->Draw(g, x, y);
    DrawSpinner(g, x, y, connectingStep);
}

void Morvolib::SetAutoSavePosition(int x, int y) { autosavePosition = {x, y}; }

void Morvolib::DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
    const float scale = scaling ? GetScreenScale() : 1;
    const float x = scale * autosavePosition.X;
    const float y = scale * autosavePosition.Y;
    MatrixScope scaled(g, Matrix::Scale(scale, scale));
    // One step per call: a full turn takes 12 calls, and drawing twice in a frame doubles the
    // speed.
    autosaveStep = (autosaveStep + 1) % SPINNER_STEPS;
    if (bg) {
        // 61 / 2 is 30 in integers, so at scale 1 the plate reaches from x - 30 to x + 31, with
        // its top at y.
        g.FillRect(x - scale * (AUTO_SAVE_PLATE / 2), y, AUTO_SAVE_PLATE, AUTO_SAVE_PLATE,
                   Graphics::GetColorOfRGB(0, 0, 0, 128));
    }
    {
        // The inner scope ends before the icon is drawn, so only the spinner is halved.
        MatrixScope halved(g, Matrix::Scale(0.5f, 0.5f));
        DrawSpinner(g, x, y + scale * AUTO_SAVE_SPINNER_Y, autosaveStep);
    }
    GetAutoSave()->Draw(g, x, y, 0);
}

// Without force, a Steam build with no controller draws just glyph 7. That early return also
// leaves the auto-cancel glyph unchanged.
void Morvolib::DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer, bool autoKeyReverse, bool force) {
    const bool lacksController = Config::APPLI_TYPE == Config::APPLITYPE_STEAM && !CanvasService::Get().HasController();
    if (lacksController && buttonFrame != GLYPH_ALWAYS_SHOWN && !force) return;

    // Must come before the layer step, as it compares the frame with the plain confirm and cancel
    // numbers. The canvas says which glyph each of the two has.
    if (autoKeyReverse && (buttonFrame == GLYPH_CONFIRM || buttonFrame == GLYPH_CANCEL)) {
        buttonFrame = buttonFrame == GLYPH_CONFIRM ? CanvasService::Get().GetJoystickKeyOK()
                                                   : CanvasService::Get().GetJoystickKeyCancel();
    }
    if (layer == 1 && buttonFrame >= GLYPH_FIRST_LAYERED && buttonFrame <= GLYPH_LAST_LAYERED) {
        buttonFrame += GLYPH_SECOND_LAYER;
    }
    const int strip = CanvasService::Get().GetJoystickButtonType() - 1;
    // Glyph style 1 is index 0. A style outside the table draws nothing, but the frame is still
    // passed on below.
    if (GLYPH_STRIPS.HasIndex(strip)) GetSeb(GLYPH_STRIPS[strip])->Draw(g, x, y, buttonFrame, 0);

    // Receives the frame after the key swap and the layer shift, not the one the caller passed.
    if (AutoCancelJoystick) ScreenService::Get().SetAutoCancelJoystick(buttonFrame);
}

void Morvolib::DrawNewText(Graphics& g, float x, float y, int frame, float scale) {
    // At scale 1 the condition is false and the matrix is left as it is.
    MatrixScope scaled(g, Matrix::Scale(scale, scale), scale != 1);
    GetNewText()->Draw(g, x, y, frame % NEW_TEXT_FRAMES);
}

void Morvolib::DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame) {
    // Keeps a length of zero or less out of the easing calls.
    maxFrame = std::max(maxFrame, 1);
    const int alpha = Graph::Easing(255, 0, maxFrame, frame, 0);
    if (alpha <= 0) return;
    // At a screen scale of 1 the ripple grows from 80 to 120 while it fades. Half the size is
    // taken off x and y below, so it stays centred on the touch.
    const float size = GetScreenScale() * Graph::Easing(1.0f, 1.5f, maxFrame, frame, 0) * RIPPLE_SIZE;
    AlphaScope fading(g, alpha);
    g.DrawScaledImage(GetImg(IMG_TOUCH_EFFECT), x - size / 2, y - size / 2, size, size, 0, 0, RIPPLE_SIZE, RIPPLE_SIZE);
}

void Morvolib::DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor) {
    DrawPrivacyPolicy(g, x, y, PRIVACY_TOUCH_ID, anchor);
}

void Morvolib::DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor) {
    const bool touched = SurfaceService::Get().IsTouched(touchId, PRIVACY_TOUCH_VALUE);
    const Rect box = GetPrivacyPolicy()->GetBRect();
    const Point at = Graphics::GetAnchorPosition(x, y, box.Width, box.Height, anchor);
    GetPrivacyPolicy()->Draw(g, at.X, at.Y, touched ? 1 : 0);
    // Drawing is relative to the origin of g, but the tap area isn't, so the origin is added. The
    // margin goes on every side: a 100 by 40 button gets an area of 120 by 60.
    const Rect area(at.X + g.GetOriginX() - PRIVACY_TOUCH_MARGIN, at.Y + g.GetOriginY() - PRIVACY_TOUCH_MARGIN,
                    box.Width + 2 * PRIVACY_TOUCH_MARGIN, box.Height + 2 * PRIVACY_TOUCH_MARGIN);
    SurfaceService::Get().AddTapArea(touchId, area, PRIVACY_TOUCH_VALUE, OnPrivacyPolicyTap);
}

}  // namespace morvo
