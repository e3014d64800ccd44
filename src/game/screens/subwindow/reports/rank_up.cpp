// The goals of the station's rank, and the ceremony once they are all reached.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {
namespace {

// The goals give way to congratulations at this rank, and RaiseRank never goes beyond it.
constexpr int TOP_RANK = GRADE_SS;

// ---- The goals ----

constexpr int GOAL_ROWS = SubForm::SHOW_LIST_NUM_3;

// Fetched anew at each use, so the list follows the saved rank instead of being kept in the form.
Vector<Ptr<RankupData>> GetGoals() { return RankupData::GetRankupList(Game().GetRank()); }

bool AreGoalsReached() { return RankupData::IsClear(Game().GetRank()); }

void InitGoals(SubForm&) {
    RankupData::ClearReachedGoals(Game().GetRank());
    RunOnce(EventData::ID_RANKUP_GAMEN_HIRAITA);
}

// The top rank is tested first, so that a select there just closes the window and can never open
// the ceremony. Below it, select leads to the ceremony only when all the goals are reached; until
// then the input goes to the list.
void UpdateGoals(SubForm& form) {
    if (Game().GetRank() == TOP_RANK) {
        if (SelectPressed()) form.Pop();
    } else if (!AreGoalsReached()) {
        form.ScrollControl(GetGoals().Size(), GOAL_ROWS);
    } else if (SelectPressed()) {
        form.Pop();
        Open(form, SubForm::TYPE_RANKUP);
    } else {
        // The rows still scroll once all goals are reached, but select now belongs to the button.
        ScrollTable(form, GetGoals().Size(), GOAL_ROWS);
    }
    CloseOnBack(form);
}

void DrawStation(Graphics& g, const Rect& strip) {
    const int middle = strip.GetCenter().Y;
    const bool narrow = Speaks(Languages::TraditionalChinese);
    // Traditional Chinese gives 20 pixels of the name's width to the count at the right; a name
    // too long for the remaining 102 is set as a paragraph instead.
    const Rect name(strip.X + 29, strip.Y, narrow ? 102 : 122,
                    strip.Height);  // between the doubled badge and the count
    FontScope large(g, 14);
    DrawScaled(g, ComSprite(RESCOM_GRADE), strip.X, middle - 1, Game().GetRank(), LEFT_MIDDLE, 2);
    if (narrow && g.StringWidth(StationName()) > name.Width)
        return DrawParagraph(g, StationName(), name, BLACK, 1, LEFT_MIDDLE);
    g.SetColor(DARK_BLUE);
    g.DrawTextBold(StationName(), name.X, middle, name.Width, WHITE, LEFT_MIDDLE);
}

// An open goal has its progress on a second line; a cleared one is dimmed.
void DrawGoal(Graphics& g, const ListRow& row, const RankupData& goal) {
    constexpr int FROM = Rgb(205, 239, 255), TO = Rgb(177, 166, 255);
    constexpr float ICON_SCALE = 0.75f;
    const Rect& rect = row.rect;
    const bool cleared = goal.state_ == RankupData::STATE_CLEAR;
    // A cleared goal has one line and is centred in its row; an open one moves up to leave room
    // for the progress text at 22.
    const int nameY = cleared ? row.middle : rect.Y + 7;
    GUtil::FillGradientRect(g, rect.X, rect.Y, rect.Width, rect.Height, FROM, TO, TO, FROM);

    const RankupData::Icon icon = goal.GetIconSeb();
    // An icon 16 pixels wide gives an indent of 0.75 * 16 + 4 = 16, and a goal without an icon
    // gets 0. The indent is also taken from the name's width, so each name ends 26 pixels before
    // the row's right edge, clear of the check box.
    const float indent = icon.seb ? ICON_SCALE * WidthOf(icon.seb, icon.frame) + 4 : 0;
    if (icon.seb) DrawScaled(g, icon.seb, rect.X + 4, nameY, icon.frame, LEFT_MIDDLE, ICON_SCALE);
    DrawLabelIn(g, goal.GetName(), rect.X + 4 + indent, nameY, rect.Width - 30 - indent, DARK_BLUE, LEFT_MIDDLE);
    if (cleared) {
        // The shade goes over the finished name and icon, and its scope ends before the check box
        // is drawn, which therefore keeps its full brightness.
        AlphaScope faint(g, 80);
        GUtil::FillRect(g, rect, Graphics::BLACK);
    } else {
        DrawLabelIn(g, goal.GetGenzaiText(), rect.X + 4, rect.Y + 22, rect.Width - 30, BLACK, RIGHT_MIDDLE);
    }
    UifSprite(RESUIF_ICON_CHECK_BOX)->DrawAnchor(g, rect.GetRight() - 4, row.middle, cleared ? 1 : 0, RIGHT_MIDDLE);
}

void DrawBystanders(Graphics& g, const Rect& panel, int pose, int frame) {
    Game().characters_[CHARA_HISYO]->Draw(g, panel.X + 12, panel.GetBottom(), pose, frame);
    Game().characters_[CHARA_SYATYOU]->Draw(g, panel.GetRight() - 12, panel.GetBottom(), pose, frame);
}

// The button takes a finger some way around it, but not over the last goal above it nor past the window's foot.
void DrawRankUpButton(Graphics& g, const SubForm& form, const Rect& panel, int goalsBottom, int windowBottom) {
    constexpr int REACH_ACROSS = 20, REACH_UP = 10, REACH_DOWN = 30;
    const Ref<Seb>& sprite = UifSprite(RESUIF_RANKUP_BUTTON);
    const Point centre = panel.GetCenter();
    const Rect button(centre.X - WidthOf(sprite) / 2, centre.Y - HeightOf(sprite) / 2, WidthOf(sprite),
                      HeightOf(sprite));
    sprite->DrawAnchor(g, centre.X, centre.Y, 0, CENTER_MIDDLE);
    if (form.Active()) DrawCursor(g, button.X - 4, centre.Y);  // its tip just short of the button
    GUtil::DrawStringBold(g, u"ランクアップ！！", centre.X, centre.Y - 1, WHITE, BLACK, CENTER_MIDDLE);
    // If the last goal ends 6 pixels above the button, the touch reaches up 6; with 20 pixels free
    // it stops at 10. The lower bound keeps a goal that reaches past the button's top from giving
    // a negative margin.
    const int up = std::clamp(button.Y - goalsBottom, 0, REACH_UP);
    const int down = std::clamp(windowBottom - button.GetBottom(), 0, REACH_DOWN);
    AddTouch(g, GameView::ID_DLGCMD, button, 0, Margins(REACH_ACROSS, REACH_ACROSS, up, down));
}

// English letters reach lower below their line than Japanese ones, so an English hint stands higher and a line
// space of 3 keeps the tails of its first line off an icon that the second line holds. A hint too long for two lines
// takes three, closer together and up to the goals' edge, rather than shrink out of reading.
void DrawHint(Graphics& g, const Rect& panel, const String& hint) {
    const bool english = Speaks(Languages::English);
    const Rect twoLines(panel.X + 22, panel.Y - (english ? 2 : 0), panel.Width - 44, panel.Height);
    const int lineSpace = english ? 3 : 4;
    if (FitsUnshrunk(g, hint, twoLines, lineSpace)) {
        DrawParagraph(g, hint, twoLines, BLUE, lineSpace);
    } else {
        const FontScope smaller(g, g.GetFont().GetUnscaledHeight() - 1);
        // The area grows upward only: it starts 3 pixels higher and is 3 taller, so its bottom
        // stays at the panel's.
        DrawParagraph(g, hint, {twoLines.X, panel.Y - 3, twoLines.Width, panel.Height + 3}, BLUE, 1);
    }
    DrawBystanders(g, panel, RESBODY_FRONT, 0);
}

void DrawGoals(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"ランクアップ条件", .top = 34, .bottom = 7});
    const Edges& box = window.box;
    const int rank = Game().GetRank();
    const auto goals = GetGoals();
    if (goals.Size() > GOAL_ROWS) DrawScrollBar(g, form, window, goals.Size(), GOAL_ROWS);

    const Rect strip(box.left, window.top + 8, box.width, 24);
    DrawStation(g, strip);
    if (rank < TOP_RANK) {
        DrawLabel(g, Text(u"達成 <co=28,37,239><0>/<1></co>", RankupData::GetTasseiNum(rank), goals.Size()),
                  strip.GetRight(), strip.GetCenter().Y, BLACK, RIGHT_MIDDLE);
    }
    // Once every goal is reached the rows are no choices, and the button below them is the only one.
    const bool choosing = !AreGoalsReached();
    // Starts at the box's top so that the button's reach is still defined when there are no rows.
    // The loop then lowers it to the foot of the last visible goal.
    int goalsBottom = box.top;
    for (const ListRow& row :
         GetListRows(form, {box.left + 4, box.top + 4, box.width - 9, 30}, 31, goals.Size(), GOAL_ROWS)) {
        DrawGoal(g, row, *goals[row.index]);
        goalsBottom = std::max(goalsBottom, row.rect.GetBottom());
        // Without a cursor or touch area the rows cannot compete with the button for a tap.
        if (!choosing) continue;
        DrawRowCursor(g, row);
        AddRowTouch(g, row);
    }

    // The congratulations, the button and the hint are alternatives that share this panel at the
    // foot of the box.
    const Rect panel(box.left + 5, box.bottom - 32, box.width - 10, 32);
    if (rank == TOP_RANK) {
        DrawParagraph(g, u"最高ランクです。\nおめでとう！", GUtil::ContractRect(box.ToRect(), 5), BLACK, 8);
        // Dividing by 4 holds each picture for four draws: draw_ 0 to 3 ask for frame 0 and 4 to 7
        // for frame 1, until the count wraps.
        DrawBystanders(g, panel, RESBODY_HAPPY, Wrap(form.draw_ / 4, BodySprite(RESBODY_HAPPY)->GetMaxFrame()));
    } else if (AreGoalsReached()) {
        DrawRankUpButton(g, form, panel, goalsBottom, window.bottom);
    } else {
        // select_ must be a valid index here; UpdateGoals hands ScrollControl the size of this
        // same list.
        DrawHint(g, panel, goals[form.select_]->GetHintText(form.draw_));
    }
}

