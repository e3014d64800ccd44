#pragma once

// The standard list: rows in a window's box, either scrolled or cut into pages.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int ROW_HEIGHT = 19;
// The entry of a place that the last page does not fill.
inline constexpr int EMPTY_PLACE = -1;

// ---- Paged lists: qlist1_ holds the pages, and the cursor is page_ and select_ ----

Array<Array<int>> Paginate(const Array<int>& entries, int perPage);
// Up and down go round the entries of the page, and left and right round the pages. One key a frame. The cursor
// never stands on an empty place: a page that holds fewer entries takes it to its last one.
void MovePagedCursor(SubForm& form);
// The same with left and right first.
void MovePagedCursorAcross(SubForm& form);
// Whether the place of a row of the page on show holds an entry. Only those are rows that a touch can choose.
bool IsFilledPlace(const SubForm& form, int place);
// The entry under the cursor; EMPTY_PLACE also when there are no pages.
int GetPagedEntry(const SubForm& form);
// Puts the cursor on an entry, if the list has it.
void SeekPagedEntry(SubForm& form, int entry);

// ---- Rows ----

struct ListRow {
    int index;  // in the list, or on the page
    Rect rect;
    int middle;     // y
    bool selected;  // it is at select_
};

// The rows on show of a list of `count`, from scrollValue_ on. A page is a list that fits.
Array<ListRow> GetListRows(const SubForm& form, const Window& window, int count, int showMax);
// The same from a first row of any size, each `pitch` below the last.
Array<ListRow> GetListRows(const SubForm& form, const Rect& first, int pitch, int count, int showMax);

// The bar behind a row that is selected: `inset` from its left edge, and `narrower` than it.
void DrawSelectionBar(Graphics& g, const ListRow& row, int inset, int narrower);
// The finger at a row that is selected, over the marker frame that a tap leaves on the row. Drawn once every row is
// drawn and touched, since the rows after it would cover the frame.
void DrawRowCursor(Graphics& g, const ListRow& row);
// The same at whichever of the rows is selected.
void DrawRowCursor(Graphics& g, const Array<ListRow>& rows);
// A tap moves the cursor to the row and selects it. With TouchOption::FLAG_MARKER the first tap only moves the cursor.
void AddRowTouch(Graphics& g, const ListRow& row, int inset = 0, int narrower = 0, int flag = 0);
// The scroll bar beside the box, which takes select_ along.
void DrawScrollBar(Graphics& g, SubForm& form, const Window& window, int count, int showMax);

// ---- Tables without a cursor, in which select_ is the top row ----

void ScrollTable(SubForm& form, int count, int showMax);
// The scroll bar if it is needed, and the box as an area to drag.
void DrawTableScroll(Graphics& g, SubForm& form, const Window& window, int count, int showMax);

}  // namespace quendrast::windows
