// MigrationForm: its picture.

#include "core/config.h"
#include "game/online/migration/migration_form.h"
#include "game/screens/surfaces/game_view.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

constexpr int BOX_W = 223, BOX_H = 249;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(30, 30, 30);
constexpr FixedArray BOX_COLORS{Graphics::GetColorOfRGB(205, 205, 205), Graphics::GetColorOfRGB(133, 133, 133),
                                Graphics::WHITE};

// The colours are outlines from the outside in, and the last fills the rest.
void FillBox(Graphics& g) {
    for (int inset = 0; inset < BOX_COLORS.Size(); inset++) {
        // Each pass shrinks the rectangle by a pixel on every side: 223 by 249, then 221 by 247,
        // then 219 by 245 for the white inside.
        g.FillRect(inset, inset, BOX_W - 2 * inset, BOX_H - 2 * inset, BOX_COLORS[inset]);
    }
}

void DrawExplanation(Graphics& g) {
    // The tab separates the names for the two placeholders in the text's last line, this device's
    // platform first.
    const String platforms = Config::APPLI_TYPE == Config::APPLITYPE_IPHONE
                                 ? u"iOS\t" + MyFormBase::LT(u"異なるプラットフォーム")
                                 : u"Android\tiOS";
    const String text = MyFormBase::LT(
        u"①現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします。\n\n"
        u"②移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力してダウンロードします。\n"
        u"\n"
        u"<co=255,64,0>データコードの有効期限は1週間です\n移行元の端末ではプレイできなくなります\n"
        u"<0>から<1>へのデータ移行はできません</co>",
        platforms);
    // The setting is a stack, so the guard pops it on every way out; a push left behind would
    // outlast this function.
    Font::PushLocalizeSetting(false);
    const ScopeExit restoreFont([] { Font::PopLocalizeSetting(); });
    const FontScope small(g, 8);
    TextLayout::Draw(g, text, 5, 25, 213, 167, TEXT_COLOR, 4, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace

void MigrationForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (!Active()) return;
    const OriginScope absolute(g, 0, 0, false);
    // A finished worker's state still draws as waiting until Update takes it up and sets
    // THSTATE_NONE.
    thState_ == THSTATE_NONE ? DrawChoices(g) : DrawWaiting(g);
}

void MigrationForm::DrawWaiting(Graphics& g) const {
    const FontScope small(g, 10);
    // The dots go from none to three and start again, changing every 20 counts: draw_ at 50 gives
    // two, at 80 none.
    g.DrawString(LT(u"読込中") + String(draw_ / 20 % 4, u'.'), view_->GetGameWidth() - 48, view_->GetGameHeight() - 8,
                 Graphics::ANCHOR_BOTTOM, Graphics::GetColorOfRGB(32, 32, 32));
}

void MigrationForm::DrawChoices(Graphics& g) const {
    const OriginScope centred(g, (view_->GetGameWidth() - BOX_W) / 2, (view_->GetGameHeight() - BOX_H) / 2, false);
    FillBox(g);
    g.FillRect(2, 2, BOX_W - 4, 17, Graphics::GetColorOfRGB(255, 235, 190));
    g.DrawString2(u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>", BOX_W / 2, 5, Graphics::ANCHOR_CENTER);
    DrawExplanation(g);
    DrawChoice(g, SELECT_RECEIVE, LT(u"ゲームデータを受け取る"), 223);
    DrawChoice(g, SELECT_SEND, LT(u"ゲームデータを送る"), 202);
}

void MigrationForm::DrawChoice(Graphics& g, int choice, const String& label, int y) const {
    const bool selected = choice == migrationSelect_;
    if (selected) g.FillRect(14, y - 6, 194, 18, Graphics::GetColorOfRGB(255, 153, 0));
    // The choice is also the picture's frame number, so the SELECT_ values and the frames belong
    // together.
    Morvolib::GetDataTransfer()->Draw(g, 15, y - 5, choice);
    g.DrawString(label, 57, y - 3, Graphics::ANCHOR_DEFAULT, TEXT_COLOR);
    // The base value lies in the bits from 16 up, so adding 0 or 1 leaves type >> 16 at 125, which
    // is what GetTouchValue and SetTouchValue compare.
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, y - 7, BOX_W, 20, KEY_VALUE_MIGRATION_SELECT + choice);
    if (!selected) return;

    Seb& cursor = *Morvolib::GetScreenCursor();
    const MatrixScope quarter(g, Matrix::Scale(0.25f, 0.25f));
    // The step moves on every ten updates and wraps at the frame count: with 3 frames, frame_ at
    // 47 gives step 4, which Mod turns into 1.
    cursor.Draw(g, 5, y, Seb::GetFlipFrame(Mod(frame_ / 10, cursor.GetMaxFrame()), true), 1);
}

}  // namespace quendrast
