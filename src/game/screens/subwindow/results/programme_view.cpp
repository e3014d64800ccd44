/*
 * Gives the windows on a programme their common pieces: parameter cells, the recorded set, the
 * rating, the blooper count and the footer buttons. DrawParamGrid lays out the cells, and each
 * cell asks HoldsParamRecord whether to show the record mark, which compares the programme with
 * the saved best. The drawing leaves the programme as it is; only AskProgrammeTitle writes to it,
 * from the callback that receives the new title.
 */
#include "game/screens/subwindow/results/programme_view.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {
namespace {

void DrawParamCell(Graphics& g, const SubForm& form, const Rect& cell, int param) {
    const Bangumi& programme = *form.bangumi_;
    const int middle = cell.GetCenter().Y;
    const int right = cell.GetRight() - 2;
    const int value = programme.params_[param];
    DrawParamIcon(g, param, cell.X + 2, middle);
    // The record mark takes turns with the name, which is longer than the mark in some languages.
    if (HoldsParamRecord(programme, param) && Blinks(form.draw_, 10)) {
        DrawIcon(g, RESCOM_STR_SHINKIROKU, cell.X + 20, middle);
    } else {
        const FontScope small(g, 10);
        DrawLabel(g, Bangumi::PARAMNAMES[param], cell.X + 20, middle, BLUE, LEFT_MIDDLE);
    }
    if (param == Bangumi::PARAM_WADAI) {
        DrawDigits(g, RESNUM_NUM7, value, right, middle, RIGHT_MIDDLE);
    } else {
        Game().DrawBangumiNum(g, GetParamSheet(param), value, right, middle, RIGHT_MIDDLE);
    }
}

}  // namespace

void AskProgrammeTitle(SubForm& form) {
    // The callback gets its window as an argument and captures nothing, so it doesn't depend on
    // `form` still being in scope when the player is done.
    AskText(form, u"ﾀｲﾄﾙ名", form.bangumi_->name_, Bangumi::BANGUMI_NAME_MAX,
            [](SubForm& window, const String& title) { window.bangumi_->name_ = title; });
}

bool HoldsRecord(const Bangumi& programme, int slot, int value) {
    // Tests for equality, so the saved best has to be up to date before this is asked. A value of
    // 80 counts against a saved 80, even as a tie, but not against a saved 75.
    return programme.number_ > 1 && SaveInt(slot) == value;
}

bool HoldsParamRecord(const Bangumi& programme, int param) {
    const int value = programme.params_[param];
    // A zero would match a best that is still zero, so it never counts. The saved bests lie in a
    // row, in the order of the parameters.
    return value != 0 && HoldsRecord(programme, SAVEI_BEST_P0 + param, value);
}

void DrawParamGrid(Graphics& g, const SubForm& form, const Rect& firstRow, int count) {
    const int width = firstRow.Width / 2;
    for (int param = 0; param < count; param++) {
        // Rows step by one less than their height, to share a border. With a first row 206 wide
        // and 23 high, parameter 3 lands 103 to the right and 22 down.
        const int y = firstRow.Y + param / 2 * (firstRow.Height - 1);
        DrawParamCell(g, form, {firstRow.X + param % 2 * width, y, width, firstRow.Height}, param);
    }
}

void DrawRecordedSet(Graphics& g, const Bangumi& programme, const Rect& area, Point offset) {
    const ClipTo clip(g, area);
    SetData::Draw(g, programme.GetSetdata(), programme.buildInfo_, area.X, area.Y, area.Width, area.Height, offset.X,
                  offset.Y, &programme.charaInfo_);
}

float DrawRating(Graphics& g, int rating, float right, float middle, int scale) {
    return GUtil::DrawNumDotImage(g, RESNUM_NUM35, {}, rating, GUtil::NUM_PERCENT, right, middle, 0, RIGHT_MIDDLE,
                                  scale);
}

void DrawBlooperCount(Graphics& g, const Window& window, const Bangumi& programme, bool labelled) {
    constexpr int BLOOPERS = Bangumi::PARAM_TYPO;
    const int y = window.footerY + 6;
    int x = window.box.left + 18;
    DrawParamIcon(g, BLOOPERS, window.box.left, y);
    if (labelled) {
        const int width = Speaks(Languages::English) || Speaks(Languages::Chinese) ? 48 : 18;
        const float used = DrawLabelIn(g, Bangumi::PARAMNAMES[BLOOPERS], x, y, width, BLACK, LEFT_MIDDLE);
        // The count starts after the reserved width, or later if the label needs more. With 18
        // reserved, a label drawn 17 wide moves it by 20.
        x += std::max(width, static_cast<int>(used) + 3);
    }
    Game().DrawBangumiNum(g, RESNUM_NUM14, programme.params_[BLOOPERS], x + 1, y, LEFT_MIDDLE);
}

void DrawChoiceButton(Graphics& g, SubForm& form, const Window& window, const String& text, int left, int width,
                      int button, int touchFlag) {
    const bool selected = form.select2_ == button;
    g.SetColor(BLACK);
    const Rect area = form.DrawCommandFixed(g, text, left, window.footerY, width, CENTER, selected, selected);
    // The touch area is the rectangle the button was drawn in. The button's number is packed into
    // the same value as the VALUE_SELECT2 flag, so it must stay clear of the flag's bits.
    AddTouch(g, GameView::ID_DLGCMD, area, GameView::VALUE_SELECT2 | button, TouchOption::Create(touchFlag));
}

}  // namespace quendrast::windows
