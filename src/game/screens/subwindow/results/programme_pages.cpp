/*
 * Draws a window about one programme, a page at a time. DrawProgrammePage is the way in: it finds
 * the page on show through GetShownPage, then gives the window to DrawBangumiFan or to
 * DrawProfile. DrawProfile keeps the title, header mark, picture and facts the same from page to
 * page and changes only the lower part. The language shapes the header, so title, mark and icon
 * size all depend on HasCompactHeader. The returned Window lets the caller place its footer.
 */
#include "game/screens/subwindow/results/programme_pages.h"

#include "core/config.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/topic_icons.h"
#include "game/screens/subwindow/results/programme_view.h"
#include "game/screens/surfaces/game_pad.h"
#include "text/text_layout.h"

namespace quendrast::windows {
namespace {

constexpr float SMALL_ICON = 0.7f;

// These languages need two lines for a title, and small type beside it.
bool HasCompactHeader() {
    return Speaks(Languages::English) || Speaks(Languages::Chinese) || Speaks(Languages::TraditionalChinese) ||
           Speaks(Languages::Korean);
}

// ---- The header ----

void DrawHeaderLabel(Graphics& g, const String& text, int icon, int frame, int right, int y) {
    DrawLabel(g, text, right, y, DARK_BLUE, RIGHT_MIDDLE);
    // The icon ends 2 pixels left of the text, whose width is measured in the font in force, so a
    // caller has to set the small type before the call. With `right` at 200 and a text 40 wide,
    // the icon ends at 158.
    DrawScaled(g, ComSprite(icon), right - g.StringWidth(text) - 2, y, frame, RIGHT_MIDDLE,
               HasCompactHeader() ? SMALL_ICON : 1);
}

// Used for measuring as well as drawing, so that the width kept free beside the title matches the
// mark that is drawn.
String SlotMarkText(const Bangumi& programme) {
    return programme.IsRegular() ? Text(u"ﾚｷﾞｭﾗｰ<0>回", programme.housouNum_) : MyFormBase::LT(u"ﾚｷﾞｭﾗｰ終了");
}

// The width of the slot's mark in the compact header's small type, its icon included, so that a title beside it
// takes the rest of the line.
int MeasureSlotMark(Graphics& g, const Bangumi& programme) {
    // Has to be the size that DrawHeaderMark sets for the compact header, or the measured width
    // would not be the drawn one. It ends with this function, so the title keeps its own font.
    const FontScope small(g, 9);
    // The 2 is the gap that DrawHeaderLabel leaves between icon and text. A finished slot is drawn
    // without an icon, so it adds nothing.
    const int icon = programme.IsRegular() ? ToInt(WidthOf(ComSprite(RESCOM_ICON_ZIKANTAI)) * SMALL_ICON) + 2 : 0;
    return g.StringWidth(SlotMarkText(programme)) + icon;
}

// Whatever is not regular is labelled as finished here, so the caller first makes sure with
// HasHadSlot that there has been a slot at all.
void DrawSlotMark(Graphics& g, const Bangumi& programme, int right, int y) {
    if (!programme.IsRegular())
        return DrawLabel(g, SlotMarkText(programme), right, y, GUtil::COLOR_DARK_GRAY, RIGHT_MIDDLE);
    DrawHeaderLabel(g, SlotMarkText(programme), RESCOM_ICON_ZIKANTAI, programme.GetRegularZikantai(), right, y);
}

void DrawTitle(Graphics& g, const Window& window, const Bangumi& programme) {
    const Edges& box = window.box;
    if (!HasCompactHeader()) {
        DrawLabelIn(g, programme.name_, box.left, window.headerY + 6, box.width, BLACK, LEFT_MIDDLE);
        return;
    }
    // A programme without a slot gets 124, and Korean a fixed 148. Otherwise the title takes what
    // the mark leaves, less a gap of 4, but at least half the box. In a box 208 wide, a mark of 70
    // leaves 134; a mark of 110 would leave 94, so the title gets 104.
    const int width = !HasHadSlot(programme) ? 124
                      : Speaks(Languages::Korean)
                          ? 148
                          : std::max(box.width / 2, box.width - MeasureSlotMark(g, programme) - 4);
    DrawParagraph(g, programme.name_, {box.left, box.top - 20, width, 18}, BLACK, 0, LEFT_MIDDLE);
}

// Over the genre row of a programme that has never had a slot; it would cover the buzz.
bool ShowsSlotFitBalloon(const SubForm& form) {
    // DrawHeaderMark and DrawFacts both ask this, so the header leaves the buzz out whenever the
    // balloon is drawn. Change the condition here, not in one of the two.
    return GetShownPage(form) == BANGUMIPAGE_REGULAR1 && !HasHadSlot(*form.bangumi_);
}

void DrawHeaderMark(Graphics& g, const SubForm& form, const Window& window) {
    const Bangumi& programme = *form.bangumi_;
    const bool compact = HasCompactHeader();
    // This is the first place in the window's list of pages, whichever page stands there.
    const bool firstPage = form.select_ == 0;
    const int right = window.box.right;
    const int y = window.headerY + (compact ? 5 : 6);
    const FontScopeIf small(g, compact, 9);
    // A compact header shows one mark on every page: the slot if there has been one, else the
    // buzz. The roomier header has the slot on the first page and the buzz on the later ones.
    // There, a programme that never had a slot gets no mark on the first page.
    if (HasHadSlot(programme) && (compact || firstPage)) {
        DrawSlotMark(g, programme, right, Speaks(Languages::English) ? window.box.top - 6 : y);
    } else if ((compact || !firstPage) && !ShowsSlotFitBalloon(form)) {
        constexpr int BUZZ = Bangumi::PARAM_WADAI;
        DrawDigits(g, RESNUM_NUM7, programme.params_[BUZZ], right, y, RIGHT_MIDDLE);
        // The parameter's number is also its frame in the icon sheet. The label ends 33 pixels
        // before the right edge, which leaves that room for the digits.
        DrawHeaderLabel(g, Bangumi::PARAMNAMES[BUZZ], RESCOM_ICON_PARA, BUZZ, right - 33, y);
    }
}

// ---- The picture ----

void DrawCastStrip(Graphics& g, const Rect& picture, const Bangumi& programme) {
    const Rect strip{picture.X, picture.GetBottom() - 13, picture.Width, 13};
    const String text = Text(u"<co=28,37,239>出演</co> <0>名", programme.GetTalentList().Size());
    const int iconWidth = WidthOf(ComSprite(RESCOM_ICON_NINNZUU)) + 2;
    // Capped at the room beside the icon, so that the centring below can't push the icon out of
    // the strip. In a strip of 76 with 12 for the icon, a text of 50 starts the row 7 pixels in; a
    // text of 90 counts as 64 and starts it at 0.
    const int textWidth = std::min(g.GetFont().StringWidth2(text), strip.Width - iconWidth);
    const int x = strip.X + (strip.Width - iconWidth - textWidth) / 2;
    Wash(g, strip);
    DrawIcon(g, RESCOM_ICON_NINNZUU, x, strip.GetCenter().Y);
    DrawLabelIn(g, text, x + iconWidth, strip.GetCenter().Y, strip.Width - iconWidth, BLACK, LEFT_MIDDLE);
}

void DrawPicture(Graphics& g, const Rect& frame, const Bangumi& programme) {
    const Rect picture = GUtil::ContractRect(frame, 2);
    const Ptr<SetData> set = programme.GetSetdata();
    // A programme may have no set yet. The placeholder then stands alone: the cast strip and the
    // honour are skipped, and nothing below has to deal with a null set.
    if (!set) {
        GUtil::FillRect3(g, frame.X, frame.Y, frame.Width, frame.Height, BLACK, GUtil::COLOR_DARK_GRAY, WHITE);
        return DrawParagraph(g, u"セット\n準備中", picture, GRAY, 4);
    }

    // -1 stands for no honour. Any other value turns the frame gold and is the frame number of the
    // badge.
    const int honour = programme.GetDendouIriIcon();
    const Point offset = set->GetOffSet(picture.Width, picture.Height);
    GUtil::FillRect(g, frame, honour == -1 ? GUtil::COLOR_GRAY : Rgb(254, 201, 52));
    // In development the set is drawn as it is now; in other states it comes from the programme's
    // recording. DrawRecordedSet clips for itself, so only this branch needs a clip. It ends with
    // the block, because the badge drawn later reaches outside the picture.
    if (programme.state_ == Bangumi::STATE_DEVELOP) {
        const ClipTo clip(g, picture);
        set->Draw(g, picture.X, picture.Y, picture.Width, picture.Height, offset.X, offset.Y);
    } else {
        DrawRecordedSet(g, programme, picture, offset);
    }
    DrawCastStrip(g, picture, programme);
    if (honour != -1) UifSprite(RESUIF_DENDOU0A)->Draw(g, frame.X - 1, picture.Y - 5, honour);
}

// ---- Genre, theme and sponsors ----

// Leaves room for an icon on the left, and `room` more on the right. Returns the width of the text.
float DrawFact(Graphics& g, const Rect& row, const String& text, int color, float room = 0) {
    g.SetColor(color);
    // The icon takes 20 pixels on the left and the margin 2 on the right, so a row of 110 leaves
    // 88 for the text before `room` is taken off.
    return TextLayout::Draw(g, text, row.X + 20, row.Y + 3, row.Width - 22 - room, row.Height - 6, color, 0,
                            LEFT_MIDDLE)
        .Width;
}

// A theme in a boom says so just after its name, blinking, or in turns with a long name.
void DrawThemeFact(Graphics& g, const SubForm& form, const Rect& row, const ThemeData& theme) {
    DrawTopicIcon(g, theme, row.X + 2, row.GetCenter().Y);
    const bool boomTurn = Blinks(form.draw_, 20);
    if (!theme.IsBoom()) {
        DrawFact(g, row, theme.name_, BLACK);
    } else {
        const float room = static_cast<float>(row.Width - 22);
        // The callback is told how wide the name may be, while DrawFact wants the room to keep
        // free, hence the subtraction. In a row of 110, `room` is 88; a width of 60 keeps 28 free,
        // and DrawFact again arrives at 110 - 22 - 28 = 60.
        DrawBoomingName(g, theme.name_, static_cast<float>(row.X + 20), static_cast<float>(row.GetCenter().Y), room,
                        boomTurn, [&](float width) { return DrawFact(g, row, theme.name_, DARK_BLUE, room - width); });
    }
}

void DrawSlotFitBalloon(Graphics& g, const Rect& row, const Bangumi& programme, int slot) {
    const GenruData& genru = *programme.GetGenru();
    // Until this flag is set for the slot, the balloon keeps the fit to itself: it says 初挑戦 in
    // grey. `slot` indexes both arrays, so a window that lists BANGUMIPAGE_REGULAR1 has to pass a
    // real slot, not the default -1.
    const bool known = genru.findZikantaiBonus_[slot];
    const int fit = genru.zikantaiAisyou_[slot];
    const String text = !known                                  ? u"初挑戦"
                        : fit == Bangumi::ZIKANTAI_AISYOU_BATSU ? u"相性:×"
                        : fit == Bangumi::ZIKANTAI_AISYOU_MARU  ? u"相性:○"
                                                                : u"相性:普通";
    const FontScope small(g, 10);
    // The text is measured after the font is set. Of the extra 26 pixels, 20 lie before the text
    // and hold the icon, and 6 follow it.
    const Rect balloon = GUtil::DrawFukiBtmBarL(g, row.X + 20, row.Y - 16, g.StringWidth(text) + 26, 21);
    const int middle = balloon.Y + 9;
    DrawScaled(g, ComSprite(RESCOM_ICON_ZIKANTAI), balloon.X + 5, middle, slot, LEFT_MIDDLE, 0.8f);
    DrawLabel(g, text, balloon.X + 20, middle,
              known ? programme.GetRegularGenruAisyouColor(slot) : GUtil::COLOR_DARK_GRAY, LEFT_MIDDLE);
}

void DrawFacts(Graphics& g, const SubForm& form, const Edges& box, int slot) {
    const Bangumi& programme = *form.bangumi_;
    // The rows overlap by a pixel so that neighbours share a border: 3 * 23 - 2 = 67, the height
    // of the area.
    const Array<Rect> rows = GUtil::SplitRectV({box.right - 114, box.top + 3, 110, 67}, -1, {23, 23, 23});

    DrawTopicIcon(g, *programme.GetGenru(), rows[0].X + 2, rows[0].GetCenter().Y);
    // Without a slot there is no fit to show, so the name stays black.
    DrawFact(g, rows[0], programme.GetGenru()->name_, slot == -1 ? BLACK : programme.GetRegularGenruAisyouColor(slot));
    if (ShowsSlotFitBalloon(form)) {
        DrawSlotFitBalloon(g, rows[0], programme, slot);
    }

    DrawThemeFact(g, form, rows[1], *programme.GetTheme());

    DrawIcon(g, RESCOM_ICON_SPONSOR, rows[2].X + 1, rows[2].GetCenter().Y);
    DrawFact(g, rows[2], u"スポンサー", BLUE);
    DrawLabel(g, Text(u"<0>社", programme.GetSponsorList().Size()), rows[2].GetRight() - 2, rows[2].GetCenter().Y,
              BLACK, RIGHT_MIDDLE);
}

// For developers: where each main parameter came from.
void DrawShares(Graphics& g, const Edges& box, const Bangumi& programme) {
    const FontScope tiny(g, 7);
    DrawLabel(g, programme.GetArea()->name_, box.left + 2, box.top, RED);
    const Ptr<SetData> set = programme.GetSetdata();
    for (const int param : Bangumi::MAIN_PARAMS) {
        const String shares = Concat(u"T", programme.paramsTalent_[param], u" S", programme.paramsStudio_[param], u" P",
                                     programme.paramsKikaku_[param], u" A", set ? set->GetParam(param) : 0);
        // Follows the cells of the grid that DrawProfile draws: columns 103 apart and rows 22
        // apart. Parameter 3 is in the second column of the second row, at left + 123 and bottom -
        // 13.
        DrawLabel(g, shares, box.left + 20 + param % 2 * 103, box.bottom - 35 + param / 2 * 22, RED);
    }
}

void DrawProfile(Graphics& g, const SubForm& form, const Window& window, int slot) {
    const Bangumi& programme = *form.bangumi_;
    const Edges& box = window.box;
    const Rect frame{box.left + 9, box.top + 6, 80, 62};
    DrawTitle(g, window, programme);
    DrawHeaderMark(g, form, window);
    DrawPicture(g, frame, programme);
    DrawFacts(g, form, box, slot);

    // The picture ends at box.top + 68 and the facts at box.top + 70, so the lower part starts at
    // 71, clear of both.
    const int top = frame.GetBottom() + 3;
    switch (GetShownPage(form)) {
        case BANGUMIPAGE_BACKNUMBER: return DrawBroadcastFigures(g, box, top, programme);
        case BANGUMIPAGE_REGULAR0: return DrawSlotFigures(g, box, top, programme);
        case BANGUMIPAGE_REGULAR1: return DrawSlotOffer(g, box, top, programme);
        default:
            // The grid takes a count and draws parameters from 0 up, so the main ones have to be
            // numbered first, without gaps. Any page without a case of its own ends up here too.
            DrawParamGrid(g, form, {box.left + 1, box.bottom - 50, 206, 23}, Bangumi::MAIN_PARAMS.Size());
            if (Config::DEBUG && form.pad_->visibleTouchRange_) DrawShares(g, box, programme);
    }
}

}  // namespace

// select_ is a place in the list and not a page number: with the pages {0, 4}, a select_ of 1
// gives 4, BANGUMIPAGE_REGULAR1. It has to be a valid index, so the list must be filled before the
// first draw.
int GetShownPage(const SubForm& form) { return form.bangumiPageInfo_[form.select_]; }

bool HasHadSlot(const Bangumi& programme) { return programme.IsRegular() || programme.IsRegularFinish(); }

Window DrawProgrammePage(Graphics& g, SubForm& form, const String& title, int slot) {
    // Two counts are at work. page_ runs over list1_ and goes to the standard window, while
    // select_ runs over bangumiPageInfo_ and is what the scroll bar below is for.
    const Window window =
        DrawStandardWindow(g, form, {.title = title, .page = form.page_, .pages = form.list1_.Size()});
    if (GetShownPage(form) == BANGUMIPAGE_REGULAR_FAN) {
        DrawBangumiFan(g, window, *form.bangumi_);
    } else {
        DrawProfile(g, form, window, slot);
    }
    if (form.bangumiPageInfo_.Size() > 1) DrawScrollBar(g, form, window, form.bangumiPageInfo_.Size(), 1);
    return window;
}

}  // namespace quendrast::windows
