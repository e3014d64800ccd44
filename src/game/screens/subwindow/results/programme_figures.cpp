// The ratings, the money and the audience on a programme's pages.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/programme_pages.h"
#include "game/screens/subwindow/results/programme_view.h"

namespace quendrast::windows {
namespace {

// The blocks below take at most three of these, 54 in all from their `top`.
constexpr int LINE_HEIGHT = 18;
constexpr int ENGLISH_FONT = 9;
constexpr float RATING_ICON = 0.8f;

Rect NextLine(const Rect& line) { return {line.X, line.GetBottom(), line.Width, line.Height}; }

// Painted on the last row inside the line, 117 for a line at 100, so it stays clear of the next
// one, which begins at 118.
void Underline(Graphics& g, const Rect& line) {
    GUtil::FillRect(g, line.X, line.GetBottom() - 1, line.Width, 1, GUtil::COLOR_BROWN);
}

// Serves both peak and average. recordSlot names the entry in the save that holds the best of the
// same kind, so rating and slot must be passed as a pair.
void DrawRatingLine(Graphics& g, const Rect& line, const String& label, const Bangumi& programme, int rating,
                    int recordSlot) {
    const int y = line.GetCenter().Y;
    DrawScaled(g, ComSprite(RESCOM_ICON_SHITYOURITSU), line.X, y, 0, LEFT_MIDDLE, RATING_ICON);
    // Starts after the icon and ends 10 short of the middle, since 16 + Width / 2 - 26 is Width /
    // 2 - 10.
    DrawLabelIn(g, label, line.X + 16, y, line.Width / 2 - 26, BLUE, LEFT_MIDDLE);
    DrawRating(g, rating, line.GetRight() - 43, y);
    if (HoldsRecord(programme, recordSlot, rating)) {
        DrawIcon(g, RESCOM_STR_SHINKIROKU, line.GetRight() - 4, y, 0, RIGHT_MIDDLE);
    }
}

void DrawPeakLine(Graphics& g, const Rect& line, const Bangumi& programme) {
    DrawRatingLine(g, line, u"最高視聴率", programme, programme.GetShityouritsuMax(), SAVEI_BEST_SHITYOURITSU);
}

// English words are longer than the figures beside them, so the cost moves out of the way of its label.
void DrawTakingsLine(Graphics& g, const Rect& line, const Bangumi& programme) {
    const bool english = Speaks(Languages::English);
    const FontScopeIf small(g, english, ENGLISH_FONT);
    const Point center = line.GetCenter();
    DrawLabel(g, u"制作費", line.X, center.Y, COST_ORANGE, LEFT_MIDDLE);
    DrawLabel(g, MoneyText(programme.cost_), center.X + (english ? 12 : -4), center.Y, BLACK, RIGHT_MIDDLE);
    // In English this label moves by the same 16 as the cost's right end, which keeps 8 between
    // them in either case.
    DrawLabel(g, u"売上", center.X + (english ? 20 : 4), center.Y, BLUE, LEFT_MIDDLE);
    DrawLabel(g, MoneyText(programme.profit_ / YEN_PER_MONEY), line.GetRight(), center.Y, BLACK, RIGHT_MIDDLE);
}

// `rating` is negative before the first broadcast in the slot.
void DrawSlotRatingLine(Graphics& g, const Rect& line, int rating) {
    const int y = line.GetCenter().Y;
    const int labelRight = line.X + 80;
    DrawLabel(g, u"視聴率", labelRight, y, BLUE, RIGHT_MIDDLE);
    // The label is set from its right end, so the icon finds its place by measuring back over it.
    DrawScaled(g, ComSprite(RESCOM_ICON_SHITYOURITSU), labelRight - g.StringWidth(u"視聴率") - 2, y, 0, RIGHT_MIDDLE,
               RATING_ICON);
    if (rating < 0) return DrawLabel(g, u"--%", line.GetRight() - 48, y, BLACK, RIGHT_MIDDLE);
    DrawRating(g, rating, line.GetRight() - 42, y);
}

void DrawSlotMoneyLine(Graphics& g, const Rect& line, const Bangumi& programme, bool aired) {
    const Point center = line.GetCenter();
    DrawLabel(g, u"売上", line.X + 5, center.Y, BLUE, LEFT_MIDDLE);
    // Without a broadcast there are no sales to show; the upkeep beside it is shown all the same.
    DrawLabel(g, aired ? MoneyText(programme.regularLastUriage_) : u"--万", line.X + (aired ? 85 : 80), center.Y, BLACK,
              RIGHT_MIDDLE);
    DrawLabel(g, u"維持費", center.X, center.Y, COST_ORANGE, LEFT_MIDDLE);
    DrawLabel(g, Text(u"<0>/月", MoneyText(programme.GetRegularIzihi())), line.GetRight() - 4, center.Y, BLACK,
              RIGHT_MIDDLE);
}

void DrawSlotProfitLine(Graphics& g, const Rect& line, const Bangumi& programme) {
    const int y = line.GetCenter().Y;
    const bool aired = programme.housouNum_ > 0;
    // The year's sales less the year's upkeep; the cost of making the programme is not taken off.
    const std::int64_t profit = programme.regularYearUriage_ - programme.regularYearIzihi_;
    DrawLabel(g, u"年間利益", line.X + 80, y, BLUE, RIGHT_MIDDLE);
    // Breaking even is coloured like a loss: 300 against 300 gives 0 and orange, 301 gives 1 and
    // black. The dashes stay black.
    DrawLabel(g, aired ? MoneyText(profit) : u"--万", line.GetRight() - 50, y,
              aired && profit < 1 ? COST_ORANGE : BLACK, RIGHT_MIDDLE);
}

void DrawSlotPrice(Graphics& g, const Rect& panel, int price) {
    constexpr int LABEL_WIDTH = 100;
    const int y = panel.GetCenter().Y;
    GUtil::FillRect2(g, panel, BLACK, WHITE);
    GUtil::FillRect2(g, panel.X, panel.Y, LABEL_WIDTH, panel.Height, BLACK, BLUE);
    DrawLabelIn(g, u"ﾚｷﾞｭﾗｰ化費用", panel.X, y, LABEL_WIDTH, WHITE, CENTER_MIDDLE);
    DrawLabelIn(g, MoneyText(price), panel.X + LABEL_WIDTH, y, panel.Width - LABEL_WIDTH, GetPriceColor(price),
                CENTER_MIDDLE);
}

// ---- The audience ----

void DrawAudienceHeading(Graphics& g, const Window& window, int slot) {
    const String heading = Text(u"<0>の視聴者層", ZIKANTAI_NAME[slot]);
    const int y = window.headerY + 6;
    const int center = window.box.CenterX();
    DrawLabel(g, heading, center, y, BLACK, CENTER_MIDDLE);
    // The heading is centred alone, and the icon hangs off its left end, with the slot's number as
    // its frame.
    DrawIcon(g, RESCOM_ICON_ZIKANTAI, center - g.StringWidth(heading) / 2 - 2, y, slot, RIGHT_MIDDLE);
}

void DrawGenderHeading(Graphics& g, const Rect& cell, int gender) {
    // Indexed by gender, like the fills in DrawWeeklyFans, so both need an entry for every gender.
    constexpr FixedArray INKS{BLUE, Rgb(255, 100, 100)};
    const int feet = cell.GetBottom() - 4;
    DrawLabel(g, Character::GENDERNAMES[gender], cell.GetRight() - 5, cell.GetCenter().Y, INKS[gender], RIGHT_MIDDLE);
    // Drops whatever part of the figure lies below the feet, 4 above the cell's lower edge.
    const ClipScope aboveFeet(g, 0, 0, SCREEN_SIZE, feet);
    ComSprite(RESCOM_GENDER)->Draw(g, cell.X + 8, feet, gender);
}

// A plus for each fan that a week in the slot brings, and more in another colour for those that the policy adds.
void DrawWeeklyFans(Graphics& g, const Rect& cell, int gender, int base, int extra) {
    constexpr FixedArray FILLS{Rgb(220, 240, 255), Rgb(255, 208, 228)};
    GUtil::FillRect(g, GUtil::ContractRect(cell, 1), FILLS[gender]);
    const int pitch = WidthOf(NumSprite(RESNUM_NUM33), GUtil::NUM_FRAME_PLUS);
    // The row is centred as a whole: 2 and 1 extra at a pitch of 10 start 15 left of the centre,
    // and the third takes the other colour. With none at all the loop draws nothing.
    const int left = cell.GetCenter().X - (base + extra) * pitch / 2;
    for (int i = 0; i < base + extra; i++) {
        NumSprite(i < base ? RESNUM_NUM33 : RESNUM_NUM18)
            ->DrawAnchor(g, left + i * pitch, cell.GetCenter().Y, GUtil::NUM_FRAME_PLUS, LEFT_MIDDLE);
    }
}

}  // namespace

void DrawBroadcastFigures(Graphics& g, const Edges& box, int top, const Bangumi& programme) {
    const Rect peak{box.left + 9, top, box.width - 18, LINE_HEIGHT};
    const Rect average = NextLine(peak);
    Underline(g, peak);
    DrawPeakLine(g, peak, programme);
    Underline(g, average);
    DrawRatingLine(g, average, u"平均視聴率", programme, programme.GetShityouritsuHeikin(),
                   SAVEI_BEST_HEIKIN_SITYOURITSU);
    DrawTakingsLine(g, NextLine(average), programme);
}

void DrawSlotFigures(Graphics& g, const Edges& box, int top, const Bangumi& programme) {
    const FontScopeIf small(g, Speaks(Languages::English), ENGLISH_FONT);
    const Rect first{box.left + 4, top, box.width - 9, LINE_HEIGHT};
    // For a finished run the notice takes the place of all the figures.
    if (programme.IsRegularFinish()) return DrawParagraph(g, u"レギュラー放送を終了しました", first, BLACK, 0);

    const Rect second = NextLine(first);
    // Negative while nothing has been aired in the slot; both lines below choose their dashes by
    // it.
    const int rating = programme.GetRegularShityouritsu(-1);
    Underline(g, first);
    DrawSlotRatingLine(g, first, rating);
    Underline(g, second);
    DrawSlotMoneyLine(g, second, programme, rating >= 0);
    DrawSlotProfitLine(g, NextLine(second), programme);
}

void DrawSlotOffer(Graphics& g, const Edges& box, int top, const Bangumi& programme) {
    const Rect line{box.left + 9, top, box.width - 18, LINE_HEIGHT};
    const Rect panel{line.X, line.GetBottom() + 3, line.Width, 28};
    DrawPeakLine(g, line, programme);
    // A programme that is on air regularly, or has finished its run, shows its number of
    // broadcasts. The price is left for the others, and it is the sum that TakeOffer charges.
    if (programme.IsRegular()) {
        DrawParagraph(g, Text(u"<co=60,100,200>放送回数</co> <0>回\nﾚｷﾞｭﾗｰ放送中です", programme.housouNum_), panel,
                      BLACK, 4);
    } else if (programme.IsRegularFinish()) {
        DrawParagraph(g, Text(u"<co=60,100,200>放送回数</co> <0>回\nﾚｷﾞｭﾗｰ放送が終了しました", programme.housouNum_),
                      panel, GUtil::COLOR_DARK_GRAY, 4);
    } else {
        DrawSlotPrice(g, panel, programme.GetRegularCost());
    }
}

void DrawBangumiFan(Graphics& g, const Window& window, const Bangumi& programme) {
    const Edges& box = window.box;
    const int slot = programme.GetRegularZikantai();
    DrawAudienceHeading(g, window, slot);
    DrawLabel(g, u"放送で獲得したファン", box.left + 3, window.footerY + 6, DARK_BLUE, LEFT_MIDDLE);
    const int fans = programme.regularYearFan_;
    // The sign is written apart, so the number is made positive first: -1234 becomes a sign and
    // 1,234.
    DrawLabel(g, Text(u"<0><1>人", SignOf(fans), AppData::CommaSeparate(std::abs(fans))), box.right - 14,
              window.footerY + 6, DARK_BLUE, RIGHT_MIDDLE);

    // Row 0 holds the gender headings and the ages follow from row 1. The first column is for the
    // age's name, the other two for the genders.
    const auto getCells = [&](int row) {
        return GUtil::SplitRectH({box.left + 3, box.top + 5 + row * ROW_HEIGHT, box.width - 6, ROW_HEIGHT}, 0,
                                 {54, 63, 63});
    };
    const Array<int> extra = programme.GetRegularUpFan();
    for (int gender = 0; gender < Character::GENDER_END; gender++)
        DrawGenderHeading(g, getCells(0)[1 + gender], gender);
    for (int age = 0; age < Character::AGE_END; age++) {
        const Array<Rect> cells = getCells(1 + age);
        DrawParagraph(g, Character::AGENAMES[age], cells[0], BLUE, 0);
        for (int gender = 0; gender < Character::GENDER_END; gender++) {
            // Both tables list the genders within each age: with two genders, age 2 and gender 1
            // give 5. A change to this order must be made in both.
            const int group = age * Character::GENDER_END + gender;
            DrawWeeklyFans(g, cells[1 + gender], gender, Bangumi::ZIKANTAI_FAN[slot][group], extra[group]);
        }
    }
}

}  // namespace quendrast::windows
