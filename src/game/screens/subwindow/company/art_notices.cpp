// Two notices about art: a new piece or trophy has been found, and there is no room for a piece.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/finds.h"

namespace quendrast::windows {
namespace {

// Both the opener's model_ and its type must be set before the window runs, since update and draw
// follow this pointer without a check.
bool IsTrophy(const SubForm& form) { return form.model_->type_ == ChipModel::TYPE_TROPHY; }

void UpdateNewArt(SubForm& form) {
    // Nothing changes until RunFind returns true. The piece's new state, the trophy's extras and
    // the closing of the window then happen together in one update.
    if (!RunFind(form)) return;
    form.model_->ChangeState(ChipModel::STATE_FINDED);
    if (IsTrophy(form)) {
        RunOnce(EventData::ID_HAZIMETE_TROPHY_TENIIRETA);
        SaveInt(SAVEI_TROPHY_BIKKURI_MARK_UNVISIBLE) = 0;
    }
    form.Pop();
}

void DrawNewArt(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = IsTrophy(form) ? u"報告" : u"新しい美術", .side = 11, .top = 87, .bottom = 5});
    const Rect backdrop = DrawFindBackdrop(g, window);
    const Rect panel =
        Game().DrawBuildPanel(g, backdrop.GetCenter().X - 50, backdrop.Y + 13, 100, 64, true, *form.model_);
    // Text puts the piece's name in place of <0>. Trophies are announced for the office, other
    // pieces for the set.
    const char16_t* message = IsTrophy(form) ? u"<co=003CFF>『<0>』</co>\nを事務所に飾れるように\nなりました！"
                                             : u"<co=003CFF>『<0>』</co>\nをセットに設置できるように\nなりました！";
    DrawFindCelebration(g, form, window, backdrop, panel, Text(message, form.model_->name_));
}

void UpdateNoRoom(SubForm& form) {
    // There is nothing to choose, so select and back do the same.
    if (SelectPressed() || SoftKeyPressed(SOFT_MODORU)) form.Pop();
}

// value1_ is the frame of the icon that shows where the piece would go.
void DrawNoRoom(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"報告", .width = 210, .height = 110, .top = 8});
    const Edges& box = window.box;
    DrawScaled(g, UifSprite(RESUIF_ICON_KENCHIKU_ICHI), box.left + 8, box.top + box.height / 2, form.value1_,
               LEFT_MIDDLE, 2);
    // The text starts 50 in, to the right of the icon, and is 58 narrower than the box, which
    // leaves a margin of 8 on the right.
    DrawParagraph(g, u"設置できるスペースが\nありません", {box.left + 50, box.top, box.width - 58, box.height},
                  Rgb(6, 6, 6), 6);
    form.DrawCommand(g, u"閉じる", SCREEN_CENTER, window.footerY, CENTER, true, 10, false);
    TapAnywhere();
}

}  // namespace

// There is no soft key to leave by, and UpdateNewArt closes only through RunFind, so the piece's
// change of state is not passed over.
WindowType NewArtWindow() {
    return {.type = SubForm::TYPE_NEW_BUILDING,
            .init = PlayFanfare,
            .update = UpdateNewArt,
            .draw = DrawNewArt,
            .backKey = BackSelects};
}

WindowType NoRoomWindow() {
    return {.type = SubForm::TYPE_SETTI_DEKIMASEN,
            .update = UpdateNoRoom,
            .draw = DrawNoRoom,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 19};
}

}  // namespace quendrast::windows
