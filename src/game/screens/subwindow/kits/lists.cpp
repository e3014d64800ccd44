/*
 * Moves and reads the cursor of lists, and lays out and draws the rows on show. Paginate cuts
 * entries into pages of equal size, and the paged functions work on such pages in qlist1_.
 * GetListRows works out the place and selection of each visible row, which the bar, cursor and
 * touch functions then take. Tables scroll by their top row, with CountTopRows as the range.
 */
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

// Counts the rows that can stand at the top: 10 entries with 4 shown give 7, rows 0 to 6, and a
// list that fits gives 1.
int CountTopRows(int count, int showMax) { return std::max(count - showMax + 1, 1); }

}  // namespace

// ---- Paged lists ----

Array<Array<int>> Paginate(const Array<int>& entries, int perPage) {
    // Rounds up, and starts each page with empty places: 7 entries at 3 a page make 3 pages, the
    // last with 1 entry and 2 empty places. No entries make no pages.
    Array<Array<int>> pages(Div(entries.Size() + perPage - 1, perPage), Array<int>(perPage, EMPTY_PLACE));
    for (int i = 0; i < entries.Size(); i++) pages[i / perPage][i % perPage] = entries[i];
    return pages;
}

namespace {

// Pages fill from the first place on, so the entries of a page are its first places.
int CountEntries(const Array<int>& page) {
    return static_cast<int>(std::ranges::count_if(page, [](int entry) { return entry != EMPTY_PLACE; }));
}

int CountPageEntries(const SubForm& form) { return CountEntries(form.qlist1_[form.page_]); }

void KeepCursorOnEntries(SubForm& form) {
    // The inner max keeps the upper limit at 0 on a page without entries, since std::clamp needs
    // its limits in order.
    form.select_ = std::clamp(form.select_, 0, std::max(CountPageEntries(form) - 1, 0));
}

}  // namespace

void MovePagedCursor(SubForm& form) {
    // Without this check CountPageEntries would index a page that is not there, as when the list
    // is empty.
    if (!form.qlist1_.HasIndex(form.page_)) return;
    if (!StepVertically(form.select_, CountPageEntries(form))) StepHorizontally(form.page_, form.qlist1_.Size());
    // The new page can hold fewer entries: coming from place 4 to a page of 2, the cursor goes to
    // place 1.
    KeepCursorOnEntries(form);
}

void MovePagedCursorAcross(SubForm& form) {
    if (!form.qlist1_.HasIndex(form.page_)) return;
    if (!StepHorizontally(form.page_, form.qlist1_.Size())) StepVertically(form.select_, CountPageEntries(form));
    KeepCursorOnEntries(form);
}

bool IsFilledPlace(const SubForm& form, int place) {
    if (!form.qlist1_.HasIndex(form.page_)) return false;
    const Array<int>& page = form.qlist1_[form.page_];
    return page.HasIndex(place) && page[place] != EMPTY_PLACE;
}

int GetPagedEntry(const SubForm& form) {
    if (!form.qlist1_.HasIndex(form.page_)) return EMPTY_PLACE;
    const Array<int>& page = form.qlist1_[form.page_];
    return page.HasIndex(form.select_) ? page[form.select_] : EMPTY_PLACE;
}

void SeekPagedEntry(SubForm& form, int entry) {
    for (int page = 0; page < form.qlist1_.Size(); page++) {
        // The first match in page order wins; without one, page_ and select_ stay as they were.
        if (const int place = form.qlist1_[page].IndexOf(entry); place >= 0) {
            form.page_ = page;
            form.select_ = place;
            return;
        }
    }
}

// ---- Rows ----

Array<ListRow> GetListRows(const SubForm& form, const Window& window, int count, int showMax) {
    const Rect first(window.box.left, window.box.top + 6, window.box.width, ROW_HEIGHT);
    return GetListRows(form, first, ROW_HEIGHT, count, showMax);
}

Array<ListRow> GetListRows(const SubForm& form, const Rect& first, int pitch, int count, int showMax) {
    Array<ListRow> rows;
    Rect rect = first;
    for (int index = form.scrollValue_; index < count && rows.Size() < showMax; index++) {
        rows.Add({index, rect, rect.GetCenter().Y, index == form.select_});
        rect.Y += pitch;
    }
    return rows;
}

void DrawSelectionBar(Graphics& g, const ListRow& row, int inset, int narrower) {
    constexpr float HEIGHT = 13;
    if (!row.selected) return;
    g.FillRect(row.rect.X + inset, row.middle - HEIGHT / 2, row.rect.Width - narrower, HEIGHT, COLOR_SELECT_BG);
}

void DrawRowCursor(Graphics& g, const ListRow& row) {
    if (row.selected) DrawGridCursor(g, row.rect.X - 1, row.middle);
}

void DrawRowCursor(Graphics& g, const Array<ListRow>& rows) {
    for (const ListRow& row : rows) DrawRowCursor(g, row);
}

void AddRowTouch(Graphics& g, const ListRow& row, int inset, int narrower, int flag) {
    const Rect area(row.rect.X + inset, row.rect.Y, row.rect.Width - narrower, row.rect.Height);
    AddTouch(g, GameView::ID_SLIST, area, GameView::VALUE_SELECT | row.index,
             flag == 0 ? nullptr : TouchOption::Create(flag));
}

void DrawScrollBar(Graphics& g, SubForm& form, const Window& window, int count, int showMax) {
    form.DrawScroll(g, window, count, showMax, 0, GameView::VALUE_SELECT);
}

// ---- Tables ----

void ScrollTable(SubForm& form, int count, int showMax) { form.ScrollControl(CountTopRows(count, showMax), 1); }

void DrawTableScroll(Graphics& g, SubForm& form, const Window& window, int count, int showMax) {
    // The bar is told of top rows, one shown at a time, so its range ends where the last row comes
    // into view.
    if (count > showMax) DrawScrollBar(g, form, window, CountTopRows(count, showMax), 1);
    AddTouch(g, GameView::ID_SLIST, window.box.ToRect(), GameView::VALUE_SELECT | form.select_);
}

}  // namespace quendrast::windows
