// Touch values and the marker.

#include "forms/form_base.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/game_view/touch_values.h"
#include "game/ui/form_manager.h"

namespace quendrast {

// Values live in the top form, so the same kind can read differently once another form opens.
Ref<TouchValueAccessor> GameView::GetTouchValueAccessor() { return FormManager::GetInstance().GetTopForm(); }

int GameView::Get(int type) { return Get(*GetTouchValueAccessor(), type); }

int GameView::Get(TouchValueAccessor& va, int type) { return va.GetTouchValue(KindOf(type), 0); }

void GameView::Set(int type, int value, const Ref<TouchComponent>& c) { Set(*GetTouchValueAccessor(), type, value, c); }

void GameView::Set(TouchValueAccessor& va, int type, int value, const Ref<TouchComponent>& c) {
    // A value without a kind writes nothing itself, yet the area's extra values below are still
    // written.
    if (KindOf(type) > 0) va.SetTouchValue(KindOf(type), value);
    if (!c || !c->option) return;
    for (const int extra : c->option->extendValues) va.SetTouchValue(KindOf(extra), NumberOf(extra));
}

void GameView::Set(int value, const Ref<TouchComponent>& c) { Set(*GetTouchValueAccessor(), value, c); }

void GameView::Set(TouchValueAccessor& va, int value, const Ref<TouchComponent>& c) {
    // NumberOf extends the sign, so low bits of 0xFFFF are written as -1.
    Set(va, KindOf(value), NumberOf(value), c);
}

int GameView::Join(int type, int v) {
    // A type may come as a small number or already shifted: 3 and 0x30000 both join with 5 to
    // 0x30005. Masking v keeps a negative number out of the kind.
    const bool unshifted = type == NumberOf(type);
    return (unshifted ? type << 16 : KindOf(type)) | LowBitsOf(v);
}

int GameView::GetKey(const TouchComponent& c, int defaultKey) {
    return c.option && !c.option->keys.IsEmpty() ? c.option->keys[0] : defaultKey;
}

bool GameView::CheckMarker(int id, int value) { return CheckMarker(TouchComponent::GetKey(id, value)); }

bool GameView::CheckMarker(std::int64_t key) { return GetInstance().markComponentKey_ == key; }

void GameView::ClearMarker() {
    GetInstance().markComponentKey_ = NO_MARK;
    GetInstance().markComponentFrame_ = 0;
}

bool GameView::MarkFirst(const TouchComponent& area) {
    // The exchange moves the mark and compares the old key in one go. Areas without FLAG_MARKER
    // give false and leave the mark alone, so callers act at once.
    return area.Check(TouchOption::FLAG_MARKER) && std::exchange(markComponentKey_, area.GetKey()) != area.GetKey();
}

void GameView::OnKeyDown(int /*key*/) { ClearMarker(); }

void GameView::RotateClear() { ClearMarker(); }

}  // namespace quendrast