// ---- The ceremony. value1_ is the rank that is left behind, which an opener may give in value2_ ----

constexpr int FLIP_FRAMES = 10;  // the old badge shows, closes and the new one opens, for this long each
// The first frame after the flip, whose three parts of FLIP_FRAMES end at frame 30.
constexpr int TYPING_FRAME = 31;
constexpr int READY_FRAME = 50;

// The old rank is copied into value1_ for the drawing alone, so the badges stay right when
// RaiseRank changes the saved rank. A value2_ of 0 means that none was given, and the saved rank
// is used.
void InitCeremony(SubForm& form) {
    PlayFanfare(form);
    form.value1_ = form.value2_ != 0 ? form.value2_ : SaveInt(SAVEI_RANK);
    form.textLay_ = SubForm::CreateTextLayout(192, 33, 250, BLUE, 0);
    form.textLay_->SetAnchor(CENTER_MIDDLE);
    form.textLay_->SetText(u"おめでとうございます！！");
}

// Both are needed: a long text can still be typing at READY_FRAME, and a short one can end before
// it.
bool IsReady(const SubForm& form) { return form.frame_ >= READY_FRAME && form.textLay_->IsEnd(); }

// Works from the saved rank and not from value1_. The order matters: the rank-up event runs while
// the old rank is still saved, and the event after it is chosen by the new one.
void RaiseRank() {
    const int left = SaveInt(SAVEI_RANK);
    // Turns the new rank into an offset from GRADE_E: reaching E gives 0 and two grades higher
    // gives 2. The same offset is added to both ID_RANKUP_E and ID_RANKUP_JYOUKEN_E_CLEAR, so both
    // runs of ids must follow the order of the grades. The lower bound keeps the offset from going
    // negative.
    const int stepsAboveE = std::max(left + 1, GRADE_E) - GRADE_E;
    Game().ExecEvent(EventData::ID_RANKUP_E + stepsAboveE, StationName());
    Game().RemoveHistory(Game().yuudouData_[YuudouData::ID_RANKUP_JYOUKEN_E_CLEAR + stepsAboveE]);
    // At the top rank the minimum leaves the saved value unchanged.
    SaveInt(SAVEI_RANK) = std::min(left + 1, TOP_RANK);
    Game().ExecEvent(SaveInt(SAVEI_RANK) < TOP_RANK ? EventData::ID_TSUGI_RANKUP_JYOUKEN : EventData::ID_NEWS_RANKSS,
                     StationName());
}

