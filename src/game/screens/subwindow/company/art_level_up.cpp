// Upgrading studio art: the list of the pieces, whose model ids are list1_, and a page for each.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {
namespace {

constexpr int ROWS = SubForm::SHOW_LIST_NUM_6;
constexpr const char16_t* TITLE = u"どれを強化しますか？";

enum Mode { CHOOSING, UPGRADING };

// Frames of UPGRADING. The level, the bonus and the price hop one after another.
constexpr int SPARKS_FRAME = 10;
constexpr int LEVEL_FRAME = 20;
constexpr int BONUS_FRAME = 25;
constexpr int PRICE_FRAME = 30;
// The last hop starts at PRICE_FRAME and turns to the next level 5 frames later, at 35. A hop that
// started after frame 35 would not have turned by the time the text says that the upgrade is
// complete.
constexpr int READY_FRAME = 40;

// list1_ holds model ids, so the index is a row of the list or a page, not an id. It must lie
// within list1_, as there is no check here.
ChipModel& GetPiece(const SubForm& form, int index) { return *Game().chipModels_[form.list1_[index]]; }
bool IsAtTop(const ChipModel& piece) { return piece.level_ >= ChipModel::LEVEL_MAX; }
// A piece is in one of three states: at the top level, locked, or open to an upgrade. IsLevelUpOK
// counts only below the top, so a finished piece never shows as locked.
bool IsLocked(const ChipModel& piece) { return !IsAtTop(piece) && !piece.IsLevelUpOK(); }
bool CanUpgrade(const ChipModel& piece) { return !IsAtTop(piece) && piece.IsLevelUpOK(); }
const String& GetNeededRank(const ChipModel& piece) { return AppData::GRADE_NAME[piece.GetLevelUpRank()]; }

int GetMainParam(const ChipModel& piece) {
    // The first parameter with a bonus wins, in the order of MAIN_PARAMS. A piece without any
    // falls back to PARAM0, so that there is still an icon and a name to draw.
    for (const int param : Bangumi::MAIN_PARAMS) {
        if (piece.GetBonusParam(param) > 0) return param;
    }
    return Bangumi::PARAM0;
}

// ---- The list ----

void InitList(SubForm& form) {
    // Cleared first, so that a second run does not list the pieces twice.
    form.list1_.Clear();
    for (const Ptr<SCommandData> command : SCommandData::GetLevelUpList()) form.list1_.Add(command->GetModel()->id_);
}

void UpdateList(SubForm& form) {
    form.ScrollControl(form.list1_.Size(), ROWS);
    if (!SelectPressed()) {
        // A press with no row under the selection, as in an empty list, closes the window instead
        // of opening a page.
        CloseOnBack(form);
    } else if (!form.list1_.HasIndex(form.select_)) {
        form.Pop();
    } else {
        SubForm& page = Open(form, SubForm::TYPE_BIJUTSU_LEVELUP_CONFIRM);
        // The page gets the whole list and the chosen row, so the player can step to the
        // neighbouring pieces there. InitPage counts its pages from list1_, so the list has to be
        // in place before that runs.
        page.list1_ = form.list1_;
        page.page_ = form.select_;
    }
}

void DrawListedPrice(Graphics& g, const ListRow& row, const ChipModel& piece, int ink) {
    const int right = row.rect.GetRight() - 10;
    // The price column has three forms: dashes at the top level, a key and the needed rank when
    // locked, otherwise the cost, in red if the money does not suffice.
    if (IsAtTop(piece)) return DrawLabel(g, u"--", right, row.middle, ink, RIGHT_MIDDLE);
    if (IsLocked(piece)) {
        const String rank = Text(u"ﾗﾝｸ<0>", GetNeededRank(piece));
        DrawLabel(g, rank, right, row.middle, RED, RIGHT_MIDDLE);
        // Everything is set from the right edge, so the key stands 2 to the left of the measured
        // width of the rank.
        return DrawIcon(g, RESCOM_KEY, right - g.StringWidth(rank) - 2, row.middle, 0, RIGHT_MIDDLE);
    }
    const int cost = piece.GetLevelUpCost();
    DrawLabel(g, MoneyText(cost), right, row.middle, Game().CheckMoney(cost) ? ink : RED, RIGHT_MIDDLE);
}

void DrawList(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = TITLE});
    const int levelX = window.box.CenterX() + 32;
    DrawScrollBar(g, form, window, form.list1_.Size(), ROWS);
    DrawColumnHeadings(g, window, u"名前", u"費用");
    DrawLevelWord(g, levelX, window.headerY + 6, CENTER_MIDDLE);
    const Array<ListRow> rows = GetListRows(form, window, form.list1_.Size(), ROWS);
    for (const ListRow& row : rows) {
        const ChipModel& piece = GetPiece(form, row.index);
        // The names of pieces that cannot be upgraded stay grey even in the selected row. The
        // level keeps the row's own ink, which is set on g below because DrawJobLevel is given no
        // colour.
        const int ink = CanUpgrade(piece) ? GetRowInk(row.selected) : GUtil::COLOR_DARK_GRAY;
        DrawSelectionBar(g, row, 9, 18);
        AddRowTouch(g, row, 0, 10, TouchOption::FLAG_MARKER);
        DrawParamIcon(g, GetMainParam(piece), row.rect.X + 10, row.middle);
        // The name has to end 7 before the middle of the level column, so its width is worked out
        // from levelX.
        DrawLabelIn(g, piece.name_, row.rect.X + 28, row.middle, levelX - 7 - (row.rect.X + 28), ink, LEFT_MIDDLE);
        DrawListedPrice(g, row, piece, ink);
        g.SetColor(GetRowInk(row.selected));
        Game().DrawJobLevel(g, levelX, row.middle, piece.level_, CENTER_MIDDLE);
    }
    if (form.Active()) DrawRowCursor(g, rows);
    DrawFooter(g, window, u"美術を強化して番組の品質UP！");
}

