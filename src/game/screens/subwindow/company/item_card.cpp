/*
 * Draws the page for one item and finds or removes the item behind a page of the form's list1_.
 * That list holds indices into the game's item table, so a lookup goes from page to id to record.
 * When the page has no entry the lookup gives null, and the window is drawn without the item's
 * name, icon and text.
 */
#include "game/screens/subwindow/company/item_card.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {

Ptr<ItemData> GetListedItem(const SubForm& form, int index) {
    return form.list1_.HasIndex(index) ? Game().itemData_[form.list1_[index]] : nullptr;
}

void DropListedItem(SubForm& form, int& index) {
    // With three ids and index 2, two ids remain and the index falls back to 1. With index 0 it
    // stays 0, and the next item moves into view.
    form.list1_ = Util::ArrayRemove(form.list1_, index);
    index = Util::Clamp(index, 0, form.list1_.Size() - 1);
}

void ClearItemMarks(SubForm& form) { ClearNewMarks(Game().itemData_, form.newFlag_); }

Window DrawItemCard(Graphics& g, SubForm& form) {
    const Window window = DrawStandardWindow(
        g, form,
        {.title = u"アイテム一覧", .height = SubForm::WND_S_HEIGHT, .page = form.page_, .pages = form.list1_.Size()});
    const Edges& box = window.box;
    if (const Ptr<ItemData> item = GetListedItem(form, form.page_)) {
        DrawHeader(g, window, item->name_, BLACK);
        ComSprite(RESCOM_ITEM)->Draw(g, box.left + 17, box.top + 7, item->icon_);
        DrawNewMark(g, form, *item, box.left + 11, box.top + 5);
        DrawParagraph(g, item->explain_, {box.left + 73, box.top + 15, box.width - 82, 28}, BLUE, 4);
    }
    return window;
}

void DrawItemStock(Graphics& g, const Window& window, const String& stock) {
    const String text = Concat(u"<co=60,100,200>", MyFormBase::LT(u"所有"), u"</co>",
                               Speaks(Languages::English) ? u" " : u"", MyFormBase::LT(stock));
    DrawParagraph(g, text, {window.box.left + 7, window.box.bottom - 17, 66, 12}, BLACK, 0);
}

}  // namespace quendrast::windows
