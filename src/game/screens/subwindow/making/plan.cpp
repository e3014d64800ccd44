// The plan of a new programme: its genre, theme, host and VTR. The cast is list2_, and a title to keep is text2_.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/topic_icons.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/production.h"

namespace quendrast::windows {
namespace {

// These numbers index ROW_LABELS and ROW_LISTS and also travel in the touch values, so all of them
// must keep the same order. VTR has to stay last, as it is the row that drops out: the start
// button is row 4 with it and row 3 without.
constexpr int ROW_GENRU = 0;
constexpr int ROW_THEME = 1;
constexpr int ROW_HOST = 2;
constexpr int ROW_VTR = 3;
constexpr FixedArray ROW_LABELS{u"ジャンル", u"テーマ", u"司会", u"VTR"};
constexpr FixedArray ROW_LISTS{SubForm::TYPE_GENRU_SELECT, SubForm::TYPE_THEME_SELECT, SubForm::TYPE_TALENT_SELECT_LIST,
                               SubForm::TYPE_VTR_ROKEHAN_LIST};

// The two requests that come with a hint.
constexpr int REQUEST_NEEDS_SCOUTING = 16;
constexpr int REQUEST_NEEDS_QUALITY = 14;

// It follows the rows of choices.
int GetStartRow() { return Game().IsEnableVTR() ? ROW_VTR + 1 : ROW_VTR; }

// A remake keeps its genre and theme, and a viewer's request may name either.
bool IsLocked(const SubForm& form, int row) {
    if (row == ROW_GENRU) return form.bangumiBase_ || (form.youbou_ && form.youbou_->GetTermGenru());
    if (row == ROW_THEME) return form.bangumiBase_ || (form.youbou_ && form.youbou_->GetTermTheme());
    // Host, VTR and the start button are never locked, and that is what ends the loops that skip
    // locked rows. A remake opened at row 0 moves on to row 2.
    return false;
}

// Worked out afresh at each use, so the notice, the money check and the stored cost all follow the
// choices as they stand.
int GetCost(const SubForm& form) { return GetPlanCost(form.genru_, form.theme_, form.rokehan_, form.list2_); }

template <class Topic>
Ptr<Topic> GetLastTopic(const RecordTable<Topic>& table, int slot) {
    // A slot at -1 names no earlier topic, so the first one flagged as part of the initial set
    // stands in.
    if (SaveInt(slot) != -1) return table[SaveInt(slot)];
    return table.First([](const Topic& topic) { return topic.Check(TopicData::FLAG_INI_SET); });
}

// What the opener left open is as in the previous programme.
void Init(SubForm& form) {
    AppData& game = Game();
    form.area_ = game.GetSampleBookArea();
    if (!form.genru_) form.genru_ = GetLastTopic(game.genruData_, SAVEI_LAST_GENRU);
    if (!form.theme_) form.theme_ = GetLastTopic(game.themeData_, SAVEI_LAST_THEME);
    if (form.list2_.IsEmpty()) form.list2_ = game.lastTalent_;
    // DrawChoice reads list2_[0] without a check, so the cast needs a member before the first
    // draw.
    if (form.list2_.IsEmpty()) form.list2_ = {Character::GetTalentList(true).FirstElement()->id_};
    // This one may stay null: a plan can go without a VTR, and StartProduction then passes -1.
    if (!form.rokehan_) form.rokehan_ = game.rokehanData_.OrNull(SaveInt(SAVEI_LAST_VTR));

    while (IsLocked(form, form.select_)) form.select_++;
    if (!form.youbou_) return;
    if (form.youbou_->id_ == REQUEST_NEEDS_SCOUTING) RunOnce(EventData::ID_ROKEHAN_YUUDOU);
    if (form.youbou_->id_ == REQUEST_NEEDS_QUALITY) RunOnce(EventData::ID_OTAYORI_TASSEI_YUUDOU);
}

// The cost is only noted here. It is paid once somebody has been asked to do the planning.
void StartProduction(SubForm& form) {
    AppData& game = Game();
    const Ref<Bangumi> programme = MakeRef<Bangumi>()->Init();
    game.bangumi_ = programme;
    // One past the saved number, so 7 gives 8. The slot itself is not advanced here.
    programme->number_ = SaveInt(SAVEI_BANGUMI_NUMBER) + 1;
    programme->StartDevelop(form.area_->id_, form.genru_->id_, form.theme_->id_, -1,
                            form.rokehan_ ? form.rokehan_->id_ : -1, form.list2_,
                            form.youbou_ ? form.youbou_->id_ : -1);
    programme->cost_ = GetCost(form);
    programme->regularBangumiSaihen_ = form.bangumiBase_;
    // The bonus is added to the normal rank and clamped between bad and great, except
    // BONUS_DOKUSOUTEKI, which has a rank of its own.
    programme->bonusRank_ = GetPairingRank(form.theme_->genruBonus_[form.genru_->id_]);
    // MakeProgrammeTitle draws at random, so it is called once and the result stored; a second
    // call could give another name.
    programme->name_ = form.text2_.empty() ? MakeProgrammeTitle(*form.genru_, *form.theme_) : form.text2_;
    SaveInt(SAVEI_CHALLENGE_RESERVE) = 0;

    // The old forms go first; in the other order the planner list would be removed along with
    // them.
    game.RemoveAllSubForms();
    Open(form, SubForm::TYPE_KIKAKU_SELECT).bangumi_ = programme;
}

void Propose(SubForm& form) {
    if (!Game().CheckMoney(GetCost(form))) {
        Game().ExecEvent(EventData::ID_SEISAKUHI_TARINAI);
        return;
    }
    // Genre and theme must both match in each of the two latest programmes. With fewer than two in
    // the history nothing counts as stale.
    const bool isStale = RepeatsLastTwo([&](const Bangumi& earlier) {
        return earlier.genru_ == form.genru_->id_ && earlier.theme_ == form.theme_->id_;
    });
    // RunOnce is reached only for a stale pair, so a fresh one does not use up the warning. When
    // it returns true this press ends here, and the player has to choose start again to get the
    // question.
    if (isStale && RunOnce(EventData::ID_HAZIMETE_ONAZI_GENRU_THEME_RENZOKU)) return;
    // Choosing the planner on the page that this yes opens pays the budget: the question names it, and opens on no.
    Ask(form, Text(u"制作費 <0>\nこの内容で制作しますか？", MoneyText(GetCost(form))));
}

void OpenList(SubForm& form) {
    // Update sends the start row to Propose, so select_ is within ROW_LISTS here. The list is
    // given the whole plan, not just its own row, and its pick comes back as a number in result_.
    SubForm& list = OpenChild(form, ROW_LISTS[form.select_]);
    list.area_ = form.area_;
    list.genru_ = form.genru_;
    list.theme_ = form.theme_;
    list.list2_ = form.list2_;
    list.rokehan_ = form.rokehan_;
}

void TakeChoice(SubForm& form, int listType, int id) {
    // A dialog answered with something other than yes can arrive here too. Its type matches no
    // case, so the plan stays as it was.
    switch (listType) {
        case SubForm::TYPE_GENRU_SELECT: form.genru_ = Game().genruData_[id]; break;
        case SubForm::TYPE_THEME_SELECT: form.theme_ = Game().themeData_[id]; break;
        case SubForm::TYPE_TALENT_SELECT_LIST:
            // One pick replaces the whole cast, including one carried over from the previous
            // programme.
            form.list2_ = {id};
            form.chara_ = Game().characters_[id];
            break;
        case SubForm::TYPE_VTR_ROKEHAN_LIST:
            // RESULT_NO_VTR is a real pick that clears the row, unlike ANSWER_NONE, which Update
            // filters out and which leaves the row alone.
            form.rokehan_ = id == RESULT_NO_VTR ? nullptr : Game().rokehanData_[id];
            break;
    }
}

void MoveCursor(SubForm& form) {
    const int step = VerticalStep();
    // Without this return, a step of 0 on a locked row would keep the loop below running for ever.
    if (step == 0) return;
    // Locked rows are stepped over in either direction, wrapping at the ends. In a remake with
    // VTRs, down from the start button at 4 wraps to 0, passes 1 and stops on 2.
    do {
        form.select_ = Wrap(form.select_ + step, GetStartRow() + 1);
    } while (IsLocked(form, form.select_));
}

void Update(SubForm& form) {
    RunOnce(EventData::ID_HAZIMETE_BANGUMI_SAKUSEI);
    if (const Ref<SubForm> child = TakeChild(form)) {
        // StartProduction removes all the subforms, so nothing below may go on working with this
        // one.
        if (child->type_ == SubForm::TYPE_DIALOG && child->result_ == ANSWER_YES) return StartProduction(form);
        if (child->result_ != ANSWER_NONE) TakeChoice(form, child->type_, child->result_);
    }
    MoveCursor(form);
    // The return lets one press do one thing: the back and set list keys are not looked at in the
    // same update.
    if (SelectPressed()) return form.select_ == GetStartRow() ? Propose(form) : OpenList(form);
    if (!CloseOnBack(form) && SoftKeyPressed(SOFT_SET_LIST)) Open(form, SubForm::TYPE_SET_LIST);
}

// ---- Drawing ----

bool HasNews(int row) {
    // The news is about the whole list behind a row, not the topic now chosen in it. The VTR row
    // has none.
    return (row == ROW_GENRU && GenruData::IsNew()) || (row == ROW_THEME && ThemeData::IsNew()) ||
           (row == ROW_HOST && Character::IsNewTalent());
}

void DrawChoice(Graphics& g, const SubForm& form, int row, const Rect& cell) {
    const int middle = cell.GetCenter().Y;
    // Icons end at 23 and names begin at 27. Taking 30 off the width stops a name 3 short of the
    // cell's right edge.
    const auto drawName = [&](const String& name, int color) {
        DrawLabelIn(g, name, cell.X + 27, middle, cell.Width - 30, color, LEFT_MIDDLE);
    };
    const auto drawIcon = [&](const auto& topic) { DrawTopicIcon(g, topic, cell.X + 23, middle, RIGHT_MIDDLE); };

    if (row == ROW_GENRU) {
        drawIcon(*form.genru_);
        drawName(form.genru_->name_, BLACK);
    } else if (row == ROW_THEME) {
        drawIcon(*form.theme_);
        drawName(form.theme_->name_, form.theme_->IsBoom() ? DARK_BLUE : BLACK);
    } else if (row == ROW_HOST) {
        const Character& host = *Game().characters_[form.list2_[0]];
        host.Draw(g, cell.X + 15, cell.GetBottom() - 2, RESBODY_BUSTUP, 3);
        drawName(host.name_, BLACK);
    } else {
        DrawIcon(g, RESCOM_ICON_VTR, cell.X + 23, middle, 0, RIGHT_MIDDLE);
        drawName(form.rokehan_ ? form.rokehan_->name_ : u"なし", BLACK);
    }
}

void DrawRow(Graphics& g, const SubForm& form, const ListRow& row) {
    const Array<Rect> cells = GUtil::SplitRectH(row.rect, 2, {67, 153});
    const Rect& label = cells[0];
    const Rect& value = cells[1];
    const bool open = !IsLocked(form, row.index);

    GUtil::DrawRect(g, label, GUtil::COLOR_LINE);
    DrawLabelIn(g, ROW_LABELS[row.index], label.X + 3, row.middle, label.Width - 6, BLUE, CENTER_MIDDLE);
    Game().DrawBangumiSeisakuWaku(g, value.X, value.Y + 1, value.Width, 23, row.selected, open);
    // A locked row gets no touch area, so a tap cannot select what MoveCursor skips.
    if (open) AddTouch(g, GameView::ID_DLGSEL, value, GameView::VALUE_SELECT | row.index, Margins(5, 20, 3, 4));
    DrawChoice(g, form, row.index, value);

    // On the label's top edge, above its text.
    if (open && HasNews(row.index) && Blinks(form.draw_, 10)) ComSprite(RESCOM_NEW)->Draw(g, label.X - 1, label.Y - 4);
    if (!row.selected || !form.ShowsCursor()) return;
    const Ref<Seb>& finger = ComSprite(RESCOM_FINGER_L);
    finger->Draw(g, GUtil::KeepOnScreen(g, *finger, value.GetRight() + 4), row.middle);
}

// Who asked for the programme, and the first two things that they will judge it by.
void DrawRequest(Graphics& g, const YoubouData& request, int right, int y) {
    constexpr int WISHES = 2;
    GUtil::FillRect(g, right - 99, y + 12, 91, 2, Rgb(195, 239, 234));
    DrawLabel(g, u"注目", right - 79, y + 6, BLUE, LEFT_MIDDLE);
    if (const Ptr<Character> viewer = request.GetChara()) {
        // The figure stands at y + 24 but is cut off at y + 14, the lower edge of the strip, so it
        // seems to rise from behind it. The clip ends with this block and leaves the icons alone.
        const ClipScope aboveStrip(g, 0, 0, SCREEN_SIZE, y + 14);
        viewer->Draw(g, right - 89, y + 24, RESBODY_STAND_D, 0);
    }

    int x = right - 77 + g.StringWidth(u"注目");
    int shown = 0;
    // Wishes are taken in index order, not by size, and those at 0 or below do not use up a place:
    // points of 0, 3, 0, 5, 2 show the second and the fourth.
    for (int param = 0; param < request.termPoint_.Size() && shown < WISHES; param++) {
        if (request.termPoint_[param] <= 0) continue;
        // From this index on, the wishes share the ratings icon; below it the index itself picks
        // the picture.
        const bool isRating = param >= YoubouData::POINT_SHITYOURITSU_MAX;
        const int icon = isRating ? RESCOM_ICON_SHITYOURITSU : RESCOM_ICON_PARA;
        DrawIcon(g, icon, x, y + 3, isRating ? 0 : param);
        x += WidthOf(ComSprite(icon)) + 1;
        shown++;
    }
}

void Draw(SubForm& form, Graphics& g) {
    const bool hasVtr = Game().IsEnableVTR();
    const int topSpace = !hasVtr ? 22 : form.youbou_ ? 0 : 6;
    const Window window = form.DrawBangumiSeisaku(g, SCREEN_SIZE, SubForm::WND_L_HEIGHT,
                                                  form.bangumiBase_ ? u"番組再編" : u"新規番組の企画", 8, topSpace, 26,
                                                  -1, WNDFLAG_BOX, 0, 0);
    const Edges& box = window.box;
    const int rows = GetStartRow();
    // Three rows are spread wider to fill nearly the same height as four: 3 x 30 is 90, 4 x 24 is
    // 96.
    const int pitch = hasVtr ? 24 : 30;
    const Rect first{box.left, box.top + 3, box.width, 25};
    for (const ListRow& row : GetListRows(form, first, pitch, rows, rows)) DrawRow(g, form, row);

    const int below = first.Y + rows * pitch;
    if (form.youbou_) DrawRequest(g, *form.youbou_, box.right, below + first.Height / 2 - (hasVtr ? 6 : 5));
    // Without VTRs the prompt moves up to the header. Otherwise it sits below the rows, and a
    // request pushes it from 16 down to 30, as the strip then covers 18 to 20.
    const int promptY = !hasVtr ? window.headerY + 6 : below + (form.youbou_ ? 30 : 16);
    DrawLabelIn(g, u"番組を制作しましょう", box.left, promptY, box.width, BLUE, CENTER_MIDDLE);

    const bool onStart = form.select_ == rows;
    g.SetColor(BLACK);
    const Rect start =
        form.DrawCommand(g, u"制作開始", SCREEN_CENTER, window.footerY + 2, CENTER, onStart, 10, onStart);
    // The button is touched under the number that follows the last row, the same one that Update
    // compares with GetStartRow().
    AddTouch(g, GameView::ID_DLGSEL, start, GameView::VALUE_SELECT | rows);
    DrawCostNotice(g, form, window, GetCost(form));
}

}  // namespace

// The window keeps no state of its own: its functions work on the form, the save slots and the
// game data.
WindowType PlanWindow() {
    return {.type = SubForm::TYPE_BANGUMI_SEISAKU,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_SET_LIST, SOFT_MODORU},
            .placement = Placement::Planning};
}

}  // namespace quendrast::windows
