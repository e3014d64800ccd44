// The studio screen's menu: a column of categories, each with a column of commands, and a summary of the station.

#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/title/rank_form.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"

namespace quendrast::windows {
namespace {

// Runs the studio screen's menu: Init lists the categories, Update handles one frame, Draw paints
// panels and columns, and RollUp resets the menu when it goes. Update first settles an answered
// question, then has FrameMenu read the input, relists the commands if need be, and hands an
// available entry to Run, a grey one to ExplainWhyNot. While submenus_ is empty the categories
// have the cursor. mainMenuState_ says whether commands may be listed and mainMenuSelectOld_ holds
// the last frame's category, so both are reset together with the list.
constexpr int QUESTION_TO_TITLE = 100;

// ---- The entries ----

bool HasStaff() { return !Character::GetStaffList().IsEmpty(); }

bool CheckMakePossibleBangumi() { return HasStaff(); }

bool HasBackNumber() {
    return std::ranges::any_of(Game().bangumiList_, [](const Ref<Bangumi>& past) { return past->CheclBacknumber(); });
}

bool HasUsableItem() {
    return Game().itemData_.Count(
               [](const ItemData& item) { return item.Check(ItemData::FLAG_USE) && item.GetStock() > 0; }) > 0;
}

// -1 stands for no recruitment; another value is used as an index into recruitData_, so
// DrawRecruitment asks here before it looks the name up.
bool IsRecruiting() { return SaveInt(SAVEI_RECRUIT_ID) != -1; }

// A command left out of the list is hidden from the player; one added with false stays visible in
// grey, and choosing it leads to ExplainWhyNot.
void ListProgrammeCommands(SubForm& form) {
    if (Game().CheckMakingBangumi()) {
        form.AddSubMenu(MENU_MAKING, true);
    } else {
        form.AddSubMenu(MENU_MAKE, CheckMakePossibleBangumi());
    }
    if (HasRun(EventData::ID_BANGUMIHYOU_DOUNYUU1_ATO)) form.AddSubMenu(MENU_BANGUMI_HYOU, true);
    if (Game().IsEnableRokehanMenu()) form.AddSubMenu(MENU_ROKEHAN, HasStaff());
    if (Game().IsEnableOtayoriMenu()) form.AddSubMenu(MENU_YOUBOU, true);
    form.AddSubMenu(MENU_BACKNUMBER, HasBackNumber());
    if (HasRun(EventData::ID_HAZIMETE_BANGUMI_KANSEI)) form.AddSubMenu(MENU_SET_LIST, true);
}

void ListStaffCommands(SubForm& form) {
    if (HasRun(EventData::ID_KYOUIKU_YUUDOU_ATO)) form.AddSubMenu(MENU_TRAINING, HasStaff());
    form.AddSubMenu(MENU_LEVELUP, HasStaff());
    if (Game().IsEnableRankupMenu() || HasRun(EventData::ID_KOYOU_UNAGASHJITA)) {
        form.AddSubMenu(MENU_RECRUIT, !IsRecruiting());
        form.AddSubMenu(MENU_DISMISSAL, HasStaff());
    }
}

void ListActionCommands(SubForm& form) {
    if (HasRun(EventData::ID_SENDEN_UNAGASHITA)) form.AddSubMenu(MENU_PUBLICITY, true);
    if (Game().IsEnableSetsubiToushiMenu()) form.AddSubMenu(MENU_SETSUBI_TOUSHI, true);
    form.AddSubMenu(MENU_ITEM, HasUsableItem());
    if (Game().IsEnableZissekiMenu()) form.AddSubMenu(MENU_ZISSEKI, true);
}

void ListInformationCommands(SubForm& form) {
    for (const int id : {MENU_CHARALIST, MENU_TALENT, MENU_OFFICEINFO}) form.AddSubMenu(id, true);
    if (Game().IsEnableAward()) form.AddSubMenu(MENU_AWARD, true);
}

void ListCommands(SubForm& form) {
    // Update calls this on every choice while the commands are open, so without the clearing the
    // entries would pile up. MENU_RANKUP has no case: its list stays empty and the categories keep
    // the cursor.
    form.submenus_.Clear();
    switch (form.menus_[form.select_].id) {
        case MENU_BANGUMI: return ListProgrammeCommands(form);
        case MENU_STAFF: return ListStaffCommands(form);
        case MENU_ACTION: return ListActionCommands(form);
        case MENU_INFO: return ListInformationCommands(form);
        case MENU_SYSTEM:
            for (const int id : {MENU_SAVE, MENU_CONFIG, MENU_TUTORIAL, MENU_RANKING, MENU_TITLE})
                form.AddSubMenu(id, true);
    }
}

// The studio screen pushes the same menu each time, so the cursor is where it was left.
void Init(SubForm& form) {
    form.menus_.Clear();
    for (const int id : {MENU_BANGUMI, MENU_STAFF, MENU_ACTION, MENU_RANKUP, MENU_INFO, MENU_SYSTEM}) {
        // Without the rank-up entry the categories after it move up a row, so a category has to be
        // found by id, not by row.
        if (id != MENU_RANKUP || Game().IsEnableRankupMenu()) form.AddMenu(id, true);
    }
    // -1 is no row, so the first Update sees a move and starts the command cursor and the
    // unrolling at 0.
    form.mainMenuSelectOld_ = -1;
}

// ---- Commands ----

struct Command {
    int menuId;
    int window;
};

// Commands that just open a SubForm of the given type; the others have a case in Run. MENU_RANKUP
// is the one category here, as it has no commands to list. The 22 must change along with the rows.
constexpr FixedArray<Command, 22> COMMANDS{{
    {MENU_MAKE, SubForm::TYPE_BANGUMI_SEISAKU},
    {MENU_MAKING, SubForm::TYPE_BANGUMI_INFO},
    {MENU_BANGUMI_HYOU, SubForm::TYPE_BANGUMI_HYOU},
    {MENU_YOUBOU, SubForm::TYPE_YOUBOU_LIST},
    {MENU_BACKNUMBER, SubForm::TYPE_BACKNUMBER},
    {MENU_SET_LIST, SubForm::TYPE_SET_LIST},
    {MENU_TRAINING, SubForm::TYPE_TRAINING_CHARA},
    {MENU_LEVELUP, SubForm::TYPE_LEVELUP_CHARA},
    {MENU_RECRUIT, SubForm::TYPE_RECRUIT_SELECT},
    {MENU_DISMISSAL, SubForm::TYPE_STAFF_KAIKO},
    {MENU_PUBLICITY, SubForm::TYPE_PUBLICITY_SELECT},
    {MENU_SETSUBI_TOUSHI, SubForm::TYPE_SETSUBI_TOUSHI},
    {MENU_ITEM, SubForm::TYPE_USE_ITEM_SELECT},
    {MENU_ZISSEKI, SubForm::TYPE_ZISSEKI_LIST},
    {MENU_RANKUP, SubForm::TYPE_RANKUP_LIST},
    {MENU_CHARALIST, SubForm::TYPE_STAFF_LIST},
    {MENU_TALENT, SubForm::TYPE_ZIMUSYO_INFO},
    {MENU_OFFICEINFO, SubForm::TYPE_ZENTAI},
    {MENU_AWARD, SubForm::TYPE_AWARD_INFO},
    {MENU_SAVE, SubForm::TYPE_SAVE},
    {MENU_CONFIG, SubForm::TYPE_CONFIG},
    {MENU_TUTORIAL, SubForm::TYPE_MANUAL},
}};

// However the menu was closed, it opens next time with its commands rolled up.
void RollUp(SubForm& form) {
    // The state must go back with the list: if it still said open, the first Update of the next
    // opening, which counts as a move, would list the commands at once.
    form.submenus_.Clear();
    form.select2_ = 0;
    form.mainMenuState_ = SubForm::MAINMENU_STATE_CLOSE_SUBMENU;
    form.mainMenuSelectOld_ = -1;
}

void GiveWayTo(SubForm& form, const Ref<FormBase>& next) {
    form.Push(next);
    form.Pop();
}

void StartScouting(SubForm& form) {
    RunOnce(EventData::ID_ROKEHAN_GAMEN_HIRAITA);
    // The entry is available as soon as there are staff, so a lack of places shows up here, after
    // the choice.
    if (RokehanData::GetFindNum(true) > 0) return GiveWayTo(form, MakeRef<SubForm>(SubForm::TYPE_ROKEHAN_STAFF_SELECT));
    Game().RemoveAllMenuForms();
    form.Push(u"ロケハンできる場所がありません");
}

void Run(SubForm& form, int menuId) {
    switch (menuId) {
        case MENU_RANKING: return GiveWayTo(form, MakeRef<RankForm>());
        case MENU_ROKEHAN: return StartScouting(form);
        case MENU_EXIT: return Ask(form, u"ゲームを終了します");
        case MENU_TITLE: return Ask(form, u"ゲームを保存せず\nタイトルへ戻りますか？", QUESTION_TO_TITLE);
    }
    // The loop doesn't stop at a match, so an id listed twice would open two windows.
    for (const Command& command : COMMANDS) {
        if (command.menuId == menuId) GiveWayTo(form, MakeRef<SubForm>(command.window));
    }
}

void ExplainWhyNot(SubForm& form, int menuId) {
    // The default fits commands that are grey for want of staff, such as MENU_TRAINING and
    // MENU_DISMISSAL. A command with another condition needs its own case, or the player is told
    // the wrong reason.
    switch (menuId) {
        case MENU_RECRUIT: Game().ExecEvent(EventData::ID_RECRUIT_NOW); break;
        case MENU_MAKE:
        case MENU_ROKEHAN: Game().ExecEvent(EventData::ID_NGMAKE_EMPTY); break;
        case MENU_BACKNUMBER: form.Push(u"過去に放送済みの\n番組はありません"); break;
        case MENU_ITEM: form.Push(u"アイテムを所有していません"); break;
        default: form.Push(u"社員を雇っていません");
    }
}

// Returns whether the menu goes on.
bool TakeAnswer(SubForm& form) {
    // No closed question, or a no, lets the menu run on. Any other result ends it, and Update then
    // returns without reading input in this frame.
    const Ref<SubForm> question = TakeChild(form);
    if (!question || question->result_ == ANSWER_NO) return true;
    if (question->result_ == ANSWER_NONE) {
        Game().RemoveAllMenuForms();
    } else if (question->dialogId_ == QUESTION_TO_TITLE) {
        // The question's id tells which yes this is; a question with another id ends in the branch
        // below, which removes all forms.
        form.formMan_->ChangeCurrentForm(Game().frmTitle_);
    } else {
        form.formMan_->RemoveAllForms();
    }
    return false;
}

void Update(SubForm& form) {
    if (!TakeAnswer(form)) return;
    // Holds an entry just on the frame of a choice. It is a copy, so it outlives the clearing of
    // submenus_ in ListCommands.
    const std::optional<SubForm::MenuEntry> entry = form.FrameMenu();
    // Compares with the last frame and stores the new row in one step: with 1 stored and the
    // cursor on 2, moved is true now and false on the next frame. FrameMenu has to come first, as
    // it moves the cursor.
    const bool moved = std::exchange(form.mainMenuSelectOld_, form.select_) != form.select_;
    if (moved) form.select2_ = form.frame2_ = 0;
    // Moving the cursor relists the commands only if they are open already; with them closed, the
    // player just browses the categories.
    if ((entry || moved) && form.mainMenuState_ == SubForm::MAINMENU_STATE_OPEN_SUBMENU) ListCommands(form);
    // For MENU_STAFF the commands were listed above and Run finds nothing to open; for MENU_RANKUP
    // the list is empty and Run opens its window.
    if (entry) (entry->available ? Run : ExplainWhyNot)(form, entry->id);
}

// ---- Drawing ----

int GetHintBarHeight() { return HeightOf(UifSprite(RESUIF_ZISSEKI_BAR)); }

bool HasNotch(const SubForm& form) { return form.view_->GetSensorHousing() != Alignment::None; }

// What to aim for next, along the bottom of the screen.
void DrawHintBar(Graphics& g, const SubForm& form) {
    const bool reward = Game().IsEnableZissekiMenu() && ZissekiData::GetHousyuuNum() > 0;
    if (!reward && !(Game().IsEnableRankupMenu() && Game().GetRank() != GRADE_SS)) return;

    OriginScope onTheScreen(g, 0, 0, false);
    const Ref<Seb>& sprite = UifSprite(RESUIF_ZISSEKI_BAR);
    // In a view 320 high the bar ends at 276, or at 266 with a notch; GetSummaryBox rises by the
    // same 10 pixels.
    const int bottom = form.view_->GetGameHeight() - (HasNotch(form) ? 54 : 44);
    const Rect bar((form.view_->GetGameWidth() - SCREEN_SIZE) / 2, bottom - GetHintBarHeight(), SCREEN_SIZE,
                   GetHintBarHeight());
    const int cap = WidthOf(sprite);
    sprite->DrawHorizontal(g, bar.X, bar.Y, bar.Width, 0);
    DrawLabelIn(g, reward ? u"実績の報酬を受け取りましょう！" : u"ﾗﾝｸｱｯﾌﾟを目指しましょう！", bar.X + cap,
                bar.GetCenter().Y, bar.Width - 2 * cap, reward ? DARK_BLUE : BLACK, CENTER_MIDDLE);
    if (reward) {
        ComSprite(RESCOM_MAN)->DrawAnchor(g, bar.X + 4, bar.GetCenter().Y, 0, LEFT_MIDDLE);
    } else {
        Game().characters_[CHARA_HISYO]->Draw(g, bar.X + 12, bar.GetBottom() - 1, RESBODY_BUSTUP, 2);
    }
}

// The progress of the running recruitment, beside the staff entry.
void DrawRecruitment(Graphics& g, const SubForm& form) {
    if (!form.Active() || !IsRecruiting() || !HasRun(EventData::ID_HAZIMETE_KIKAKU_TANOMUHITO_SENTAKU)) return;
    // Init lists MENU_STAFF without condition, so the search finds it; as the second entry it
    // gives a y of one row height.
    const auto staff = std::ranges::find(form.menus_, MENU_STAFF, &SubForm::MenuEntry::id);
    const int y = static_cast<int>(staff - form.menus_.begin()) * form.menuHeight_;
    const int screenWidth = form.view_->GetGameWidth();
    // The main column is 82 wide, so the bar starts 3 or 8 pixels beside it. The 25 is the shift
    // that GetMenuColumnBox gives the column for a housing on the left.
    const int x = (screenWidth > SCREEN_SIZE ? 90 : 85) + (form.view_->GetSensorHousing() == Alignment::Left ? 25 : 0);
    const int width = std::min(161, screenWidth - x - 8);
    const int gaugeX = x + width - WidthOf(ComSprite(RESCOM_GAUGE_GOODS)) - 4;

    AppData::DrawSebScale(g, x, y + 4, UifSprite(RESUIF_MENUPRGBAR), 0, width, -1);
    DrawParagraph(g, Game().recruitData_[SaveInt(SAVEI_RECRUIT_ID)]->name_, {x + 4, y + 8, gaugeX - x - 6, 11}, WHITE,
                  0, LEFT_MIDDLE);
    Game().DrawProgressGaugeBar(g, gaugeX, y + 11, SaveInt(SAVEI_RECRUIT_TIME), SaveInt(SAVEI_RECRUIT_TIMEMAX));
}

void DrawSummaryCell(Graphics& g, const Rect& cell) { GUtil::FillRect2(g, cell, Rgb(0, 125, 196), WHITE); }

void DrawStationRow(Graphics& g, const Rect& row) {
    DrawSummaryCell(g, row);
    const Ref<Seb>& badge = ComSprite(RESCOM_GRADE);
    const int indent = WidthOf(badge, Game().GetRank()) + 4;
    // Centres badge and name as one block, at least 2 pixels in. In a row 152 wide with an indent
    // of 20, a name of 60 puts the badge at 36; a name of 140 would give -4, so the badge goes to
    // 2 and 128 pixels are left for the name.
    const int x = row.X + std::max((row.Width - indent - g.StringWidth(StationName())) / 2, 2);
    badge->DrawAnchor(g, x, row.GetCenter().Y, Game().GetRank(), LEFT_MIDDLE);
    DrawLabelIn(g, StationName(), x + indent, row.GetCenter().Y, row.GetRight() - 2 - x - indent, BLACK, LEFT_MIDDLE);
}

struct Audience {
    int icon;
    const char16_t* name;
    const char16_t* measure;
    int people;
    int rank;
};

// The name is on the row's first line and the figure on its last, which may be the same.
void DrawAudienceRow(Graphics& g, const Rect& row, const Audience& audience) {
    DrawSummaryCell(g, row);
    // A row 18 high has both at Y + 9, which makes one line; a row 36 high has them at Y + 9 and Y
    // + 27.
    const int first = row.Y + 9, last = row.GetBottom() - 9, right = row.GetRight();
    ComSprite(audience.icon)->DrawAnchor(g, row.X + 10, first, 0, CENTER_MIDDLE);
    DrawLabel(g, audience.name, row.X + 19, first, DARK_BLUE, LEFT_MIDDLE);
    DrawLabel(g, audience.measure, right - 63, last, BLACK, RIGHT_MIDDLE);
    ComSprite(RESCOM_GRADE)->DrawAnchor(g, right - 60, last, audience.rank, LEFT_MIDDLE);
    DrawLabel(g, PeopleText(audience.people), right - 4, last, BLACK, RIGHT_MIDDLE);
}

constexpr int SUMMARY_WIDTH = 152, SUMMARY_LINE = 18;

bool Meet(const Rect& a, const Rect& b) {
    return a.X < b.GetRight() && b.X < a.GetRight() && a.Y < b.GetBottom() && b.Y < a.GetBottom();
}

// Goes by the best figure although the row shows the last one, so a last result of 0 doesn't take
// the row away.
bool ShowsExpo() { return SaveInt(SAVEI_BEST_FENRO_NINNZUU) > 0; }

int GetExpoHeight() { return Speaks(Languages::English) ? 2 * SUMMARY_LINE : SUMMARY_LINE; }

// The station's standing, at the right above the hint bar; the expo's row shows once there has been one.
Rect GetSummaryBox(const SubForm& form, const Graphics& g) {
    int x = form.view_->GetGameWidth() - g.GetOriginX() - SUMMARY_WIDTH - 1;
    int y = form.view_->GetGameHeight() - GetHintBarHeight() - g.GetOriginY() - 78 - GetExpoHeight();
    if (form.view_->GetSensorHousing() == Alignment::Right) x -= 25;
    if (HasNotch(form)) y -= 10;
    if (!ShowsExpo()) y += SUMMARY_LINE - 1;
    return {x, y, SUMMARY_WIDTH, SUMMARY_LINE + 16 + (ShowsExpo() ? 17 + GetExpoHeight() : 0)};
}

void DrawSummary(Graphics& g, const Rect& box) {
    FontScope small(g, 10);
    // Each row starts one pixel before the one above it ends, at 16 against 17 and 33 against 34,
    // so neighbours share a border.
    DrawStationRow(g, {box.X, box.Y, box.Width, SUMMARY_LINE - 1});
    DrawAudienceRow(g, {box.X, box.Y + 16, box.Width, SUMMARY_LINE},
                    {RESCOM_ICON_FAN, u"ﾌｧﾝ", u"合計", Util::Sum(Game().fan_), Game().GetFanRank()});
    if (!ShowsExpo()) return;
    DrawAudienceRow(g, {box.X, box.Y + 33, box.Width, GetExpoHeight()},
                    {RESCOM_STAR, u"ﾃﾚﾋﾞﾌｪﾝﾛ", u"前回", SaveInt(SAVEI_LAST_FENRO_NINNZUU), Game().GetFenroRank()});
}

void Draw(SubForm& form, Graphics& g) {
    DrawHintBar(g, form);
    DrawRecruitment(g, form);
    if (const std::optional<Rect> summary = GetShownSummaryBox(form, g)) DrawSummary(g, *summary);
    // The hand points into the column that has the input. The panels are drawn before the columns,
    // so the columns lie over them.
    form.DrawMenu(g, COLUMN_MAIN, form.submenus_.IsEmpty());
    if (!form.submenus_.IsEmpty()) form.DrawMenu(g, COLUMN_SUB);
    TapOutsideToGoBack();
}

}  // namespace

// On a short screen an open sub-column reaches down over the summary; the summary then gives way, as the column's
// words matter while it is open, rather than show the column's edge through its words.
std::optional<Rect> GetShownSummaryBox(const SubForm& form, const Graphics& g) {
    // Draw and the main column's touch areas both ask here, so a summary that isn't drawn doesn't
    // cut short a finger's reach.
    const Rect summary = GetSummaryBox(form, g);
    if (!form.submenus_.IsEmpty() && Meet(summary, GetMenuColumnBox(form, g, COLUMN_SUB))) return std::nullopt;
    return summary;
}

WindowType MainMenu() {
    return {.type = SubForm::TYPE_MAIN_MENU,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = RollUp,
            .softKeys = {SOFT_SITE, SOFT_MODORU},
            .offsetY = 3,
            .placement = Placement::Menu};
}

}  // namespace quendrast::windows
