// The merchant's wares, one a page or as a grid. value1_ counts the purchases of this visit.

#include "game/data/record_lists.h"
#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/company/item_card.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/grids.h"

namespace quendrast::windows {
namespace {

// Runs the merchant's shop as two windows, a counter with one item a page and a grid, which share
// Init, Buy and BuyOrLeave. Init lists the ids of the items on sale. Each window moves its own
// cursor, page_ at the counter and select_ in the grid, and passes it by reference, so one
// purchase routine serves both. Buy pays, adds to the stock, drops an item that can be bought
// once, runs the events and the script, and closes the window when the visit's purchases are used
// up.
constexpr int PURCHASES_A_VISIT = 3;
// The cursor's moves, the touch areas and the drawing all use this number and have to agree on it.
constexpr int COLUMNS = 5;

// An item without a purchase limit stays on sale whatever its stock. Any other is listed only
// while none is owned, which is why Buy drops it at once.
bool IsOnSale(const ItemData& item) {
    return item.category_ == ItemData::CATEGORY_ITEM && item.Check(ItemData::FLAG_SALE) && item.IsFound() &&
           (item.CheckBuyInfinity() || item.stock_ < 1);
}

void Init(SubForm& form) {
    const auto newOnesLast = [](const ItemData& a, const ItemData& b) {
        // Pairs compare new_ first and sort_ only between equals, so (0, 9) comes before (1, 2).
        return std::pair(a.new_, a.sort_) < std::pair(b.new_, b.sort_);
    };
    form.list1_ = IdsOf(Ordered(Game().itemData_.Select(IsOnSale), newOnesLast));
    // The ordinary greeting runs only when RunOnce reports that the first visit's event did not.
    if (!RunOnce(EventData::ID_MERCHANT_ENTER_FIRST)) Game().ExecEvent(EventData::ID_MERCHANT_ENTER);
    form.value1_ = 0;
    form.newFlag_ = Array<bool>(Game().itemData_.Size());
}

// The purchase stands even if its script fails.
void RunPurchaseScript(const ItemData& item) {
    // An exception let through here would leave Buy before it counts the purchase, and the visit's
    // limit would not be applied.
    try {
        Game().ExecuteScript(item.purchaseScript_, true);
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
}

void Buy(SubForm& form, int& cursor) {
    const Ptr<ItemData> item = GetListedItem(form, cursor);
    // A cursor on no item gives null, and nothing is charged. Stock, list and count change only
    // after the payment has gone through.
    if (!item || !PayMoney(form, item->GetPrice(), REPORT_ETC)) return;
    item->AddStock(1);
    // The list holds ids, so dropping one leaves the item's record in place for the lines below.
    // The cursor goes along because the list under it gets shorter.
    if (!item->CheckBuyInfinity()) DropListedItem(form, cursor);
    Game().ExecEvent(EventData::ID_MERCHANT_PURCHASE, item->name_);
    RunPurchaseScript(*item);

    // The count is raised before the test: the first and second purchases go on to the CONTINUE
    // event, and the third runs TIMELIMIT and closes the window.
    const bool last = ++form.value1_ >= PURCHASES_A_VISIT;
    Game().ExecEvent(last ? EventData::ID_MERCHANT_TIMELIMIT : EventData::ID_MERCHANT_CONTINUE);
    if (last) form.Pop();
}

void BuyOrLeave(SubForm& form, int& cursor) {
    // Selecting wins over leaving when both come in the same frame.
    if (SelectPressed()) return Buy(form, cursor);
    if (!SoftKeyPressed(SOFT_MODORU)) return;
    // Only a player who leaves gets this event. A visit ended by its last purchase has had
    // TIMELIMIT instead.
    Game().ExecEvent(EventData::ID_MERCHANT_EXIT);
    form.Pop();
}

// ---- The counter ----

void UpdateCounter(SubForm& form) {
    StepHorizontally(form.page_, form.list1_.Size());
    BuyOrLeave(form, form.page_);
}

void DrawOffer(Graphics& g, const Window& window, const ItemData& item) {
    const FontScopeIf small(g, Speaks(Languages::English), 11);
    const int y = window.box.bottom - 11;
    DrawItemStock(g, window, item.stock_ == 0 ? u"なし" : Text(u"<0>ｺ", item.stock_));
    DrawLabel(g, u"代金", window.box.left + 83, y, BLACK, LEFT_MIDDLE);
    DrawLabel(g, MyFormBase::YEN(item.GetPrice(), u"万円"), window.box.right - 18, y,
              GetPriceColor(item.GetPrice(), PURE_RED), RIGHT_MIDDLE);
}

void DrawCounter(SubForm& form, Graphics& g) {
    const Window window = DrawItemCard(g, form);
    // Once the last item is sold there is none to show, so the price and the buy button are left
    // out while the card and the notice are still drawn.
    if (const Ptr<ItemData> item = GetListedItem(form, form.page_)) {
        DrawOffer(g, window, *item);
        DrawBlackButton(g, form, window, u"購入");
    }
    DrawShopNotice(g, form, window, form.value1_);
}

// ---- The grid ----

void UpdateGrid(SubForm& form) {
    // The row count is taken from the list at each update, as a purchase may have shortened it.
    MoveGridCursor(form, COLUMNS, CountGridRows(form.list1_.Size(), COLUMNS));
    BuyOrLeave(form, form.select_);
}

// The stock stands on the tile's strip, clear of the marker's frame, which stands inside the tile along its edges.
void DrawCell(Graphics& g, const Rect& cell, const ItemData& item) {
    constexpr int STOCK_INDENT = 5;
    constexpr int STOCK_FOOT = 5;
    ComSprite(RESCOM_ITEM)->Draw(g, cell.X, cell.Y, item.icon_);
    const FontScope small(g, 9);
    g.SetColor(item.stock_ > 0 ? DARK_BLUE : BLACK);
    g.DrawTextBold(Text(u"所有:<0>ｺ", item.stock_), cell.X + STOCK_INDENT, cell.GetBottom() - STOCK_FOOT,
                   cell.Width - 2 * STOCK_INDENT, WHITE, LEFT | Graphics::ANCHOR_BOTTOM);
}

void DrawDetails(Graphics& g, const Window& window, const ItemData& item) {
    const Edges& box = window.box;
    const String price = MoneyText(item.GetPrice());
    // The colour is set by markup inside the text, so only the amount turns red and the word
    // before it stays black.
    const String shown = Game().CheckMoney(item.GetPrice()) ? price : Concat(u"<co=255,0,0>", price, u"</co>");
    DrawLabelIn(g, item.name_, box.left + 4, window.top + 12, box.width - 4, BLACK, LEFT_MIDDLE);
    // Shares its line with the name, which is aligned to the left while this is aligned to the
    // right.
    DrawLabelIn(g, Text(u"代金 <0>", shown), box.left + 4, window.top + 12, box.width - 8, BLACK, RIGHT_MIDDLE);
    DrawParagraph(g, item.explain_, GUtil::ContractRect(box.ToRect(), 4), BLUE, 4);
}

void DrawGrid(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(g, form,
                                             {.title = u"アイテム一覧",
                                              .width = SCREEN_SIZE,
                                              .height = SubForm::WND_M_HEIGHT,
                                              .side = 3,
                                              .top = 105,
                                              .bottom = 5});
    // The cells take their size from the item sprite, so the grid's spacing follows the picture.
    const int width = WidthOf(ComSprite(RESCOM_ITEM));
    const int height = HeightOf(ComSprite(RESCOM_ITEM));
    std::optional<Point> cursor;
    for (int place = 0; place < COLUMNS * GRID_ROWS_SHOWN; place++) {
        // scrollValue_ counts rows. With 2 rows scrolled away, place 7 shows item 2 * 5 + 7 = 17,
        // in column 2 of the second visible row.
        const int index = form.scrollValue_ * COLUMNS + place;
        const Rect cell(window.left + 3 + place % COLUMNS * (width + 1),
                        window.top + 22 + place / COLUMNS * (height + 1), width, height);
        const Ptr<ItemData> item = GetListedItem(form, index);
        // Empty cells can be touched too, and the cursor may stand on one; Buy then finds no item.
        AddCellTouch(g, cell, index, COLUMNS, TouchOption::FLAG_MARKER);
        item ? DrawCell(g, cell, *item) : DrawEmptyCell(g, cell);
        // A cursor moved past the last item still shows where it is, and as far in as on an item, clear of the stock
        // written in the cell before. An empty shop points at nothing.
        if (index == form.select_ && form.Active() && !form.list1_.IsEmpty()) {
            cursor = Point(cell.X + 3, cell.GetCenter().Y);
        }
    }
    // Drawn after all the cells, so that none drawn later covers it.
    if (cursor) DrawGridCursor(g, cursor->X, cursor->Y);
    if (const Ptr<ItemData> item = GetListedItem(form, form.select_)) DrawDetails(g, window, *item);
    DrawShopNotice(g, form, window, form.value1_);
}

}  // namespace

WindowType ShopCounterWindow() {
    return {.type = SubForm::TYPE_SHOP,
            .init = Init,
            .update = UpdateCounter,
            .draw = DrawCounter,
            .finish = ClearItemMarks,
            .softKeys = {.right = SOFT_MODORU}};
}

WindowType ShopGridWindow() {
    return {.type = SubForm::TYPE_SHOP_LIST,
            .init = Init,
            .update = UpdateGrid,
            .draw = DrawGrid,
            .softKeys = {.right = SOFT_MODORU},
            .offsetY = 0};
}

}  // namespace quendrast::windows
