// The support screen's window. It may have to do without any sprites, when the boot failed early.

#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/save_package.h"
#include "game/screens/title/sp_form.h"
#include "game/screens/title/support_transfer.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"

namespace quendrast {
namespace {

constexpr int WINDOW_WIDTH = 220;
constexpr int BOX_MARGIN = 6;
constexpr int FOOTER_HEIGHT = 21;
constexpr int LINE_HEIGHT = 16;
constexpr int HEADER_AND_FOOTER = 48;
constexpr int PLAY_AREA = 240;    // the view that the origin centres
constexpr int SCREEN_MARGIN = 4;  // between the window's frame and the view's edges

constexpr int COLOR_PAPER = Rgb(255, 248, 228);
constexpr int COLOR_SELECTED_ROW = Rgb(200, 200, 255);
constexpr int COLOR_SEPARATOR = Rgb(206, 187, 153);

// How the rows stand: a save's second line below its first, and the gap between rows. A list too long for the view
// at the roomy spacing, as after an error on a short screen, takes the tight one.
struct Spacing {
    int secondLine;
    int gap;
};
constexpr Spacing ROOMY{LINE_HEIGHT, 3};
constexpr Spacing TIGHT{14, 2};

int GetRowHeight(bool save, Spacing spacing) { return save ? LINE_HEIGHT + spacing.secondLine : LINE_HEIGHT; }

WindowFrame DrawPlainBox(Graphics& g, int height) {
    const Rect window(10, 135 - height / 2, WINDOW_WIDTH, height - 15);
    g.FillRect(window.X, window.Y, window.Width, window.Height, COLOR_PAPER);
    WindowFrame frame{};
    frame[WNDRET_BOX_LEFT] = window.X + BOX_MARGIN;
    frame[WNDRET_BOX_RIGHT] = window.GetRight() - BOX_MARGIN;
    frame[WNDRET_BOX_TOP] = window.Y + BOX_MARGIN;
    frame[WNDRET_BOX_BOTTOM] = window.GetBottom() - FOOTER_HEIGHT;
    return frame;
}

// A game whose summary was lost with a damaged system record has no name, date or money to show, only that it is there.
void DrawSummary(Graphics& g, SaveBox box, int left, int right, int y, int secondLine) {
    const int y2 = y + secondLine;
    if (box.IsUnknownGame()) return g.DrawString(MyFormBase::LT(u"データが壊れています"), left + 28, y2);
    g.DrawString(box.GetName(), left + 90 + (right - left - 124) / 2, y, Graphics::ANCHOR_CENTER);
    g.DrawString(MyFormBase::LF(u"10,,+2"), box.GetDateText(), left + 28, y2);
    g.DrawString(MyFormBase::YEN(box.GetMoney(), u"円"), right - 10, y2, Graphics::ANCHOR_RIGHT);
}

}  // namespace

void SpForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (!AppData::IsTopForm(*this)) return;
    const OriginScope origin(g, (view_->GetGameWidth() - 240) / 2, (view_->GetGameHeight() - 240) / 2, false);
    const Spacing spacing =
        GetWindowHeight(ROOMY.secondLine, ROOMY.gap) + 2 + 2 * SCREEN_MARGIN <= view_->GetGameHeight() ? ROOMY : TIGHT;
    const WindowFrame frame = DrawFrame(g, GetWindowHeight(spacing.secondLine, spacing.gap));
    const int left = frame[WNDRET_BOX_LEFT];
    const int right = frame[WNDRET_BOX_RIGHT];
    const int top = frame[WNDRET_BOX_TOP];
    const int bottom = frame[WNDRET_BOX_BOTTOM];
    if (state_ != STATE_MAIN) return DrawProgress(g, top + (bottom - top - 28) / 2);

    int y = top + BOX_MARGIN;
    for (int row = 0; row < commands_.Size(); row++) {
        if (row > 0) g.DrawLine(left + 2, y - spacing.gap - 1, right - 3, y - spacing.gap - 1, 1, COLOR_SEPARATOR);
        DrawRow(g, row, left, right, y, spacing.secondLine);
        y += GetRowHeight(commands_[row].IsSave(), spacing) + spacing.gap;
    }
    g.DrawString(LT(u"送る内容を選んでください"), 120, bottom + 5, Graphics::ANCHOR_CENTER, COLOR_FONT_LIGHTBLUE);
}

