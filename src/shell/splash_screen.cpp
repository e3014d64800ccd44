/*
 * Draws a logo that fades in and out over a plain background, timed by the clock and not by
 * counted frames. Start saves the engine's target frame rate and sets its own; the Draw call that
 * reaches END_AT marks the screen as disposed and puts the saved rate back, so Draw has to be
 * called until then.
 */
#include "shell/splash_screen.h"

#include "core/jsystem.h"
#include "core/math/graph.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "host/engine.h"
#include "shell/canvas.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int BACKGROUND = Graphics::GetColorOfRGB(41, 49, 57);

// In milliseconds.
constexpr int FADE_IN_AT = 300;
constexpr int FADE_OUT_AT = 2000;
constexpr int FADE_LENGTH = 500;
constexpr int END_AT = 3000;

// Half as wide as the canvas, in the middle of the screen.
void DrawLogo(Graphics& g, int elapsed) {
    const Canvas& canvas = Canvas::GetInstance();
    const int screenWidth = HostScreen().GetWidth();
    const int screenHeight = HostScreen().GetHeight();
    g.FillRect(0, 0, screenWidth, screenHeight, BACKGROUND);

    // The height follows the logo's proportions, multiplied before dividing to keep precision: on
    // a canvas 400 wide, a 300x150 logo becomes 200x100. On a screen 800 wide, x is 200 + 200 -
    // 100 = 300, which centres it.
    const Sprite logo = Morvolib::GetSplash()->GetSprite(0, 0);
    const int width = canvas.GetWidth() / 2;
    const int height = DivOrZero(logo.H * width, logo.W);
    const int x = (screenWidth - canvas.GetWidth()) / 2 + width - width / 2;
    const int y = (screenHeight - canvas.GetHeight()) / 2 + canvas.GetHeight() / 2 - height / 2;
    // The alpha is set after the background is filled, so only the logo fades. At 550 ms the
    // fade-in is at 250 of its 500 ms; the fade-out runs from 2000 to 2500.
    const AlphaScope faded(g, elapsed < FADE_OUT_AT ? Graph::Easing(0, 255, FADE_LENGTH, elapsed - FADE_IN_AT, 0)
                                                    : Graph::Easing(255, 0, FADE_LENGTH, elapsed - FADE_OUT_AT, 0));
    g.DrawScaledImage(Morvolib::GetImg(logo.TexId), x, y, width, height, 0, 0, logo.W, logo.H);
}

}  // namespace

Ref<SplashScreen> SplashScreen::Start() {
    Ref<SplashScreen> splash = MakeRef<SplashScreen>();
    splash->bkTargetFrameRate_ = host::Get().GetEngine().GetTargetFrameRate();
    host::Get().GetEngine().SetTargetFrameRate(FRAME_RATE);
    return splash;
}

void SplashScreen::Draw() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // The first call starts the clock, and a clock that was set back starts it again, so elapsed
    // is never negative.
    if (beginTime_ == 0 || now < beginTime_) beginTime_ = now;
    // Capped while still 64 bits wide, so a long pause cannot overflow the int.
    const int elapsed = static_cast<int>(std::min<std::int64_t>(now - beginTime_, END_AT));
    {
        Graphics& g = *Canvas::GetInstance().BeginPaint();
        // Ends the painting also when DrawLogo throws.
        ScopeExit endPaint([] { Canvas::GetInstance().EndPaint(); });
        DrawLogo(g, elapsed);
    }
    if (elapsed < END_AT) return;
    disposed_ = true;
    host::Get().GetEngine().SetTargetFrameRate(bkTargetFrameRate_);
}

}  // namespace morvo