// ---- One piece. It is paid for when the upgrade starts, and gains its level when the player has seen that ----

void InitPage(SubForm& form) { form.pagesNum_ = form.list1_.Size(); }

// The back key is offered only while choosing. During UPGRADING the price has been paid and the
// level is still to come, and UpdatePage does not look for the key then.
SoftKeys GetPageSoftKeys(const SubForm& form) { return {.right = form.mode_ == CHOOSING ? SOFT_MODORU : SOFT_NONE}; }

void StartUpgrade(SubForm& form, const ChipModel& piece) {
    // A programme in production is tested first, so its message appears even for a locked or
    // finished piece. Otherwise a press on such a piece closes the page, and if PayMoney fails the
    // page stays in CHOOSING.
    if (Game().bangumi_) {
        form.Push(u"制作中はﾚﾍﾞﾙｱｯﾌﾟできません");
    } else if (!CanUpgrade(piece)) {
        form.Pop();
    } else if (PayMoney(form, piece.GetLevelUpCost(), REPORT_SETSUBI_TOUSHI)) {
        EnterMode(form, UPGRADING);
        form.jingle_ = RESSOUND_JINGLE_FANFARE;
    }
}

void UpdatePage(SubForm& form) {
    // Pages turn only in CHOOSING. This keeps page_ on the piece that was paid for until LevelUP
    // is called on it.
    if (form.mode_ == CHOOSING) {
        StepHorizontally(form.page_, form.pagesNum_);
        if (SelectPressed()) return StartUpgrade(form, GetPiece(form, form.page_));
        CloseOnBack(form);
    } else if (RunAnnouncement(form, READY_FRAME, EarlySelect::Skips)) {
        // The figures already show level_ + 1 at this point. Raising the level and leaving
        // UPGRADING belong in the same update, or the page would show one level too many. The page
        // stays open for a further upgrade.
        GetPiece(form, form.page_).LevelUP();
        EnterMode(form, CHOOSING);
    } else if (form.frame_ == SPARKS_FRAME) {
        Game().PlaySe(RESSOUND_SE01);
    }
}