int SpForm::GetWindowHeight(int secondLine, int gap) const {
    int height = HEADER_AND_FOOTER;
    for (const Command& command : commands_) height += GetRowHeight(command.IsSave(), {secondLine, gap}) + gap;
    return height;
}

// The window stands in the middle of the view, as the origin does. The common window frame would lift one too tall
// for the view until its title bar left the screen; this one is kept short enough to stand whole.
WindowFrame SpForm::DrawFrame(Graphics& g, int height) {
    if (!apdat_->resCom_) return DrawPlainBox(g, height);
    const int top = PLAY_AREA / 2 - height / 2;
    const int left = PLAY_AREA / 2 - WINDOW_WIDTH / 2;
    apdat_->DrawWindow(g, WINDOW_WIDTH, height, 0, LT(u"セーブデータの送信"));
    WindowFrame frame{};
    frame[WNDRET_BOX_LEFT] = left + BOX_MARGIN;
    frame[WNDRET_BOX_RIGHT] = left + WINDOW_WIDTH - BOX_MARGIN;
    frame[WNDRET_BOX_TOP] = top + TITLE_HEIGHT + BOX_MARGIN;
    frame[WNDRET_BOX_BOTTOM] = top + height - FOOTER_HEIGHT;
    apdat_->DrawBox(g, frame[WNDRET_BOX_LEFT], frame[WNDRET_BOX_TOP], frame[WNDRET_BOX_RIGHT],
                    frame[WNDRET_BOX_BOTTOM]);
    return frame;
}

void SpForm::DrawRow(Graphics& g, int row, int left, int right, int y, int secondLine) {
    const Command& command = commands_[row];
    const int height = command.IsSave() ? LINE_HEIGHT + secondLine : LINE_HEIGHT;
    const FontScope font(g, 10);
    if (row == select_) g.FillRect(left + 4, y - 2, right - left - 8, height, COLOR_SELECTED_ROW);
    // A slot without a game takes its taps and does nothing with them, neither moving the cursor nor choosing.
    GameView::AddTouch(g, GameView::ID_DLGSEL, left + 4, y - 2, right - left - 8, LINE_HEIGHT,
                       GameView::VALUE_SELECT | row,
                       TouchOption::Create(command.IsEmptySave() ? TouchOption::FLAG_CANCEL_TOUCH : 0)
                           ->Margin(0, 0, 10, 10 + height - LINE_HEIGHT));

    g.SetColor(command.IsEmptySave() ? COLOR_FONT_GRAY : COLOR_FONT_BLACK);
    g.DrawString(command.label, left + (command.IsSave() ? 30 : 10), command.IsEmptySave() ? y + 10 : y);
    if (command.size) g.DrawString(Concat((*command.size + 1023) / 1024, u"k"), right - 10, y, Graphics::ANCHOR_RIGHT);
    if (command.IsSave() && command.size) DrawSummary(g, SavePackage::GetBox(command.id), left, right, y, secondLine);

    const Ref<ResourceManager>& sprites = apdat_->resCom_;
    if (!sprites) return;
    if (command.IsSave()) sprites->DrawSeb(g, left + 9, y + 8, RESCOM_SAVELOAD, command.id / SavePackage::KIND_AUTO);
    if (row != select_ || IsUnderQuestion()) return;
    sprites->DrawSeb(g, left + 2, y + height / 2 - 1, RESCOM_FINGER_R);
    sprites->seb[RESCOM_FINGER_R]->Frame();
}

void SpForm::DrawProgress(Graphics& g, int y) const {
    const String text = LT(state_ == STATE_SEND ? u"データの送信中" : u"データの受信中");
    const int half = g.StringWidth(text) / 2;
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(text + String((frame_ % 16 - 1) / 4, u'.'), 105 - half, y);
    g.DrawString(Concat(transfer_->GetProgress(), u"%"), 105 + half + 19, y);
    g.DrawString(LT(u"電源キーを押さないでください。"), 120, y + LINE_HEIGHT, Graphics::ANCHOR_CENTER);
}

}  // namespace quendrast
