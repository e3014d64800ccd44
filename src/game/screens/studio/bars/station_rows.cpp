// The info bar's entries for the station's year and for the programme in production.
#include <numeric>

#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/paint.h"

namespace quendrast::studio {

namespace {

// A label and its figure stand or go together: either alone would not tell what it is.
void DrawYearFigure(const InfoRow& row, const String& label, std::int64_t money, int y) {
    Graphics& g = row.g;
    const String figure = MyFormBase::YEN(money);
    const int labelSize = MyFormBase::En() ? SMALL_FONT : g.GetFont().GetSize();
    // TextBox measures in the present font, so the label needs the same scope here as when it is
    // drawn. The figure is measured and drawn outside that scope, in the row's own font.
    const auto labelBox = [&] {
        FontScope font(g, labelSize);
        return row.TextBox(label, row.X(5), y, LEFT_MIDDLE);
    };
    if (!row.Shows(labelBox()) || !row.Shows(row.TextBox(figure, row.X(135), y, RIGHT_MIDDLE))) return;
    {
        FontScope font(g, labelSize);
        g.DrawString(label, row.X(5), y, LEFT_MIDDLE, GUtil::COLOR_DARK_BLUE);
    }
    g.DrawString(figure, row.X(135), y, RIGHT_MIDDLE, money < 0 ? COLOR_LOSS : GUtil::COLOR_BLACK);
}

// The stage and its share done go together, as do the retakes, their mark and their count.
void DrawProductionSummary(const InfoRow& row, const Bangumi& bangumi) {
    Graphics& g = row.g;
    // While planning, the stage's text ends at 145 + 56 = 201 and leaves room for the percentage,
    // which ends at 230. Otherwise it may run up to 230 itself.
    const bool planning = bangumi.phase_ == Bangumi::PHASE_KIKAKU;
    const String stage = planning ? u"撮影準備中" : u"番組撮影中";
    const float stageWidth = row.X(planning ? 56 : 85);
    const bool stageShows = row.Shows(row.FittedBox(row.X(145), row.y + 14, stageWidth, LEFT_MIDDLE));
    // Here the retakes take the place of the gauge. The stage is judged by itself, so it may stand
    // while the retakes are left out.
    if (bangumi.maikingProcess_ == Bangumi::FPROC_PROOF) {
        if (stageShows) DrawFitted(g, stage, row.X(145), row.y + 14, stageWidth, GUtil::COLOR_DARK_BLUE, LEFT_MIDDLE);
        const int retakes = bangumi.params_[Bangumi::PARAM_TYPO];
        if (!row.Shows(row.TextBox(u"ﾘﾃｲｸ", row.X(145), row.y + 32, LEFT_MIDDLE)) ||
            !row.Shows(row.NumberBox(RESNUM_NUM14, retakes, row.X(227), row.y + 26, RIGHT_TOP))) {
            return;
        }
        g.DrawString(u"ﾘﾃｲｸ", row.X(145), row.y + 32, LEFT_MIDDLE, GUtil::COLOR_BLACK);
        Com(RESCOM_ICON_PARA)->DrawAnchor(g, row.X(203), row.y + 23, Bangumi::PARAM_TYPO, RIGHT_TOP);
        DrawNumber(g, RESNUM_NUM14, retakes, row.X(227), row.y + 26, RIGHT_TOP);
        return;
    }
    const String percent = Concat(std::clamp(bangumi.GetMakingProgress(), 0, 100), u"%");
    const bool counted = bangumi.maikingProcess_ == Bangumi::FPROC_KIKAKU;
    // A percentage that will not be drawn must not hold the stage back, so its box counts only
    // where it is shown.
    const bool percentShows =
        !counted || row.Shows(row.TextBox(percent, row.X(BESIDE_SCROLL_BAR), row.y + 14, RIGHT_MIDDLE));
    if (stageShows && percentShows) {
        DrawFitted(g, stage, row.X(145), row.y + 14, stageWidth, GUtil::COLOR_DARK_BLUE, LEFT_MIDDLE);
        if (counted) g.DrawString(percent, row.X(BESIDE_SCROLL_BAR), row.y + 14, RIGHT_MIDDLE, GUtil::COLOR_BLACK);
    }
    MatrixScope unsqueezed(g, Matrix::Scale(1 / row.squeeze, 1), row.squeeze < 1);
    // The gauge has no letters to cut through, so it is drawn without asking for the cover. It is
    // given the time spent: with 30 of 120 gone it gets 30, where DrawShootingTime passes the 90
    // left.
    Game().DrawGauge(g, ToInt(row.X(145)), row.y + 26, ToInt(row.X(87)), bangumi.maikingTime_, bangumi.makingTimeMax_,
                     0);
}

// The gauge shows the time that is left, and is the longer the more time there was.
void DrawShootingTime(const InfoRow& row, const Bangumi& bangumi, int y) {
    Graphics& g = row.g;
    DrawBarFitted(row, u"撮影", row.X(1) + 2, y, row.X(30), GUtil::COLOR_WHITE, CENTER_MIDDLE);
    Com(RESCOM_ICON_TOKEI)->DrawAnchor(g, row.X(33), y - 1, 0, LEFT_MIDDLE);
    // Grows from 20 to 40 as the time allowed nears MAKING_TIME_STUDIO_MAX. It stays unsqueezed,
    // because the gauge is handed the squeeze separately.
    const int width = Ease(20, 40, Bangumi::MAKING_TIME_STUDIO_MAX, bangumi.makingTimeMax_);
    const float x = row.X(34 + WidthOf(Com(RESCOM_ICON_TOKEI)));
    GUtil::DrawGaugeSeisaku(g, x, row.y + 28, width, bangumi.makingTimeMax_ - bangumi.maikingTime_,
                            bangumi.makingTimeMax_, row.squeeze);
    // Work that stands still is marked on the middle of the gauge, which is half its squeezed
    // width: 16 for a width of 40 at a squeeze of 0.8.
    if (row.form.IsSuspendMake() || !row.form.Active()) {
        Uif(RESUIF_ICON_STOP)->DrawAnchor(g, x + row.X(width) / 2, row.y + 32, 0, CENTER_MIDDLE);
    }
}

// The label and its figure go together: one of them alone would not say what the other counts.
void DrawPlanningProgress(const InfoRow& row, int percent, int plateWidth, int y) {
    constexpr int GAP = 12;
    Graphics& g = row.g;
    FontScope font(g, SMALL_FONT);
    const int labelWidth = g.StringWidth(u"制作");
    const int numberWidth =
        Util::GetNumFigures(percent) * GlyphWidth(RESNUM_NUM7) + GlyphWidth(RESNUM_NUM7, GUtil::NUM_FRAME_PERCENT);
    // English closes the gap of 12 to 8, and to 4 once a third digit needs the room.
    const int tighter = !MyFormBase::En() ? 0 : percent < 100 ? 4 : 8;
    const int width = labelWidth + GAP - tighter + numberWidth;
    // Centres the pair on the plate, so 50 on a plate of 70 starts 10 in. A pair too wide for the
    // plate starts one pixel in and runs over on the right.
    const float x = row.X(1) + std::max((row.X(plateWidth) - width) / 2, 1.0F);
    if (!row.Shows(RectF(x, y - SMALL_FONT / 2.0F, static_cast<float>(width), SMALL_FONT))) return;
    g.DrawString(u"制作", x, y, LEFT_MIDDLE, GUtil::COLOR_WHITE);
    DrawNumber(g, RESNUM_NUM7, percent, x + labelWidth + GAP - tighter, y, LEFT_MIDDLE, {}, GUtil::NUM_PERCENT);
}

// The plate in the lower left corner, which names the stage of the work.
void DrawStagePlate(const InfoRow& row, const Bangumi& bangumi) {
    const Ref<Seb>& plate = Uif(RESUIF_SEISAKUTYUU_BAR);
    plate->DrawAnchor(row.g, row.X(1), row.y + 21, 0, LEFT_TOP);
    // The text is centred on the plate without its top 3 pixels. For a height of 19 that is row.y
    // + 32, halfway between row.y + 24 and row.y + 40.
    const int y = row.y + 24 + (HeightOf(plate) - 3) / 2;
    // Set adjustment is tested first, so its name replaces that of the process while it lasts.
    if (row.form.buildSetMode_) {
        DrawBarFitted(row, u"ｾｯﾄ調整", row.X(1) + 2, y, 70, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    } else if (bangumi.maikingProcess_ == Bangumi::FPROC_STUDIO) {
        DrawShootingTime(row, bangumi, y);
    } else if (bangumi.maikingProcess_ == Bangumi::FPROC_KIKAKU) {
        DrawPlanningProgress(row, bangumi.GetMakingProgress(), WidthOf(plate), y);
    } else {
        DrawBarFitted(row, u"ﾘﾃｲｸ", row.X(1) + 2, y, row.X(WidthOf(plate)) - 4, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    }
}

// The retakes share the last of the four columns, a line further down. A value goes with its mark, which alone would
// not tell it.
void DrawParam(const InfoRow& row, const Bangumi& bangumi, int param) {
    const bool retakes = param == Bangumi::PARAM_TYPO;
    const AppData::Division column = AppData::GetEvenlyDivisionArea(5, 227, 6, param, Bangumi::MAIN_PARAMS.Size());
    const int y = row.y + (retakes ? 26 : 6);
    const int sheet = retakes ? RESNUM_NUM14 : RESNUM_NUM13;
    const int right = ToInt(row.X(column.right));
    // The box is taken at the hopped height, where the figure is drawn, so a hop under a window
    // hides it. The mark keeps to y and does not hop.
    const int top = y - ParamHop(bangumi, param);
    if (!row.Shows(row.NumberBox(sheet, bangumi.params_[param], right, top, RIGHT_TOP))) return;
    Com(RESCOM_ICON_PARA)->Draw(row.g, row.X(column.left - 1), y - 3, param);
    Game().DrawBangumiNum(row.g, sheet, bangumi.params_[param], right, top, RIGHT_TOP);
}

}  // namespace

void DrawYearRow(const InfoRow& row) {
    const auto& income = Game().recordReports_[REPORTTERM_YEAR][REPORTTYPE_IN];
    // The 64-bit zero sets the type of the sum; a plain 0 would add the income up in int. The
    // profit below is read from the save and not worked out from this sum.
    DrawYearFigure(row, u"年間売上", std::accumulate(income.begin(), income.end(), std::int64_t{0}), row.y + 14);
    DrawYearFigure(row, u"年間利益", SaveLong(SAVEL_YEAR_PROFIT), row.y + 32);
    row.g.DrawLine(row.X(140), row.y + 5, row.X(140), row.y + 39, 1, Graphics::GRAY);
    if (Game().CheckMakingBangumi()) return DrawProductionSummary(row, Programme());
    // The box ends at 144 + 88 = 232, just short of the scroll bar at 233.
    DrawBarFitted(row, u"新規制作なし", row.X(144), row.y + 23, row.X(88), GUtil::COLOR_BLACK, CENTER_MIDDLE);
}

void DrawProductionRow(const InfoRow& row, const Bangumi& bangumi) {
    Graphics& g = row.g;
    FontScope font(g, SMALL_FONT);
    DrawStagePlate(row, bangumi);
    // PARAM_TYPO is included, so the retakes come last. The topic is drawn further down, as it has
    // a label and a place of its own.
    for (int param = 0; param <= Bangumi::PARAM_TYPO; param++) DrawParam(row, bangumi, param);

    constexpr int TOPIC = Bangumi::PARAM_WADAI;
    constexpr int ICON_RIGHT = 106;
    constexpr int LABEL_LEFT = ICON_RIGHT + 2;  // a pixel clear of the icon, which would read as a part of the word
    const int y = row.y + 33;
    const int value = bangumi.params_[TOPIC];
    const int valueY = y - ParamHop(bangumi, TOPIC);
    // Leaves out the topic alone, since the plate and the other values are already drawn. The
    // width of 32 must match the one given to DrawFitted, or the test would judge another box.
    if (!row.Shows(row.FittedBox(row.X(LABEL_LEFT), y, 32, LEFT_MIDDLE)) ||
        !row.Shows(row.NumberBox(RESNUM_NUM7, value, row.X(170), valueY, RIGHT_MIDDLE))) {
        return;
    }
    DrawFitted(g, Bangumi::PARAMNAMES[TOPIC], row.X(LABEL_LEFT), y, 32, GUtil::COLOR_DARK_BLUE, LEFT_MIDDLE);
    Com(RESCOM_ICON_PARA)->DrawAnchor(g, row.X(ICON_RIGHT), y, TOPIC, RIGHT_MIDDLE);
    DrawNumber(g, RESNUM_NUM7, value, row.X(170), valueY, RIGHT_MIDDLE);
}

}  // namespace quendrast::studio
