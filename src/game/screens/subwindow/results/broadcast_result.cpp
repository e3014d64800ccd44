// The end of a broadcast: its peak rating and its takings. The sponsors, the cast and the viewer who asked for it then
// have their say, each in a window of their own.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/aftermath.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/programme_view.h"

namespace quendrast::windows {
namespace {

// TurnPage simply adds one, so the values must follow the order in which the pages are shown.
constexpr int PAGE_ENDED = 0;
constexpr int PAGE_RATING = 1;
constexpr int PAGE_MONEY = 2;

// The count ends at frame 30 and the page turns by itself at 40, which leaves the full figure
// standing in between.
constexpr int COUNTING_FRAMES = 30;
constexpr int RATING_PAGE_FRAMES = 40;
constexpr int SCROLLING_FRAMES = 20;

// A full house is stored out of reach, so that it is never announced as a record again.
constexpr int FULL_RATING = 1000;
constexpr int UNBEATABLE_RATING = 9999;

// The page has to be asked as well, since frame_ starts again on the money page: frame 29 of the
// rating page gives false, frame 0 of the money page gives true.
bool IsRatingCounted(const SubForm& form) {
    return form.page_ == PAGE_MONEY || (form.page_ == PAGE_RATING && form.frame_ >= COUNTING_FRAMES);
}

// The rating page has no prompt because it moves on without a press.
bool Prompts(const SubForm& form) {
    return form.page_ == PAGE_ENDED || (form.page_ == PAGE_MONEY && form.frame_ >= SCROLLING_FRAMES);
}

void Init(SubForm& form) { Game().ExecEvent(EventData::ID_HOUSOU_SYUURYOU, form.bangumi_->name_); }

// Last step of the closing chain, reached from ShowGrowth or when its window returns. The verdict
// is opened with Open, not OpenChild, and this window closes itself without waiting for it.
void Conclude(SubForm& form) {
    if (const Ptr<YoubouData> request = form.bangumi_->GetYoubou()) {
        SubForm& verdict = Open(form, SubForm::TYPE_YOUBOU_KEKKA);
        verdict.bangumi_ = form.bangumi_;
        verdict.youbou_ = request;
    }
    GameForm& screen = *Game().frmGame_;
    const bool wasFirst = screen.GetFocusContents() == GameForm::INFO_ON_AIR && Game().bangumiList_.Size() == 1;
    if (wasFirst) screen.FocusInfo(GameForm::INFO_ZENTAI);
    RunBroadcastAftermath(*form.bangumi_);
    // Left until the window closes, because DrawPeakRating compares the peak with this same entry
    // while the window is up.
    if (SaveInt(SAVEI_BEST_SHITYOURITSU) == FULL_RATING) SaveInt(SAVEI_BEST_SHITYOURITSU) = UNBEATABLE_RATING;
    form.Pop();
}

void ShowGrowth(SubForm& form) {
    VList<int> talents;
    VList<int> growth;
    form.bangumi_->MakeTalentSeityouValue(talents, growth);
    // With nobody to show, the step is passed over and the chain goes on at once.
    if (talents.IsEmpty()) return Conclude(form);
    SubForm& window = OpenChild(form, SubForm::TYPE_TALENT_SEITYOU);
    window.bangumi_ = form.bangumi_;
    window.list1_ = talents;
    window.list2_ = growth;
}

// First step of the closing chain: sponsors, then growth, then Conclude. A bonus below 1 opens no
// window and hands over to the growth directly.
void ShowSponsorBonus(SubForm& form) {
    const Bangumi& programme = *form.bangumi_;
    const std::int64_t bonus = programme.GetSponsorBonusMoney();
    if (bonus < 1) return ShowGrowth(form);
    SubForm& window = OpenChild(form, SubForm::TYPE_SPONSOR_BONUS);
    window.list1_ = IdsOf(programme.GetSponsorList());
    window.value1_ = programme.GetShityouritsuHeikin();
    window.value2_ = static_cast<int>(bonus);
    window.text_ = programme.name_;
}

// frame2_ is left running, so that the fireworks begun on the rating page play on over the money
// page.
void TurnPage(SubForm& form) {
    form.page_++;
    form.frame_ = 0;
}

void Update(SubForm& form) {
    // No press counts in the frame of a window's return, or the sponsors would pay again.
    if (const Ref<SubForm> child = TakeChild(form)) {
        // The type of the returned window tells how far the chain has come: after the sponsors
        // follows the growth, after the growth the end.
        return child->type_ == SubForm::TYPE_SPONSOR_BONUS ? ShowGrowth(form) : Conclude(form);
    }
    Advance(form.frame_);
    if (Prompts(form)) AnimateNextArrow();
    if (form.page_ == PAGE_RATING && form.frame_ >= RATING_PAGE_FRAMES) TurnPage(form);
    if (IsRatingCounted(form)) Advance(form.frame2_);
    if (!SelectPressed()) return;

    if (form.page_ == PAGE_ENDED) {
        TurnPage(form);
    } else if (form.page_ == PAGE_RATING) {
        // Jumps to the end of the page, and the next update turns it.
        form.frame_ = RATING_PAGE_FRAMES;
    } else if (form.frame_ < SCROLLING_FRAMES) {
        // The first press finishes the scrolling, a second one leaves the page.
        form.frame_ = SCROLLING_FRAMES;
    } else {
        ShowSponsorBonus(form);
    }
}

// ---- Drawing ----

void DrawRatingHeading(Graphics& g, int center, int y) {
    const String heading = u"最高視聴率";
    const FontScope large(g, 22);
    const int iconWidth = WidthOf(ComSprite(RESCOM_ICON_SHITYOURITSU)) + 2;
    // Icon and heading are centred as one: with 22 for the icon and 110 for the heading, x lies 66
    // left of the centre.
    const int x = center - (iconWidth + g.StringWidth(heading)) / 2;
    DrawIcon(g, RESCOM_ICON_SHITYOURITSU, x, y);
    DrawHeadline(g, heading, x + iconWidth, y, Rgb(255, 233, 50), Rgb(130, 70, 5), Rgb(165, 94, 50), LEFT_MIDDLE);
}

void DrawPeakRating(Graphics& g, const SubForm& form, const Rect& screen) {
    const Bangumi& programme = *form.bangumi_;
    const Point center = screen.GetCenter();
    const int peak = programme.GetShityouritsuMax();
    // On the money page frame_ counts anew, so the peak is taken as it is; easing would count it
    // up a second time.
    const int shown = form.page_ == PAGE_RATING ? Graph::Easing(0, peak, COUNTING_FRAMES, form.frame_, 0) : peak;
    const int y = center.Y + 24;
    Wash(g, screen);
    DrawRatingHeading(g, center.X, center.Y - 24);
    const float markRight = DrawRating(g, shown, center.X + 68, y, 200) - 4;
    if (!IsRatingCounted(form) || !HoldsRecord(programme, SAVEI_BEST_SHITYOURITSU, peak)) return;

    DrawIcon(g, RESCOM_STR_SHINKIROKU, markRight, y, 0, RIGHT_MIDDLE);
    const int markWidth = WidthOf(ComSprite(RESCOM_STR_SHINKIROKU));
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), markRight - markWidth / 2, y, form.frame2_);
}

