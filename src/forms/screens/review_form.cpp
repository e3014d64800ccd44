/*
 * Asks the player for a review on a panel over a darkened screen. While the form is fading, Update
 * only counts frames and Draw paints only the shade, with no touch area; UpdateFade then ends this
 * and brings up the back label. The first press of the select key opens the review page and
 * records the answer but leaves the panel up with its thanks, and the next one closes it. The back
 * key records a cancel and closes at once.
 */
#include "forms/screens/review_form.h"

#include "core/config.h"
#include "core/math/graph.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "platform/services/review_manager.h"
#include "shell/canvas.h"
#include "shell/touch/touch_event.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

constexpr int PANEL_W = 200;
constexpr int PANEL_H = 130;
constexpr int TITLE_H = 20;
constexpr int TILE = 16;
constexpr int PANEL_IMAGE = 34;

// In the framework's review animation. The mascot has two.
constexpr int LAYER_MASCOT = 12;
constexpr int LAYER_BALLOON = 14;
constexpr int LAYER_POINTER = 15;

constexpr int SHADE_ALPHA = 128;
constexpr int SHADE_FRAMES = 10;
constexpr int INPUT_GUARD_MS = 100;

// One row of three tiles, whose middle one is stretched.
void DrawPanelRow(Graphics& g, int left, int y, int height, int sourceY, int sourceHeight) {
    // The source columns start at 0, 16 and 32; the middle one is stretched to 200 - 32 = 168.
    const Ref<Image>& image = Morvolib::GetImg(PANEL_IMAGE);
    g.DrawScaledImage(image, left, y, TILE, height, 0, sourceY, TILE, sourceHeight);
    g.DrawScaledImage(image, left + TILE, y, PANEL_W - 2 * TILE, height, TILE, sourceY, TILE, sourceHeight);
    g.DrawScaledImage(image, left + PANEL_W - TILE, y, TILE, height, 2 * TILE, sourceY, TILE, sourceHeight);
}

void DrawPanel(Graphics& g, int left, int top) {
    // The top and bottom rows keep their height and the middle one is stretched to 130 - 32 = 98.
    // The title strip has to come last because it lies over the top row.
    DrawPanelRow(g, left, top, TILE, 0, TILE);
    DrawPanelRow(g, left, top + TILE, PANEL_H - 2 * TILE, TILE, TILE);
    DrawPanelRow(g, left, top + PANEL_H - TILE, TILE, 2 * TILE, TILE);
    DrawPanelRow(g, left, top, TITLE_H, 3 * TILE, TITLE_H);
}

void DrawCentredText(Graphics& g, const String& text, const Rect& box, int color) {
    constexpr int LINE_SPACE = 6;
    TextLayout::Draw(g, text, box.X, box.Y, box.Width, box.Height, color, LINE_SPACE,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace

ReviewForm::ReviewForm() : LibraryFormBase(FORMID_REVIEW) {}

ReviewForm::ReviewForm(int viewW, int viewH, int touchDlgCmd)
    : LibraryFormBase(FORMID_REVIEW),
      viewW_(viewW),
      viewH_(viewH),
      touchDlgCmd_(touchDlgCmd),
      fukidashiVisible_(true) {}

void ReviewForm::SetFukidashiOffset(int offsetX, int offsetY) {
    fukidashiOffsetX_ = offsetX;
    fukidashiOffsetY_ = offsetY;
}

void ReviewForm::SetTitleColor(int r, int g, int b, int a) { titleColor_ = Graphics::GetColorOfRGB(r, g, b, a); }

void ReviewForm::SetFukidashiColor(int r, int g, int b, int a) {
    fukidashiColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

void ReviewForm::SetSelectColor(int r, int g, int b, int a) { selectColor_ = Graphics::GetColorOfRGB(r, g, b, a); }

void ReviewForm::SetWriteColor(int r, int g, int b, int a) { writeColor_ = Graphics::GetColorOfRGB(r, g, b, a); }

bool ReviewForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    result_ = RESLUT_NONE;
    SetSoftLabel(u"", IsFading() ? u"" : LABEL_BACK);
    return true;
}

bool ReviewForm::OnTouchEvent(const TouchEvent& e) {
    if (e.component->id == ID_DLGCMD) OnTouchDlgCmd(e.type, e.component->value, e);
    // False for every event, so that a touch beside the panel is consumed too.
    return false;
}

bool ReviewForm::Update() {
    LibraryFormBase::Update();
    if (IsFading()) {
        UpdateFade();
        return true;
    }
    // Only drives the animation in DrawContents.
    frame_ = (frame_ + 1) % FRAME_MAX;
    if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        // An earlier press has already recorded the review, so this one must not open the browser
        // again.
        if (IsReviewed()) return Pop();
        Canvas::OpenBrowser(Config::URL_REVIEW);
        Answer(RESLUT_REVIEW);
    } else if (IsPushSoftLabel(LABEL_BACK)) {
        Answer(RESLUT_CANCEL);
        Pop();
    }
    return true;
}

void ReviewForm::UpdateFade() {
    if (++fadeFrame_ < FRAME_MAX) return;
    // Ends the fade, so that Update goes on to the keys from the next frame.
    fadeFrame_ = -1;
    // The player may still be tapping away at the game.
    canvas_->SetInputGuard(INPUT_GUARD_MS);
    SetSoftLabel(u"", LABEL_BACK);
}

// Either answer is final: the player is not asked again.
void ReviewForm::Answer(int result) {
    result_ = result;
    ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);
}

