// The station's six investments: as a grid of tiles, and one a page to be bought.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/grids.h"
#include "game/sim/toushi_ctrl.h"

namespace quendrast::windows {
namespace {

// Shared by the cursor in UpdateGrid and the layout in DrawGrid, which must agree for the cursor
// to move as the tiles lie.
constexpr int COLUMNS = 3;
constexpr int NOTE_HEIGHT = 32;

// What keeps the player from the next level.
enum class Lock { None, Rivals, Sponsors, Rank };

// The rank is looked up for the present level, so it is the one that stands before the next step.
int GetLockRank(int type) { return ToushiCtrl::GetLockRank(type, ToushiCtrl::GetLevel(type)); }
// These two are paid for in points, all others in money. Pay and DrawPrice both ask here, so the
// price shown and the price taken are of the same sort.
bool CostsPoints(int type) { return type == ToushiCtrl::TYPE_KYOUIKU || type == ToushiCtrl::TYPE_SENDEN; }

int CountSponsors() {
    return Game().characters_.Count(
        [](const Character& person) { return person.type_ == Character::TYPE_SPONSOR && person.IsFound(); });
}

Lock GetLock(int type) {
    // A finished investment has no lock. After that the first obstacle found is the one reported:
    // rivals or sponsors come before the rank.
    if (ToushiCtrl::IsMax(type)) return Lock::None;
    if (type == ToushiCtrl::TYPE_HOUSOU_AREA && !HasRun(CurrentArea().GetWinTermEventId())) return Lock::Rivals;
    // The level may not pass the number of sponsors found: at level 2 with 2 sponsors it is
    // locked, and a third one opens it.
    if (type == ToushiCtrl::TYPE_CM && ToushiCtrl::GetLevel(type) >= CountSponsors()) return Lock::Sponsors;
    return Game().GetRank() < GetLockRank(type) ? Lock::Rank : Lock::None;
}

// Lock::None alone is not enough, because GetLock gives it for a finished investment too.
bool IsOpen(int type) { return !ToushiCtrl::IsMax(type) && GetLock(type) == Lock::None; }

// ---- The tiles ----

Rect PlaceTile(int x, int y) {
    // The tile takes its size from the picture, so the grid and the page follow if the picture
    // changes.
    return {x, y, WidthOf(EventSprite(RESEVENT_TICON00)), HeightOf(EventSprite(RESEVENT_TICON00))};
}

void DrawBadge(Graphics& g, int type, int x, int y) {
    const int level = ToushiCtrl::GetLevel(type);
    // The art investment shows how many pieces its list holds instead of a level. For the others,
    // level 0 has no badge.
    if (type == ToushiCtrl::TYPE_LEVELUP) {
        DrawOutlinedLabel(g, Text(u"<0>ｺ", SCommandData::GetLevelUpList().Size()), x, y, BLACK, LEFT);
    } else if (level > 0 && ToushiCtrl::IsMax(type)) {
        DrawIcon(g, RESCOM_MAX, x, y, 0, LEFT);
    } else if (level > 0) {
        DrawIcon(g, RESCOM_LEVEL, x, y, 0, LEFT);
        DrawDigits(g, RESNUM_NUM15, level, x + WidthOf(ComSprite(RESCOM_LEVEL)), y, LEFT);
    }
}

void DrawLock(Graphics& g, const Rect& tile, int type, Lock lock) {
    const int x = tile.GetCenter().X;
    const int y = tile.GetBottom() - 10;
    // The wash goes over the finished tile first, so that the key and the caption stay bright on
    // top of it. A tile locked for want of sponsors gets the key without a caption.
    Wash(g, tile, PURE_BLACK);
    DrawIcon(g, RESCOM_KEY, x, tile.GetCenter().Y, 0, CENTER_BOTTOM);
    if (lock == Lock::Rivals) {
        DrawOutlinedLabel(g, Text(u"裏番組残り<0>", CurrentArea().GetRivalNokori()), x, y, DARK_BLUE, CENTER_MIDDLE);
    } else if (lock == Lock::Rank) {
        const String word = u"ﾗﾝｸ";
        // Centres the word and the grade as a pair, though their widths differ. With a word of 20
        // and a grade of 12, the seam lies 4 right of the middle, so the pair reaches from about
        // 16 left to 16 right.
        const int seam = x + (g.StringWidth(word) - WidthOf(ComSprite(RESCOM_GRADE), GetLockRank(type))) / 2;
        DrawOutlinedLabel(g, word, seam, y, DARK_BLUE, RIGHT_MIDDLE);
        DrawIcon(g, RESCOM_GRADE, seam + 1, y, GetLockRank(type));
    }
}

void DrawTile(Graphics& g, const Rect& tile, int type) {
    const FontScope small(g, 10);
    GUtil::DrawGradation(g, tile, Rgb(251, 131, 146), Rgb(250, 219, 198));
    EventSprite(RESEVENT_TICON00)->Draw(g, tile.X, tile.Y, type);
    DrawBadge(g, type, tile.X + 1, tile.Y + 1);
    if (const Lock lock = GetLock(type); lock != Lock::None) DrawLock(g, tile, type, lock);
}

void DrawNote(Graphics& g, const Window& window, const String& note) { DrawRuledNote(g, window, NOTE_HEIGHT, note); }

// ---- The grid ----

void InitGrid(SubForm&) { RunOnce(EventData::ID_HAZIMETE_SETSUBI_TOUSHI_GAMEN); }

void UpdateGrid(SubForm& form) {
    MoveGridCursor(form, COLUMNS);
    if (SelectPressed()) {
        // The tiles are laid out in the order of the types, so the selected tile's number is both
        // the type and the page.
        Open(form, SubForm::TYPE_SETSUBI_TOUSHI_CONFIRM).page_ = form.select_;
    } else {
        CloseOnBack(form);
    }
}

void DrawGrid(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = u"投資"});
    DrawHeader(g, window, ToushiCtrl::TITLE[form.select_], BLACK);
    for (int type = 0; type < ToushiCtrl::TYPE_END; type++) {
        Rect tile = PlaceTile(window.box.left + 5, window.box.top + 4);
        // Type 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1, with gaps of 2 between the tiles.
        tile.X += type % COLUMNS * (tile.Width + 2);
        tile.Y += type / COLUMNS * (tile.Height + 2);
        DrawTile(g, tile, type);
        // The type fills the low bits under the kind, which tells the touched tile from the
        // others.
        AddTouch(g, GameView::ID_DLGSEL, tile, GameView::VALUE_SELECT | type,
                 TouchOption::Create(TouchOption::FLAG_MARKER));
        if (type == form.select_ && form.Active()) DrawCursor(g, tile.X, tile.GetCenter().Y);
    }
    DrawNote(g, window, ToushiCtrl::EXPLAIN[form.select_]);
    DrawFooter(g, window, u"どれに投資しますか？");
}

