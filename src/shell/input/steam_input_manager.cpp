/*
 * Draws on-screen buttons on the x86 platform and registers a touch area for each through a
 * delegate that the caller supplies. A Draw method checks whether its button applies, paints the
 * picture, then hands over the same id and value that the picture was tested against, so the
 * pressed look and the touch events belong to one area. A click on the keyboard or review button
 * opens a browser page. The review handler also sets a flag, in memory and in the preferences,
 * which is checked before that button is drawn again.
 */
#include "shell/input/steam_input_manager.h"

#include "core/host_settings.h"
#include "core/jsystem.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "host/host.h"
#include "host/preferences.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/screen_stack.h"
#include "shell/touch/surface_manager_base.h"
#include "text/language.h"

namespace morvo {
namespace {

// Touch values that no screen uses.
constexpr int VALUE_GAMEPAD = 20211130;
constexpr int VALUE_KEYBOARD = 20220329;
constexpr int VALUE_REVIEW = 20220418;

// Tied to the division by 2 in DrawIconButton: a new scale here needs the same change there, or
// picture and touch area drift apart.
constexpr float ICON_SCALE = 0.5f;
constexpr int ICON_MARGIN = 15;
constexpr float REVIEW_SCALE = 0.15f;
constexpr int REVIEW_MARGIN = 5;
constexpr int REVIEW_GLYPH_SCALE = 67;
constexpr int GAMEPAD_HINT_ID = 24;
constexpr int GAMEPAD_HINT_OFFSET = 14;
constexpr int DEBUG_HOLD_MS = 3000;

constexpr float PRESSED_SCALE = 1.1f;
constexpr int PRESSED_TINT = Graphics::GetColorOfRGB(255, 255, 255, 128);

bool IsDesktop() { return Config::Platform() == Platforms::x86; }

// The id and value have to be those given to the touch area, since the pressed state is looked up
// by them. The scale is a local copy, so a pressed icon goes from 0.5 to 0.55 for this drawing
// alone.
void DrawIcon(Graphics& g, Seb& icon, float x, float y, float scale, int id, int value) {
    const bool pressed = SurfaceManagerBase::GetCurrentSurface()->CheckTouch(id, value);
    if (pressed) scale *= PRESSED_SCALE;
    const BlendModeScope tinted(g, Graphics::BLEND_COLOR, PRESSED_TINT, pressed);
    const MatrixScope scaled(g, Matrix::ScaleTemporary(scale, scale));
    icon.Draw(g, x, y);
}

// In a debug build, holding an icon opens the list of trophies.
void OnIconHeld(const TouchEvent& evt) {
    static std::int64_t downButtonTime = 0;
    if (!Config::DEBUG) return;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    const bool heldLongEnough = evt.type == TouchEvent::TYPE_ON && now - downButtonTime > DEBUG_HOLD_MS;
    if (heldLongEnough) ScreenStack::Current()->ShowTrophyManagement();
    // Restarting the count after the list opens makes the next opening take another 3000 ms;
    // without it each further TYPE_ON event would open it again. Entered at 10000, the first such
    // event from 13001 on opens it.
    if (heldLongEnough || evt.type == TouchEvent::TYPE_ENTER) downButtonTime = now;
}

void OnKeyboardTouched(const TouchEvent& evt) {
    // Comes before the click filter because the hold is timed from enter and on events, which that
    // filter drops.
    OnIconHeld(evt);
    if (evt.type != TouchEvent::TYPE_CLICK) return;
    Canvas::OpenBrowser(Concat(GetSetting(SITES_ROOT), u"/xbox/?_lh=", Language::GetLanguageCode(), u"#controlmap"));
}

void OnReviewTouched(const TouchEvent& evt) {
    if (evt.type != TouchEvent::TYPE_CLICK) return;
    // Set on the click itself, whether or not a review follows. The value in memory hides the
    // button at the next drawing; the stored one does so once the state is read again.
    SteamInputManager::steamThanksState_ = 1;
    host::Get().GetPreferences().SetInt(SteamInputManager::PREF_STEAM_REVIEW, 1);
    host::Get().GetPreferences().Save();
    Canvas::OpenBrowser(GetSetting(SITES_WINDOWS_STORE) + Config::MAINPRODUCT_ID);
}

// Both icons have the touch area of the gamepad's.
void DrawIconButton(Graphics& g, Seb& icon, int x, int y, int id, int value,
                    const SteamInputManager::AddTouchDelegate& addTouch, void (*onTouch)(const TouchEvent&)) {
    const OriginScope absolute(g, 0, 0, false);
    DrawIcon(g, icon, x, y, ICON_SCALE, id, value);
    const Rect box = Morvolib::GetButtonGamePad()->GetBRect(0) / 2;
    addTouch(g, id, x + box.X, y + box.Y, box.Width, box.Height, value,
             TouchOption::Create()->Margin(ICON_MARGIN, ICON_MARGIN, ICON_MARGIN, ICON_MARGIN)->OnTouchEvent(onTouch));
}

bool WasReviewed() {
    int& state = SteamInputManager::steamThanksState_;
    // Read once and then kept, as drawing asks for it again and again; a missing preference counts
    // as 0, not reviewed.
    if (state == -1) state = host::Get().GetPreferences().GetInt(SteamInputManager::PREF_STEAM_REVIEW).value_or(0);
    return state == 1;
}

// How far a picture's centre lies from the point that is anchored at its near or far side.
float OffsetToCentre(int anchor, int near, int far, float length) {
    // The near flag wins if both are set, and with neither the point is already the centre. For a
    // length of 60 the result is 30, -30 or 0.
    return anchor & near ? length / 2 : anchor & far ? -length / 2 : 0;
}

}  // namespace

SteamInputManager::DigialButton SteamInputManager::Buttons::Up(u"Up"), SteamInputManager::Buttons::Down(u"Down"),
    SteamInputManager::Buttons::Left(u"Left"), SteamInputManager::Buttons::Right(u"Right"),
    SteamInputManager::Buttons::SoftL(u"L"), SteamInputManager::Buttons::SoftR(u"R"),
    SteamInputManager::Buttons::TriggerL(u"TriggerL"), SteamInputManager::Buttons::TriggerR(u"TriggerR"),
    SteamInputManager::Buttons::Start(u"Start"), SteamInputManager::Buttons::Option(u"Option"),
    SteamInputManager::Buttons::Select(u"A"), SteamInputManager::Buttons::Back(u"B"),
    SteamInputManager::Buttons::X(u"X"), SteamInputManager::Buttons::Y(u"Y");
SteamInputManager::AnalogButton SteamInputManager::Buttons::StickL(u"StickL"), SteamInputManager::Buttons::StickR(
                                                                                   u"StickR");

bool SteamInputManager::Button::Pulse() { return std::exchange(pulse_, false); }

void SteamInputManager::Button::Update() {
    pulse_ = State = false;
    X = Y = 0;
}

// All or nothing: pixels are written back only after the whole picture has passed, so one visible
// pixel with a channel below 0.9 leaves the image as it was. A second call therefore does not turn
// a blackened glyph white again.
void SteamInputManager::Button::CreateVisibility(const Ref<Image>& img) {
    constexpr float WHITE_FROM = 0.9f;
    Array<host::Color> pixels = img->GetPixels(0, 0, img->GetWidth(), img->GetHeight());
    for (host::Color& pixel : pixels) {
        // Fully transparent pixels may hold any colour, so they neither count against the white
        // test nor change.
        if (pixel.a <= 0) continue;
        if (std::min({pixel.r, pixel.g, pixel.b}) < WHITE_FROM) return;
        pixel = {1 - pixel.r, 1 - pixel.g, 1 - pixel.b, pixel.a};
    }
    img->SetPixels(0, 0, img->GetWidth(), img->GetHeight(), pixels);
}

Ref<Image> SteamInputManager::GetMouseButtonImage(int /*button*/) {
    return Morvolib::GetImg(Morvolib::GetRightClick()->GetSprite(0, 0).TexId);
}

void SteamInputManager::DrawButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method) {
    if (!IsDesktop()) return;
    DrawIconButton(g, *Morvolib::GetButtonGamePad(), x, y, id, VALUE_GAMEPAD, method, OnIconHeld);
    const float ratio = IApplication::GetInstance().GetScaleRatio();
    // The ratio is a percentage: x = 114 at a ratio of 150 gives (114 - 14) * 150 / 100 = 150.
    Canvas::GetInstance().SetJoystickButtonDraw(JOYSTICK_INDEX_ZL, ToInt((x - GAMEPAD_HINT_OFFSET) * ratio / 100),
                                                ToInt((y - GAMEPAD_HINT_OFFSET) * ratio / 100), GAMEPAD_HINT_ID, 100);
}

