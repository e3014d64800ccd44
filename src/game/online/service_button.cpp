/*
 * Draws a picture button at half size and registers its touch area under an id shared by such
 * buttons. The value alone tells them apart, in the pressed look as in Owns, so buttons shown
 * together need different values.
 */
#include "game/online/service_button.h"

#include "game/screens/surfaces/game_view.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "shell/touch/touch_event.h"

namespace quendrast {
namespace {

constexpr float SCALE = 0.5f;
constexpr float PRESSED_SCALE = SCALE * 1.1f;
constexpr int PRESSED_TINT = Graphics::GetColorOfRGB(255, 255, 255, 128);

}  // namespace

void ServiceButton::Draw(Graphics& g, Seb& picture, Seb& area, int x, int y) const {
    const OriginScope absolute(g, 0, 0, false);
    {
        const bool pressed = GameView::GetInstance().CheckTouch(GameView::ID_DLGSEL, value);
        const float scale = pressed ? PRESSED_SCALE : SCALE;
        const BlendModeScope tinted(g, Graphics::BLEND_COLOR, PRESSED_TINT, pressed);
        const MatrixScope scaled(g, Matrix::Scale(scale, scale));
        picture.Draw(g, x, y, 0);
    }
    // The area's offset and size are halved to match SCALE, so a 120 wide box takes touches over
    // 60. It does not grow with the pressed picture.
    const Sprite box = area.GetSprite(0, 0);
    GameView::AddTouch(g, GameView::ID_DLGSEL, x + box.X / 2, y + box.Y / 2, box.W / 2, box.H / 2, value);
}

bool ServiceButton::Owns(const TouchEvent& e) const {
    return e.component->id == GameView::ID_DLGSEL && e.component->value == value;
}

}  // namespace quendrast
