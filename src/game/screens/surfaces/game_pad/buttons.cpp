// One button of the pad: its picture, its label and its touch area.

#include "core/jsystem.h"
#include "forms/form_base.h"
#include "game/screens/surfaces/game_pad/tables.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/constants/display.h"
#include "game/ui/form_manager.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {

using namespace pad;

namespace {

constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int SMALL_FONT_SIZE = 8;
constexpr int LOGO_FRAME_MS = 400;
constexpr int LOGO_ROOM = 12;
constexpr int LOGO_RIGHT = 6;               // the site logo's right edge, left of the key's middle
constexpr float LABEL_SIDES = 2;            // that a label leaves free of its key's width
constexpr float LEGIBLE_LABEL_PIXELS = 10;  // the height of a label that reads easily
constexpr float LEAST_LABEL_PIXELS = 8;     // and the least that reads

// Absent for a button that is no soft key.
Canvas::SoftLabel GetSoftLabel(int id) {
    const Canvas& canvas = Canvas::GetInstance();
    if (id == GamePad::ID_WEB) return canvas.GetSoftLabelL();
    if (id == GamePad::ID_SOFTM) return canvas.GetSoftLabel(canvas.GetSoftLabel(SOFT_KEY_3) ? SOFT_KEY_3 : SOFT_KEY_4);
    return id < SOFT_KEY_COUNT ? canvas.GetSoftLabel(id) : std::nullopt;
}

int GetTopFormId() {
    const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
    return top ? top->GetId() : -1;
}

bool IsDirectionPad(int id) { return IsArrow(id) || id == GamePad::ID_SELECT; }

bool IsHideable(int id) {
    return (id >= GamePad::ID_DEBUG && id <= GamePad::ID_OPTION) || id == GamePad::ID_CAPTCHA || id == GamePad::ID_HIDE;
}

bool ShowsWhileDisabled(int id, int mode) {
    if (id == GamePad::ID_SOFTM && mode == GamePad::MODE_FULL) return false;
    const bool optional = id >= GamePad::ID_SOFT3 && id <= GamePad::ID_SOFTM;
    return COMPONENTS[id].disabled != TEX_NONE && (!optional || GetSoftLabel(id));
}

// On the smallest landscape view, these keys of the studio screen have its own buttons right above them.
bool IsCrowded(int id) {
    GameView& view = GameView::GetInstance();
    if (GetTopFormId() != FORMID_GAME || view.GetGameWidth() != 320 || view.GetGameHeight() != 240) return false;
    const auto shows = [label = GetSoftLabel(id)](int soft) { return label == softLabels_[soft]; };
    if (id == GamePad::ID_SOFT2) return shows(SOFT_MENU);
    return id == GamePad::ID_SOFT4 && (shows(SOFT_KOUSOKU_ON) || shows(SOFT_KOUSOKU_OFF));
}

// A key whose label has just gone still takes a press, which may have been meant for that label.
bool IsSettling(int id) {
    if (id > GamePad::ID_WEB) return false;
    const Canvas& canvas = Canvas::GetInstance();
    const int slot = id == GamePad::ID_WEB     ? SOFT_KEY_1
                     : id == GamePad::ID_SOFTM ? (canvas.GetSoftLabel(SOFT_KEY_3) ? SOFT_KEY_3 : SOFT_KEY_4)
                                               : id;
    return GamePad::HearsGoneKey(id, slot);
}

bool IsWindowBackKey(int id) {
    return id == GamePad::ID_SOFT2 && GetSoftLabel(id) == softLabels_[SOFT_MODORU] &&
           (GetTopFormId() == FORMID_RANK || GetTopFormId() == FORMID_SUB);
}

// `picture` is where the button shows at rest, and `showsAt` tells where in it; the reach around it is margin. A
// mouse presses the button only on `drawn`.
void Register(GamePad& pad, int id, const Rect& reach, const Rect& picture, const Rect& drawn,
              TouchComponent::ShowsAtMethod showsAt, int value, int flags, PointF at) {
    const auto area =
        pad.AddTouchComponent(id, reach.X, reach.Y, reach.Width, reach.Height, value, TouchOption::Create(flags));
    if (!area) return;
    area->SetPaint(ToInt(at.X), ToInt(at.Y));
    area->picture = picture;
    area->pictureShowsAt = showsAt;
    area->mouseBox = drawn;
}

}  // namespace

bool GamePad::IsSoftLabelID(int id) { return id <= ID_SOFT4 || id == ID_WEB; }

// A press made while the label settled may be read a frame or two later, so the key stays a while longer to hear
// it. A press that is held on the key since before the change ends as the key goes, as the label settles, and is
// kept or cut short then.
bool GamePad::HearsGoneKey(int id, int slot) {
    const Canvas& canvas = Canvas::GetInstance();
    if (canvas.IsSoftLabelSettling(slot)) return true;
    return !CheckTouchId(GetInstance().startTouchList_, id) && canvas.MayReadSettlingPress(slot);
}

