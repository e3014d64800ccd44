/*
 * Shows a recommended application with a banner, a description that is uncovered in steps, and a
 * button that closes the form. Drawing moves the reveal along by frame_, and DrawDescription sets
 * push_ when it is over; until then Update ignores the keys and Draw registers no touch areas.
 * Keys and touch share select_, where the lineups come first and the value after the last one
 * stands for the button. Draw uses entry 0 of the list, so the form needs at least one showable
 * lineup.
 */
#include "game/online/lineup_form.h"

#include "game/online/my_lineup.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "graphics/scopes.h"
#include "online/morvo_text.h"
#include "shell/canvas.h"
#include "storage/storage.h"

namespace quendrast {
namespace {

constexpr int RESLINEUPLAY_SEB_BG = 0;
constexpr int DESIGN_W = 240;
constexpr int TEXT_X = 73, TEXT_W = 160, TEXT_H = 58;
constexpr int BANNER_TOUCH_H = 77;
constexpr int FRAMES_A_STEP = 10;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(255, 255, 254);
constexpr int MARK_COLOR = Graphics::GetColorOfRGB(255, 187, 76);
// White does not read on the game's yellow highlight, so the chosen button's label is dark.
constexpr int CHOSEN_TEXT_COLOR = GUtil::COLOR_BLACK;

}  // namespace

bool LineupForm::Init() {
    MyFormBase::Init();
    resLineupLayout_ = MakeRef<ResourceManager>();
    resLineupLayout_->SetRecordNameBits(0);
    resLineupLayout_->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, u"lineup_layout.dat").value(), 3);
    linups_ = MyLineup::GetInstance().GetShowableLineups();
    // The button is chosen at first, so pressing select right away closes the form and opens no
    // browser.
    select_ = linups_.Size();
    apdat_->SaveSystem();
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    return true;
}

bool LineupForm::Update() {
    MyFormBase::Update();
    frame_ = (frame_ + 1) & INT32_MAX;
    if (push_) {
        const int rows = linups_.Size() + 1;
        // Adding rows before taking one off keeps the dividend from going negative. With one
        // lineup there are two rows, and up from 0 gives (0 + 2 - 1) % 2 = 1, the button.
        if (canvas_->CheckKeyPulse(KEY_UP)) select_ = (select_ + rows - 1) % rows;
        if (canvas_->CheckKeyPulse(KEY_DOWN)) select_ = (select_ + 1) % rows;
        if (canvas_->CheckKeyPulse(KEY_SELECT)) {
            if (IsButtonSelected()) return Pop();
            Canvas::OpenBrowser(linups_[select_]->GetURL());
        }
    }
    // Asked for on every update, because the reveal only advances while the form is drawn.
    formMan_->DrawAllForms();
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    return true;
}

bool LineupForm::Finish() {
    MyFormBase::Finish();
    // The exchange empties the member first, so a second Finish finds nothing to dispose of.
    if (const auto pack = std::exchange(resLineupLayout_, nullptr)) pack->Dispose();
    MyLineup::GetInstance().UnloadImage();
    return true;
}

int LineupForm::GetTouchValue(int type, int index) {
    // Only the upper bits name the kind of value; the lower 16 are ignored. SetTouchValue has to
    // make the same test, or reading and writing would reach different values.
    return type >> 16 == GameView::VALUE_SELECT >> 16 ? select_ : MyFormBase::GetTouchValue(type, index);
}

void LineupForm::SetTouchValue(int type, int value) {
    if (type >> 16 != GameView::VALUE_SELECT >> 16) return MyFormBase::SetTouchValue(type, value);
    select_ = value;
}

void LineupForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    Font::PushLocalizeSetting(false);
    // Restores the font setting on every way out, including the early return during the reveal.
    const ScopeExit restoreFont([] { Font::PopLocalizeSetting(); });

    const Sprite strip = resLineupLayout_->seb[RESLINEUPLAY_SEB_BG]->GetSprite(0, 0);
    const int width = view_->GetGameWidth();
    // Centres the 240 wide design: a view of 320 gives a left edge of 40.
    const int left = (width - DESIGN_W) / 2;
    const int top = (view_->GetGameHeight() - strip.H - 30) / 2;
    g.DrawString(MorvoText::LT(u"オススメアプリ情報"), left + DESIGN_W / 2, top - 31, Graphics::ANCHOR_CENTER,
                 Graphics::WHITE);
    // The strip is stretched to the full width of the view but keeps its height.
    g.DrawScaledImage(resLineupLayout_->GetImage(strip.TexId), 0, top, width, strip.H, strip.U, strip.V, strip.W,
                      strip.H);
    g.DrawImage(linups_[0]->GetImage(), left + 5, top + 9);
    // Drawn before the description, which would otherwise be covered by the highlight.
    if (push_ && !IsButtonSelected()) g.FillRect(left + TEXT_X, top + 8, TEXT_W, 61, MARK_COLOR);
    DrawDescription(g, left, top);
    if (!push_) return;
    // Value 0 chooses the banner, the same entry that the keys reach at the top.
    GameView::AddTouch(g, GameView::ID_DLGCMD, 0, top, width, BANNER_TOUCH_H, Tv(GameView::VALUE_SELECT, 0));
    DrawCloseButton(g, left, top);
}

void LineupForm::LayOutDescription() {
    lay_.emplace();
    lay_->SetSize(TEXT_W, TEXT_H);
    lay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    lay_->SetColor(TEXT_COLOR);
    lay_->SetLineSpace(8);
    lay_->SetText(linups_[0]->GetExplain());
    lay_->Flush();
    // The measured height decides the stages: 37 to 46 is taken as two lines, uncovered to 29 and
    // then 58. Any other height gets three stages, 19, 38 and 58.
    const bool twoLines = lay_->GetHeight() >= 37 && lay_->GetHeight() <= 46;
    clip_ = twoLines ? Array<int>{29, TEXT_H} : Array<int>{19, 38, TEXT_H};
}

void LineupForm::DrawDescription(Graphics& g, int left, int top) {
    if (!lay_) LayOutDescription();
    // Frames 0 to 9 give -1 and show no text; frames 10 to 19 show the first stage. With two
    // stages, frame 30 gives step 2, which ends the reveal and sets push_. With three that happens
    // at frame 40.
    const int step = frame_ / FRAMES_A_STEP - 1;
    if (step < 0) return;
    if (step >= clip_.Size()) push_ = true;
    // After the last stage the index stays on the final height, so the whole text remains visible.
    const ClipScope revealed(g, 0, top + 10, view_->GetGameWidth(), clip_[std::min(step, clip_.Size() - 1)]);
    lay_->Draw(g, left + TEXT_X, top + 10);
}

void LineupForm::DrawCloseButton(Graphics& g, int left, int top) {
    g.FillRect(left + 49, top + 109, 148, 37, Graphics::GetColorOfRGB(79, 79, 79));
    g.FillRect(left + 50, top + 110, 146, 1, Graphics::GetColorOfRGB(217, 237, 255));
    g.FillRect(left + 50, top + 111, 146, 34, Graphics::GetColorOfRGB(108, 167, 255));
    g.SetColor(IsButtonSelected() ? CHOSEN_TEXT_COLOR : TEXT_COLOR);
    const float centre = left + DESIGN_W / 2, y = top + 123;
    const Rect box = apdat_->DrawCommand(g, MorvoText::LT(u"タイトル画面へ"), centre, y, Graphics::ANCHOR_CENTER,
                                         IsButtonSelected(), 5, false, *this, 0);
    // The touch area follows the box that DrawCommand returned, so it fits the label's real size.
    // Its value is the one past the last lineup, which means the button.
    GameView::AddTouch(g, GameView::ID_DLGCMD, box.X, box.Y, box.Width, box.Height,
                       Tv(GameView::VALUE_SELECT, linups_.Size()),
                       TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

}  // namespace quendrast
