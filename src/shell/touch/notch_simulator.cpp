/*
 * Paints a phone's corners, notch and home bar in the editor and lets a click on the notch switch
 * its side. Both halves do nothing unless the editor runs with IsBezelless() true. Update writes
 * the side into MorvoPlugin's static state and Draw asks MorvoPlugin for it on every call, so the
 * simulator itself keeps only its click detector.
 */
#include "shell/touch/notch_simulator.h"

#include "core/config.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

// In screen pixels.
constexpr int NOTCH_DEPTH = 70;
// Counted both ways from mid-height: on a screen 1000 pixels high, rows 190 to 810 take the click.
constexpr int NOTCH_HALF_LENGTH = 310;
constexpr int HOME_BAR_RISE = 41;

constexpr float PICTURE_SCALE = 2;
constexpr float PORTRAIT_HOME_BAR_SCALE = 0.7f;

// DrawAnchor takes these as frame numbers, from 0 for TOP_LEFT to 6 for HOME_BAR, so their order
// must match the picture.
enum Frame { TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT, NOTCH_LEFT, NOTCH_RIGHT, HOME_BAR };

bool IsSimulated() { return Config::ENGINE_EDITOR && MorvoPlugin::IsBezelless(); }

}  // namespace

void NotchSimulator::Update() {
    if (!IsSimulated() || !click_.WentDown(IsPointerDown())) return;
    const host::Mouse mouse = HostInput().GetMouse();
    if (std::abs(FlipY(mouse.y) - HostScreen().GetHeight() / 2) > NOTCH_HALF_LENGTH) return;

    // A reference, so the assignments below change the plugin's own setting.
    Alignment& side = MorvoPlugin::sensorHousingAlignment_;
    if (side == Alignment::Left && mouse.x < NOTCH_DEPTH) {
        side = Alignment::Right;
    } else if (side == Alignment::Right && mouse.x >= HostScreen().GetWidth() - NOTCH_DEPTH) {
        side = Alignment::Left;
    }
}

void NotchSimulator::Draw(Graphics& g) {
    if (!IsSimulated()) return;
    const int width = HostScreen().GetWidth();
    const int height = HostScreen().GetHeight();
    const bool landscape = width > height;
    const auto draw = [&](Frame frame, int x, int y, int anchor) {
        Morvolib::GetIPhoneX()->DrawAnchor(g, x, y, frame, anchor);
    };

    const MatrixScope scaled(g, Matrix::ScaleTemporary(PICTURE_SCALE, PICTURE_SCALE));
    if (landscape) {
        draw(TOP_LEFT, 0, 0, Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT);
        draw(TOP_RIGHT, width, 0, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
    }
    draw(BOTTOM_LEFT, 0, height, Graphics::ANCHOR_BOTTOM | Graphics::ANCHOR_LEFT);
    draw(BOTTOM_RIGHT, width, height, Graphics::ANCHOR_BOTTOM | Graphics::ANCHOR_RIGHT);

    const Alignment side = MorvoPlugin::GetSensorHousing();
    if (side == Alignment::Right)
        draw(NOTCH_RIGHT, width, height / 2, Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_RIGHT);
    if (side == Alignment::Left) draw(NOTCH_LEFT, 0, height / 2, Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_LEFT);

    // This scope lasts to the end of the function, so the home bar must come last to be the only
    // part squeezed.
    const MatrixScope squeezed(g, Matrix::ScaleTemporary(PORTRAIT_HOME_BAR_SCALE, 1), !landscape);
    draw(HOME_BAR, width / 2, height - HOME_BAR_RISE, Graphics::ANCHOR_CENTER);
}

}  // namespace morvo