void GamePad::AddTouch(Graphics& g, float x, float y, int id, int value, bool enable) {
    x += g.GetOriginFX();
    y += g.GetOriginFY();
    const OriginScope absolute(g, 0, 0, false);
    if (DrawSoftLabel(g, x, y, id, value, enable)) return;
    if (!enable) {
        if (ShowsWhileDisabled(id, mode_)) DrawImage(g, x, y, COMPONENTS[id].disabled);
        if (IsSettling(id)) RegisterButton(x, y, id, value);
        return;
    }
    if (!hideDebugButton_ || !IsHideable(id)) DrawButton(g, x, y, id);
    RegisterButton(x, y, id, value);
}

void GamePad::RegisterButton(float x, float y, int id, int value) {
    Rect reach = GetReach(x, y, id);
    if (IsOverlapStyle() && IsWindowBackKey(id))
        reach = {reach.X - 10, reach.Y - 30, reach.Width + 20, reach.Height + 60};
    const bool through = IsArrow(id) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL);
    const int flags =
        (through ? TouchOption::FLAG_THROUGH : 0) | (IsOverlapStyle() ? 0 : TouchOption::FLAG_MIN_PRIORITY);
    // The arrows' cuts reach well beyond the keys that they show, and where the arrows' margins overlap a touch
    // presses both, so they take no side in which picture is under a touch.
    const Rect drawn = GetPicture(x, y, id, 1);
    Register(*this, id, reach, IsArrow(id) ? Rect::Null : drawn, drawn, &PictureShowsAt, value, flags, {x, y});
}

Rect GamePad::GetPicture(float x, float y, int id, float scale) const {
    const TextureSheet::Texture& face = images_[COMPONENTS[id].normal];
    return {ToInt(x + face.x), ToInt(y + face.y), ToInt(scale * face.w), ToInt(scale * face.h)};
}

// The box is where the button's picture at rest was drawn, at whatever scale.
bool GamePad::PictureShowsAt(const TouchComponent& area, float x, float y) {
    const Rect& box = area.picture;
    if (box.Width <= 0 || box.Height <= 0) return true;
    return GetInstance().images_.ShowsAt(COMPONENTS[area.id].normal, (x - box.X) / box.Width, (y - box.Y) / box.Height);
}

Rect GamePad::GetReach(float x, float y, int id) const {
    Button button = COMPONENTS[id];
    if (narrowArrows_ && id == ID_LEFT) button.left = 0;
    if (narrowArrows_ && id == ID_RIGHT) button.right = 0;
    const TextureSheet::Texture& face = images_[button.pressed];
    return {ToInt(x - button.left + face.x), ToInt(y - button.top + face.y),
            button.left + face.w + button.right - face.x, button.top + face.h + button.bottom - face.y};
}

void GamePad::DrawButton(Graphics& g, float x, float y, int id) const {
    const Button& button = COMPONENTS[id];
    if (!IsDirectionPad(id)) DrawImage(g, x, y, button.normal);
    if (CheckFirstTouch(id)) DrawImage(g, x, y, button.pressed);
    if (IsDirectionPad(id)) return;
    if (IsSwitch(id)) return DrawImage(g, x + 26, y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);

    const TextureSheet::Texture& face = images_[button.normal];
    float centreX = x + (face.x + face.w) * 0.5f - 1;
    const float centreY = y + (face.y + face.h) * 0.5f - 1;
    if (id == ID_WEB) {
        DrawSiteLogo(g, centreX, centreY, 1);
        centreX += LOGO_ROOM;
    }
    const FontScope font(g, button.normal == TEX_SBUTTON ? SMALL_FONT_SIZE : font_.GetSize());
    const String label = id >= ID_DEBUG ? GetDebugLabel(id) : GetSoftLabel(id).value_or(u"");
    TextLayout::Draw(g, Language::TranslateSoftLabel(label), centreX - 30, centreY - 6, 60, 12, Graphics::BLACK, 0,
                     CENTRED);
}

String GamePad::GetDebugLabel(int id) const {
    switch (id) {
        case ID_DEBUG: return u"debug";
        case ID_SKIP: return u"skip";
        case ID_DIALOG: return u"dialog";
        case ID_HITTEST: return u"hittest";
        case ID_SLOW: return u"slow";
        case ID_OPTION: return Concat(optionPage_ + 1, u" / ", optionPageMax_);
        case ID_LAYOUT: return u"layout";
        case ID_PAUSE: return FormManager::GetInstance().IsPause() ? u"play" : u"pause";
        case ID_CAPTCHA: return u"captcha";
        default: return u"hide";
    }
}

