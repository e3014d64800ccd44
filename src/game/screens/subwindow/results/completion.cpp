// A finished programme, which the player may retitle before sending it to the reviewers and on air.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/programme_view.h"
#include "game/ui/kit/map_balloon.h"

namespace quendrast::windows {
namespace {

// Parameters 0 up to and including PARAM_WADAI. The grid and the search for records share this
// count, so the hosts cheer for nothing that the grid leaves out.
constexpr int SHOWN_PARAMS = Bangumi::PARAM_WADAI + 1;

void Init(SubForm& form) {
    form.select2_ = BUTTON_RIGHT;
    // Runs before the first drawing, where DrawHosts asks whether this programme holds a record.
    form.bangumi_->UpdateBest();
}

void GoOnAir(SubForm& form) {
    AppData& game = Game();
    form.bangumi_->Publish();
    game.frmGame_->DropStudioMap();
    SCommandData::ClearExecuted();
    game.frmGame_->ChangeState(GameForm::STATE_MAIN);
    // From here no programme counts as being in production, which PlanSequel checks before it
    // allows a sequel. The window's own pointer is separate from this one.
    game.bangumi_ = nullptr;
    form.Pop();
}

void Update(SubForm& form) {
    // A returned window means that the reviews have been read. It is looked for before the keys,
    // so a press in the same frame does not open them again.
    if (TakeChild(form)) return GoOnAir(form);
    StepHorizontally(form.select2_, 2);
    if (!SelectPressed()) return;
    if (form.select2_ == BUTTON_LEFT) return AskProgrammeTitle(form);
    OpenChild(form, SubForm::TYPE_CROSS_REVIEW).bangumi_ = form.bangumi_;
}

bool BreaksRecord(const Bangumi& programme) {
    for (int param = 0; param < SHOWN_PARAMS; param++) {
        if (HoldsParamRecord(programme, param)) return true;
    }
    return false;
}

// A host's cheer, slid sideways as far as it takes to stand on the stage and off the window's frame.
void DrawCheer(Graphics& g, const Rect& stage, int x, int y, const String& text) {
    constexpr int BALLOON_INK = Rgb(12, 69, 251);
    std::optional<MapBalloon> balloon = MapBalloon::Text(x, y, text, BALLOON_INK, 1);
    if (!balloon) return;
    balloon->KeepBetween(g.GetFont(), static_cast<float>(stage.X), static_cast<float>(stage.GetRight()));
    balloon->Draw(g);
}

void DrawHosts(Graphics& g, const Rect& stage, const Bangumi& programme) {
    const int left = stage.X + 16;
    const int right = stage.GetRight() - 12;
    const int feet = stage.GetBottom() - 13;
    {
        // Cuts the hosts off 54 below the top of the stage. The block ends the clip before the
        // cheers are drawn, so the balloons are not cut by it.
        const ClipScope behindDesk(g, stage.X, stage.Y, stage.Width, 54);
        Game().characters_[CHARA_HISYO]->Draw(g, left, feet, RESBODY_STAND_R, 0, -1, -1, 100, GOBJPFLAG_EYE_SMILE);
        Game().characters_[CHARA_SYATYOU]->Draw(g, right, feet, RESBODY_STAND_D, 0, -1, -1, 100, GOBJPFLAG_EYE_SMILE);
    }
    if (!BreaksRecord(programme)) return;
    DrawCheer(g, stage, left, feet - 30, u"新記録");
    DrawCheer(g, stage, right, feet - 30, u"おめでとう");
}

// "Genre x theme".
void DrawPairing(Graphics& g, const Bangumi& programme, int center, int y) {
    constexpr int SMALL_ICON = 1;
    // Set before the genre's name is measured, or the width would belong to another font.
    const FontScope small(g, 10);
    const String& genru = programme.GetGenru()->name_;
    const int genruIcon = WidthOf(ComSprite(RESCOM_ICON_GENRU), SMALL_ICON);
    const int themeIcon = WidthOf(ComSprite(RESCOM_ICON_THEME), SMALL_ICON);
    // The genre is measured back from the centre: with an icon of 10 and a name of 30, left lies
    // 48 before it and the name ends 6 before it. The theme starts 8 after it, so long names grow
    // outwards and the sign stays in place.
    const int left = center - (genruIcon + g.StringWidth(genru) + 8);
    NumSprite(RESNUM_NUM33)->DrawAnchor(g, center, y, GUtil::NUM_FRAME_MUL, CENTER_MIDDLE);
    DrawIcon(g, RESCOM_ICON_GENRU, left, y, SMALL_ICON);
    DrawOutlinedLabel(g, genru, left + genruIcon + 2, y, BLACK, LEFT_MIDDLE);
    DrawIcon(g, RESCOM_ICON_THEME, center + 8, y, SMALL_ICON);
    DrawOutlinedLabel(g, programme.GetTheme()->name_, center + themeIcon + 10, y, BLACK, LEFT_MIDDLE);
}

void DrawStage(Graphics& g, const Window& window, const Bangumi& programme) {
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_RANKUP_BG);
    const Rect frame{window.CenterX() - WidthOf(backdrop) / 2, window.top + 20, WidthOf(backdrop), HeightOf(backdrop)};
    // Leaves one pixel of the frame on each side; the cheers are kept within these edges.
    const Rect stage = GUtil::ContractRect(frame, 1);
    const int center = stage.GetCenter().X;
    GUtil::FillRect(g, frame, Rgb(64, 113, 61));
    backdrop->DrawAnchor(g, center, frame.Y, 0, CENTER);

    // Placed by fixed distances from the backdrop's corner, so it must be moved along if that
    // picture changes.
    const Rect screen{frame.X + 44, frame.Y + 11, 93, 48};
    const Point offset = programme.GetSetdata()->GetOffSet(screen.Width, screen.Height);
    DrawRecordedSet(g, programme, screen, {offset.X, offset.Y + 7});
    DrawHosts(g, stage, programme);
    DrawLabel(g, programme.name_, center, frame.Y - 8, BLACK, CENTER_MIDDLE);
    DrawPairing(g, programme, center, stage.GetBottom() - 8);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"番組が完成", .height = 206, .side = 5, .top = 103});
    DrawParamGrid(g, form, {window.box.left + 1, window.box.top + 3, 212, 21}, SHOWN_PARAMS);
    DrawStage(g, window, *form.bangumi_);
    // The pair stands even about the window's middle, and leaves the right one's finger room inside the frame.
    DrawChoiceButton(g, form, window, u"放送する", 130, 80, BUTTON_RIGHT, TouchOption::FLAG_TOUCH_F_RECT);
    // The two buttons span 30 to 110 and 130 to 210, which is 10 away from 120 on either side.
    DrawChoiceButton(g, form, window, u"ﾀｲﾄﾙ変更", 30, 80, BUTTON_LEFT, TouchOption::FLAG_TOUCH_F_RECT);
}

}  // namespace

WindowType CompletionWindow() {
    // Both buttons lead on, to the title's entry or on air, and the finished programme cannot go back to the studio:
    // the back key is left without a use.
    return {.type = SubForm::TYPE_BANGUMI_KANSEI, .init = Init, .update = Update, .draw = Draw};
}

}  // namespace quendrast::windows
