/*
 * Draws windows and buttons from the layers of Morvolib's window pictures and registers touch
 * areas for the buttons, whose values carry the button's index as a VALUE_SELECT.
 */
#include "forms/screens/library_window.h"

#include "forms/screens/library_form_base.h"
#include "graphics/morvolib.h"
#include "text/text_layout.h"

namespace morvo::library_window {

void DrawWindow(Graphics& g, const Rect& window, const String& title) {
    Seb& parts = *Morvolib::GetWindow();
    // The frame lies outside `window`: 200 by 110 becomes 216 by 126.
    parts.DrawRectLayer(g, window.X - MARGIN, window.Y - MARGIN, window.Width + 2 * MARGIN, window.Height + 2 * MARGIN,
                        FRAME_WINDOW, 0);
    parts.DrawHorizontalLayer(g, window.X, window.Y, window.Width, FRAME_WINDOW, LAYER_TITLE_BAR);
    g.DrawString(title, window.X + window.Width / 2, window.Y + 5, Graphics::ANCHOR_CENTER, TITLE_COLOR);
}

void DrawButton(Graphics& g, const String& label, int x, int y, int width, bool selected) {
    Morvolib::GetWindow()->DrawHorizontalLayer(g, x, y, width, selected ? FRAME_SELECTED_BUTTON : FRAME_BUTTON, 0);
    TextLayout::Draw(g, label, x, y, width, BUTTON_LABEL_H, selected ? SELECTED_COLOR : TEXT_COLOR, LINE_SPACE,
                     CENTRED);
}

void AddButtonTouch(Graphics& g, int touchId, int x, int y, int width, int index) {
    constexpr int SLACK = 12;
    // Makes the area 16 + 2 * 12 = 40 high, reaching above and below the button.
    LibraryFormBase::AddTouch(g, touchId, x, y - SLACK, width, BUTTON_LABEL_H + 2 * SLACK,
                              LibraryFormBase::Tv(LibraryFormBase::VALUE_SELECT, index));
}

void DrawButtonRow(Graphics& g, const Array<String>& labels, int centredX, int y, int width, int selected,
                   int touchId) {
    const int pitch = width + BUTTON_GAP;
    for (int i = 0; i < labels.Size(); i++) {
        // centredX is the left edge that a lone button would have. With a width of 60 the pitch is
        // 66, so three buttons start at -66, 0 and +66 from it, and two at -33 and +33.
        const int x = centredX - (labels.Size() - 1) * pitch / 2 + pitch * i;
        DrawButton(g, labels[i], x, y, width, i == selected);
        if (labels.Size() > 1) AddButtonTouch(g, touchId, x, y, width, i);
    }
}

}  // namespace morvo::library_window