void DrawMoneyLine(Graphics& g, const Rect& line, const String& label, int color, std::int64_t money) {
    const int middle = line.GetCenter().Y;
    DrawLabel(g, label, line.X + 24, middle, color, LEFT_MIDDLE);
    DrawLabel(g, MoneyText(money), line.GetRight() - (Speaks(Languages::English) ? 20 : 36), middle, BLACK,
              RIGHT_MIDDLE);
}

// On the last page the takings push the message out of the box.
void DrawMessage(Graphics& g, const SubForm& form, const Rect& box) {
    const Bangumi& programme = *form.bangumi_;
    const int scroll = form.page_ == PAGE_MONEY ? Graph::Easing(0, -box.Height, SCROLLING_FRAMES, form.frame_, 0) : 0;
    const int top = box.Y + scroll;
    Game().DrawBox(g, box.X, box.Y, box.GetRight(), box.GetBottom());

    const ClipScope inside(g, box.X, box.Y + 2, box.Width, box.Height - 4);
    DrawParagraph(g, Text(u"『<0>』\nの放送が終了しました", programme.name_), {box.X + 6, top + 6, 178, 30}, BLACK, 4);
    // Starts 3 below the box, which is 42 high, and so stays clipped away until the scroll of -42
    // brings it to 3 below the top edge. The second line then ends at 40, where the clip ends.
    Rect line{box.X + 4, top + 45, 182, 19};
    DrawIcon(g, RESCOM_ICON_MONEY, line.X + 6, line.GetCenter().Y);
    // profit_ is kept in yen and cost_ already in the unit that MoneyText takes, so just this one
    // is divided.
    DrawMoneyLine(g, line, u"視聴売上", BLUE, programme.profit_ / YEN_PER_MONEY);
    line.Y += 18;
    DrawMoneyLine(g, line, u"制作費", COST_ORANGE, programme.cost_);
}

void Draw(SubForm& form, Graphics& g) {
    const Bangumi& programme = *form.bangumi_;
    const Rect banner = EventSprite(RESEVENT_HOUSOUKEKKA_BAR)->GetBRect(0);
    const int center = banner.GetCenter().X;
    WashScreen(g, WHITE);
    EventSprite(RESEVENT_HOUSOUKEKKA_BAR)->Draw(g, 0, 0, 0);
    g.SetColor(BLACK);
    g.DrawTextBold(Text(u"『<0>』の放送結果", programme.name_), banner.X, banner.GetCenter().Y, banner.Width, WHITE,
                   CENTER_MIDDLE);
    EventSprite(RESEVENT_TV03)->DrawAnchor(g, center, banner.GetBottom() + 5, 0, CENTER);

    const Rect screen{center - 95, banner.GetBottom() + 20, 190, 118};
    const Point offset = SetData::GetOffSet3(screen.Width, screen.Height);
    GUtil::DrawGradation(g, screen, WHITE, GUtil::COLOR_AQUA);
    DrawRecordedSet(g, programme, screen, {offset.X, offset.Y + 7});
    if (form.page_ != PAGE_ENDED) DrawPeakRating(g, form, screen);

    const Rect message{screen.X, screen.GetBottom() + 18, screen.Width, 42};
    DrawMessage(g, form, message);
    TapAnywhere();
    if (Prompts(form)) DrawNextArrow(g, message.GetRight() - 6, message.GetBottom() - 4);
}

}  // namespace

WindowType BroadcastResultWindow() {
    return {.type = SubForm::TYPE_HOUSOU_KEKKA, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
