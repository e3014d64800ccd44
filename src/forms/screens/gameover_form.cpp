/*
 * Shades the whole screen and centres a 200 by 110 window on it, whose text fills what the title
 * bar leaves; Init blanks both soft labels first.
 */
#include "forms/screens/gameover_form.h"

#include "forms/screens/library_window.h"
#include "graphics/scopes.h"
#include "text/text_layout.h"

namespace morvo {

bool GameoverForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(u"", u"");
    return true;
}

void GameoverForm::Draw(Graphics& g) {
    using namespace library_window;
    const OriginScope absolute(g, 0, 0, false);
    g.FillRect(0, 0, GetScreenWidth(), GetScreenHeight(), SHADE_COLOR);
    // On a 480 by 320 screen the corner is at 140, 105.
    const Rect window(GetScreenWidth() / 2 - 100, GetScreenHeight() / 2 - 55, 200, 110);
    DrawWindow(g, window, LT(u"メッセージ"));
    TextLayout::Draw(g, LT(u"ゲームを再起動してください。"), window.X, window.Y + TITLE_H, window.Width,
                     window.Height - TITLE_H, TEXT_COLOR, LINE_SPACE, CENTRED);
}

}  // namespace morvo