// A figure of the page, which hops from frame `start` of an upgrade and comes down as that of the next level.
struct Figure {
    Figure(const SubForm& form, int start) {
        // Outside an upgrade the time is -1, which gives no lift and the present level. For a
        // piece of level 2 and a start of 20, frames 20 to 24 show 2 and frames from 25 on show 3.
        // Only the drawing changes; level_ itself waits for UpdatePage.
        const int time = form.mode_ == UPGRADING ? form.frame_ - start : -1;
        lift = time >= 0 ? GUtil::GetYamanariH(time, 10, 4, 0) : 0;
        raised = time >= 5;
        level = GetPiece(form, form.page_).level_ + (raised ? 1 : 0);
    }

    int lift;
    bool raised;
    int level;
};

Rect DrawPiece(Graphics& g, const SubForm& form, const Window& window, const ChipModel& piece) {
    const Rect panel(window.box.CenterX() - 50, window.box.top + 4, 100, 60);
    const Point centre = panel.GetCenter();
    {
        // Only a locked piece is drawn dimmed. The braces end the scope, so the level below the
        // piece is drawn at full strength.
        const RenderModeScope dimmed(g, Graphics::OP_REPL, 128, 127, IsLocked(piece));
        Game().DrawBuildPanel(g, panel.X, panel.Y, panel.Width, panel.Height, true, piece);
    }
    const Figure level(form, LEVEL_FRAME);
    const int y = panel.GetBottom() - 2;
    DrawLevelWord(g, centre.X + 2, y, RIGHT | Graphics::ANCHOR_BOTTOM);
    // The lift is taken from the number alone; the word beside it stays where it is.
    Game().DrawJobLevel(g, centre.X + 8, y - level.lift, level.level, CENTER_BOTTOM);
    if (form.mode_ == UPGRADING)
        DrawOnce(g, ComSprite(RESCOM_FIREWORKS), centre.X, centre.Y, form.frame_ - SPARKS_FRAME);
    return panel;
}

void DrawRankLock(Graphics& g, const Window& window, const ChipModel& piece) {
    const FontScope small(g, 10);
    const String word = u"ﾗﾝｸ";
    // x is the seam between the two: the key ends there and the word begins there.
    const int x = window.box.left + 3 + WidthOf(ComSprite(RESCOM_KEY));
    const int y = window.headerY + 6;
    DrawIcon(g, RESCOM_KEY, x, y, 0, RIGHT_MIDDLE);
    DrawLabel(g, word, x, y, DARK_BLUE, LEFT_MIDDLE);
    DrawIcon(g, RESCOM_GRADE, x + g.StringWidth(word), y, piece.GetLevelUpRank());
}

// Returns the middles of the two cells.
std::pair<Point, Point> DrawTableRow(Graphics& g, int seam, int top) {
    constexpr int WIDTH = 86;
    // The two cells share the line at the seam. With the seam at 120, the name's cell covers 35 to
    // 120 and the value's cell starts at 120.
    const Rect name = GUtil::DrawRect(g, seam - WIDTH + 1, top, WIDTH, 20, GUtil::COLOR_GRAY);
    const Rect value = GUtil::DrawRect(g, seam, top, WIDTH, 20, GUtil::COLOR_GRAY);
    return {name.GetCenter(), value.GetCenter()};
}

