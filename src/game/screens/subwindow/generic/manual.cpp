// How to play. The last page is the credits.

#include "core/config.h"
#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

// How far each edge moves in for Japanese, which needs less room.
int GetInset() { return MyFormBase::Jp() ? 20 : 0; }

// The box's inside reaches this far past the Japanese text's right edge, where a full stop or a closing bracket may
// hang.
constexpr int HANGING_ROOM = 8;

int CountPages() { return Game().manualTexts_.Size(); }

void ShowPage(SubForm& form) {
    form.textLay_->SetText(Game().manualTexts_[form.page_]);
    form.textLay_->Flush();
}

void Init(SubForm& form) {
    const bool japanese = MyFormBase::Jp();
    form.textLay_ = SubForm::CreateTextLayout(186 - 2 * GetInset(), 124, 0, BLACK, japanese ? 6 : 8);
    if (!japanese) form.textLay_->SetFontSize(10);
    form.textLay_->SetHangingRoom(HANGING_ROOM);
    if (Config::DEBUG) form.textLay_->SetTextCheckSize(-1);
    ShowPage(form);
}

void Update(SubForm& form) {
    form.frame_ = (form.frame_ + 1) % 20;
    if (const int step = HorizontalStepRightFirst(); step != 0) {
        form.page_ = Wrap(form.page_ + step, CountPages());
        ShowPage(form);
    }
    if (SelectPressed() || SoftKeyPressed(SOFT_MODORU)) form.Pop();
}

// A studio, with the first of the player's own staff as its crew.
void DrawCredits(Graphics& g) {
    struct Post {
        int x, pose;
    };
    constexpr FixedArray<Post, 4> CREW{
        {{144, RESBODY_S_CAMERA0_L}, {92, RESBODY_S_KANPE0_U}, {176, RESBODY_S_SYOUMEI0_L}, {64, RESBODY_S_ROKUON0_U}}};

    DrawLabel(g, u"このゲームについて", SCREEN_CENTER, 70, BLACK, CENTER);
    const Ref<Seb>& studio = EventSprite(RESEVENT_BG8);
    const int width = WidthOf(studio), height = HeightOf(studio);
    g.DrawRect2(49, 89, width + 2, height + 2, Rgb(68, 19, 21));
    studio->DrawAnchor(g, 50 + width / 2, 90 + height, 0, CENTER_BOTTOM);

    const auto staff = Character::GetStaffList();
    for (int i = 0; i < std::min(staff.Size(), CREW.Size()); i++) staff[i]->Draw(g, CREW[i].x, 151, CREW[i].pose, 0);
    DrawLabel(g, u"クエンドラスト", SCREEN_CENTER, 162, BLACK, CENTER);
}

void Draw(SubForm& form, Graphics& g) {
    const int inset = GetInset();
    Game().DrawWindow(g, 220 - 2 * inset, 180, 0, Text(u"遊び方 <0>/<1>", form.page_ + 1, CountPages()));
    const int arrowInset = inset - form.frame_ / 5;
    const Ref<Seb>& arrow = ComSprite(RESCOM_BARW);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 24 + arrowInset, 37, arrow, ARROW_FRAME_LEFT, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 213 - arrowInset, 37, arrow, ARROW_FRAME_RIGHT, KEYID_RIGHT);

    Game().DrawBox(g, 17 + inset, 55, 223 - inset, 202);
    if (form.page_ == CountPages() - 1) {
        DrawCredits(g);
    } else {
        form.textLay_->Draw(g, 28 + inset, 70);
    }
    TapAnywhereElse();
}

}  // namespace

WindowType ManualWindow() {
    return {.type = SubForm::TYPE_MANUAL,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = MESSAGE_OFFSET_Y};
}

}  // namespace quendrast::windows
