// The run-up to a shoot: the audience gathers, and the curtain opens.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/view/view.h"
#include "game/screens/surfaces/game_pad.h"

namespace quendrast::studio {

namespace {

// The audience's count, by the frames since it began to gather.
constexpr int TOPIC_BALLOON_END = 75;
// Frames 75 to 79 stay plain between the topic balloon and the first reveal, since the balloon
// shows only below 75.
constexpr int TALENT_REVEAL = 80;
// Each reveal lasts this long. With hot talents, theirs runs over frames 80 to 119 and the
// advertisement's over 125 to 164; without them the advertisement's moves up to 80.
constexpr int REVEAL_FRAMES = 40;
constexpr int REVEAL_GAP = 5;
constexpr int SPEED_KEY_HEIGHT = 24;
constexpr int GAIN_MARGIN = 3;
constexpr int CAPTION_LIFT = 24;   // above the faces' hair
constexpr int PUBLICITY_LIFT = 4;  // the icon clears the gain below it

constexpr int CURTAIN_FRAMES = 10;
// Only centres the banner: the stripes themselves end at row 86.
constexpr int BANNER_HEIGHT = 132;
constexpr int BANNER_OPACITY = 90;  // per cent
// Both the height of the one visible line and the distance between the two lines that scroll
// through it, so a full scroll swaps them exactly.
constexpr int TICKER_LINE = 20;
constexpr int HEAT_LINE_FRAME = 25;  // the heat then takes the audience's place

// `top` counts from the banner's upper edge.
struct Stripe {
    int top;
    int height;
    int color;
};

// Painted in this order: the dark band covers rows 7 to 80, and the light line at 79 has to come
// after it to show on its last two rows.
constexpr Stripe BANNER_STRIPES[] = {
    {0, 2, Rgb(206, 233, 223)},  {2, 3, Rgb(66, 122, 144)},  {5, 2, Rgb(161, 214, 191)},  {7, 74, Rgb(15, 25, 31)},
    {79, 2, Rgb(161, 214, 191)}, {81, 3, Rgb(66, 122, 144)}, {84, 2, Rgb(206, 233, 223)},
};

// Stands at the right with its foot on the info bar's upper edge, or a key's height above that
// while the overlapping pad has its speed key there.
Rect PlaceAudiencePanel(const GameForm& form) {
    const Screen screen(form);
    const Rect size = Uif(RESUIF_KANRAN_BG)->GetBRect(0);
    const bool underSpeedKey = form.pad_->mode_ == GamePad::MODE_OVERLAP && IsFastModeOpen();
    return {form.GetGameWidth() - screen.rightInset - size.Width,
            screen.infoTop - size.Height - (underSpeedKey ? SPEED_KEY_HEIGHT : 0), size.Width, size.Height};
}

// The font is set before anything is measured, as the width depends on it. Room is kept for four
// digits, with 8 pixels left between the name and such a number.
void DrawTopicBalloon(Graphics& g, const Rect& panel) {
    FontScope font(g, SMALL_FONT);
    const String name = Bangumi::PARAMNAMES[Bangumi::PARAM_WADAI];
    const int iconWidth = WidthOf(Com(RESCOM_ICON_PARA), Bangumi::PARAM_WADAI);
    const int width = iconWidth + g.StringWidth(name) + 4 * GlyphWidth(RESNUM_NUM7) + 20;
    const Rect balloon = GUtil::DrawFukiBtmBar(g, panel.GetRight() - width - 2, panel.Y - 22, width);
    const int y = balloon.GetCenter().Y;
    Com(RESCOM_ICON_PARA)->DrawAnchor(g, balloon.X + 5, y, Bangumi::PARAM_WADAI, LEFT_MIDDLE);
    g.DrawString(name, balloon.X + iconWidth + 7, y, LEFT_MIDDLE, GUtil::COLOR_DARK_BLUE);
    DrawNumber(g, RESNUM_NUM7, Programme().params_[Bangumi::PARAM_WADAI], balloon.GetRight() - 5, y, RIGHT_MIDDLE);
}

// The number that the reveal adds is drawn at the panel's right, just above it.
int GainWidth(int gain) { return (Util::GetNumFigures(gain) + 1) * GlyphWidth(RESNUM_UP); }

// The faces keep clear of the gain at their right, and the caption clear of their hair.
void DrawHotTalents(Graphics& g, const Rect& panel, const Bangumi::CharacterList& talents, int gain) {
    constexpr int FACE_PITCH = 18;
    constexpr int FACE_HALF_WIDTH = 10;
    const String caption = u"注目ﾀﾚﾝﾄ";
    const int center = panel.GetRight() - g.StringWidth(caption) / 2;
    DrawCaption(g, caption, center - 3, panel.Y - CAPTION_LIFT, GUtil::COLOR_DARK_BLUE, CENTER_BOTTOM);
    // The middle of the rightmost face, not its edge, hence the half width.
    const int lastFace = panel.GetRight() - GAIN_MARGIN - GainWidth(gain) - FACE_HALF_WIDTH;
    // Takes whichever row starts further left: the one placed by the caption or the one that ends
    // at `lastFace`. With three talents, `center` 200 and `lastFace` 190, the choices are 167 and
    // 154, so the faces stand at 154, 172 and 190.
    const int left =
        std::min(center - FACE_PITCH / 2 * (talents.Size() - 1) - 15, lastFace - FACE_PITCH * (talents.Size() - 1));
    for (int i = 0; i < talents.Size(); i++) talents[i]->Draw(g, left + FACE_PITCH * i, panel.Y, RESBODY_BUSTUP, 2);
}

void DrawPublicity(Graphics& g, const Rect& panel, int campaigns) {
    constexpr int PUBLICITY_ICON = 4;
    const String caption = u"宣伝広告";
    const int countWidth =
        Util::GetNumFigures(campaigns) * GlyphWidth(RESNUM_NUM18) + GlyphWidth(RESNUM_NUM18, GUtil::NUM_FRAME_MUL) + 2;
    // The icon ends at `x` and the number starts 2 pixels after it, so they meet under the
    // caption's middle. A number too wide for that pushes `x` left until it ends at the panel's
    // edge; `countWidth` already holds the 2 pixels and the multiplication sign.
    const int x = panel.GetRight() - std::max(g.StringWidth(caption) / 2 + 3, countWidth);
    const int y = panel.Y - 18 - PUBLICITY_LIFT;
    Com(RESCOM_ICON_NENMATSU)->DrawAnchor(g, x, y, PUBLICITY_ICON, RIGHT_MIDDLE);
    DrawNumber(g, RESNUM_NUM18, campaigns, x + 2, y, LEFT_MIDDLE, GUtil::NUM_MUL);
    DrawCaption(g, caption, panel.GetRight() - 3, panel.Y - 30 - PUBLICITY_LIFT, GUtil::COLOR_DARK_BLUE, RIGHT_BOTTOM);
}

// `frame` counts from the moment at which the gain was added.
void DrawAudienceCount(Graphics& g, const Rect& panel, int count, int gain, int frame) {
    const int y = panel.GetCenter().Y;
    if (gain > 0)
        DrawNumber(g, RESNUM_UP, gain, panel.GetRight() - GAIN_MARGIN, panel.Y, RIGHT_BOTTOM, GUtil::NUM_PLUS);
    // The count jumps up 2 pixels for the first four frames of a reveal. A caller without a reveal
    // passes a gain of 0, which also keeps its frame 0 from starting the fireworks.
    const int hop = gain > 0 && frame <= 3 ? 2 : 0;
    DrawFitted(g, MyFormBase::LT(u"<0>人", count), panel.GetRight() - 30, y - hop, 27, GUtil::COLOR_BLACK,
               RIGHT_MIDDLE);
    const Ref<Seb>& fireworks = Com(RESCOM_FIREWORKS);
    if (gain > 0 && frame < fireworks->GetMaxFrame()) {
        fireworks->Draw(g, panel.GetRight() - fireworks->GetBRect().Width / 2, y, frame);
    }
}

// Eases in before the shoot, and back out once it has begun.
int EaseWithCurtain(const GameForm& form, int open, int closed) {
    // Swapping the ends lets one call serve both directions: callers give the value before the
    // curtain comes first and the one with it drawn second.
    if (form.mode_ == GameForm::MODE_SATSUEI_START_AFT) std::swap(open, closed);
    return Ease(open, closed, CURTAIN_FRAMES, form.modeFrame_);
}

void DrawCurtains(const GameForm& form, Graphics& g, const Screen& screen) {
    const Ref<Seb>& curtain = Uif(RESUIF_CURTAIN00);
    const int pieceWidth = WidthOf(curtain);
    const int span = form.GetGameWidth() + 2;
    // Rounded up so that the pieces cover the whole span: 242 pixels with pieces of 50 take 5.
    const int pieces = Div(span + pieceWidth - 1, pieceWidth);
    // The curtain's right end is at VIEW_X plus the eased value. At 0 it lies wholly left of the
    // view; at `span` it reaches 2 pixels past the right edge.
    const int left = GameForm::VIEW_X - pieces * pieceWidth + EaseWithCurtain(form, 0, span);
    // The pieces are as tall as the view, so the clip stops them at the info bar.
    ClipScope clip(g, 0, 0, screen.width + 2, screen.infoTop);
    for (int i = 0; i < pieces; i++) {
        const int x = left + i * pieceWidth;
        if (x + pieceWidth >= GameForm::VIEW_X)
            GUtil::DrawSebScale(g, x, GameForm::VIEW_Y, curtain, 0, -1, GameForm::VIEW_H);
    }
}

// Name, icon and number are measured first and then centred as one group; the 8 pixels in the
// name's width are the gap before the icon.
void DrawHeatLine(Graphics& g, int center, int y) {
    const String name = Bangumi::PARAMNAMES[Bangumi::PARAM_STUDIO_NETSU];
    const int heat = Programme().GetStudioNetsu();
    const int nameWidth = g.StringWidth(name) + 8;
    const int iconWidth = WidthOf(Com(RESCOM_ICON_PARA), Bangumi::PARAM_STUDIO_NETSU);
    const int numberWidth =
        Util::GetNumFigures(heat) * GlyphWidth(RESNUM_NUM34) + GlyphWidth(RESNUM_NUM34, GUtil::NUM_FRAME_PERCENT);
    const int left = center - (nameWidth + iconWidth + numberWidth) / 2;
    DrawOutlined(g, name, left, y, COLOR_HEAT, GUtil::COLOR_WHITE, LEFT_MIDDLE);
    Com(RESCOM_ICON_PARA)->DrawAnchor(g, left + nameWidth, y, Bangumi::PARAM_STUDIO_NETSU, LEFT_MIDDLE);
    GUtil::DrawNumDotImage(g, RESNUM_NUM34, {}, heat, GUtil::NUM_PERCENT, left + nameWidth + iconWidth, y, 0,
                           LEFT_MIDDLE);
}

}  // namespace

// First come those whom the topic draws, then the hot talents' fans, then those who saw an advertisement.
void DrawAudiencePanel(GameForm& form, Graphics& g) {
    const Bangumi& bangumi = Programme();
    const Rect panel = PlaceAudiencePanel(form);
    Uif(RESUIF_KANRAN_BG)->Draw(g, panel.X, panel.Y, 0);
    DrawFitted(g, u"ｽﾀｼﾞｵ観覧", panel.X + 15, panel.GetCenter().Y, panel.Width - 45, GUtil::COLOR_BLACK, LEFT_MIDDLE);
    if (bangumi.kanranKyakuFrame_ < TOPIC_BALLOON_END) DrawTopicBalloon(g, panel);

    const auto talents = bangumi.GetSankaTyuumokuTalentList();
    const int talentFrame = bangumi.kanranKyakuFrame_ - TALENT_REVEAL;
    // Negative until the advertisement's turn. The talents' reveal and the gap delay it by 45
    // frames, so the two reveals never overlap.
    const int publicityFrame = talentFrame - (talents.IsEmpty() ? 0 : REVEAL_FRAMES + REVEAL_GAP);
    const bool withTalents = !talents.IsEmpty() && talentFrame >= 0;
    const bool withPublicity = publicityFrame >= 0 && Game().CheckAlreadyEvent(EventData::ID_SENDEN_UNAGASHITA);
    // Both flags stay true once their reveal has begun, so the count keeps what was added after
    // the faces and icon are gone. The advertisement flag is the first argument.
    const int count = bangumi.GetKankyakuNum(withPublicity, withTalents);
    if (withTalents && talentFrame < REVEAL_FRAMES) {
        // The advertisement cannot be counted yet in this branch, so the difference is the
        // talents' share alone.
        const int gain = count - bangumi.GetKankyakuNum(false, false);
        DrawHotTalents(g, panel, talents, gain);
        DrawAudienceCount(g, panel, count, gain, talentFrame);
    } else if (withPublicity && publicityFrame < REVEAL_FRAMES) {
        DrawPublicity(g, panel, bangumi.publicityNum_);
        // Compared with the count that already has the talents. If the calls return 20, 28 and 33
        // in turn, the talents show a gain of 8 and the advertisement one of 5.
        DrawAudienceCount(g, panel, count, count - bangumi.GetKankyakuNum(false, withTalents), publicityFrame);
    } else {
        // Before, between and after the reveals there is no gain to show.
        DrawAudienceCount(g, panel, count, 0, 0);
    }
}

void DrawShootingBanner(GameForm& form, Graphics& g) {
    const Screen screen(form);
    DrawCurtains(form, g, screen);
    // From per cent to the 0 to 255 scale: 90 becomes 229. The curtains are drawn before the early
    // return and outside the fade, so they move even while the banner is invisible.
    const int opacity = EaseWithCurtain(form, 0, BANNER_OPACITY) * 255 / 100;
    if (opacity == 0) return;

    AlphaScope fade(g, opacity);
    const int top = GameForm::VIEW_Y + (GameForm::VIEW_H - BANNER_HEIGHT) / 2;
    const int width = form.GetGameWidth();
    for (const Stripe& stripe : BANNER_STRIPES) g.FillRect(0, top + stripe.top, width + 1, stripe.height, stripe.color);
    {
        // The scope ends with this block, because the scrolling lines below measure and draw in
        // the font that was set before.
        FontScope large(g, 24);
        g.DrawString(u"撮影開始！", width / 2, top + 34, CENTER_MIDDLE, GUtil::COLOR_WHITE);
    }
    const bool closing = form.mode_ == GameForm::MODE_SATSUEI_START_PRE;
    // The scroll runs over frames 25 to 35 of the run-up. In the other modes it stays at its end,
    // so the heat remains in view while the banner fades out.
    const int scroll = closing ? Ease(0, TICKER_LINE, CURTAIN_FRAMES, form.modeFrame_ - HEAT_LINE_FRAME) : TICKER_LINE;
    const int y = top + 60 - scroll;
    // Shows rows 50 to 70 of the banner. At scroll 0 the audience is centred on row 60 and the
    // heat on 80, out of sight; at scroll 20 they are on 40 and 60.
    ClipScope oneLine(g, 0, top + 50, screen.width, TICKER_LINE);
    const String audience =
        MyFormBase::LT(u"ｽﾀｼﾞｵ観覧  <co=255,255,84><0>人</co>", Programme().GetKankyakuNum(true, true));
    g.DrawString2(audience, width / 2, y, CENTER_MIDDLE, GUtil::COLOR_WHITE);
    DrawHeatLine(g, width / 2, y + TICKER_LINE);
}

}  // namespace quendrast::studio