// ---- One investment ----

bool Pay(SubForm& form, int type) {
    // True means that the price has been paid; Invest raises the level on nothing less.
    const int cost = ToushiCtrl::GetCost(type);
    if (CostsPoints(type)) return PayPoints(form, cost);
    const bool busy = type == ToushiCtrl::TYPE_ZIMUSYO && Game().frmGame_->state_ != GameForm::STATE_MAIN;
    // The office cannot move outside STATE_MAIN, but a player without the money is still sent to
    // PayMoney. The message about the shoot is thus kept for those who could otherwise have paid.
    if (!busy || !Game().CheckMoney(cost)) return PayMoney(form, cost, REPORT_SETSUBI_TOUSHI);
    form.Push(u"撮影中は引越しできません");
    return false;
}

// The art is paid for piece by piece, in a list of its own.
void Invest(SubForm& form, int type) {
    // A failed payment leaves the page open. Every other way ends in Pop: after a purchase, after
    // opening the art list, so that this page does not stay behind it, and for an investment that
    // is locked or finished, where the button says to go back.
    if (IsOpen(type) && type == ToushiCtrl::TYPE_LEVELUP) {
        Open(form, SubForm::TYPE_BIJUTSU_LEVELUP_LIST);
    } else if (IsOpen(type)) {
        if (!Pay(form, type)) return;
        ToushiCtrl::LevelUp(type);
    }
    form.Pop();
}

void InitPage(SubForm& form) { form.pagesNum_ = ToushiCtrl::TYPE_END; }

void UpdatePage(SubForm& form) {
    StepHorizontally(form.page_, form.pagesNum_);
    if (SelectPressed()) return Invest(form, form.page_);
    CloseOnBack(form);
}

// From the present area or office to the next.
void DrawStepUp(Graphics& g, const SubForm& form, const Edges& box, int type) {
    constexpr int ARROW_RIGHT = 2;
    // The names get half the box less 10 each. In a box of 180 that is 80 on either side, with 20
    // left between them for the arrow, which shifts by 1 as it blinks.
    const int half = box.width / 2;
    const int y = box.top + 9;
    DrawLabelIn(g, ToushiCtrl::GetName(type, false), box.left, y, half - 10, BLACK, CENTER_MIDDLE);
    DrawLabelIn(g, ToushiCtrl::GetName(type, true), box.left + half + 10, y, half - 10, BLACK, CENTER_MIDDLE);
    DrawIcon(g, RESCOM_STATUS_CHANGE_ARROW, box.CenterX() + (Blinks(form.draw_, 10) ? 0 : 1), y, ARROW_RIGHT,
             CENTER_MIDDLE);
}