void DrawTable(Graphics& g, const SubForm& form, const ChipModel& piece, int seam, int top) {
    const int param = GetMainParam(piece);
    const Figure bonus(form, BONUS_FRAME);
    const auto [paramAt, bonusAt] = DrawTableRow(g, seam, top);
    DrawIconAndLabel(g, RESCOM_ICON_PARA, param, Bangumi::PARAMNAMES[param], paramAt.X, paramAt.Y, BLACK);
    // The bonus is asked for at the level of the figure, so from frame 30 the next level's value
    // appears, in the other set of digits.
    DrawDigits(g, bonus.raised ? RESNUM_NUM22 : RESNUM_NUM12, piece.GetBonusParam(param, bonus.level), bonusAt.X,
               bonusAt.Y - bonus.lift, CENTER_MIDDLE);

    const Figure price(form, PRICE_FRAME);
    const auto [labelAt, priceAt] = DrawTableRow(g, seam, top + ROW_HEIGHT);
    DrawLabel(g, u"設置費用", labelAt.X, labelAt.Y, BLACK, CENTER_MIDDLE);
    // This is the cost of placing the piece at the level shown, which changes at frame 35. The
    // price of the upgrade itself is GetLevelUpCost, in the line of text below the table.
    DrawLabel(g, MoneyText(piece.GetCost(price.level)), priceAt.X, priceAt.Y - price.lift,
              price.raised ? DARK_BLUE : BLACK, CENTER_MIDDLE);
}

String Describe(const SubForm& form, const ChipModel& piece) {
    if (form.mode_ == UPGRADING)
        return form.frame_ < READY_FRAME ? u"レベルアップ中…" : u"レベルアップが完了しました！";
    if (IsAtTop(piece)) return u"最大レベルです";
    if (IsLocked(piece)) return Text(u"ﾗﾝｸ<0>でLvｱｯﾌﾟ可能", GetNeededRank(piece));
    // Only a piece that can be upgraded gets this far. The two texts differ in the colour of the
    // sum: blue if the money suffices, red if not.
    const int cost = piece.GetLevelUpCost();
    return Text(Game().CheckMoney(cost) ? u"Lvｱｯﾌﾟに<co=28,37,239><0></co>使用" : u"Lvｱｯﾌﾟに<co=255,0,0><0></co>使用",
                MoneyText(cost));
}

void DrawPage(SubForm& form, Graphics& g) {
    const ChipModel& piece = GetPiece(form, form.page_);
    const bool upgrading = form.mode_ == UPGRADING;
    const Window window = DrawStandardWindow(
        g, form, upgrading ? WindowStyle{} : WindowStyle{.title = TITLE, .page = form.page_, .pages = form.pagesNum_});
    const Edges& box = window.box;
    if (upgrading) DrawLevelUpHeading(g, window, form.frame_);
    DrawHeader(g, window, piece.name_, BLACK);
    if (IsLocked(piece)) DrawRankLock(g, window, piece);
    const int top = DrawPiece(g, form, window, piece).GetBottom() + 2;
    DrawTable(g, form, piece, box.CenterX(), top);
    DrawLabelIn(g, Describe(form, piece), box.left + 3, top + 50, box.width - 6, IsLocked(piece) ? RED : BLACK,
                CENTER_MIDDLE);

    // The label agrees with what StartUpgrade does on a press while no programme is in production:
    // it closes the page when the piece cannot be upgraded.
    if (!upgrading) return DrawBlackButton(g, form, window, CanUpgrade(piece) ? u"ﾚﾍﾞﾙｱｯﾌﾟ" : u"閉じる");
    // The command to go on becomes active at the frame where Describe changes to the finished
    // text.
    const bool ready = form.frame_ >= READY_FRAME;
    form.DrawCommand(g, u"次へ", SCREEN_CENTER, window.footerY, CENTER, ready, 10, ready);
    TapAnywhere();
}

}  // namespace

WindowType ArtListWindow() {
    return {.type = SubForm::TYPE_BIJUTSU_LEVELUP_LIST,
            .init = InitList,
            .update = UpdateList,
            .draw = DrawList,
            .softKeys = {.right = SOFT_MODORU},
            .placement = Placement::Lowered};
}

// The soft keys are asked for live, since the back key depends on mode_. The list has no modes and
// gets by with a fixed set.
WindowType ArtLevelUpWindow() {
    return {.type = SubForm::TYPE_BIJUTSU_LEVELUP_CONFIRM,
            .init = InitPage,
            .update = UpdatePage,
            .draw = DrawPage,
            .liveSoftKeys = GetPageSoftKeys,
            .placement = Placement::Lowered};
}

}  // namespace quendrast::windows
