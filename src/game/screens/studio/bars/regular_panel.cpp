// The little television in the corner, which shows this week's regular programme.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"

namespace quendrast {

using namespace studio;

namespace {

// By the frames since the broadcast began.
constexpr int RESULTS_FRAME = 120;
// After this frame the gains sink again, but the profit strip stays, because it depends on
// RESULTS_FRAME alone.
constexpr int RESULTS_LEAVE_FRAME = 220;
constexpr int SLIDE_FRAMES = 20;

constexpr int TINY_FONT = 9;
constexpr int PROFIT_STRIP = 9;
constexpr float ICON_SCALE = 0.6F;

struct Television {
    Graphics& g;
    const Bangumi& regular;
    Rect screen;
    int top;  // of the casing, from behind which the gains rise
};

void DrawPicture(const Television& tv) {
    const Rect& box = tv.screen;
    const Ptr<SetData> set = tv.regular.GetSetdata();
    const Point offset = set->GetOffSet2(box.Width, box.Height, &tv.regular.charaInfo_);
    ClipScope clip(tv.g, box.X, box.Y, box.Width, box.Height);
    SetData::Draw(tv.g, set, tv.regular.buildInfo_, box.X, box.Y, box.Width, box.Height, offset.X, offset.Y + 4,
                  &tv.regular.charaInfo_);
}

// The veil dims what is already on the screen, so the picture has to be drawn before this is
// called.
void DrawOffAir(const Television& tv, const String& notice, int color) {
    Veil(tv.g, tv.screen, GUtil::COLOR_BLACK, 155);
    tv.g.SetColor(color);
    tv.g.DrawTextBold(notice, tv.screen.X + 2, tv.screen.GetCenter().Y, tv.screen.Width - 4, GUtil::COLOR_WHITE,
                      CENTER_MIDDLE);
}

void DrawProfit(const Television& tv, std::int64_t profit) {
    const Rect strip(tv.screen.X, tv.screen.GetBottom() - PROFIT_STRIP, tv.screen.Width, PROFIT_STRIP);
    Veil(tv.g, strip, GUtil::COLOR_WHITE, 192);
    const String text = MyFormBase::LT(u"<0><1>", JoinArgs({profit > 0 ? u"+" : u"", MyFormBase::YEN(profit)}));
    const int y = strip.GetCenter().Y;
    tv.g.SetColor(profit < 0 ? GUtil::COLOR_RED : GUtil::COLOR_DARK_BLUE);
    const float width = tv.g.DrawText(text, strip.X + 1, y, strip.Width - 2, RIGHT_MIDDLE);
    // The icon is placed by the width the text came out at. At a width of 30 the text begins 31
    // from the strip's right edge and the icon ends 33 from it, two pixels clear.
    DrawScaled(tv.g, Com(RESCOM_ICON_MONEY), 0, strip.GetRight() - width - 3, y, RIGHT_MIDDLE, ICON_SCALE);
}

void DrawGains(const Television& tv, int screenWidth) {
    Graphics& g = tv.g;
    const int frame = tv.regular.regularFrame_;
    // A larger drop stands lower. The gains come up from 18 to 0 over the 20 frames to 140, and
    // from 221 on they sink towards 20.
    const int drop = frame > RESULTS_LEAVE_FRAME ? Ease(0, 20, SLIDE_FRAMES, frame - RESULTS_LEAVE_FRAME, 50)
                                                 : Ease(18, 0, SLIDE_FRAMES, frame - RESULTS_FRAME, 50);
    const int y = tv.screen.Y - 10 + drop;
    // This week's group gains fans; where no group gains any, there is no gain to show.
    if (const int group = tv.regular.GetRegularFanIndex(); group >= 0) {
        // The casing is already drawn, so it is this clip that hides the part of the line still
        // below its top edge. Without it the gains would slide across the television.
        ClipScope aboveCasing(g, 0, 0, screenWidth, tv.top);
        const String label = u"ﾌｧﾝ";
        const String gain = MyFormBase::LT(u"+<0>人", tv.regular.GetRegularFanBonus()[group]);
        // A line too wide for the screen may reach three pixels past it on both sides.
        const bool fits =
            WidthOf(Com(RESCOM_ICON_FAN)) + g.StringWidthF(label) + g.StringWidthF(gain) + 5 < tv.screen.Width;
        const int left = tv.screen.X - (fits ? 0 : 3);
        Com(RESCOM_ICON_FAN)->DrawAnchor(g, left, y, 0, LEFT_MIDDLE);
        DrawOutlined(g, label, left + 16, y, GUtil::COLOR_BLACK, GUtil::COLOR_WHITE, LEFT_MIDDLE);
        const int right = tv.screen.GetRight() + (fits ? -2 : 3);
        DrawOutlined(g, gain, right, y, GUtil::COLOR_DARK_BLUE, GUtil::COLOR_WHITE, RIGHT_MIDDLE);
    }
    const int points = tv.regular.GetRegularKenkyuuPtBonus();
    if (points <= 0) return;
    // The points are clipped 14 pixels higher, so that they come out above the fans' line and not
    // across it. The height is the same when no fans are gained.
    ClipScope aboveFans(g, 0, 0, screenWidth, tv.top - 14);
    const float left = DrawNumber(g, RESNUM_NUM12, points, tv.screen.GetRight() - 2, y - 18, RIGHT_MIDDLE);
    Com(RESCOM_DATA)->DrawAnchor(g, left - 2, y - 18, 0, RIGHT_MIDDLE);
}

void DrawOnAir(const GameForm& form, const Television& tv) {
    const Bangumi& regular = tv.regular;
    const std::int64_t profit = regular.regularLastUriage_ - regular.GetRegularIzihi();
    // A loss is kept back until the results are in, so that neither the figures' sheet nor the
    // blinking mark gives it away early.
    const bool resultsIn = regular.regularFrame_ > RESULTS_FRAME;
    const bool loss = resultsIn && profit < 0;
    if (resultsIn) {
        DrawProfit(tv, profit);
        DrawGains(tv, form.view_->GetGameWidth());
    }
    const int slot = regular.GetRegularZikantai();
    const int y = tv.screen.Y + 4;
    DrawScaled(tv.g, Com(RESCOM_ICON_ZIKANTAI), slot, tv.screen.X, y, LEFT_MIDDLE, ICON_SCALE);
    GUtil::DrawNumDotImage(tv.g, loss ? RESNUM_NUM37 : RESNUM_NUM36, {}, regular.GetRegularShityouritsu(-1),
                           GUtil::NUM_PERCENT, tv.screen.X + 12, y, 0, LEFT_MIDDLE);
    const auto drawBadge = [&](int id) {
        DrawScaled(tv.g, Com(id), 0, tv.screen.GetRight(), y, RIGHT_MIDDLE, ICON_SCALE);
    };
    // Both badges take the same corner. The surprise is drawn second, so during a loss it lies
    // over the other one whenever it blinks on.
    if (Game().areaData_[SaveInt(SAVEI_LAST_AREA)]->win_[slot]) drawBadge(RESCOM_ICON_OUKAN);
    if (loss && Blink(form.frame_)) drawBadge(RESCOM_SURPRISE);
}

}  // namespace

bool GameForm::ExistRegular() const {
    return AnyOf(Game().bangumiHyou_, [](const Ref<Bangumi>& slot) { return slot != nullptr; });
}

void GameForm::DrawRegular(Graphics& g) {
    if (!ExistRegular() || !Active() || buttons_->subBtnList_) return;
    const Screen screen(*this);
    GameSeb(RESGAME_TV)->DrawAnchor(g, screen.leftInset, screen.infoTop, 0, LEFT_BOTTOM);
    // Weeks count from 1 and the table from 0, so week 1 reads entry 0. An empty slot leaves the
    // casing without a picture.
    const Ref<Bangumi>& regular = Game().bangumiHyou_[SaveInt(SAVEI_WEEK) - 1];
    if (!regular) return;

    // The casing stands with its bottom on infoTop, so its top edge is its own height above that.
    const Television tv{g, *regular, Rect(screen.leftInset + 4, screen.infoTop - 42, 59, 34),
                        screen.infoTop - HeightOf(GameSeb(RESGAME_TV))};
    DrawPicture(tv);
    FontScope font(g, TINY_FONT);
    // This is tested before the state, so a running programme that is being reworked shows the
    // notice and not its results.
    if (Game().bangumi_ && Programme().regularBangumiSaihen_ == regular) {
        DrawOffAir(tv, u"番組再編中", GUtil::COLOR_DARK_BLUE);
    } else if (regular->regularState_ != Bangumi::REGULAR_STATE_RUN) {
        DrawOffAir(tv, u"来月ｽﾀｰﾄ", GUtil::COLOR_BLACK);
    } else {
        DrawOnAir(*this, tv);
    }
}

}  // namespace quendrast