void SteamInputManager::DrawKeyboardButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method) {
    if (!IsDesktop() || Config::IsXboxConsole()) return;
    DrawIconButton(g, *Morvolib::GetButtonKeyboard(), x, y, id, VALUE_KEYBOARD, method, OnKeyboardTouched);
}

void SteamInputManager::DrawReviewButton(Graphics& g, int x, int y, int anchor, int id, const AddTouchDelegate& method,
                                         Joystick::Buttons button) {
    DrawReviewButton(g, x, y, 1.0f, anchor, id, method, button);
}

void SteamInputManager::DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id,
                                         const AddTouchDelegate& method, Joystick::Buttons button) {
    if (!IsDesktop() || Config::IsXbox() || WasReviewed()) return;
    const OriginScope absolute(g, 0, 0, false);
    Seb& icon = *Morvolib::GetButtonReview();
    const RectF box = icon.GetBRect(0) * (REVIEW_SCALE * scale);
    const float centreX = x + OffsetToCentre(anchor, Graphics::ANCHOR_LEFT, Graphics::ANCHOR_RIGHT, box.Width);
    const float centreY = y + OffsetToCentre(anchor, Graphics::ANCHOR_TOP, Graphics::ANCHOR_BOTTOM, box.Height);
    DrawIcon(g, icon, centreX, centreY, REVIEW_SCALE * scale, id, VALUE_REVIEW);

    // Built from the unpressed size, so the area stays put while a pressed icon is drawn larger.
    // At scale 1 a picture 400 wide and centred on its origin has a box from -30 to 30; anchored
    // left at x = 100, its centre is 130 and the area runs from 100 to 160.
    const Rect area(ToInt(centreX + box.X), ToInt(centreY + box.Y), ToInt(box.Width), ToInt(box.Height));
    method(g, id, area.X, area.Y, area.Width, area.Height, VALUE_REVIEW,
           TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
               ->Margin(REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN)
               ->Button(static_cast<int>(button), 0, 0, 0, REVIEW_GLYPH_SCALE)
               ->OnTouchEvent(OnReviewTouched));
    if (!Config::FRAMEWORK) Joystick::ShowButton(g, button, area.GetRight(), area.Y, REVIEW_GLYPH_SCALE);
}

}  // namespace morvo
