// The two labels that say what matters: to a viewer who sent a request, and about a talent for a programme.
#include "game/data/people/character.h"
#include "game/data/people/job_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/programmes/youbou_data.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/affinity.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/language.h"

namespace quendrast {
namespace {

// The frames of RESUIF_TYUUMOKU_BAR, from left to right.
enum Piece { LEFT_CAP, LABEL_FIELD, SEPARATOR, ICON_FIELD, RIGHT_CAP };
// Room for the requester at the left end of the label field; the label's text starts after it.
constexpr int REQUESTER_WIDTH = 20;
constexpr int ICON_GAP = 2;

// The talent label turns from the genre to the theme, and back, after this many draws.
constexpr int LABEL_TURN = 30;

// The first two values that a request is judged by.
Array<int> GetJudgedValues(const YoubouData& request) {
    Array<int> judged;
    for (int i = 0; i < request.termPoint_.Size() && judged.Size() < 2; i++) {
        // Keeps the indexes, not the points: 0, 3, 0, 5, 2 gives 1 and 3. The list may hold one
        // entry or none, so check its size before reading it.
        if (request.termPoint_[i] >= 1) judged.Add(i);
    }
    return judged;
}

void DrawValueIcon(AppData& game, Graphics& g, int x, int y, int value) {
    // Both rating values share frame 0 of a sheet of their own. For the others the value is itself
    // the frame in the parameter sheet.
    const bool isRating = value == YoubouData::POINT_SHITYOURITSU_MAX || value == YoubouData::POINT_SHITYOURITSU_HEIKIN;
    game.resCom_->DrawSebAnchor(g, x, y, isRating ? RESCOM_ICON_SHITYOURITSU : RESCOM_ICON_PARA, isRating ? 0 : value,
                                Graphics::ANCHOR_LEFT);
}

// The widths of the request bar's two fields, for a label and the values it shows.
struct RequestBarFields {
    int label;
    int icons;
};

// Used for both measuring and drawing, so that the reported width matches the bar. The result
// depends on the font set in g, which must be the same both times.
RequestBarFields MeasureRequestBar(const AppData& game, Graphics& g, const String& label, const Array<int>& judged) {
    const Seb& icons = *game.resCom_->seb[RESCOM_ICON_PARA];
    const int widestLabel = GetFrameWidth(*game.resUif_->seb[RESUIF_TYUUMOKU_BAR], LABEL_FIELD);
    // The field is one sprite that gets clipped, not stretched, so it cannot be wider than its
    // frame. A label of 30 asks for 50, but a frame of 46 would hold it to 46. Room for one icon
    // is kept even when no value is judged.
    return {std::min(g.StringWidth(label) + REQUESTER_WIDTH, widestLabel),
            GetFrameWidth(icons, 0) + (judged.Size() > 1 ? GetFrameWidth(icons, judged[1]) + ICON_GAP : 0)};
}

// What the talent label says of a genre or a theme: the verdict where the player knows it.
Affinity::Verdict GetLabelVerdict(const Affinity& affinity) {
    if (affinity.known) return affinity.GetVerdict();
    // The mark is left out here, so the label does not give away a talent that has yet to be
    // found.
    return {Language::LT(u"<0>:初挑戦", affinity.name), GUtil::COLOR_GRAY};
}

// The talent label's width in the font in use, beside an icon this wide.
int MeasureTalentLabel(const Graphics& g, const Affinity::Verdict& verdict, int iconWidth) {
    return g.StringWidth(verdict.text) + iconWidth + 12;
}

}  // namespace

// The genre's id indexes both of the job's tables, for the mark and for whether it has been found.
// After construction a genre and a theme are handled alike.
Affinity::Affinity(const JobData& job, const GenruData& genru)
    : name(genru.name_),
      icon(RESCOM_ICON_GENRU),
      mark(job.genruBonus_[genru.id_]),
      known(job.findGenruBonus_[genru.id_]) {}

Affinity::Affinity(const JobData& job, const ThemeData& theme)
    : name(theme.name_),
      icon(RESCOM_ICON_THEME),
      mark(job.themeBonus_[theme.id_]),
      known(job.findThemeBonus_[theme.id_]) {}

// A missing mark is no news even when it has not been found yet. The talent effect gives playing
// time just to affinities that pass this test.
bool Affinity::IsNews() const { return !known && mark != JobData::BONUS_NASHI; }

Affinity::Verdict Affinity::GetVerdict() const {
    if (mark == JobData::BONUS_BATSU) return {Language::LT(u"<0>:苦手", name), GUtil::COLOR_RED};
    // The range takes in every mark from BONUS_MARU to BONUS_TAG2, so it depends on the order of
    // those constants. Marks outside it, BONUS_NASHI among them, count as ordinary.
    if (mark >= JobData::BONUS_MARU && mark <= JobData::BONUS_TAG2) {
        return {Language::LT(u"<0>:得意", name), GUtil::COLOR_DARK_BLUE};
    }
    return {Language::LT(u"<0>:普通", name), GUtil::COLOR_BLACK};
}

// Adds up the same five pieces that DrawTyuumokubar sets side by side, without drawing them.
int AppData::GetTyuumokubarWidth(Graphics& g, const YoubouData& data) const {
    const Seb& bar = *resUif_->seb[RESUIF_TYUUMOKU_BAR];
    const RequestBarFields fields = MeasureRequestBar(*this, g, Language::LT(u"注目"), GetJudgedValues(data));
    return GetFrameWidth(bar, LEFT_CAP) + fields.label + GetFrameWidth(bar, SEPARATOR) + fields.icons +
           GetFrameWidth(bar, RIGHT_CAP);
}

int AppData::DrawTyuumokubar(Graphics& g, int right, int y, const YoubouData& data) {
    Seb& bar = *resUif_->seb[RESUIF_TYUUMOKU_BAR];
    const auto width = [&](Piece piece) { return GetFrameWidth(bar, piece); };
    const int height = GetFrameHeight(bar, LEFT_CAP);
    const auto drawField = [&](Piece piece, int x, int w) {
        // The frame is drawn whole from its left edge and cut to w.
        const ImageClipScope clip(g, x, y, w, height);
        bar.Draw(g, x, y, piece);
    };

    const String label = Language::LT(u"注目");
    const Array<int> judged = GetJudgedValues(data);
    const RequestBarFields fields = MeasureRequestBar(*this, g, label, judged);
    const int labelWidth = fields.label;
    const int iconsWidth = fields.icons;
    // The bar is laid out leftwards from its fixed right edge. With right at 200, caps of 4, a
    // separator of 3, icons of 20 and a label of 50, the icons start at 176, the label at 123 and
    // the bar at 119.
    const int iconsX = right - width(RIGHT_CAP) - iconsWidth;
    const int labelX = iconsX - width(SEPARATOR) - labelWidth;
    const int left = labelX - width(LEFT_CAP);

    bar.Draw(g, left, y, LEFT_CAP);
    drawField(LABEL_FIELD, labelX, labelWidth);
    g.SetColor(GUtil::COLOR_WHITE);
    g.DrawText(label, labelX + REQUESTER_WIDTH, y + height / 2, labelWidth - REQUESTER_WIDTH, anchors::MIDDLE_LEFT);
    {
        // The requester looks over the bar's lower edge.
        const ImageClipScope clip(g, labelX, 0, labelWidth, y + height - 1);
        data.GetChara()->Draw(g, labelX + 9, y + height + 6, RESBODY_STAND_R, 0);
    }
    bar.Draw(g, labelX + labelWidth, y, SEPARATOR);
    drawField(ICON_FIELD, iconsX, iconsWidth);
    int iconX = iconsX;
    for (const int value : judged) {
        DrawValueIcon(*this, g, iconX, y + 3, value);
        iconX += GetFrameWidth(*resCom_->seb[RESCOM_ICON_PARA], value) + ICON_GAP;
    }
    bar.Draw(g, iconsX + iconsWidth, y, RIGHT_CAP);
    // The left edge follows from the label and the icons, so the caller learns it from here.
    return left;
}

void AppData::DrawFukiBtmBar4TalentSelect(Graphics& g, int left, int top, const Character& chara,
                                          const GenruData& genru, const ThemeData& theme, TalentLabelPlace place) {
    // A change of person, genre or theme starts the count again, so a new label opens with the
    // genre. The count goes up per draw, and two labels drawn in turn would keep resetting each
    // other.
    if (talentLabel_.chara == &chara && talentLabel_.genru == &genru && talentLabel_.theme == &theme) {
        talentLabel_.count++;
    } else {
        talentLabel_ = {&chara, &genru, &theme, 0};
    }
    const JobData& job = *chara.GetJob();
    // Draws 0 to 29 show the genre, 30 to 59 the theme, and 60 begins with the genre again.
    const Affinity affinity = talentLabel_.count / LABEL_TURN % 2 == 0 ? Affinity(job, genru) : Affinity(job, theme);
    const Affinity::Verdict verdict = GetLabelVerdict(affinity);
    Seb& icon = *resCom_->seb[affinity.icon];
    const int iconWidth = GetFrameWidth(icon, 0);
    if (iconWidth < 1) return;

    // The font has to be set before the text is measured and must last until it is drawn, or the
    // bar would not fit its text.
    const FontScope font(g, TalentLabelPlace::FONT);
    const int width = MeasureTalentLabel(g, verdict, iconWidth);
    // On a screen 240 wide, a label 60 wide at 200 would end at 260, so it goes to the left
    // instead: from 140 as a plain bar, or with 120 passed on for the pointing one.
    const bool fitsOnTheRight = left + width <= GameView::GetInstance().GetGameWidth();
    Rect bar;
    if (!place.pointing) {
        bar = GUtil::DrawFukiBar(g, fitsOnTheRight ? left : left - width, top, width);
    } else {
        bar = fitsOnTheRight ? GUtil::DrawFukiBtmBar4TalentSelect(g, left, top, width)
                             : GUtil::DrawFukiBtmBar4TalentSelect2(g, left - width - 20, top, width);
    }
    // The icon and text follow the rectangle that the bar function returned, because left and top
    // need not be where the bar lies.
    icon.DrawAnchor(g, bar.X + 4, bar.GetCenter().Y, 0, anchors::MIDDLE_LEFT);
    g.SetColor(verdict.color);
    g.DrawString(verdict.text, bar.X + 22, bar.GetCenter().Y, anchors::MIDDLE_LEFT);
}

}  // namespace quendrast
