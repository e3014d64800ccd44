/*
 * Works out the rows of a grid, moves its cursor and scroll position by key, and draws its cells
 * and their touch areas.
 */
#include "game/screens/subwindow/kits/grids.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {

// Rounds up: 7 entries in 3 columns make 3 rows, and no entries still make 2.
int CountGridRows(int count, int columns) { return std::max(Div(count + columns - 1, columns), GRID_ROWS_SHOWN); }

void MoveGridCursor(SubForm& form, int columns, int rows) {
    int row = Div(form.select_, columns);
    int column = Mod(form.select_, columns);
    if (!StepVertically(row, rows) && !StepHorizontally(column, columns)) return;
    form.select_ = row * columns + column;
    // Scrolls just enough to keep the cursor's row on show: a step from row 1 to row 2 with scroll
    // 0 gives the limits 1 and 2, so scroll 1.
    form.scrollValue_ = Util::Clamp(form.scrollValue_, row - GRID_ROWS_SHOWN + 1, row);
}

void AddCellTouch(Graphics& g, const Rect& cell, int index, int columns, int flag) {
    const int left = Mod(index, columns) == 0 ? 10 : 0;
    AddTouch(g, GameView::ID_SLIST, cell, GameView::VALUE_SELECT | index, Margins(left, 0, 0, 0, flag));
}

void DrawEmptyCell(Graphics& g, const Rect& cell) {
    GUtil::FillRect3(g, cell.X, cell.Y, cell.Width, cell.Height, Rgb(186, 176, 171), Rgb(255, 255, 254),
                     Rgb(249, 226, 214));
}

}  // namespace quendrast::windows
