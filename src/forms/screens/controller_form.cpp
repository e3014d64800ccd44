/*
 * Shows a help panel for the controller's cursor mode, with two animated sprites, over the shaded
 * screen. Start pushes it on the form stack, and Update pops it on back or select, or as soon as
 * the screen cursor is switched off.
 */
#include "forms/screens/controller_form.h"

#include "forms/form_manager_base.h"
#include "forms/screens/library_window.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

constexpr int UPDATES_A_POSE = 12;

}  // namespace

void ControllerForm::Start() {
    // The first call raises the flag and nothing lowers it, so closing the panel does not let a
    // later call reopen it.
    if (!std::exchange(disp, true)) FormManagerBase::GetInstance().Push(MakeRef<ControllerForm>());
}

bool ControllerForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(u"", LABEL_BACK);
    return true;
}

bool ControllerForm::Update() {
    LibraryFormBase::Update();
    if (!canvas_->IsScreenCursor() || IsPushSoftLabel(LABEL_BACK, KEY_SELECT)) Pop();
    return true;
}

void ControllerForm::Draw(Graphics& g) {
    const OriginScope absolute(g, 0, 0, false);
    g.FillRect(0, 0, GetScreenWidth(), GetScreenHeight(), library_window::LIGHT_SHADE_COLOR);

    const int x = GetScreenWidth() / 2 - 155;
    const int y = GetScreenHeight() / 2 - 85;
    // Alternates between 0 and 1: updates 0 to 11 give 0, 12 to 23 give 1, and 24 gives 0 again.
    const int pose = update_ / UPDATES_A_POSE % 2;
    Seb& parts = *Morvolib::GetScreenCursor();
    parts.Draw(g, x, y, 0, Morvolib::SCREEN_CURSOR_WINDOW);
    TextLayout::Draw(
        g,
        LT(u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して<br><btn=3>/"
           u"<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと元に戻ります。"),
        x + 24, y + 16, 263, 80, Graphics::GetColorOfRGB(30, 30, 30), library_window::LINE_SPACE, 0);
    {
        // The inner block ends the scaling before the next sprite is drawn.
        const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
        parts.Draw(g, x + 100, y + 120, pose, Morvolib::SCREEN_CURSOR_FINGER);
    }
    parts.Draw(g, x + 171, y + 102, pose, Morvolib::SCREEN_CURSOR_MORVOKUN_PS4);
    AddTouch(ID_DLGCMD);
}

}  // namespace morvo
