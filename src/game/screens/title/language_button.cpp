// The button that opens the language screen.

#include "core/config.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/language_form.h"
#include "game/ui/form_manager.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace quendrast {
namespace {

// Tells this button's touch area from others with ID_DLGSEL; DrawButton registers it and
// OnButtonTouch compares it.
constexpr int VALUE_BUTTON = 20160614;
constexpr int EDGE_DISTANCE = 20;

int Place(int length, bool centred, bool atEnd) {
    // Centring wins over the end. For a length of 240 the results are 120 centred, 220 at the end
    // and 20 otherwise.
    return centred ? length / 2 : atEnd ? length - EDGE_DISTANCE : EDGE_DISTANCE;
}

void DrawFace(Graphics& g, int x, int y) {
    const bool pressed = GameView::GetInstance().CheckTouch(GameView::ID_DLGSEL, VALUE_BUTTON);
    const BlendModeScope lit(g, Graphics::BLEND_COLOR, Graphics::GetColorOfRGB(255, 255, 255, 128), pressed);
    const MatrixScope swollen(g, Matrix::Scale(1.1f, 1.1f), pressed);
    // Applies pressed or not, so a pressed face is drawn at 1.1 * 0.5 = 0.55 of its stored size.
    const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
    Morvolib::GetButtonLanguage()->Draw(g, x, y);
}

}  // namespace

void LanguageForm::DrawButton(Graphics& g, Callback callback, int anchor) {
    GameView& view = GameView::GetInstance();
    DrawButton(g, Place(view.GetGameWidth(), anchor & Graphics::ANCHOR_CENTER, anchor & Graphics::ANCHOR_RIGHT),
               Place(view.GetGameHeight(), anchor & Graphics::ANCHOR_MIDDLE, anchor & Graphics::ANCHOR_BOTTOM),
               std::move(callback));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, Callback callback) {
    // Without a choice of languages no touch area is added either, so the button can be neither
    // seen nor pressed.
    if (!Language::IsLanguageSwitch()) return;
    callback_ = std::move(callback);
    const OriginScope absolute(g, 0, 0, false);
    DrawFace(g, x, y);
    Language::DrawNewLanguage(g, x, y, -1, 8);
    const Sprite face = Morvolib::GetButtonLanguage()->GetSprite(0, 0);
    // Halved to match the face's drawn size: a sprite with X -40 and W 80 gives an area 40 wide
    // from x - 20. It does not grow with the pressed face.
    GameView::AddTouch(g, GameView::ID_DLGSEL, x + face.X / 2, y + face.Y / 2, face.W / 2, face.H / 2, VALUE_BUTTON);

    // The flag is set at the first debug draw whether or not the toast appears, so the layout
    // setting is checked once.
    if (Config::DEBUG && !std::exchange(warningTextLayout_, true) && !Graphics::IsAutoTextLayout()) {
        MorvoPlugin::ShowToast(
            u"自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() "
            u"を使って有効にする事を推奨します。",
            false);
    }
}

bool LanguageForm::OnButtonTouch(const TouchEvent& e) {
    // True leaves the touch to the caller. Events on this button return false, though only the
    // release opens the screen.
    if (e.component->id != GameView::ID_DLGSEL || e.component->value != VALUE_BUTTON) return true;
    if (e.type == TouchEvent::TYPE_UP) FormManager::GetInstance().Push(MakeRef<LanguageForm>());
    return false;
}

}  // namespace quendrast
