// The open list of talents, skills or sponsors, and what it has in common with the art panel.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/screens/studio/shoot/price.h"
#include "text/text_layout.h"

namespace quendrast::studio {

namespace {

constexpr int PORTRAIT_HEIGHT = 18;  // of a cell, above the button's body
constexpr int PORTRAIT_PITCH = 16;
constexpr int BODY_FRAME = 2;  // of RESUIF_BUTTON01
constexpr int SECOND_LINE = 16;
constexpr float ICON_SCALE = 0.75F;

// Asks about the first of the command's terms. A command without terms is never locked.
bool IsLocked(SCommandData& scmd) {
    return !scmd.termsScript_.IsEmpty() && !Game().CheckTermScript(scmd.termsScript_[0], &scmd);
}

// A light from below, behind the portraits.
void DrawGlow(Graphics& g, const Rect& body) {
    // Eight strips, each 2 pixels high, fill the 16 pixels above the body. The alpha rises from 10
    // in the top strip to 96 in the one that touches the body.
    for (int line = 0; line < 8; line++) {
        Veil(g, {body.X, body.Y - 16 + 2 * line, body.Width, 2}, GUtil::COLOR_WHITE, Ease(10, 96, 7, line));
    }
}

// Each further place moves the portrait 16 pixels to the right, so the third person stands at 10 +
// 32 = 42 from the body's edge.
void DrawPerson(Graphics& g, const Character& chara, const Rect& body, int place = 0) {
    DrawPortrait(g, chara, body.X + 10 + PORTRAIT_PITCH * place, body.Y + 12, body.Y);
}

// Each of these three draws who is on offer, and returns the button's label.
String DrawSkillUsers(Graphics& g, const SCommandData& scmd, const Rect& body) {
    const SkillData& skill = *scmd.GetSkillData();
    int place = 0;
    for (const Ref<Human>& crew : Stage().humans_[Human::TYPE_S_STAFF]) {
        // place moves on only for those who are drawn, so the portraits stand side by side without
        // gaps. Crew members who are already playing a skill drop out.
        if (CanPlay(*crew, skill)) DrawPerson(g, *crew->GetCharacter(), body, place++);
    }
    return skill.name_;
}

String DrawTalent(Graphics& g, const SCommandData& scmd, const Rect& body) {
    const Character& talent = *scmd.GetJoinCharacter();
    DrawPerson(g, talent, body);
    Character::DrawNinkiRank(g, body.GetRight(), body.Y - 7, talent.GetNinki(true), RIGHT_MIDDLE);
    return talent.name_;
}

String DrawSponsor(Graphics& g, SCommandData& scmd, const Rect& body) {
    const Character& sponsor = *scmd.GetSponsorCharacter();
    DrawPerson(g, sponsor, body);
    // The key marks a sponsor whose terms aren't met; DrawCommandPrice may show the needed value
    // for the same command.
    if (IsLocked(scmd)) Com(RESCOM_KEY)->DrawAnchor(g, body.X + 2, body.Y - 16, 0, LEFT_TOP);
    return sponsor.sponsorName_;
}

void DrawGifts(Graphics& g, const SCommandData& scmd, const Rect& body) {
    // The icons are set from right to left, and right is the edge for the next one. It is a float
    // because scaled widths can have fractions: an icon 20 wide takes 15 pixels and 1 for the gap.
    float right = body.GetRight() - 7;
    const auto drawGift = [&](int icon) {
        DrawScaled(g, Com(icon), 0, right, body.Y - 10, RIGHT_MIDDLE, ICON_SCALE);
        right -= WidthOf(Com(icon)) * ICON_SCALE + 1;
    };
    if (scmd.bonusWeek_ >= 1) drawGift(RESCOM_ICON_TOKEI);
    if (scmd.bonusMoney_ >= 1) drawGift(RESCOM_ICON_MONEY);
}

// body is the lower part of the cell; the portraits, the glow and the gifts are drawn above its
// top edge. A button that is neither talent nor skill is treated as a sponsor, so the command must
// carry the data that belongs to its button's type.
void DrawCommand(const GameForm& form, Graphics& g, SButton& button, const Rect& body) {
    SCommandData& scmd = *button.scmd_;
    const bool isTalent = button.type_ == SCommandData::TYPE_0;
    const bool isSkill = button.type_ == SCommandData::TYPE_1;
    AlphaScope feedIn(g, button.GetAlpha(), button.GetAlpha() < 255);
    {
        AlphaScope translucent(g, 216);
        Uif(RESUIF_BUTTON01)->Draw(g, body.X, body.Y, BODY_FRAME);
    }
    // The glow comes before the people, who would otherwise be covered by it. It goes out once the
    // button has been touched.
    if (!button.IsTouched()) DrawGlow(g, body);
    const String label = isTalent  ? DrawTalent(g, scmd, body)
                         : isSkill ? DrawSkillUsers(g, scmd, body)
                                   : DrawSponsor(g, scmd, body);
    DrawFitted(g, label, body.X + 2, body.Y + 10, body.Width - 4, GUtil::COLOR_WHITE, CENTER_MIDDLE);
    DrawCommandPrice(g, scmd, body.GetCenter().X, body.Y + 24, CENTER_MIDDLE);
    if (!isSkill && !button.IsTouched()) DrawGifts(g, scmd, body);
    // A talent counts as new until the first appearance, whatever the command's own mark says.
    if (isTalent ? scmd.GetJoinCharacter()->syutuenCount_ == 0 : scmd.new_) {
        DrawNewMark(form, g, body.X + 20, body.Y + 1, LEFT_BOTTOM);
    }
}

// The talent's agency and job, and under them the job's two tags. Colours tell how these suit the programme.
void DescribeTalent(Graphics& g, const Character& talent, const Rect& line) {
    const GenruData& genru = *Programme().GetGenru();
    const ThemeData& theme = *Programme().GetTheme();
    // The two halves serve both lines: agency and job above, the first and second tag below.
    const Array<Rect> halves = GUtil::SplitRectH(line, 5, 2);
    const auto draw = [&](const String& text, int half, int row, int color) {
        const Rect& box = halves[half];
        DrawFitted(g, text, box.X, box.GetCenter().Y + SECOND_LINE * row, box.Width - 5, color, LEFT_MIDDLE);
    };
    // A talent may have no agency, and the left half then stays empty. Without a job, everything
    // after this is left out.
    if (const Ptr<ZimusyoData> agency = talent.GetZimusyo()) draw(agency->name_, 0, 0, GUtil::COLOR_BLACK);
    const Ptr<JobData> job = talent.GetJob();
    if (!job) return;
    // One bonus found, for the genre or for the theme, is enough to colour the job. Until then it
    // stays gray and doesn't show how it suits the programme.
    const bool known = job->findGenruBonus_[genru.id_] || job->findThemeBonus_[theme.id_];
    draw(job->name_, 1, 0, known ? job->GetColorJob(genru, theme) : GUtil::COLOR_GRAY);
    // The tag's number also picks the half of the line, and there are two halves, so a third tag
    // is not drawn.
    for (int tag = 0; tag < std::min(job->talentTag_.Size(), 2); tag++) {
        const int color = tag == 0 ? job->GetColorTag1(genru, theme) : job->GetColorTag2(genru, theme);
        if (!job->talentTag_[tag].empty()) draw(MyFormBase::LT(u"#<0>", job->talentTag_[tag]), tag, 1, color);
    }
}

String DescribeSponsor(const SCommandData& scmd) {
    // Without money the text speaks of the longer production time alone; bonusWeek_ is asked only
    // when there is money as well.
    if (scmd.bonusMoney_ < 1) return u"制作期間が延びます。";
    return scmd.bonusWeek_ >= 1 ? u"お金がもらえます。制作期間が延びます。" : u"お金がもらえます。";
}

void DrawExplanation(const GameForm& form, Graphics& g, const Screen& screen) {
    const Ref<SButton> selected = SelectedSubButton(form);
    if (SelectedMainId(form) == GameForm::SBTN_MAIN_SPONSOR) {
        const Rect line = DrawNotice(g, screen);
        if (!selected) return;
        return DrawFitted(g, DescribeSponsor(*selected->scmd_), line.X, line.GetCenter().Y, line.Width,
                          GUtil::COLOR_BLACK, LEFT_MIDDLE);
    }
    const int height = HeightOf(Uif(RESUIF_NOTICE));
    // Talents and skills need a second line of text, so the bar grows upwards by 16 pixels and its
    // foot stays at infoTop.
    const int top = screen.infoTop - height - SECOND_LINE;
    Game().DrawNoticeBar(g, screen.BarLeft(), top, height + SECOND_LINE);
    // The bar is already drawn by now, so it stays in place when nothing is selected.
    if (!selected) return;
    const Rect line(screen.BarLeft() + NOTICE_MARGIN, top + height / 2 - 7, BASE_WIDTH - 2 * NOTICE_MARGIN,
                    SECOND_LINE);
    // Sponsors have returned above, so whatever is not a talent here is a skill and must have its
    // skill data.
    if (selected->type_ == SCommandData::TYPE_0) return DescribeTalent(g, *selected->scmd_->GetJoinCharacter(), line);
    TextLayout::Draw(g, selected->scmd_->GetSkillData()->explain_, line.X, line.Y + 2, line.Width, 28,
                     GUtil::COLOR_BLACK, 2, LEFT_TOP);
}

// The first cell. The grid stands on the explanation bar.
Rect PlaceGrid(const GameForm& form, const Screen& screen, Size grid) {
    // The list has to be open and hold at least one button, whose size is taken for all cells.
    const SButtonList& list = *form.buttons_->subBtnList_;
    const int width = list[0]->width_;
    const int height = list[0]->height_;
    // A full row of 4 buttons 71 wide takes 4 * 72 - 1 = 287 pixels. A shorter one is centred by
    // its own count: 2 buttons take 2 * 73 - 2 = 144.
    const int rowWidth = list.Size() >= grid.Width ? grid.Width * (width + 1) - 1 : list.Size() * (width + 2) - 2;
    const int rows = list.Size() <= grid.Width ? 1 : grid.Height;
    // Has to match the height of the bar in DrawExplanation, or the grid would overlap the bar or
    // float above it.
    const int bar =
        HeightOf(Uif(RESUIF_NOTICE)) + (SelectedMainId(form) == GameForm::SBTN_MAIN_SPONSOR ? 0 : SECOND_LINE);
    return {(form.GetGameWidth() - rowWidth) / 2 - 3, screen.infoTop - bar - 2 - rows * (height + 1), width, height};
}

}  // namespace

// Draws the cells, the strip and the explanation first and the cursor last. On the way it notes
// where each button stands and which visible cell is selected. Like PlaceGrid, it needs an open
// list with a button in it.
void DrawCommandGrid(GameForm& form, Graphics& g) {
    const Screen screen(form);
    const SButtonList& list = *form.buttons_->subBtnList_;
    const Size grid = form.GetSubBtnSize();
    const Rect first = PlaceGrid(form, screen, grid);
    const Ref<SButton> selected = SelectedSubButton(form);
    std::optional<Rect> selectedCell;
    for (int place = 0; place < grid.Width * grid.Height; place++) {
        const int index = form.scrollValue2_ * grid.Width + place;
        // A hidden button leaves its cell free; the others don't move up, since the position
        // follows from the place alone.
        if (!list.HasIndex(index) || !list[index]->Visible()) continue;
        SButton& button = *list[index];
        const Rect cell(first.X + place % grid.Width * (first.Width + 1),
                        first.Y + place / grid.Width * (first.Height + 1), first.Width, first.Height);
        button.recordX_ = cell.X;
        // Records the top of the body, 18 pixels below the cell's, because the cursor and the
        // talent's label further down are placed by it.
        button.recordY_ = cell.Y + PORTRAIT_HEIGHT;
        DrawCommand(form, g, button, {cell.X, button.recordY_, cell.Width, cell.Height - PORTRAIT_HEIGHT});
        // A button that slides in, flashes or fades is drawn, but it can't be tapped and gets no
        // cursor.
        if (!button.Active()) continue;
        AddCellArea(g, cell, index);
        if (index == form.select2_) selectedCell = cell;
    }
    // The strip appears when the list is longer than the grid, and goes away as soon as the
    // selected button has been touched.
    if (list.Size() > grid.Width * grid.Height && selected && !selected->IsTouched()) {
        const Rect strip(first.X + grid.Width * (first.Width + 1) + 1, first.Y + 2, 3,
                         grid.Height * (first.Height + 1));
        AddScrollStrip(g, strip, grid, list.Size());
    }
    DrawExplanation(form, g, screen);

    // The cursor and the talent's label reach over the neighbouring cells.
    if (!selectedCell) return;
    // selected can't be null here: selectedCell is set only for an existing button at select2_,
    // the one SelectedSubButton returns.
    DrawListCursor(form, g, {selectedCell->X, selected->recordY_, first.Width, first.Height - PORTRAIT_HEIGHT});
    if (selected->type_ == SCommandData::TYPE_0) {
        Game().DrawFukiBtmBar4TalentSelect(g, selectedCell->X + 20, selected->recordY_ - 36,
                                           *selected->scmd_->GetJoinCharacter(), *Programme().GetGenru(),
                                           *Programme().GetTheme());
    }
}

// Sends the index in the whole list and not the place in view, so it is the same number as
// select2_. FLAG_MARKER asks for the frame that the art panel looks for right after this call.
void AddCellArea(Graphics& g, const Rect& cell, int index) {
    GameView::AddTouch(g, GameView::ID_SLIST, cell.X, cell.Y, cell.Width, cell.Height, GameView::VALUE_SELECT2 + index,
                       TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(0, 0, 0, 0));
}

void AddScrollStrip(Graphics& g, const Rect& strip, Size grid, int buttons) {
    // The bar is told the rows in all, the rows in view and the columns. CountRows rounds up, so 9
    // buttons in 4 columns are 3 rows. A second area over the same strip takes touches on its
    // ground.
    GameView::AddTouch(
        g, GameView::ID_VSCROLLBAR2, strip.X, strip.Y, strip.Width, strip.Height, GameView::VALUE_SCROLL2,
        TouchOption::Create({CountRows(buttons, grid.Width), grid.Height, GameView::VALUE_SELECT2, grid.Width}));
    GameView::AddTouch(g, GameView::ID_SCROLLBG, strip.X, strip.Y, strip.Width, strip.Height, 0,
                       TouchOption::Create({grid.Width}, TouchOption::FLAG_MAX_PRIORITY));
}

// Over the marker frame of a tapped cell, which is why it comes once the cells are drawn.
void DrawListCursor(const GameForm& form, Graphics& g, const Rect& cell) {
    GameView::GetInstance().DrawMarkersNow(g);
    // Under an open question the markers are still drawn, but the finger stays away from the list.
    if (MyFormBase::IsUnderQuestion()) return;
    // The finger moves one pixel to and fro, changing every 5 frames.
    Com(RESCOM_FINGER_R)->DrawAnchor(g, cell.X + form.frame_ / 5 % 2, cell.GetCenter().Y, 0, CENTER_MIDDLE);
}

// A command that the programme is not good enough for shows what it asks for instead.
void DrawCommandPrice(Graphics& g, SCommandData& scmd, int x, int y, int anchor) {
    // Numbers with an icon are set from their right end. Where the price is centred, that end lies
    // 14 pixels right of the middle, which centres a number about 28 wide.
    const int right = anchor == CENTER_MIDDLE ? x + 14 : x;
    const Price price = Price::Of(scmd);
    // One price at most is shown: the needed value of a locked command first, then money, then
    // points. A free command shows nothing.
    if (const std::optional<ParamValue> needed = scmd.GetTermPara(); needed && IsLocked(scmd)) {
        // DrawNumber returns the left end of the figures, where the icon is then attached.
        const float left = DrawNumber(g, RESNUM_NUM30, needed->value, right, y, RIGHT_MIDDLE);
        DrawScaled(g, Com(RESCOM_ICON_PARA), needed->param, left - 1, y, RIGHT_MIDDLE, ICON_SCALE);
    } else if (price.money >= 1) {
        // Red tells the player that the money at hand doesn't cover the price.
        const int color = Game().CheckMoney(price.money) ? GUtil::COLOR_WHITE : GUtil::COLOR_RED;
        DrawOutlined(g, MyFormBase::YEN(price.money), x, y, color, GUtil::COLOR_BLACK, anchor);
    } else if (price.points >= 1) {
        DrawPointPrice(g, price.points, right, y);
    }
}

}  // namespace quendrast::studio