void ReviewForm::Draw(Graphics& g) {
    LibraryFormBase::Draw(g);
    OriginScope origin(g, 0, 0, false);
    // The shade darkens over SHADE_FRAMES, while the fade as a whole lasts until FRAME_MAX.
    const int alpha = IsFading() ? Graph::Easing(0, SHADE_ALPHA, SHADE_FRAMES, fadeFrame_, 0) : SHADE_ALPHA;
    g.FillRect(0, 0, GetScreenWidth(), GetScreenHeight(), Graphics::GetColorOfRGB(0, 0, 0, alpha));
    if (IsFading()) return;

    const int left = viewW_ / 2 - PANEL_W / 2;
    const int top = viewH_ / 2 - PANEL_H / 2;
    DrawPanel(g, left, top);
    DrawContents(g, viewW_ / 2, viewH_ / 2);
    // Once reviewed, a touch anywhere in the view closes the form. Before that the area reaches
    // one TILE below the panel, 146 high in place of 130.
    const Rect area = IsReviewed() ? Rect(0, 0, viewW_, viewH_) : Rect(left, top, PANEL_W, PANEL_H + TILE);
    AddTouch(g, touchDlgCmd_, area.X, area.Y, area.Width, area.Height, VALUE_SELECT);
}

void ReviewForm::DrawContents(Graphics& g, int cx, int cy) const {
    Seb& pictures = *Morvolib::GetReview();
    g.DrawString(titleMessage_, cx, cy - 61, Graphics::ANCHOR_CENTER, titleColor_);
    // Frames 0 to 9 show layer 12 and frames 10 to 19 layer 13, in turn.
    pictures.Draw(g, cx - 90, cy - 43, 0, LAYER_MASCOT + frame_ / 10 % 2);
    if (fukidashiVisible_) {
        const int x = cx + fukidashiOffsetX_ - 90;
        const int y = cy + fukidashiOffsetY_ - 34;
        pictures.Draw(g, x, y, 0, LAYER_BALLOON);
        DrawCentredText(g, IsReviewed() ? thanksMessage_ : fukidashiMessage_, {x + 6, y + 4, 168, 14}, fukidashiColor_);
    }
    const Rect button(cx - 60, cy + 43, 120, 16);
    g.FillRect(button.X, button.Y, button.Width, button.Height, selectColor_);
    DrawCentredText(g, IsReviewed() ? endMessage_ : writeMessage_, button, writeColor_);
    // Nudges the pointer one pixel to the right and back, changing every five frames.
    pictures.Draw(g, cx - 74 + frame_ / 5 % 2, cy + 46, 0, LAYER_POINTER);
}

}  // namespace morvo
