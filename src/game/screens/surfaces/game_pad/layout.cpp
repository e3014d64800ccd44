// Where the pad's buttons stand in each of its modes.

#include "core/config.h"
#include "core/text/jstring.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_banner.h"
#include "game/screens/surfaces/game_pad/tables.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/surface_scope.h"
#include "game/ui/form_manager.h"
#include "platform/fep_panel.h"
#include "shell/canvas.h"
#include "text/language.h"

namespace quendrast {

using namespace pad;

namespace {

constexpr FixedArray<StringView, 3> WEB_NAMES{u"ｻｲﾄ", u"site", u"web"};

constexpr PointF LEFT_KEY(5, 7);
constexpr PointF RIGHT_KEY(243, 7);
constexpr PointF RIGHTS_NOTICE(15, 48);
constexpr int SWITCH_FROM_BOTTOM = 28;

bool IsSiteLabel(const Canvas::SoftLabel& label) {
    return label &&
           std::ranges::any_of(WEB_NAMES, [&](StringView name) { return StringEx::EqualsIgnoreCase(*label, name); });
}

bool HasText(const Canvas::SoftLabel& label) { return label && !label->empty(); }

// The question whether to quit is the device's box, which holds the game still and takes every press while it asks.
bool IsQuitQuestionComing() { return FormManager::GetInstance().CheckShowTerminationDialog(); }

bool IsMainMenuOnTop() {
    const auto window = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
    return window && window->IsMainMenu();
}

int GetPixelsBelowView(const SurfaceBase& pad) {
    const GameView& view = GameView::GetInstance();
    return pad.y_ + pad.height_ - view.y_ - view.height_;
}

}  // namespace

void GamePad::Draw(Graphics& g) {
    const SurfaceScope surface(g, *this, 100, font_);
    const NoLocalizeScope fullSize;
    DrawBackground(g);

    g.Scale(scaleRatio_);
    const float height = ToUnits(GetPixelsBelowView(*this));
    const OriginScope strip(g, 0, IsOverlapStyle() ? 0 : ToUnits(height_) - height, false);
    switch (mode_) {
        case MODE_FULL: DrawFullPad(g, height); break;
        case MODE_PLAIN: DrawPlainPad(g, height); break;
        default: DrawOverlapPad(g);
    }
    DrawVersion(g);

    const FormManager& forms = FormManager::GetInstance();
    if (Config::DEBUG && !forms.IsPause() && !forms.capturing_ && !hideDebugButton_) DrawDebugButtons(g, height);
}

// In pixels.
void GamePad::DrawBackground(Graphics& g) const {
    const int above = GameView::GetInstance().y_ - y_;
    if (above > 0) {
        const int height = std::max(above, images_[TEX_BG_HIDE2_TOP].h);
        DrawScaledImage(g, 0, above - height, width_, height, TEX_BG_HIDE2_TOP);
    }
    const int below = GetPixelsBelowView(*this);
    if (mode_ == MODE_FULL) {
        DrawScaledImage(g, 0, height_ - below - 0.5f, width_, below, TEX_BG_SHOW);
    } else if (mode_ == MODE_PLAIN && below > 0) {
        const int height = std::max(below, images_[TEX_BG_HIDE2_BOTTOM].h);
        DrawScaledImage(g, 0, height_ - below - 1, width_, height + 1, TEX_BG_HIDE2_BOTTOM);
    }
}

// The front is squeezed to the box's width, and repeats down it at its own height, so its lines keep their spacing.
void GamePad::DrawBackdrop(Graphics& g, const Rect& box) const {
    const float height = images_[TEX_BG_HIDE2_BOTTOM].h * scaleRatio_ / 100;
    if (height <= 0) return;
    for (float y = box.Y; y < box.Y + box.Height; y += height) {
        DrawScaledImage(g, box.X, y, box.Width, height, TEX_BG_HIDE2_BOTTOM);
    }
}

// While the device's text entry is open it takes every key, and the pad's arrows and select key show as off; beneath
// the question whether to quit every button of the pad does.
void GamePad::DrawFullPad(Graphics& g, float height) {
    const bool keysReachTheGame = !FepPanel::GetCurrent() && !IsQuitQuestionComing();
    AddTouch(g, 107, -1, ID_UP, KEY_UP, keysReachTheGame);
    AddTouch(g, 107, 106, ID_DOWN, KEY_DOWN, keysReachTheGame);
    AddTouch(g, 81, 26, ID_LEFT, KEY_LEFT, keysReachTheGame);
    AddTouch(g, 185, 26, ID_RIGHT, KEY_RIGHT, keysReachTheGame);
    AddTouch(g, 121, 41, ID_SELECT, KEY_SELECT, keysReachTheGame);
    DrawSoftKeys(g, LEFT_KEY, RIGHT_KEY, {5, 57}, {243, 57}, RIGHTS_NOTICE);
    DrawWatch(g, 320, 143);
    DrawBattery(g, 292, 142);
    AddTouch(g, 5, height - SWITCH_FROM_BOTTOM, ID_PAD_OFF, 0, !IsQuitQuestionComing());
}

void GamePad::DrawPlainPad(Graphics& g, float height) {
    DrawSoftKeys(g, LEFT_KEY, RIGHT_KEY, {84, 7}, {164, 7}, RIGHTS_NOTICE);
    if (!HasRoomForFullPad()) return;
    // On a low strip its own place lies over the lower corners of the third and fourth keys: there it goes down
    // under them, as far as the strip's bottom lets it.
    const float underKeys = LEFT_KEY.Y + images_[TEX_BUTTON].h;
    const float y = std::min(std::max(height - SWITCH_FROM_BOTTOM, underKeys), height - images_[TEX_SBUTTON].h);
    AddTouch(g, 122, y, ID_PAD_ON, 0, !IsQuitQuestionComing());
}

bool GamePad::HasRoomForFullPad() const {
    const float room = Canvas::GetInstance().GetHeight() - GameView::GetInstance().scaleRatio_ * 240 / 100 -
                       GameBanner::GetInstance().height_;
    return room >= scaleRatio_ * SIZE_FULL / 100;
}

void GamePad::DrawOverlapPad(Graphics& g) {
    const Canvas& canvas = Canvas::GetInstance();
    const float width = ToUnits(width_);
    const float height = ToUnits(height_);
    const bool small = IsSmallSideView();
    if (!small && canvas.GetSoftLabelL()) DrawImage(g, 0, height - 46, TEX_SOFT1_FRAME);
    if (!small && canvas.GetSoftLabelR()) DrawImage(g, width - 85, height - 46, TEX_SOFT2_FRAME);

    const float right = width - (small ? 74 : 76);
    const float lower = height - 39;
    const float upper = height - (small ? 64 : 89);
    const float notchRoom = GetSensorHousing() == Alignment::Right ? 25 : 0;
    const bool site = IsSiteLabel(canvas.GetSoftLabelL());
    DrawSoftKeys(g, {3, lower}, {right, lower}, {3, upper}, {right - notchRoom, upper},
                 small ? std::nullopt : std::optional(PointF(13, lower - 20)));
    if (small)
        return DrawSideColumns(g, lower + images_[TEX_BUTTON].h - ToInt(GetSideViewRatio() * images_[TEX_BUTTON].h),
                               site);
    if (!IsMainMenuOnTop()) return;
    DrawWatch(g, width + 2, height - 58);
    DrawBattery(g, width - 26, height - 59);
}

// The reduced soft keys leave the game a column of their width at each side, which the screens keep clear; the rights
// notice and the clock with the battery stand there above the keys, shrunk to its width, since at their own size they
// would lie over the game's bottom bar. The clock and the battery keep off the screen's edge as far as the faces of the
// keys do within their outlines, so that the window's edge does not seem to cut their last pixels.
void GamePad::DrawSideColumns(Graphics& g, float keyTop, bool site) {
    constexpr float MARGIN = 1;
    constexpr float EDGE_ROOM = 3;
    constexpr float SPACING = 2;
    const float column = GetSideSize() - 2 * MARGIN;
    const float bottom = keyTop - SPACING - 1;
    if (site) {
        const int notice = Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN;
        const float scale = std::min(1.0f, column / images_[notice].w);
        DrawImage(g, MARGIN, bottom - images_[notice].h * scale, notice, scale);
    }
    if (!IsMainMenuOnTop()) return;

    // The clock's digits run from 70 (81 with the AM or PM mark) to 30 units left of its given right edge.
    const float clockWidth = Language::IsUSA() ? 51 : 40;
    const float right = ToUnits(width_) - EDGE_ROOM;
    const float room = column - (EDGE_ROOM - MARGIN);
    const float clock = std::min(1.0f, room / clockWidth);
    const float clockTop = bottom - images_[TEX_0].h * clock;
    DrawWatch(g, right + 30 * clock, clockTop, clock);
    const float battery = std::min(1.0f, room / images_[TEX_BATTERY0].w);
    DrawBattery(g, right - images_[TEX_BATTERY0].w * battery, clockTop - SPACING - images_[TEX_BATTERY0].h * battery,
                battery);
}

// The site key comes with the rights notice, in place of the third and fourth keys.
void GamePad::DrawSoftKeys(Graphics& g, PointF left, PointF right, PointF third, PointF fourth,
                           std::optional<PointF> notice) {
    const Canvas& canvas = Canvas::GetInstance();
    const bool site = IsSiteLabel(canvas.GetSoftLabelL());
    const bool live = !IsQuitQuestionComing();
    // A key that has just gone is still there to take a press, which was meant for its label.
    for (const auto& [slot, at, id] :
         {std::tuple(SOFT_KEY_3, third, ID_SOFT3), std::tuple(SOFT_KEY_4, fourth, ID_SOFT4)}) {
        const bool shown = canvas.GetSoftLabel(slot).has_value();
        if (!site && (shown || HearsGoneKey(id, slot))) AddTouch(g, at.X, at.Y, id, KEY_SOFT1 << slot, shown && live);
    }
    AddTouch(g, left.X, left.Y, site ? ID_WEB : ID_SOFT1, KEY_SOFT1, live && HasText(canvas.GetSoftLabelL()));
    AddTouch(g, right.X, right.Y, ID_SOFT2, KEY_SOFT2, live && HasText(canvas.GetSoftLabelR()));
    if (site && notice) DrawImage(g, notice->X, notice->Y, Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
}

void GamePad::DrawDebugButtons(Graphics& g, float height) {
    if (mode_ == MODE_FULL) {
        AddTouch(g, 243, 110, ID_SKIP, KEY_4);
        AddTouch(g, 5, 64, ID_DEBUG, KEY_0);
        if (Config::PTW) return;
        AddTouch(g, 5, 90, ID_CAPTCHA);
        AddTouch(g, 243, 90, ID_DIALOG, KEY_6);
        AddTouch(g, 243, 64, ID_HITTEST);
        AddTouch(g, 5, 110, ID_HIDE);
    } else if (mode_ == MODE_PLAIN) {
        AddTouch(g, 242, height - 21, ID_SKIP, KEY_4);
        if (Config::PTW) return;
        AddTouch(g, 4, height - 21, ID_HITTEST);
        AddTouch(g, 4, height - 36, ID_CAPTCHA);
    }
}

}  // namespace quendrast
