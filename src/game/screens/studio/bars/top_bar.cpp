// The bar over the map: the season, the date, the time slot, the money and the research points.
#include "game/screens/studio/bars/top_bar.h"

#include <numbers>

#include "core/config.h"
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/paint.h"
#include "game/screens/surfaces/game_pad.h"

namespace quendrast {

using namespace studio;

namespace {

// The bar's picture is 240 wide. The part between these two stretches.
constexpr int STRETCH_LEFT = 170;
constexpr int STRETCH_RIGHT = 235;
constexpr int SLOT_ICON_X = 102;
constexpr int SLOT_ICON_Y = 4;
constexpr int SLOT_WINDOW_HEIGHT = 18;
constexpr int SLOT_SLIDE_FRAMES = 15;
constexpr int SLOT_GAUGE_FRAMES = 7;

void DrawBackground(Graphics& g, const Ref<Image>& bar, int width) {
    constexpr int HEIGHT = GameForm::TOP_BAR_HEIGHT;
    constexpr int CAP = BASE_WIDTH - STRETCH_RIGHT;
    const Sprite source = Uif(RESUIF_TOP_BAR)->GetSprite(0, 0);
    g.DrawImage(bar, 0, 0, source.U, source.V, STRETCH_LEFT, HEIGHT);
    g.DrawScaledImage(bar, STRETCH_LEFT, 0, width - STRETCH_LEFT, HEIGHT, source.U + STRETCH_LEFT, source.V,
                      STRETCH_RIGHT - STRETCH_LEFT, HEIGHT);
    g.DrawImage(bar, width - CAP + 1, 0, source.U + STRETCH_RIGHT, source.V, CAP, HEIGHT);
}

// Its first frames mark the year and the month; the months' names follow, from January.
constexpr int CALENDER_YEAR = 0;
constexpr int CALENDER_FIRST_MONTH = 2;

constexpr int WORDS_YEAR_RIGHT = 62;  // where the year's figures end, with the month's name after them
constexpr int WORDS_GAP = 3;

// English puts the year's mark before its figures and names the month: "Yr 5 Apr".
void DrawDateInWords(Graphics& g) {
    const Ref<Seb>& marks = Uif(RESUIF_CALENDER);
    const float yearLeft = DrawNumber(g, RESNUM_NUM9, SaveInt(SAVEI_YEAR), WORDS_YEAR_RIGHT, 6, RIGHT_TOP);
    marks->Draw(g, ToInt(yearLeft) - WORDS_GAP - marks->GetBRect(CALENDER_YEAR).Width, 8, CALENDER_YEAR);
    marks->Draw(g, WORDS_YEAR_RIGHT + WORDS_GAP, 8, CALENDER_FIRST_MONTH + SaveInt(SAVEI_MONTH) - 1);
}

void DrawDate(Graphics& g) {
    if (!MyFormBase::Jp()) return DrawDateInWords(g);
    Uif(RESUIF_CALENDER)->Draw(g, 50, 8, 0);
    Uif(RESUIF_CALENDER)->Draw(g, 85, 8, 1);
    DrawNumber(g, RESNUM_NUM9, SaveInt(SAVEI_YEAR), 48, 6, RIGHT_TOP);
    DrawNumber(g, RESNUM_NUM9, SaveInt(SAVEI_MONTH), 83, 6, RIGHT_TOP);
}

// A new slot's icon slides in from above and pushes the old one out.
void DrawTimeSlot(GameForm& form, Graphics& g) {
    const Ref<Seb>& icon = Com(RESCOM_ICON_ZIKANTAI);
    const int slot = SaveInt(SAVEI_WEEK) - 1;
    if (form.zikantaiFrame_ == GameForm::ANIMATION_IDLE) return icon->Draw(g, SLOT_ICON_X, SLOT_ICON_Y, slot);

    ClipScope window(g, 1, 2, BASE_WIDTH, SLOT_WINDOW_HEIGHT);
    const int y = SLOT_ICON_Y + Ease(0, SLOT_WINDOW_HEIGHT, SLOT_SLIDE_FRAMES, ++form.zikantaiFrame_, 50);
    icon->Draw(g, SLOT_ICON_X, y - SLOT_WINDOW_HEIGHT, slot);
    icon->Draw(g, SLOT_ICON_X, y, Wrap(slot - 1, ONE_DAY_WEEK));
    if (form.zikantaiFrame_ >= SLOT_SLIDE_FRAMES) form.zikantaiFrame_ = GameForm::ANIMATION_IDLE;
}

void DrawDebugClock(Graphics& g, int width) {
    FontScope font(g, 9);
    const String time =
        Concat(AppData::Format(Game().GetHour(), 2, u'0'), u":", AppData::Format(Game().GetMinute(), 2, u'0'));
    g.DrawString(time, width / 2, GameForm::TOP_BAR_HEIGHT / 2, CENTER_MIDDLE, Graphics::RED);
}

// A bounce that dies away.
int PointLift(int frame) {
    const float swing = std::sin(frame * std::numbers::pi_v<float> / 3);
    return Util::Around(swing * Graph::Easing(2.0F, 0.0F, 10, frame, 0));
}

}  // namespace

void GameForm::DrawTopBar(Graphics& g) {
    const int width = view_->GetGameWidth();
    const Ref<Seb>& bar = Uif(RESUIF_TOP_BAR);
    DrawBackground(g, bar->GetImage(bar->GetSprite(0, 0).TexId), width);
    DrawDate(g);
    DrawTimeSlot(*this, g);
    Uif(RESUIF_ZIKAN_BAR)->Draw(g, 121, 2, SaveInt(SAVEI_TIME) / (TIME_WEEK / SLOT_GAUGE_FRAMES) % SLOT_GAUGE_FRAMES);
    Uif(RESUIF_SEASON)->Draw(g, 0, 1, Game().GetSeason());
    if (Config::DEBUG && pad_->visibleTouchRange_) DrawDebugClock(g, width);
}

namespace {

constexpr int POINTS_BOX_Y = GameForm::VIEW_Y + 2;

}  // namespace

void studio::DrawFunds(const GameForm& form, Graphics& g) {
    const int width = form.view_->GetGameWidth();
    const std::int64_t money = Game().GetMoney();
    // A window over the top bar would cut the figures through; then they are left out whole.
    const BarCover cover = FindWindowCover(form, g);
    const String funds = MyFormBase::YEN(money, MyFormBase::LT(u"万円"));
    const float fundsWidth = g.StringWidthF(funds);
    const RectF fundsBox(width - 9 - fundsWidth, 6, fundsWidth, static_cast<float>(g.GetFont().GetHeight()));
    if (!cover.Hides(fundsBox)) {
        g.DrawString(funds, width - 9, 6, RIGHT_TOP, money < 0 ? COLOR_LOSS : GUtil::COLOR_BLACK);
    }

    Com(RESCOM_DATA_BG)->Draw(g, width - 55, POINTS_BOX_Y, 0);
    Com(RESCOM_DATA)->Draw(g, width - 50, GameForm::VIEW_Y + 6);
    const int y = GameForm::VIEW_Y + 8 - PointLift(form.pointEffectFrame_);
    const int points = Game().GetPoint();
    const float pointsWidth = static_cast<float>(Length(Concat(points)) * GlyphWidth(RESNUM_NUM12));
    const RectF pointsBox(width - 5 - pointsWidth, static_cast<float>(y), pointsWidth,
                          static_cast<float>(GlyphHeight(RESNUM_NUM12)));
    if (!cover.Hides(pointsBox)) DrawNumber(g, RESNUM_NUM12, points, width - 5, y, RIGHT_TOP);
}

int studio::GetFundsBottom() { return POINTS_BOX_Y + Com(RESCOM_DATA_BG)->GetBRect(0).GetBottom(); }

}  // namespace quendrast
