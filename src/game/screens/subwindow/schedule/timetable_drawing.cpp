// The timetable: a row for each slot, and under them the figures of the one at the cursor.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/kits/topic_icons.h"
#include "game/screens/subwindow/schedule/family.h"
#include "game/screens/subwindow/schedule/timetable.h"

namespace quendrast::windows {
namespace {

// Draws the table from the top down: the title, a row for each slot, then the accounts, graph and
// ratings of the slot at the cursor, with the rival's line last. The places follow from PANEL, one
// rectangle being derived from another. DrawBlankFigures lays down the grounds first, so an empty
// slot simply keeps them, and the texts and the graph come on top. form.mode_ changes the second
// line of a programme's row, and form.type_ gives the picker its own title.
constexpr int BORDER = Rgb(58, 74, 93);
constexpr int OUR_TINT = Rgb(198, 254, 255);
constexpr int RIVAL_TINT = Rgb(255, 209, 250);
constexpr Rect PANEL(11, 7, 218, 226);
constexpr int SLOT_HEIGHT = 34;
constexpr int FIGURES_WIDTH = 96;  // of the graph and the two ratings
constexpr const char16_t* NO_AMOUNT = u"--万";

bool WarnsOfLoss(const SubForm& form, const Bangumi& programme) {
    // True only in the lit part of the blink. DrawProgramme and DrawAccounts both ask here, so
    // their two warnings flash together.
    return programme.IsSurprize() && !IsBeingRemade(programme) && Blinks(form.draw_, 10);
}

// ---- The slots ----

void DrawTopics(Graphics& g, const SubForm& form, const Rect& cell, int y, const Bangumi& programme) {
    constexpr int NAME_WIDTH = 87;
    constexpr int ICON_WIDTH = 16;
    const ThemeData& theme = *programme.GetTheme();
    const bool hasPolicy = programme.regularHousouHoushin_ != Bangumi::REGULAR_HOUSOU_HOUSHIN0;
    DrawTopicIcon(g, *programme.GetGenru(), cell.X + 6, y);
    float x = cell.X + 6 + ICON_WIDTH;
    x += 4 + DrawLabelIn(g, programme.GetGenru()->name_, x, y, NAME_WIDTH, programme.GetRegularGenruAisyouColor(),
                         LEFT_MIDDLE);
    DrawTopicIcon(g, theme, x, y);
    x += ICON_WIDTH;
    // The theme gets what the genre leaves: the cell ends at 225, so a genre name 40 wide puts x
    // at 119, and with a policy icon 83 units remain. Without one the cap of 87 applies.
    const float room = std::min<float>(NAME_WIDTH, cell.GetRight() - (hasPolicy ? 23 : 2) - x);
    // The word of a boom blinks after the theme's name, or takes turns with a name too long to leave it room.
    const bool boomTurn = Blinks(form.draw_, 20);
    if (!theme.IsBoom()) {
        DrawLabelIn(g, theme.name_, x, y, room, programme.GetRegularThemeAisyouColor(), LEFT_MIDDLE);
    } else {
        DrawBoomingName(g, theme.name_, x, static_cast<float>(y), room, boomTurn,
                        [&](float width) { return DrawLabelIn(g, theme.name_, x, y, width, DARK_BLUE, LEFT_MIDDLE); });
    }
    DrawPolicyIcon(g, programme.regularHousouHoushin_, cell.GetRight() - 22, y);
}

void DrawSponsors(Graphics& g, const Rect& cell, int y, const Bangumi& programme) {
    DrawLabelIn(g, Text(u"ｽﾎﾟﾝｻｰ <co=60,100,200><0>社</co>", programme.GetSponsorNum()), cell.X + 4, y, cell.Width - 8,
                BLACK, LEFT_MIDDLE);
    // Without sponsors there is no bonus, which stands without a plus.
    const int bonus = programme.GetRegularSponsorBonusRatio();
    DrawLabelIn(g,
                Text(bonus > 0 ? u"売上ﾎﾞｰﾅｽ <co=60,100,200>+<0>%</co>" : u"売上ﾎﾞｰﾅｽ <co=60,100,200><0>%</co>", bonus),
                cell.X + 4, y, cell.Width - 8, BLUE, RIGHT_MIDDLE);
}

String DescribeRun(const Bangumi& programme) {
    // A remake in progress takes precedence over a pause, and both over the count.
    if (IsBeingRemade(programme)) return u"番組再編中";
    return programme.regularSaikaiJunnbi_ ? u"再開準備中" : Text(u"放送<0>回", programme.housouNum_);
}

// The middles of a slot's two lines. The second keeps above the foot of the marker's frame, which stands inside
// the slot and takes its lowest few units.
constexpr int NAME_LINE_Y = 9;
constexpr int TOPICS_LINE_Y = 24;

// The name keeps to its column, or takes the room that a short run leaves it, so that a long title shows at its size.
constexpr int NAME_WIDTH = 120;
constexpr int NAME_RUN_GAP = 4;

void DrawProgramme(Graphics& g, const SubForm& form, const Rect& cell, const Bangumi& programme) {
    const int y = cell.Y + NAME_LINE_Y;
    const String run = DescribeRun(programme);
    const int runWidth = g.StringWidth(MyFormBase::LT(run));
    // The cell is 188 wide: a run of 40 leaves the name 136, while one of 60 would leave 116, so
    // the name keeps its usual 120.
    const int nameWidth = std::max(NAME_WIDTH, cell.Width - 8 - NAME_RUN_GAP - runWidth);
    DrawLabelIn(g, programme.name_, cell.X + 4, y, nameWidth, BLACK, LEFT_MIDDLE);
    if (WarnsOfLoss(form, programme)) DrawIcon(g, RESCOM_SURPRISE, cell.X + 4, y, 0, RIGHT_MIDDLE);
    DrawLabelIn(g, run, cell.X + 4 + NAME_WIDTH, y, cell.Width - 8 - NAME_WIDTH,
                IsBeingRemade(programme) ? DARK_BLUE : GUtil::COLOR_DARK_GRAY, RIGHT_MIDDLE);
    if (form.mode_ == SHOWS_SPONSORS) return DrawSponsors(g, cell, cell.Y + TOPICS_LINE_Y, programme);
    DrawTopics(g, form, cell, cell.Y + TOPICS_LINE_Y, programme);
}

void DrawSlot(Graphics& g, const SubForm& form, const Rect& row, int slot) {
    const bool won = CurrentArea().win_[slot];
    // The cells share a border: 23 and 188, less the unit of overlap, make the row's 210.
    const Array<Rect> cells = GUtil::SplitRectH(row, -1, {23, row.Width - 22});
    const Point mark = cells[0].GetCenter();
    const Rect& cell = cells[1];
    GUtil::FillRect2(g, cells[0], BORDER, ZIKANTAI_COLOR[slot]);
    GUtil::FillRect2(g, cell, BORDER, won ? OUR_TINT : RIVAL_TINT);
    {
        // Until the slot is won the crown is a black shape. The scope ends before the next icon,
        // which would otherwise be blended in the same way.
        const BlendModeScope silhouette(g, Graphics::BLEND_COLOR, PURE_BLACK, !won);
        DrawIcon(g, RESCOM_ICON_OUKAN, mark.X, row.Y + 2, 0, CENTER);
    }
    DrawIcon(g, RESCOM_ICON_ZIKANTAI, mark.X, mark.Y + 5, slot, CENTER_MIDDLE);
    // Registered for an empty slot too, since OpenSlot answers there by opening a list to choose
    // from.
    AddTouch(g, GameView::ID_DLGSEL, row, GameView::VALUE_SELECT | slot, TouchOption::Create(TouchOption::FLAG_MARKER));

    if (const Ref<Bangumi>& programme = Game().bangumiHyou_[slot]) {
        DrawProgramme(g, form, cell, *programme);
    } else {
        DrawLabelIn(g, u"番組がありません", cell.X + 4, mark.Y, cell.Width - 8, GUtil::COLOR_GRAY, CENTER_MIDDLE);
    }
    if (slot == form.select_ && form.Active()) DrawCursor(g, row.X - 1, mark.Y);
}

// ---- The figures of the slot at the cursor ----

Rect GetRatingBox(const Rect& chart) { return {chart.GetRight() - 39, chart.Y, 39, chart.Height}; }

void DrawRatingIn(Graphics& g, const Rect& chart, int line, const String& rating, int color) {
    const Rect box = GetRatingBox(chart);
    DrawLabelIn(g, rating, box.X + 1, chart.Y + 8 + 16 * line, box.Width - 2, color, RIGHT_MIDDLE);
}

void DrawBlankFigures(Graphics& g, const Rect& heading, const Rect& chart) {
    // With the overlap of one unit, the second cell starts exactly FIGURES_WIDTH from the right
    // edge, where the upright rule below is drawn.
    const Array<Rect> cells = GUtil::SplitRectH(heading, -1, {heading.Width - FIGURES_WIDTH + 1, FIGURES_WIDTH});
    constexpr FixedArray TITLES{u"収支", u"視聴率"};
    for (int i = 0; i < cells.Size(); i++) {
        GUtil::FillRect(g, cells[i], Rgb(255, 245, 135));
        DrawLabelIn(g, TITLES[i], cells[i].X, heading.GetCenter().Y, cells[i].Width, BLACK, CENTER_MIDDLE);
    }
    GUtil::FillRect(g, chart, WHITE);
    g.FillRect(chart.GetRight() - FIGURES_WIDTH, heading.Y, 1, chart.GetBottom() - heading.Y, BORDER);
    // This strip is the graph's axis. DrawFigures passes the same point, 94 from the right and 30
    // down, as the graph's origin, so the two must be changed together.
    g.FillRect(chart.GetRight() - 94, chart.Y + 30, 53, 2, Rgb(220, 240, 240));

    const Rect box = GetRatingBox(chart);
    GUtil::FillRect(g, GUtil::ExpandRect(box, 1), BORDER);
    g.FillRect(box.X, chart.Y, box.Width, 17, OUR_TINT);
    g.FillRect(box.X, chart.Y + 16, box.Width, 17, RIVAL_TINT);
}

void DrawAccounts(Graphics& g, const SubForm& form, const Rect& chart, const Bangumi& programme) {
    const int rating = programme.GetRegularShityouritsu(-1);
    const bool resting = programme.regularSaikaiJunnbi_;
    const int right = chart.GetRight() - 100;
    DrawRatingIn(g, chart, 0, rating < 0 ? u"--%" : RatingText(rating), DARK_BLUE);

    // Dashes stand for the rating and the sales while the rating is negative. A pause blanks the
    // sales as well, and the upkeep further down.
    const String sales = rating < 0 || resting ? NO_AMOUNT : MoneyText(programme.regularLastUriage_);
    DrawLabel(g, u"売上", chart.X + 4, chart.Y + 8, BLUE, LEFT_MIDDLE);
    DrawLabel(g, sales, right, chart.Y + 8, programme.IsSurprize() ? COST_ORANGE : BLACK, RIGHT_MIDDLE);
    if (WarnsOfLoss(form, programme)) {
        // Placed by the measured width of the amount, so that the mark ends 2 units before its
        // first character.
        DrawIcon(g, RESCOM_SURPRISE, right - 2 - g.StringWidth(sales), chart.Y + 8, 0, RIGHT_MIDDLE);
    }
    DrawLabel(g, u"維持費", chart.X + 4, chart.Y + 24, COST_ORANGE, LEFT_MIDDLE);
    DrawLabel(g, resting ? NO_AMOUNT : MoneyText(programme.GetRegularIzihi()), right, chart.Y + 24, COST_ORANGE,
              RIGHT_MIDDLE);
}

void DrawRival(Graphics& g, const Rect& chart, int slot) {
    const AreaData& area = CurrentArea();
    const Rect line = GUtil::FillRect(g, chart.X, chart.GetBottom() + 1, chart.Width, 16, WHITE);
    const int y = line.GetCenter().Y;
    // After a win neither the rival's name nor its rating is shown, and its band stays empty. This
    // agrees with the graph, where DrawFigures then leaves out the rival's line.
    if (area.win_[slot]) {
        DrawIcon(g, RESCOM_ICON_OUKAN, line.X + 4, y);
        DrawLabelIn(g, u"裏番組に勝利！", line.X + 21, y, line.Width - 23, DARK_BLUE, LEFT_MIDDLE);
        return;
    }
    DrawLabelIn(g, u"裏番組", line.X + 4, y, 40, RED, LEFT_MIDDLE);
    area.GetRivalChara(slot)->Draw(g, line.X + 56, line.GetBottom(), RESBODY_BUSTUP, DIR_DOWN);
    DrawLabelIn(g, area.rivalBangumiName_[slot], line.X + 70, y, line.Width - 72, BLACK, LEFT_MIDDLE);
    const Ref<Bangumi>& ours = Game().bangumiHyou_[slot];
    // With a programme of ours in the slot, the rival's rating is worked out from our sales; for
    // an empty slot the area's stored figure is used.
    const int rating = ours ? ours->GetRegularRivalShityouritsu(ours->GetRegularSales()) : area.rival_[slot];
    DrawRatingIn(g, chart, 1, RatingText(rating), RED);
}

void DrawFigures(Graphics& g, const SubForm& form, const Rect& heading) {
    const Rect chart(heading.X, heading.GetBottom() + 1, heading.Width, 33);
    DrawBlankFigures(g, heading, chart);
    if (const Ref<Bangumi>& programme = Game().bangumiHyou_[form.select_]) {
        // This can change the programme as well as draw it, since MakePlot may store into
        // chartScroll_.
        DrawRatingsGraph(g, *programme, {chart.GetRight() - 94, chart.Y + 30}, !CurrentArea().win_[form.select_]);
        DrawAccounts(g, form, chart, *programme);
    }
    DrawRival(g, chart, form.select_);
}

}  // namespace

void DrawTimetable(SubForm& form, Graphics& g) {
    GUtil::FillRect3(g, PANEL.X, PANEL.Y, PANEL.Width, PANEL.Height, BLACK, Rgb(107, 120, 133), BORDER);
    const Rect title =
        GUtil::FillRect2(g, PANEL.X + 4, PANEL.Y + 3, PANEL.Width - 8, 19, Rgb(125, 188, 213), Rgb(51, 162, 211));
    {
        const bool picker = form.type_ == SubForm::TYPE_BANGUMI_HYOU_SELECT;
        // The large font is for the table's title only; the picker's question does without it.
        const FontScopeIf large(g, !picker, 16);
        DrawLabelIn(g, picker ? u"どの番組に使いますか？" : u"ﾚｷﾞｭﾗｰ番組表", title.X + 4, title.GetCenter().Y,
                    title.Width - 8, WHITE, CENTER_MIDDLE);
    }
    Rect row(title.X, title.GetBottom() + 3, title.Width, SLOT_HEIGHT);
    for (int slot = 0; slot < Game().bangumiHyou_.Size(); slot++) {
        DrawSlot(g, form, row, slot);
        // One unit less than the height makes neighbouring rows share a border.
        row.Y += SLOT_HEIGHT - 1;
    }
    // With four slots the rival's line ends at 230, inside the panel's 233; a fifth would push it
    // to 263.
    DrawFigures(g, form, {row.X, row.Y + 2, row.Width, 13});
}

}  // namespace quendrast::windows
