// The two moments at which the shoot looks like television: a word from the sponsor, and a talent's caption.
#include "game/data/people/honorifics.h"
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/panels.h"
#include "graphics/offscreen.h"

namespace quendrast::studio {

namespace {

constexpr int FIRST_SPONSOR = 89;  // the person whose logo is frame 0
// The band's frames are counted from here, and DrawSponsorPresentation doesn't draw it earlier.
constexpr int BAND_FRAME = 11;
constexpr int BAND_HEIGHT = 24;
constexpr int COLOR_BAND = Rgb(247, 213, 56);

constexpr int CAPTION_HEIGHT = 32;
constexpr int COLOR_CAPTION = Rgb(26, 120, 28);
constexpr int COLOR_CAPTION_NAME = Rgb(0, 74, 255);

constexpr int CREDIT_OUTLINE = 1;

// Shrunk to fit, black on a white outline.
void DrawCredit(Graphics& g, const String& text, int x, int y, int width, int anchor) {
    OutlineScope thick(CREDIT_OUTLINE, CREDIT_OUTLINE);
    g.SetColor(GUtil::COLOR_BLACK);
    g.DrawTextBold(text, x, y, width, GUtil::COLOR_WHITE, anchor);
}

void DrawLogoAndName(Graphics& g, const Character& sponsor, int y) {
    FontScope font(g, 30);
    const Ref<Seb>& logos = Com(RESCOM_ICON_SPONSOR);
    // Person 89 gets frame 0 and person 92 frame 3. Ids past the last logo start again from the
    // first, and 88 gets the last one.
    const int logo = Wrap(sponsor.id_ - FIRST_SPONSOR, logos->GetMaxFrame());
    const int logoWidth = WidthOf(logos, logo);
    // Logo and name are centred as one block: in a view 240 wide, a logo of 40 and a name of 100
    // start at 50. A long name stops at 6, and DrawCredit shrinks it into what is left. The font
    // must already be set, as the name is measured with it.
    const int left = std::max((GameForm::VIEW_W - logoWidth - g.StringWidth(sponsor.sponsorName_)) / 2, 6);
    logos->DrawAnchor(g, left - 2, y, logo, LEFT_MIDDLE);
    DrawCredit(g, sponsor.sponsorName_, left + logoWidth, y, GameForm::VIEW_W - left - logoWidth - 4, LEFT_MIDDLE);
}

int BonusHop(int frame, int start) { return GUtil::GetYamanariH(frame - start, 10, 8, 80); }

void DrawBonusBand(Graphics& g, const SCommandData& scmd, int frame, int top) {
    const int width = Ease(10, GameForm::VIEW_W + 1, 10, frame - BAND_FRAME);
    // Half of what the width leaves over, so the band stays centred at any width.
    const int bandLeft = (GameForm::VIEW_W + 1 - width) / 2;
    const int left = (GameForm::VIEW_W - BASE_WIDTH) / 2;
    const int middle = top + BAND_HEIGHT / 2;
    GUtil::DrawObi(g, bandLeft, top, width, BAND_HEIGHT, GUtil::COLOR_WHITE, COLOR_BAND);
    {
        // While the band is narrower than the word, the clip keeps the word inside it.
        ClipScope inBand(g, bandLeft, top, width, BAND_HEIGHT);
        DrawOutlined(g, u"ボーナス！", left + 40, middle, GUtil::COLOR_BLACK, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    }
    if (frame > Bangumi::EFF_SPONSOR_FRAME0 && scmd.bonusMoney_ >= 1) {
        FontScope font(g, 14);
        const String amount = MyFormBase::LT(u"+<0>", MyFormBase::YEN(scmd.bonusMoney_));
        // With a bonus in weeks as well, the amount moves from 200 to 120 and leaves the place at
        // 200 to the clock and its arrow.
        const int x = left + (scmd.bonusWeek_ < 1 ? 200 : 120);
        const int y = middle - BonusHop(frame, Bangumi::EFF_SPONSOR_FRAME0);
        DrawOutlined(g, amount, x, y, GUtil::COLOR_BLUE, GUtil::COLOR_WHITE, CENTER_MIDDLE);
        // Placed by the measured width of the amount, so it has to stay within the scope of font
        // 14.
        Com(RESCOM_ICON_MONEY)->DrawAnchor(g, x - g.StringWidth(amount) / 2 - 2, y, 0, RIGHT_MIDDLE);
    }
    if (frame > Bangumi::EFF_SPONSOR_FRAME1 && scmd.bonusWeek_ >= 1) {
        const int y = middle - BonusHop(frame, Bangumi::EFF_SPONSOR_FRAME1);
        Com(RESCOM_UP_DOWN)->DrawAnchor(g, left + 200, y, 0, LEFT_MIDDLE);
        Com(RESCOM_ICON_TOKEI)->DrawAnchor(g, left + 198, y, 0, RIGHT_MIDDLE);
    }
}

// The newest caption is the one with the most time left.
Ref<Human> FindCaptionedTalent() {
    Ref<Human> newest;
    for (const Ref<Human>& talent : Stage().humans_[Human::TYPE_S_TALENT]) {
        // A talent without paint info is passed over, because CaptionCloseUpSource reads the first
        // entry unasked.
        if (!talent->skill_ || talent->skill_->id_ != SkillData::ID_TEROPPU || talent->paintInfo_.IsEmpty()) continue;
        // On equal times the one earlier in the list stays.
        if (!newest || talent->skillFrame_ > newest->skillFrame_) newest = talent;
    }
    return newest;
}

// The whole view above the info bar.
Rect CaptionCloseUpArea(const GameForm& form) {
    const Screen screen(form);
    return {GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, screen.infoTop - GameForm::VIEW_Y};
}

// The quarter of the area around the talent's face, which the close-up doubles.
Rect CaptionCloseUpSource(const GameForm& form, const Human& talent, const Rect& area) {
    const Human::PaintInfo& body = talent.paintInfo_[0];
    const Sprite head = FindHeadSprite(body.seb_);
    const int faceX = form.GetViewOffsetX() + body.x_;
    const int faceY = form.GetViewOffsetY() + body.y_ + (head ? head.Y + head.H / 2 : 10);
    // Half the width and half the height, with the face in the middle. For an area of 240 by 200
    // and a face at (100, 80), the source starts at (40, 30) and measures 120 by 100.
    return {faceX - area.Width / 4, faceY - area.Height / 4, area.Width / 2, area.Height / 2};
}

}  // namespace

std::optional<Rect> GetCaptionCloseUpSource(const GameForm& form) {
    // Tested first, since the search below needs the map.
    if (!Game().bangumi_ || !Game().mapS_) return std::nullopt;
    const Ref<Human> talent = FindCaptionedTalent();
    if (!talent) return std::nullopt;
    // CaptionCloseUpArea reads VIEW_W, so the width is replaced before that call and put back on
    // return.
    ScopedValue shownWidth(GameForm::VIEW_W, form.view_->GetGameWidth() - GameForm::VIEW_X);
    return CaptionCloseUpSource(form, *talent, CaptionCloseUpArea(form));
}

namespace {

// How far the sponsor's lines come down so that the first keeps under the heat, where it would reach into the heat's
// column: on a window nearly square the view is short and its middle high. As far as the band under them keeps above
// the info bar.
int DropUnderTheHeat(const GameForm& form, Graphics& g, int firstLine, int bandBottom) {
    constexpr int GAP = 2;
    const Rect heat = GetHeatArea(form);
    const FontScope font(g, 18);
    // Measured in font 18, the size in which DrawSponsorPresentation draws this word; the two must
    // change together.
    const int halfWidth = g.StringWidth(u"提供") / 2 + CREDIT_OUTLINE;
    const int top = firstLine - g.GetFont().GetHeight() / 2;
    // No drop is needed when the word ends left of the heat or starts below it.
    if (GameForm::VIEW_X + GameForm::VIEW_W / 2 + halfWidth + GAP <= heat.X || top >= heat.GetBottom() + GAP) return 0;
    // With the heat ending at 50 and the word's top at 40, the wanted drop is 12. If the band has
    // only 5 to spare above the info bar, the drop is 5, and with no room it is 0.
    return std::clamp(heat.GetBottom() + GAP - top, 0, std::max(Screen(form).infoTop - GAP - bandBottom, 0));
}

}  // namespace

void DrawSponsorPresentation(GameForm& form, Graphics& g) {
    const Bangumi& bangumi = Programme();
    const Ptr<Character> sponsor = bangumi.effSponsorCmd_->GetSponsorCharacter();
    // Without a sponsor's character not even the veil is drawn.
    if (!sponsor) return;
    Veil(g, {GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W + 1, GameForm::VIEW_H}, GUtil::COLOR_BLACK, 64);
    const auto middle = [](int height) {
        // The lower bound of 0 keeps the lines in the view when it is short. With half the free
        // height at 100, the line for 64 stands 51 below VIEW_Y; with half at 50, it stands 15
        // below.
        return GameForm::VIEW_Y + std::max((GameForm::VIEW_H - GameForm::BOTTOM_INFO_BAR_HEIGHT) / 2 - height, 0) + 15;
    };
    // Both places are given without the drop, and the second is the bottom edge of the bonus band.
    // Its 32 must match the offset given to DrawBonusBand below.
    const int drop = DropUnderTheHeat(form, g, middle(64), middle(6) + 32 + BAND_HEIGHT);
    const auto lineAbove = [&](int height) { return middle(height) + drop; };
    {
        FontScope font(g, 18);
        DrawCredit(g, u"提供", GameForm::VIEW_X, lineAbove(64), GameForm::VIEW_W, CENTER_MIDDLE);
        DrawCredit(g, sponsor->sponsorMidashi_, GameForm::VIEW_X + 4, lineAbove(34), GameForm::VIEW_W - 8,
                   CENTER_MIDDLE);
    }
    DrawLogoAndName(g, *sponsor, lineAbove(6));
    if (bangumi.effSponsorFrame_ >= BAND_FRAME) {
        DrawBonusBand(g, *bangumi.effSponsorCmd_, bangumi.effSponsorFrame_, lineAbove(6) + 32);
    }
}

void DrawCaptionCloseUp(GameForm& form, Graphics& g) {
    const Ref<Human> talent = FindCaptionedTalent();
    if (!talent) return;
    const Rect area = CaptionCloseUpArea(form);
    const Rect source = CaptionCloseUpSource(form, *talent, area);
    // The picture comes from offGameScreen_, so the map must have been drawn there before this
    // call. The caption goes on top afterwards and isn't enlarged.
    g.DrawScaledImage(form.offGameScreen_->GetImage(), area.X, area.Y, area.Width, area.Height, source.X, source.Y,
                      source.Width, source.Height);
    const Screen screen(form);

    const Character& chara = *talent->GetCharacter();
    const int top = area.GetBottom() - CAPTION_HEIGHT;
    Uif(RESUIF_TEROPPU0)->DrawRepeat(g, area.X, top, area.Width, CAPTION_HEIGHT, 0);
    {
        FontScope font(g, 24);
        DrawFitted(g, chara.explain_, area.X + 4, top + CAPTION_HEIGHT / 2, area.Width - 8, COLOR_CAPTION,
                   CENTER_MIDDLE);
    }
    FontScope font(g, 16);
    // Anchored by its bottom, 3 below the strip's top edge, so the name stands on the strip and
    // overlaps it slightly.
    DrawOutlined(g, NameText(u"<0>さん", chara.name_), area.X + screen.leftInset + 4, top + 3, COLOR_CAPTION_NAME,
                 GUtil::COLOR_WHITE, LEFT_BOTTOM);
}

}  // namespace quendrast::studio