String DescribeGain(int type) {
    const String value = ToushiCtrl::GetValueText(type, true);
    // The art has no step to add in brackets, so it returns before the difference between this
    // level and the next is worked out.
    if (type == ToushiCtrl::TYPE_LEVELUP)
        return Text(u"<0>　<co=60,100,200><1></co>", ToushiCtrl::CAPTION[type], value);
    const int gain = ToushiCtrl::GetValue(type, true) - ToushiCtrl::GetValue(type, false);
    // The area's value is counted in tenths of a percent: a gain of 25 reads +2.5%. The office
    // gains people, the rest pieces.
    const String step = type == ToushiCtrl::TYPE_HOUSOU_AREA
                            ? Text(u"+<0>.<1>%", gain / 10, gain % 10)
                            : Text(type == ToushiCtrl::TYPE_ZIMUSYO ? u"+<0>人" : u"+<0>ｺ", gain);
    return Text(u"<0>　<co=60,100,200><1></co>(<2>)", ToushiCtrl::CAPTION[type], value, step);
}

const char16_t* Explain(Lock lock) {
    if (lock == Lock::Rivals) return u"すべての裏番組に勝ちましょう";
    // The last text also answers Lock::None, so callers must rule that out first, as DrawPrice
    // does.
    return lock == Lock::Sponsors ? u"新しいスポンサーを見つけましょう" : u"ランクが足りません";
}

void DrawPrice(Graphics& g, const Edges& box, int type, int y) {
    g.FillRect(box.left + 1, y - 10, box.width - 3, 19, Rgb(166, 255, 166));
    // A lock takes the place of the price on the same strip, so a locked investment does not show
    // what it would cost.
    if (const Lock lock = GetLock(type); lock != Lock::None) {
        DrawLabelIn(g, Explain(lock), box.left + 3, y, box.width - 6, RED, CENTER_MIDDLE);
        return;
    }
    const int cost = ToushiCtrl::GetCost(type);
    const int x = box.CenterX() + 16;
    DrawLabel(g, u"費用", box.CenterX() - 16, y, DARK_BLUE, RIGHT_MIDDLE);
    if (!CostsPoints(type)) return DrawLabel(g, MoneyText(cost), x, y, GetPriceColor(cost), LEFT_MIDDLE);
    DrawIcon(g, RESCOM_DATA, x, y);
    DrawDigits(g, GetPointPriceSheet(cost), cost, x + WidthOf(ComSprite(RESCOM_DATA)) + 2, y, LEFT_MIDDLE);
}

void DrawPage(SubForm& form, Graphics& g) {
    const int type = form.page_;
    const Window window = DrawStandardWindow(g, form, {.title = u"投資", .page = type, .pages = form.pagesNum_});
    const Edges& box = window.box;
    Rect tile = PlaceTile(box.CenterX(), box.top + 17);
    // The width is known only once PlaceTile has returned, so the tile is placed at the middle and
    // then moved left by half of it.
    tile.X -= tile.Width / 2;
    DrawHeader(g, window, ToushiCtrl::TITLE[type], BLACK);
    DrawTile(g, tile, type);
    // The step, the gain and the price all describe the next level, which a finished investment
    // does not have.
    if (!ToushiCtrl::IsMax(type)) {
        if (type == ToushiCtrl::TYPE_HOUSOU_AREA || type == ToushiCtrl::TYPE_ZIMUSYO) DrawStepUp(g, form, box, type);
        DrawLabelIn(g, DescribeGain(type), box.left + 3, tile.GetBottom() + 7, box.width - 6, BLACK, CENTER_MIDDLE);
        DrawPrice(g, box, type, tile.GetBottom() + 25);
    }
    DrawNote(g, window, ToushiCtrl::IsMax(type) ? u"最大まで投資しました" : ToushiCtrl::EXPLAIN[type]);
    // Invest acts on the same test: it buys when IsOpen holds and otherwise just closes the page.
    DrawBlackButton(g, form, window, IsOpen(type) ? u"投資する" : u"戻る");
}

}  // namespace

WindowType InvestmentGridWindow() {
    return {.type = SubForm::TYPE_SETSUBI_TOUSHI,
            .init = InitGrid,
            .update = UpdateGrid,
            .draw = DrawGrid,
            .softKeys = {.right = SOFT_MODORU},
            .placement = Placement::Lowered};
}

WindowType InvestmentWindow() {
    return {.type = SubForm::TYPE_SETSUBI_TOUSHI_CONFIRM,
            .init = InitPage,
            .update = UpdatePage,
            .draw = DrawPage,
            .softKeys = {.right = SOFT_MODORU},
            .placement = Placement::Lowered};
}

}  // namespace quendrast::windows
