// What the canvas draws over a finished frame: touch ripples and the debug displays.

#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "shell/failure.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

// GetControllerType() is the index, so the names must keep the order of its values.
constexpr FixedArray CONTROLLER_TYPE_NAMES{u"JoyStick", u"RemoteController", u"ScreenCusror"};

constexpr int DEBUG_MARGIN = 8;
constexpr int DEBUG_TOP = 112;
constexpr int DEBUG_SHADE = Graphics::GetColorOfRGB(0, 0, 0, 128);

}  // namespace

void Canvas::InitTouchEffect() { touchEffects_.Clear(); }

void Canvas::AddTouchEffect(float x, float y) {
    // A rate of zero or less switches the ripples off, since none is ever added.
    if (Config::TOUCH_EFFECT_FPS > 0) touchEffects_.Add({ToInt(x), ToInt(y), 0});
}

void Canvas::DrawTouchEffect(Graphics& g) {
    // At a rate of 30 the length is 15: a ripple is drawn with frames 1 to 14 and removed at 15.
    // Frames are counted in calls of this method, not by the clock.
    const int length = Config::TOUCH_EFFECT_FPS / 2;  // half a second
    // Runs backwards, so that a removal does not shift ripples that are still to be visited.
    for (int i = touchEffects_.Size() - 1; i >= 0; i--) {
        Ripple& ripple = touchEffects_[i];
        if (++ripple.frame < length) {
            Morvolib::DrawTouchEffect(g, ripple.x, ripple.y, ripple.frame, length);
        } else {
            touchEffects_.RemoveElementAt(i);
        }
    }
}

void Canvas::DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                          int anchor) {
    if (!Config::DEBUG) return;
    const int width = g.StringWidth(text);
    // With the right anchor x is the text's right end, but the rectangle needs its left one: x
    // 1272 and a width of 200 give 1072.
    g.FillRect(anchor & Graphics::ANCHOR_RIGHT ? x - width : x, y + 1, width, fontSize, bgColor);
    g.DrawString(text, x, y, anchor, textColor);
}

void Canvas::DrawDebugInfo(Graphics& g) {
    constexpr int FONT_SIZE = 36;
    if (!Config::DEBUG) return;
    const auto drawLine = [&](int line, const String& text) {
        DrawStringBG(g, text, GetWidth() - DEBUG_MARGIN, DEBUG_TOP + line * (FONT_SIZE + 2), FONT_SIZE, Graphics::WHITE,
                     DEBUG_SHADE, Graphics::ANCHOR_RIGHT);
    };
    Attempt([&] {
        g.SetColor(Graphics::BLUE);
        const FontScope font(g, FONT_SIZE);
        drawLine(0, Concat(u"Screen(", HostScreen().GetWidth(), u",", HostScreen().GetHeight(), u")"));
        drawLine(1, CONTROLLER_TYPE_NAMES[GetControllerType()]);
    });
}

void Canvas::DrawDebugForm(Graphics& g) {
    constexpr int LOGICAL_FONT_SIZE = 12;
    if (!Config::DEBUG) return;
    Attempt([&] {
        // The scale ratio is a percentage: 150 makes the font 18 high.
        const int fontSize = ToInt(IApplication::GetInstance().GetScaleRatio() * LOGICAL_FONT_SIZE / 100);
        const FontScope font(g, fontSize);
        int y = DEBUG_TOP;
        for (const Ref<StackedScreen>& form : AllForms()) {
            // A soft key without a label prints as nothing between the commas and brackets.
            const String text = Concat(form->ToString(), u"    SoftKey(", form->GetLeftSoftLabel().value_or(u""), u",",
                                       form->GetRightSoftLabel().value_or(u""), u")");
            DrawStringBG(g, text, DEBUG_MARGIN, y, fontSize, Graphics::WHITE, DEBUG_SHADE, Graphics::ANCHOR_LEFT);
            // The top form is the last in AllForms, so it gets the lowest line.
            y += fontSize + 2;
        }
    });
}

}  // namespace morvo
