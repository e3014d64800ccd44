#pragma once

// Cells in rows and columns. The cursor is select_, counted row by row, and scrollValue_ is the first row on show.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int GRID_ROWS_SHOWN = 2;

// The rows that `count` entries take, but no fewer than are shown.
int CountGridRows(int count, int columns);
// Left and right go round the row, up and down round the column. One key a frame.
void MoveGridCursor(SubForm& form, int columns, int rows = GRID_ROWS_SHOWN);
// The first column also takes the taps just beside it. `flag` is a TouchOption::FLAG_*.
void AddCellTouch(Graphics& g, const Rect& cell, int index, int columns, int flag = 0);
void DrawEmptyCell(Graphics& g, const Rect& cell);

}  // namespace quendrast::windows
