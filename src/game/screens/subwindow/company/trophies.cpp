// The awards, whose ids are list1_. The trophy of one that was won can be put on show in the office.

#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/grids.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"

namespace quendrast::windows {
namespace {

// Shows the awards in a grid and lets the player put the trophy of a won one on the office map or
// take it away again. The map alone holds what is on show: the form keeps no flag, and both Update
// and Draw ask the map afresh. Update finds the award under the cursor, and Toggle then removes
// its building, refuses because the office is full, or has PutOnShow build it.
constexpr int COLUMNS = 3;

// Null for a cell that a withdrawn award has left empty.
Ptr<AwardData> GetAward(const SubForm& form, int index) {
    // An index past the last award gives null as well. This is usual, since Draw walks through a
    // whole screen of cells however many awards there are.
    return form.list1_.HasIndex(index) ? Game().awardData_[form.list1_[index]] : nullptr;
}

Map& Office() { return *Game().map_; }
bool IsOnShow(const AwardData& award) { return Office().GetTrophyBuilding(award) != nullptr; }
int CountOnShow() { return Office().GetTrophyBuildingList().Size(); }

void Init(SubForm& form) { form.list1_ = FoundIds(Game().awardData_); }

// It takes the place of the first empty stand.
void PutOnShow(const AwardData& award) {
    for (const Location& spot : Office().GetTrophyLocation()) {
        // A stand may be bare, hold a trophy or hold some other building. Only one with a trophy
        // is passed over; another building is cleared away before the trophy is built there.
        const Ref<MapChip> cell = Office().GetCell(spot.Xi, spot.Yi);
        const Ref<Building> standing = cell->GetBuilding();
        if (standing && standing->GetModelType() == ChipModel::TYPE_TROPHY) continue;
        if (standing) Office().Destruct(cell, true);
        Office().Build(award.model_, spot.Xi, spot.Yi, true);
        Game().PlaySe(RESSOUND_SE03);
        RunOnce(EventData::ID_HAZIMETE_TROFPHY_KAZATTA);
        // Without this, the same trophy would be built on every remaining stand. If all of them
        // hold trophies, the loop ends and nothing is changed.
        return;
    }
}

void Toggle(SubForm& form, const AwardData& award) {
    // Asked before the limit, so a trophy can still be taken away from a full office. With room
    // for 3 and 3 on show, selecting one of them removes it, while selecting a fourth only brings
    // the message.
    if (const Ref<Building> trophy = Office().GetTrophyBuilding(award)) {
        Office().Destruct(trophy->GetMapchip(), true);
        Game().PlaySe(RESSOUND_SE_ATTACK01);
    } else if (CountOnShow() >= Office().GetTrophyMax()) {
        form.Push(Text(u"この事務所にはﾄﾛﾌｨｰを<0>ｺまでしか飾れません。", Office().GetTrophyMax()));
    } else {
        PutOnShow(award);
    }
}

void Update(SubForm& form) {
    MoveGridCursor(form, COLUMNS);
    if (SelectPressed()) {
        const Ptr<AwardData> award = GetAward(form, form.select_);
        // An empty cell or an award not yet won ignores the selection.
        if (award && award->prizeCount_ > 0) Toggle(form, *award);
    } else if (CloseOnBack(form)) {
        // Written only when the window is closed by going back, not on opening it.
        SaveInt(SAVEI_TROPHY_BIKKURI_MARK_UNVISIBLE) = 1;
    }
}

void DrawTrophy(Graphics& g, const Rect& niche, const AwardData& award) {
    const bool won = award.prizeCount_ > 0;
    {
        // The blend applies only to an award not yet won, and the inner block ends it before the
        // check marks are drawn.
        const BlendModeScope silhouette(g, Graphics::BLEND_COLOR, UNKNOWN_GRAY, !won);
        // Moved so that a trophy of one cell stands in the middle.
        Game().DrawChipModel(g, *award.GetModel(), Rect(niche.X, niche.Y, niche.Width - 16, niche.Height), 0);
    }
    if (won) UifSprite(RESUIF_CHECK_MARK)->DrawAnchor(g, niche.X + 5, niche.Y + 5, 0, LEFT);
    // Drawn at the same place as the mark for winning, with another frame of the sprite, so it
    // lies over that one.
    if (won && IsOnShow(award)) UifSprite(RESUIF_CHECK_MARK)->DrawAnchor(g, niche.X + 5, niche.Y + 5, 1, LEFT);
}

void DrawCell(Graphics& g, const SubForm& form, const Edges& box, int index) {
    // Each step is the cell plus a gap of 2: 64 + 2 across and 56 + 2 down. Index 4 is column 1 of
    // row 1, so it starts 69 from the box's left and 61 from its top.
    const Rect cell = GUtil::FillRect(g, box.left + 3 + 66 * (index % COLUMNS), box.top + 3 + 58 * (index / COLUMNS),
                                      64, 56, Rgb(117, 63, 33));
    const Rect niche = GUtil::ContractRect(cell, 1);
    GUtil::FillRect4(g, niche.X, niche.Y, niche.Width, niche.Height, Rgb(154, 116, 1), Rgb(122, 82, 1),
                     Rgb(235, 213, 179), Rgb(255, 249, 237));
    // A cell without an award keeps its empty niche and takes no touch, but the cursor below can
    // still be drawn on it.
    if (const Ptr<AwardData> award = GetAward(form, index)) {
        DrawTrophy(g, niche, *award);
        AddCellTouch(g, niche, index, COLUMNS, TouchOption::FLAG_MARKER);
    }
    if (index == form.select_ && form.Active()) DrawCursor(g, niche.X, niche.GetCenter().Y);
}

void DrawCaptions(Graphics& g, const Window& window, const AwardData& award) {
    DrawLabelIn(g, Text(u"<0> <1>", AWARD_NAME, award.name_), window.box.left, window.headerY + 8, window.box.width,
                BLUE, CENTER_MIDDLE);
    // Returns here, so the hint about putting on show or away appears only for a won award.
    if (award.prizeCount_ == 0) return DrawFooter(g, window, u"まだ受賞していません", BLACK);
    // The hint for a won award stands a pixel above the usual footer.
    DrawLabelIn(g, IsOnShow(award) ? u"選ぶと倉庫にしまいます" : u"選ぶと事務所に飾ります", window.box.left,
                window.footerY + 5, window.box.width, DARK_BLUE, CENTER_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window =
        DrawStandardWindow(g, form, {.title = u"受賞トロフィー", .width = 218, .height = 189, .top = 20, .bottom = 19});
    const Edges& box = window.box;
    const Ptr<AwardData> award = GetAward(form, form.select_);
    // The grid does not scroll: the cells start at index 0, and an award past the last cell would
    // not be drawn.
    for (int index = 0; index < COLUMNS * GRID_ROWS_SHOWN; index++) DrawCell(g, form, box, index);
    if (award) DrawCaptions(g, window, *award);

    // Counted once for both the text and its colour. With 2 of 3 on show the tally is black, with
    // 3 of 3 red, and with none an encouragement replaces the numbers.
    const int shown = CountOnShow();
    const int room = Office().GetTrophyMax();
    const String tally =
        shown == 0 ? u"受賞を目指して頑張りましょう！" : Text(u"<co=60,100,200>設置</co>　<0>/<1>コ", shown, room);
    DrawLabelIn(g, tally, box.left + 3, box.bottom - 9, box.width - 6, shown >= room ? RED : BLACK, CENTER_MIDDLE);
    DrawAwardNotice(g, form, window, award);
}

}  // namespace

WindowType TrophyWindow() {
    return {.type = SubForm::TYPE_AWARD_INFO,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = -19,
            .notchLift = 5};
}

}  // namespace quendrast::windows