// A press before the end only skips ahead: it sets the frame to READY_FRAME and flushes the text.
// The rank is raised by a press that finds the ceremony ready, and the window closes in the same
// step, so it is raised once.
void UpdateCeremony(SubForm& form) {
    if (Advance(form.frame_) >= TYPING_FRAME) form.textLay_->Frame();
    if (IsReady(form)) AnimateNextArrow();
    if (!SelectPressed()) return;
    if (IsReady(form)) {
        RaiseRank();
        form.Pop();
    } else {
        form.frame_ = READY_FRAME;
        form.textLay_->Flush();
    }
}

void DrawCeremonyHeading(Graphics& g, const Window& window) {
    EventSprite(RESEVENT_RANKUP_BAR)->DrawAnchor(g, window.left - 1, window.top - 17, 0, LEFT);
    // Chinese gets the heading as drawn text, and the other languages get the ready-made picture.
    if (!Speaks(Languages::Chinese)) {
        return EventSprite(RESEVENT_STR_RANKUP)->DrawAnchor(g, window.CenterX(), window.top - 7, 0, CENTER_MIDDLE);
    }
    FontScope large(g, 23);
    GUtil::DrawStringBold(g, u"ランクアップ！！", window.CenterX(), window.top - 7, Rgb(130, 70, 5), Rgb(255, 233, 50),
                          CENTER_MIDDLE);
}

