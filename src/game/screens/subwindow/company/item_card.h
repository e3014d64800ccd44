#pragma once

// The window that shows one item a page, at the shop and when using items. The ids of the items are list1_.

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// Null beyond the list.
Ptr<ItemData> GetListedItem(const SubForm& form, int index);
// Takes an item out of the list, and keeps `index` on what is left.
void DropListedItem(SubForm& form, int& index);
// For WindowType::finish.
void ClearItemMarks(SubForm& form);

// All but the last line of the box and the button. The box is blank if the list is empty.
Window DrawItemCard(Graphics& g, SubForm& form);
// At the start of the last line.
void DrawItemStock(Graphics& g, const Window& window, const String& stock);

}  // namespace quendrast::windows