// (x, y) is the middle of the key.
void GamePad::DrawSiteLogo(Graphics& g, float x, float y, float scale) const {
    const int logo = JSystem::CurrentTimeMillis() / LOGO_FRAME_MS % 2 == 0 ? TEX_MORVO1 : TEX_MORVO2;
    const ScopedValue smooth(g.linearFilter_, true);
    DrawScaledImage(g, x - 27 * scale, y - 10 * scale, ToInt(images_[logo].w * scale), ToInt(images_[logo].h * scale),
                    logo);
}

// A label shrinks with its key only as far as a player can still read it easily, and further, down to the least size
// that still reads, only where the key is too narrow for it; a label that is too wide even then reaches past the key.
Font GamePad::FitLabelFont(Graphics& g, const String& text, int shrunkSize, float room) const {
    const int least = std::max(shrunkSize, ToInt(ToUnits(LEAST_LABEL_PIXELS) + 0.99f));
    Font font = font_;
    for (int size = std::min(std::max(least, ToInt(ToUnits(LEGIBLE_LABEL_PIXELS) + 0.99f)), font_.GetSize()); size >= 1;
         size--) {
        font.SetSize(size, false);
        const FontScope measuring(g, font);
        if (size <= least || g.StringWidthF(text) <= room) break;
    }
    return font;
}

// A soft key that has shrunk toward its corner of the screen.
bool GamePad::DrawSoftLabel(Graphics& g, float x, float y, int id, int value, bool enable) {
    const float ratio = GetSideViewRatio();
    const Canvas::SoftLabel label = GetSoftLabel(id);
    if (ratio <= 0 || !IsSoftLabelID(id) || !label) return false;

    const Button& button = COMPONENTS[id];
    const bool onRight = x >= GameView::GetInstance().GetGameWidth();
    const auto place = [&](int imgId) {
        const TextureSheet::Texture& face = images_[imgId];
        return PointF(onRight ? x + face.w - ToInt(ratio * face.w) : x, y + face.h - ToInt(ratio * face.h));
    };
    const PointF at = place(button.normal);
    if (id == ID_SOFT1 || id == ID_WEB) DrawSoftLabelImage(g, at.X - 2, at.Y - 2.25f, TEX_SOFT1_FRAME);
    if (id == ID_SOFT2) DrawSoftLabelImage(g, at.X - 6, at.Y - 2.25f, TEX_SOFT2_FRAME);
    DrawSoftLabelImage(g, at.X, at.Y, enable ? button.normal : button.disabled);
    // The area narrows with the key, and makes up for that in height.
    const auto registerKey = [&] {
        Rect reach = GetReach(at.X, at.Y, id);
        reach.Width = ToInt(ratio * reach.Width);
        const TextureSheet::Texture& pressed = images_[button.pressed];
        const int above = IsCrowded(id) ? -button.top : ToInt((1 - ratio) * pressed.h * 0.5f);
        reach.Y -= above;
        reach.Height += above - (IsCrowded(id) ? button.bottom : 0);
        const Rect drawn = GetPicture(at.X, at.Y, id, ratio);
        Register(*this, id, reach, drawn, drawn, &PictureShowsAt, value, TouchOption::FLAG_TOP_PRIORITY, at);
    };
    if (!enable) {
        if (IsSettling(id)) registerKey();
        return true;
    }
    if (CheckFirstTouch(id)) DrawSoftLabelImage(g, place(button.pressed).X, place(button.pressed).Y, button.pressed);

    const TextureSheet::Texture& face = images_[button.normal];
    float centreX = at.X + ratio * (face.x + face.w) * 0.5f - 1;
    const float centreY = at.Y + ratio * (face.y + face.h) * 0.5f - 1;
    // A label may reach over the key's edge into the frame around it.
    const bool framed = id == ID_SOFT1 || id == ID_SOFT2;
    float room = ratio * (framed ? images_[TEX_SOFT1_FRAME].w : face.w) - LABEL_SIDES;
    if (id == ID_WEB) {
        DrawSiteLogo(g, centreX, centreY, ratio);
        // The label keeps to the right of the logo, whose right edge lies 6 units left of the middle.
        const float left = centreX - LOGO_RIGHT * ratio + LABEL_SIDES / 2;
        const float right = at.X + ratio * face.w - LABEL_SIDES / 2;
        centreX = (left + right) / 2;
        room = right - left;
    }
    const String text = Language::TranslateSoftLabel(*label);
    const FontScope font(g, FitLabelFont(g, text, ToInt(font_.GetSize() * ratio), room));
    g.DrawString(text, centreX, centreY, CENTRED, Graphics::BLACK);
    registerKey();
    return true;
}

}  // namespace quendrast