// The old badge closes to a line, from which the new one opens.
void DrawFlippingBadge(Graphics& g, const SubForm& form, int x, int middle) {
    const Ref<Seb>& badge = ComSprite(RESCOM_GRADE);
    const int full = 3 * HeightOf(badge, form.value1_);
    // Up to frame 10 this is 0 and the old badge stands at full height. Frames 11 to 20 count 1 to
    // 10 while it closes, and from frame 21 opening counts 1 upward for the new one. Full height
    // is taken from the old badge for both.
    const int closing = std::max(form.frame_ - FLIP_FRAMES, 0);
    const int opening = form.frame_ - 2 * FLIP_FRAMES;
    const int height =
        opening > 0 ? Graph::Easing(0, full, FLIP_FRAMES, opening, 0) : Graph::Easing(full, 0, FLIP_FRAMES, closing, 0);
    // At the turn between the badges there is nothing to show, so no empty strip is set up.
    if (height == 0) return;
    // The badge keeps its size and place, and only the visible strip around its middle shrinks and
    // grows.
    ClipScope strip(g, 0, middle - height / 2.0f, SCREEN_SIZE, height);
    DrawScaled(g, badge, x, middle, opening > 0 ? form.value1_ + 1 : form.value1_, CENTER_MIDDLE, 3);
}

void DrawCeremony(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.height = SubForm::WND_M_HEIGHT, .top = 103, .bottom = 5});
    DrawCeremonyHeading(g, window);
    const Rect stage = DrawStage(g, window, 20);
    const int x = stage.GetCenter().X;
    // Stays at -1 through frame 10, then runs from 1 at frame 11, as the old badge begins to
    // close. The two cheering figures and the fireworks share this clock and so start together.
    const int time = form.frame_ > FLIP_FRAMES ? form.frame_ - FLIP_FRAMES : -1;
    DrawCheering(g, CHARA_HISYO, stage.X + 46, stage.GetBottom() - 3, time);
    DrawCheering(g, CHARA_SYATYOU, stage.GetRight() - 46, stage.GetBottom() - 3, time);
    EventSprite(RESEVENT_PURPOSE)->DrawAnchor(g, x, window.top + 8, 0, CENTER);
    DrawLabelIn(g, StationName(), x - 90, window.top + 18, 180, BLUE, CENTER_MIDDLE);
    DrawFlippingBadge(g, form, x, stage.Y + 33);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), x, stage.Y + 25, time);

    form.textLay_->Draw(g, window.box.left + 4, window.box.top + 4);
    if (IsReady(form)) DrawNextArrow(g, window.box.right - 7, window.box.bottom - 3);
    TapAnywhere();
}

}  // namespace

WindowType RankGoalsWindow() {
    return {.type = SubForm::TYPE_RANKUP_LIST,
            .init = InitGoals,
            .update = UpdateGoals,
            .draw = DrawGoals,
            .softKeys = {.right = SOFT_MODORU}};
}

// The update closes the window only after RaiseRank, and the back key is given BackSelects rather
// than a way to leave without the new rank.
WindowType RankUpWindow() {
    return {.type = SubForm::TYPE_RANKUP,
            .init = InitCeremony,
            .update = UpdateCeremony,
            .draw = DrawCeremony,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
