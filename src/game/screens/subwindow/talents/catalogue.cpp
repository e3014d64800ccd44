// The talents of the window's programme, or else those found of its agency, or else all that are found: as a grid of
// portraits, and a card for each.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/grids.h"
#include "game/screens/subwindow/talents/family.h"
#include "game/state/calendar_dates.h"

namespace quendrast::windows {
namespace {

constexpr int COLUMNS = 3;
// The cells are set 62 pixels apart across and 53 down, which leaves gaps of 11 and 2 between
// them.
constexpr int CELL_SIZE = 51;
constexpr const char16_t* TITLE = u"タレント図鑑";

// The programme wins over the agency, and the agency over the full list. The grid and the card
// both index this list, so they must hold the same bangumi_ and zimusyo_, or a page would show
// another talent than the one chosen.
Array<Ptr<Character>> ListTalents(const SubForm& form) {
    if (form.bangumi_) return form.bangumi_->GetTalentList();
    return form.zimusyo_ ? form.zimusyo_->GetTalentList(true) : Character::GetTalentList(true);
}

// ---- The grid ----

void UpdateGrid(SubForm& form) {
    // A card that closed with a choice hands its result on through this window, which closes at
    // once. The return matters, since the rest would go on handling input for a window that has
    // just been popped. A card closed without a choice leaves the grid open.
    if (const Ref<SubForm> card = TakeChild(form); card && card->result_ != ANSWER_NONE) {
        form.Pop(card->result_);
        return;
    }
    const int count = ListTalents(form).Size();
    // The cursor moves over whole rows, so it can rest on an empty cell in the last one. With 7
    // talents the third row holds only index 6, and a press on place 7 or 8 fails the test against
    // count below.
    MoveGridCursor(form, COLUMNS, CountGridRows(count, COLUMNS));
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (form.select_ < count) {
        SubForm& card = OpenChild(form, SubForm::TYPE_TALENT_INFO);
        // The card opens on the chosen talent, and gets the same programme and agency so that its
        // pages follow the order of the grid.
        card.page_ = form.select_;
        card.zimusyo_ = form.zimusyo_;
        card.bangumi_ = form.bangumi_;
    }
}

void DrawCloseUp(Graphics& g, const Rect& cell, const Character& talent, bool selected) {
    EventSprite(RESEVENT_ZUKAN_WAKU)->DrawAnchor(g, cell.X, cell.Y, selected ? 0 : 1, LEFT);
    // This comes after the frame is drawn, so only the figure of a talent not yet found is greyed
    // and the frame keeps its colours.
    const BlendModeScope silhouette(g, Graphics::BLEND_COLOR, UNKNOWN_GRAY, !talent.IsFound());
    // The figure stands 23 pixels below the cell, and this clip cuts off what hangs out. It spares
    // 1 pixel at the top and the sides and 4 at the bottom.
    const ClipScope inside(g, cell.X + 1, cell.Y + 1, cell.Width - 2, cell.Height - 5);
    talent.Draw(g, cell.GetCenter().X, cell.GetBottom() + 23, RESBODY_STAND_R, 0, 200);
}

void DrawGrid(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form, {.title = TITLE, .top = 8});
    const Edges& box = window.box;
    const auto talents = ListTalents(form);
    for (int place = 0; place < COLUMNS * GRID_ROWS_SHOWN; place++) {
        // scrollValue_ counts rows, not talents. Scrolled by 2 rows, place 4 is index 2 * 3 + 4 =
        // 10, in the second column of the second row shown.
        const int index = form.scrollValue_ * COLUMNS + place;
        const bool selected = index == form.select_;
        const Rect cell(box.left + 16 + place % COLUMNS * 62, box.top + 27 + place / COLUMNS * 53, CELL_SIZE,
                        CELL_SIZE);
        // Cells past the end of the list are registered too. UpdateGrid ignores a press on them,
        // as it does for the cursor.
        AddCellTouch(g, cell, index, COLUMNS);
        talents.HasIndex(index) ? DrawCloseUp(g, cell, *talents[index], selected) : DrawEmptyCell(g, cell);
        if (selected && form.Active()) DrawCursor(g, cell.X, cell.GetCenter().Y);
    }
    // On an empty cell no name is drawn. A talent not yet found keeps the name hidden, as the
    // portrait keeps the face.
    if (talents.HasIndex(form.select_)) {
        const Character& talent = *talents[form.select_];
        DrawLabelIn(g, talent.IsFound() ? talent.name_ : u"？？？？？", box.left + 2, box.top + 14, box.width - 4,
                    BLACK, CENTER_MIDDLE);
    }
    // The bar is measured in rows, and its touch strip exists only if there are more of them than
    // fit. COLUMNS goes along because select_ counts talents while the bar counts rows.
    if (const int rows = CountGridRows(talents.Size(), COLUMNS); rows > GRID_ROWS_SHOWN) {
        AddTouch(g, GameView::ID_VSCROLLBAR2, {box.right + 1, box.top + 1, 3, box.height}, GameView::VALUE_SCROLL,
                 TouchOption::Create({rows, GRID_ROWS_SHOWN, GameView::VALUE_SELECT, COLUMNS}));
    }
    DrawFooter(g, window, u"選んで詳細を確認します");
}

// ---- The card ----

// A choice takes effect only when the card is closed, and then closes the grid too.
void UpdateCard(SubForm& form) {
    const auto talents = ListTalents(form);
    StepHorizontally(form.page_, talents.Size());
    // The page is stepped first, so the id is that of the talent now shown. The card stays open
    // after a press, and pressing again on another page replaces the id. UpdateGrid reads the
    // result once the card is gone.
    if (SelectPressed()) {
        form.result_ = talents[form.page_]->id_;
    } else {
        CloseOnBack(form);
    }
}

void DrawPhoto(Graphics& g, const SubForm& form, const Edges& box, const Character& talent) {
    const Ref<Seb>& backdrop = EventSprite(RESEVENT_ZUKAN_HAIKEI);
    // The frame is 4 pixels larger each way than the backdrop, which is then drawn 2 pixels in, so
    // an even border of 2 remains around it.
    const Rect frame =
        GUtil::FillRect2(g, box.left + 19, box.top + 21, WidthOf(backdrop) + 4, HeightOf(backdrop) + 4, BLACK, WHITE);
    backdrop->DrawAnchor(g, frame.X + 2, frame.Y + 2, 0, LEFT);
    // The pose runs on the window's own loop counter, so the figure keeps moving while the card is
    // open.
    Game().DrawHuman(g, box.left + 54, box.top + 66, RESBODY_STAND_D,
                     Game().GetBodyFrame(RESBODY_STAND_D, form.loopCounter_), talent.id_);
    DrawLabelIn(g, talent.GetJob()->name_, box.left + 4, box.top + 14, 100, BLUE, CENTER_MIDDLE);
}

// The order of the labels must match the three values drawn below, since the two columns are tied
// together only by the line number. The lines lie 17, 39 and 61 pixels below the top of the box.
void DrawCareer(Graphics& g, const Edges& box, const Character& talent) {
    const FixedArray<String, 3> labels{Character::TALENT_STATUS_NAME[Character::TALENT_STATUS0],
                                       Character::TALENT_STATUS_NAME[Character::TALENT_STATUS1],
                                       // English says how often, which its word for the cast does not.
                                       Speaks(Languages::English) ? u"出演回数" : u"出演"};
    const int x = box.right - 33;
    const auto lineY = [&](int line) { return box.top + 17 + 22 * line; };
    for (int line = 0; line < labels.Size(); line++)
        DrawLabel(g, labels[line], box.right - 80, lineY(line), BLUE, CENTER_MIDDLE);
    Character::DrawNinkiRank(g, x, lineY(0), talent.GetTalentStatus(Character::TALENT_STATUS0), CENTER_MIDDLE,
                             RESNUM_NUM20);
    DrawLabel(g, MoneyText(talent.GetTalentStatus(Character::TALENT_STATUS1)), x, lineY(1), BLACK, CENTER_MIDDLE);
    DrawLabel(g, Text(u"<0>回", talent.syutuenCount_), x, lineY(2), BLACK, CENTER_MIDDLE);
}

// Japanese keeps the date's form, with dashes for a talent never seen; English says so in a word.
String DescribeLastAppearance(const Character& talent) {
    // One of the two at -1 is enough to count as never seen, so a half-filled date does not reach
    // DateArguments.
    const bool seen = talent.lastSyutuenYear_ != -1 && talent.lastSyutuenMonth_ != -1;
    if (!seen && !Speaks(Languages::Japanese)) return MyFormBase::LT(u"出演なし");
    if (!seen) return Text(u"<0>年 <1>月", u"--", u"--");
    return Translate(u"<0>年 <1>月", DateArguments(talent.lastSyutuenYear_, talent.lastSyutuenMonth_));
}

void DrawCard(SubForm& form, Graphics& g) {
    const auto talents = ListTalents(form);
    // The page is used unchecked and must lie within the list. The grid sees to that by opening a
    // card only for an index below the count.
    const Character& talent = *talents[form.page_];
    const Window window = DrawStandardWindow(
        g, form, {.title = TITLE, .height = SubForm::WND_M_HEIGHT, .page = form.page_, .pages = talents.Size()});
    const Edges& box = window.box;
    const int half = box.width / 2;
    DrawLabelIn(g, talent.name_, box.left, window.headerY + 6, half, BLACK, LEFT_MIDDLE);
    // A talent may have no agency, and the right half of the header then stays empty. Otherwise
    // each name is held to its own half, so that long ones cannot run into each other.
    if (const Ptr<ZimusyoData> agency = talent.GetZimusyo()) {
        DrawLabelIn(g, agency->name_, box.CenterX(), window.headerY + 6, half, DARK_BLUE, RIGHT_MIDDLE);
    }
    DrawPhoto(g, form, box, talent);
    DrawCareer(g, box, talent);

    const Array<String>& tags = talent.GetJob()->talentTag_;
    const Array<Rect> cells = GUtil::SplitRectH({box.left + 4, box.bottom - 20, box.width - 8, 12}, 0, 2);
    // There are two cells, so a third tag and those after it are not shown, while a single tag
    // leaves the second cell empty.
    for (int i = 0; i < std::min(tags.Size(), cells.Size()); i++) {
        DrawLabelIn(g, Text(u"#<0>", tags[i]), cells[i].X + 2, cells[i].GetCenter().Y, cells[i].Width - 4, BLACK,
                    CENTER_MIDDLE);
    }
    DrawLabelIn(g, u"最後の出演", box.left, window.footerY + 6, half, DARK_BLUE, CENTER_MIDDLE);
    DrawLabelIn(g, DescribeLastAppearance(talent), box.CenterX(), window.footerY + 6, half, BLACK, CENTER_MIDDLE);
}

}  // namespace

WindowType CatalogueWindow() {
    return {.type = SubForm::TYPE_TALENT_LIST,
            .update = UpdateGrid,
            .draw = DrawGrid,
            .softKeys = {.right = SOFT_MODORU},
            .touch = TouchGridScrollBar};
}

WindowType TalentCardWindow() {
    return {
        .type = SubForm::TYPE_TALENT_INFO, .update = UpdateCard, .draw = DrawCard, .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows
