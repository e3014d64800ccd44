// What touching an area of the view does, unless the top form takes the event for itself.

#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/game_view/touch_values.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/ui/form_manager.h"
#include "shell/canvas.h"

namespace quendrast {
namespace {

constexpr float ARROW_DRIFT = 10;  // units a second

// A handler that sent KeyDown on TYPE_DOWN has to release its key on either of these types, or the
// key would stay down.
bool IsLetGo(int type) { return type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL; }

// The finger came onto the area, or was lifted there.
bool IsPointedAt(int type) { return type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER; }

// A value without a kind in its upper bits, 0 to 65535, is a key id. Anything else is a kind and a
// number to be written: 0x30005 has kind 0x30000 and number 5.
bool IsKey(int value) { return KindOf(value) == 0; }

// The area's own first key, where its option has one, replaces the bit worked out here. Masking
// with 31 keeps the shift within an int: key 35 becomes 3, which is bit 8.
int KeyBit(int keyId, const TouchEvent& e) { return GameView::GetKey(*e.component, 1 << (keyId & 31)); }

// A key area that names no key is the select key.
int KeyOrSelect(int value, const TouchEvent& e) { return KeyBit(value == 0 ? KEYID_SELECT : value, e); }

void ClickSelect(const TouchEvent& e) { Canvas::GetInstance().KeyClick(KeyBit(KEYID_SELECT, e)); }

// `pulse` goes straight to KeyDown and plays no part when a value is written. OnTouchKeyPress
// passes false and sends the KeyUp itself; the callers that pass true send none.
void PressOrSet(int value, const TouchEvent& e, bool pulse) {
    if (!IsKey(value)) return GameView::Set(value, e.component);
    Canvas::GetInstance().KeyDown(KeyOrSelect(value, e), pulse);
}

// Searches from form 0 upwards and returns the first match, or null when no main menu is open, so
// callers have to test the result.
Ref<SubForm> FindMainMenu() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); i++) {
        const auto window = RefCast<SubForm>(forms.GetForm(i));
        if (window && window->type_ == SubForm::TYPE_MAIN_MENU) return window;
    }
    return nullptr;
}

// The area as it was drawn.
Rect GetFace(const TouchComponent& area) {
    Rect face(area.paintX, area.paintY, area.width, area.height);
    // The corner comes from paintX and paintY, so margins come off the size alone: a width of 60
    // with 5 on each side leaves 50.
    if (!area.option || area.option->margin.IsEmpty()) return face;
    const Array<int>& margin = area.option->margin;
    face.Width -= margin[GameView::TPARAM_LEFT] + margin[GameView::TPARAM_RIGHT];
    face.Height -= margin[GameView::TPARAM_TOP] + margin[GameView::TPARAM_BOTTOM];
    return face;
}

}  // namespace

void GameView::OnTouchEvent(const TouchEvent& e) {
    const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
    // Get and Set work on the top form without testing for it, so no handler may run when there is
    // none.
    if (!top) return;
    // A form answers false to keep the event from the view. A top form of another class is not
    // asked, and the event goes on to the switch.
    if (const auto form = RefCast<MyFormBase>(top); form && !form->OnTouchEvent(e)) return;

    const int value = e.component->value;
    switch (e.component->id) {
        case ID_TITLEMENU: return OnTouchTitleMenu(e.type, value, e);
        case ID_DLGPAGE:
        case ID_ARROW: return OnTouchDlgPage(e.type, value, e);
        case ID_DLGCMD:
        case ID_SUBMENU: return OnTouchDlgCmd(e.type, value, e);
        case ID_DLGSEL:
        case ID_LIST:
        case ID_SLIST: return OnTouchList(e.type, value, e);
        case ID_KEYCLICK:
        case ID_PLUS:
        case ID_MINUS: return OnTouchKeyClick(e.type, value, e);
        case ID_KEYPRESS: return OnTouchKeyPress(e.type, value, e);
        case ID_KEYDOWN: return OnTouchKeyDown(e.type, value, e);
        case ID_KEYUP: return OnTouchKeyUp(e.type, value, e);
        case ID_MAINMENU: return OnTouchMainMenu(e.type, value, e);
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2: return OnTouchVScrollBar(e.type, value, e);
        case ID_VSCROLLBTN: return OnTouchVScrollButton(e.type, value, e);
        case ID_UNMARKER: return OnTouchUnMarker(e.type, value, e);
        case ID_TRACKBAR: return OnTouchTrackBar(e.type, value, e);
        case ID_OVER: return OnTouchOver(e.type, value, e);
        case ID_ARROWPRESS:
        case ID_ARROWPRESS_L:
        case ID_ARROWPRESS_R: return OnTouchArrowPress(e.type, value, e);
        case ID_BOTTOMBAR: return onTouchBottomBar(e.type, value, e);
        case ID_KEYENTER: return onTouchKeyEnter(e.type, value, e);
        case ID_BOX: return OnTouchBox(e.type, value, e);
    }
}

// ---- Choices

void GameView::OnTouchTitleMenu(int type, int value, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_UP) ClickSelect(e);
    // The kind is fixed here and the area's value is only the number, unlike the other choices,
    // whose value packs both.
    if (type == TouchEvent::TYPE_ENTER) Set(VALUE_SELMENU, value, e.component);
}

void GameView::OnTouchDlgCmd(int type, int value, const TouchEvent& e) {
    // On TYPE_UP both lines run, and the value has to be written first, so that the form has the
    // choice before it gets the key.
    if (IsPointedAt(type)) Set(value, e.component);
    if (type == TouchEvent::TYPE_UP) ClickSelect(e);
}

void GameView::OnTouchList(int type, int value, const TouchEvent& e) {
    if (IsPointedAt(type)) Set(value, e.component);
    // An area with FLAG_MARKER takes two lifts: the first moves the mark there, the second clicks.
    // The type is tested first because MarkFirst changes the mark, which merely entering an area
    // must not do.
    if (type == TouchEvent::TYPE_UP && !MarkFirst(*e.component)) ClickSelect(e);
}

// While a sub-menu is open, touching the main menu only moves its cursor.
void GameView::OnTouchMainMenu(int type, int value, const TouchEvent& e) {
    const Ref<SubForm> menu = FindMainMenu();
    if (type == TouchEvent::TYPE_ON && menu) menu->mainMenuState_ = SubForm::MAINMENU_STATE_OPEN_SUBMENU;
    if (!IsPointedAt(type)) return;
    if (!GetComponentId(ID_SUBMENU)) {
        Set(value, e.component);
        if (type == TouchEvent::TYPE_UP) Canvas::GetInstance().KeyClick(KEY_SELECT);
    } else if (menu && Get(*menu, value) != LowBitsOf(value)) {
        // The value goes to the menu by name, because the shorter Set writes to whichever form is
        // on top. Nothing is written when the cursor is there already.
        Set(*menu, value, e.component);
    }
}

void GameView::OnTouchOver(int type, int value, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_ON) Set(value, e.component);
}

void GameView::onTouchKeyEnter(int type, int value, const TouchEvent& e) {
    // KEY_SELECT is sent as it is, so keys in the area's option have no say here, as they would
    // through ClickSelect.
    if (type == TouchEvent::TYPE_CLICK) Canvas::GetInstance().KeyClick(KEY_SELECT);
    OnTouchOver(type, value, e);
}

void GameView::OnTouchBox(int type, int value, const TouchEvent& e) {
    // The first click on an area with FLAG_MARKER only marks it, with no value, key or effect; the
    // next one does all three.
    if (type != TouchEvent::TYPE_CLICK || MarkFirst(*e.component)) return;
    Set(value, e.component);
    Canvas::GetInstance().KeyClick(KEY_SELECT);
    const Rect face = GetFace(*e.component);
    TouchEffectManager::GetInstance().AddEffect(*this, TouchEffect::ID_BOX, face.X, face.Y, e.component, face);
}

// The mark survives a touch on the marked area itself, and one on a scroll bar.
void GameView::OnTouchUnMarker(int type, int /*value*/, const TouchEvent& /*e*/) {
    if (type != TouchEvent::TYPE_DOWN && type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_DRAG) return;
    // Each new touch starts the mark's frame count again, whether or not the mark then goes.
    if (type == TouchEvent::TYPE_DOWN) markComponentFrame_ = 0;
    const bool onScrollBar = GetTouchEventId(ID_VSCROLLBAR, type) || GetTouchEventId(ID_VSCROLLBAR2, type);
    // Touching or lifting on a bar leaves the mark alone, but a drag goes on to the test below.
    if (onScrollBar && type != TouchEvent::TYPE_DRAG) return;
    // The mark goes when the marked area did not get this same type of event.
    if (markComponentKey_ != NO_MARK && !GetTouchEventKey(markComponentKey_, type)) ClearMarker();
}

// ---- Keys

void GameView::OnTouchKeyClick(int type, int value, const TouchEvent& e) {
    if (type != TouchEvent::TYPE_CLICK) return;
    if (!IsKey(value)) return Set(value, e.component);
    Canvas::GetInstance().KeyClick(KeyOrSelect(value, e));
}

void GameView::OnTouchKeyPress(int type, int value, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_DOWN) PressOrSet(value, e, false);
    // Only a key value made PressOrSet press a key, so only a key value has one to release.
    // KeyOrSelect works out the same bit both times.
    if (IsLetGo(type) && IsKey(value)) Canvas::GetInstance().KeyUp(KeyOrSelect(value, e));
}

void GameView::OnTouchKeyDown(int type, int value, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_DOWN) PressOrSet(value, e, true);
}

void GameView::OnTouchKeyUp(int type, int value, const TouchEvent& e) {
    // Lifting the finger is what acts here, and what it sends is a pulsed KeyDown, not a KeyUp.
    if (type == TouchEvent::TYPE_UP) PressOrSet(value, e, true);
}

void GameView::OnTouchDlgPage(int type, int value, const TouchEvent& e) {
    // The value is taken as a key id as it stands. Without keys in the option, 0 means bit 1 here,
    // not the select key.
    if (IsLetGo(type)) Canvas::GetInstance().KeyUp(KeyBit(value, e));
    if (type != TouchEvent::TYPE_DOWN) return;
    Canvas::GetInstance().KeyDown(KeyBit(value, e));
    AddArrowEffect(e.component, e.component->paintFrame == 3, value == KEYID_LEFT);
}

// A left or right button that carries a value writes it and holds its arrow key as well.
void GameView::OnTouchArrowPress(int type, int value, const TouchEvent& e) {
    const TouchComponent& area = *e.component;
    // Stays KEY_NONE for an ID_ARROWPRESS area that carries a value: such an area writes and holds
    // no key.
    int key = KEY_NONE;
    if (IsKey(value)) {
        key = KeyOrSelect(value, e);
    } else if (area.id != ID_ARROWPRESS) {
        key = KeyBit(area.id == ID_ARROWPRESS_L ? KEYID_LEFT : KEYID_RIGHT, e);
    }

    if (type == TouchEvent::TYPE_DOWN) {
        // Written before the key goes down, so that what answers the key finds the new value.
        if (!IsKey(value)) Set(value, e.component);
        if (key != KEY_NONE) Canvas::GetInstance().KeyDown(key);
    } else if (type == TouchEvent::TYPE_CLICK) {
        // The arrow flies off on the click, whereas a page arrow does so on the touch. Frames 0
        // and 3 are the left pictures, as in AddArrow.
        AddArrowEffect(e.component, area.paintFrame == 0 || area.paintFrame == 3,
                       NumberOf(value) == KEYID_LEFT || area.id == ID_ARROWPRESS_L);
    } else if (IsLetGo(type) && key != KEY_NONE) {
        Canvas::GetInstance().KeyUp(key);
    }
}

// Picture and direction are given apart, since callers take one from the frame and the other from
// the key or id.
void GameView::AddArrowEffect(const Ref<TouchComponent>& area, bool leftPicture, bool driftLeft) {
    const int picture = leftPicture ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L;
    AddEffect(TouchEffect::ID_BUTTON, area->paintX, area->paintY, picture, area)->vx_ =
        driftLeft ? -ARROW_DRIFT : ARROW_DRIFT;
}

// ---- Dragging

void GameView::OnTouchTrackBar(int type, int value, const TouchEvent& e) {
    // e.dx is written as the new value, not added to the old one; DrawTrackBar multiplies that
    // value by its step to place the knob.
    if (type == TouchEvent::TYPE_CELL_DRAG) Set(value, e.dx, e.component);
}

void GameView::onTouchBottomBar(int type, int /*value*/, const TouchEvent& e) {
    Canvas& canvas = Canvas::GetInstance();
    if (type == TouchEvent::TYPE_LEAVE || type == TouchEvent::TYPE_CANCEL) {
        Set(VALUE_BTMBARSCRL, 0, e.component);
    } else if (type == TouchEvent::TYPE_GRID_DRAG) {
        // The flag stays 1 until the finger leaves or the touch is cancelled. While it is set, a
        // click is not taken for a select.
        Set(VALUE_BTMBARSCRL, 1, e.component);
        if (e.dy != 0) canvas.KeyClick(e.dy < 0 ? KEY_UP : KEY_DOWN);
    } else if (type == TouchEvent::TYPE_CLICK && Get(VALUE_BTMBARSCRL) == 0) {
        canvas.KeyClick(KEY_SELECT);
    }
}

// The selection moves with the list.
void GameView::OnTouchVScrollBar(int type, int value, const TouchEvent& e) {
    if (type != TouchEvent::TYPE_GRID_DRAG && type != TouchEvent::TYPE_CELL_DRAG) return;
    const ScrollArgs list(e.component->option->args);
    const int from = Get(value);
    // A cell drag names the row itself, a grid drag the number of rows to move: from row 4, a dy
    // of 3 means row 3 or row 7.
    const int target = type == TouchEvent::TYPE_CELL_DRAG ? e.dy : from + e.dy;
    // With 20 rows and 5 in view the last first row is 15. A list shorter than its view would give
    // a negative limit, so 0 is applied last.
    const int to = std::max(0, std::min(target, list.total - list.visible));
    // The largest int is refused as a target instead of being taken for the last row.
    if (target == std::numeric_limits<int>::max() || to == from) return;

    Set(value, to, e.component);
    if (list.linked == ScrollArgs::NOT_LINKED) return;
    const bool twoPerRow = e.component->id == ID_VSCROLLBAR2;
    // Three rows of scrolling move the selection by 3, or by 6 where each row holds two entries.
    const int selection = std::max(0, Get(list.linked) + (to - from) * (twoPerRow ? 2 : 1));
    // list.total counts rows, so it limits the selection only where a row is one entry: 19 for 20
    // rows.
    Set(list.linked, twoPerRow ? selection : std::min(selection, list.total - 1), e.component);
}

// The selection moves by a row, and the list follows it.
void GameView::OnTouchVScrollButton(int type, int value, const TouchEvent& e) {
    if (type != TouchEvent::TYPE_ON) return;
    const ScrollArgs list(e.component->option->args);
    if (list.linked == ScrollArgs::NOT_LINKED) return;

    const int before = Get(list.linked);
    // The strip's number sits in the low bits and the kind is still the bar's, so Get(value) below
    // reads the first row shown.
    if (NumberOf(value) == STRIP_DOWN) {
        // With step 2 and 5 rows the limit is 8: selection 6 moves to 8 and 7 to 9, while 8 and 9
        // are in the last row and stay.
        if (before < list.step * (list.total - 1)) Set(list.linked, before + list.step, e.component);
    } else if (before > 0) {
        // In the first row there is no step left to take, so the selection keeps its column.
        Set(list.linked, before >= list.step ? before - list.step : before, e.component);
    }

    const int row = Div(Get(list.linked), list.step);
    // Scrolls no further than needed. With 5 rows in view from row 0, selecting row 7 gives 3;
    // from row 9 it gives 7.
    const int inView = std::min(std::max(Get(value), row - list.visible + 1), row);
    const int first = std::min(inView, std::max(0, list.total - list.visible));
    if (first != Get(value)) Set(value, first, e.component);
}

}  // namespace quendrast
