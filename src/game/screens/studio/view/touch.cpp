// The camera, and the touches that the studio screen answers itself.
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/surfaces/touch_effect.h"
#include "host/host.h"
#include "host/input.h"
#include "shell/touch/touch_event.h"

namespace quendrast {

using namespace studio;

namespace {

// GetGameHeight() equal to BASE_WIDTH gives exactly this value. A taller view lifts the camera by
// half of the extra height.
constexpr int CAMERA_TOP = 74;  // on a square screen
// Measured in the touch event's own units, before the map's scale is applied. A distance of
// exactly 3 still counts as no movement.
constexpr int DRAG_DEAD_ZONE = 3;
constexpr int ARROW_DRIFT = 10;
constexpr int TAB_COLUMNS = 3;  // a new category keeps the cursor within this many cells

// A touch value carries its kind in the upper 16 bits and a number in the lower 16. NumberOf reads
// the lower half as signed, so 0xFFFF comes back as -1 and not as 65535.
constexpr int KindOf(int touchValue) { return touchValue & ~0xFFFF; }
constexpr int NumberOf(int touchValue) { return static_cast<std::int16_t>(touchValue); }

// The form's number behind a kind of touch value, or null.
int* FindTouchValue(GameForm& form, int type) {
    // The pointer leads to the live number, so GetTouchValue and SetTouchValue share this one
    // table: a case added here becomes both readable and writable. The kinds that return null go
    // to MyFormBase.
    switch (KindOf(type)) {
        case GameView::VALUE_SELECT: return &form.select_;
        case GameView::VALUE_SCROLL: return &SaveInt(SAVEI_INFOSCROLL);
        case GameView::VALUE_BUILDCATEGORY: return &form.buttons_->buildCategory_;
        case GameView::VALUE_SELECT2: return &form.select2_;
        case GameView::VALUE_SCROLL2: return &form.scrollValue2_;
        case GameView::VALUE_VALUE1: return &form.value1_;
        case GameView::VALUE_SELECT_BUTTON: return &form.selButton_;
        default: return nullptr;
    }
}

// ---- The map ----

void FitCursor(GameForm& form, const Point& finger) {
    Map& stage = Stage();
    // Picking follows the bare finger; placing adds the offset that PutFingerDown took, which is
    // zero unless the finger went down beside the stage.
    if (form.IsPicking()) form.AdjustDestructCursor(stage, stage.GetCellLocation(finger, true));
    if (!form.IsPlacing()) return;
    form.AdjustBuildCursor(stage, stage.GetCellLocation(finger.X + form.touchOffX_, finger.Y + form.touchOffY_, true));
}

// A finger beside the stage steers the piece from there, and so does not hide it.
void PutFingerDown(GameForm& form, const TouchEvent& e, const Point& finger) {
    form.buildDownX_ = e.x;
    form.buildDownY_ = e.y;
    form.buildLock_ = true;
    const Location cell = Stage().GetCellLocation(finger, true);
    // Only a piece being placed is steered from afar, and only if the finger's cell is no build
    // lot. The offset is the saved cursor minus the finger, read before MoveCursorTo is called.
    // With the cursor at 300 and the finger at 120 it is 180, so a drag to 130 asks for 310 and
    // the piece does not jump to the finger.
    const bool fromAfar = form.IsPlacing() && !Stage().CheckBuildLot(cell.Xi, cell.Yi);
    form.touchOffX_ = fromAfar ? SaveInt(SAVEI_CURSOR_X) - finger.X : 0;
    form.touchOffY_ = fromAfar ? SaveInt(SAVEI_CURSOR_Y) - finger.Y : 0;
    MoveCursorTo(finger);
    FitCursor(form, finger);
    form.touchBuildDrag_ = true;
}

void DragFinger(GameForm& form, const TouchEvent& e, const Point& finger) {
    if (host::Get().GetInput().GetTouches().size() > 1) return;
    // The longer of the two axes counts: a move of (3, 3) stays locked, one of (4, 0) unlocks.
    // Once unlocked, the drag stays so until the next press, even if the finger returns to where
    // it started.
    const int distance = std::max(std::abs(e.x - form.buildDownX_), std::abs(e.y - form.buildDownY_));
    if (form.buildLock_ && distance <= DRAG_DEAD_ZONE) return;
    form.buildLock_ = false;
    if (form.touchBuildDrag_) FitCursor(form, finger);
}

// ---- The lists of commands ----

// The selection moves with the rows, so that it stays in view.
void ScrollGrid(const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_CELL_DRAG && e.type != TouchEvent::TYPE_GRID_DRAG) return;
    const Array<int>& args = e.component->option->args;  // rows, visible rows, the selection's kind, columns
    // The list's own touch value names the number that holds its first visible row, so one
    // function serves lists that scroll different numbers.
    const int kind = KindOf(e.component->value);
    const int current = GameView::Get(kind);
    // A cell drag brings the row itself in dy, a grid drag brings a step from the present row. The
    // largest int is taken as no row and changes nothing.
    const int wanted = e.type == TouchEvent::TYPE_CELL_DRAG ? e.dy : current + e.dy;
    if (wanted == std::numeric_limits<int>::max()) return;
    // With 20 rows of which 6 are visible, the first row stays within 0 to 14.
    const int row = Util::Clamp(wanted, 0, args[0] - args[1]);
    if (row == current) return;
    GameView::Set(kind, row, e.component);
    // A list without a selection passes fewer than three arguments. One that passes the
    // selection's kind must pass the columns as well, since args[3] is read next. With 3 columns,
    // scrolling from row 2 to row 4 moves the selection on by 6.
    if (args.Size() < 3) return;
    GameView::Set(args[2], std::max(GameView::Get(args[2]) + args[3] * (row - current), 0), e.component);
}

void RewindCategory(GameForm& form) {
    form.scrollValue2_ = 0;
    // The remainder keeps the column and drops the rows: cell 7 becomes cell 1.
    form.select2_ %= TAB_COLUMNS;
}

void TouchCategoryTab(GameForm& form, const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_UP && e.type != TouchEvent::TYPE_ENTER) return;
    const int category = Wrap(NumberOf(e.component->value), GameForm::SBTN_BUILDCATEGOLY_END);
    // Touching the tab that is already shown keeps the scroll and the cursor. They are rewound
    // only when ShowCategory reports success.
    if (category != form.buttons_->buildCategory_ && form.buttons_->ShowCategory(category)) RewindCategory(form);
}

void TouchCategoryArrow(GameForm& form, const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_CLICK) return;
    const TouchComponent& arrow = *e.component;
    // The arrow's value is a key id here, not a kind with a number. It decides the direction,
    // while the picture of the effect follows the frame that was painted.
    const int direction = arrow.value == KEYID_LEFT ? -1 : 1;
    const int picture = arrow.paintFrame == Dir::LEFT ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
    const auto effect = form.view_->AddEffect(TouchEffect::ID_BUTTON, arrow.paintX, arrow.paintY, picture, e.component);
    effect->vx_ = ARROW_DRIFT * direction;
    form.buttons_->StepCategory(direction);
    RewindCategory(form);
}

// True if the touch was the studio's own.
bool TouchStudio(GameForm& form, const TouchEvent& e) {
    const int id = e.component->id;
    const int kind = KindOf(e.component->value);
    if (id == GameView::ID_BOTTOMBAR && kind == GameView::VALUE_SCROLL && e.type == TouchEvent::TYPE_CLICK) {
        // The window waits in reserveForm_. If there is nothing to show, it is null and the touch
        // is passed on as not the studio's.
        form.reserveForm_ = MakeInfoWindow(form.GetFocusContents());
        return form.reserveForm_ != nullptr;
    }
    if (id == GameView::ID_VSCROLLBAR2) {
        // The scroll bar's touches are all claimed, including the types that ScrollGrid ignores.
        ScrollGrid(e);
        return true;
    }
    if (form.select_ == GameForm::SBTN_MAIN_STAFF) {
        // These touches are claimed without any action here, which keeps them from the handling
        // that follows a true from OnTouchEvent.
        return id == GameView::ID_ARROW || (id == GameView::ID_DLGCMD && kind == GameView::VALUE_SELECT_CHARACTER);
    }
    if (form.select_ != GameForm::SBTN_MAIN_BIJUTSU) return false;
    // Tabs and arrows are claimed whatever the event's type, though a tab acts on TYPE_UP and
    // TYPE_ENTER and an arrow on TYPE_CLICK.
    const bool onTab = id == GameView::ID_DLGSEL && kind == GameView::VALUE_BUILDCATEGORY;
    if (onTab) TouchCategoryTab(form, e);
    if (id == GameView::ID_ARROW) TouchCategoryArrow(form, e);
    return onTab || id == GameView::ID_ARROW;
}

}  // namespace

// The camera never moves: it looks down the middle of the grid.
void GameForm::UpdateCameraPostion() {
    // The view is centred on cell (0, 0) and then shifted by one STEP_X, to the left from
    // STATE_STUDIO on and to the right before it.
    const int sideStep = state_ >= STATE_STUDIO ? -Map::STEP_X : Map::STEP_X;
    camX_ = AppData::GetIsometricX(0, 0) - view_->GetGameWidth() / 2 + sideStep;
    camY_ = CAMERA_TOP - (view_->GetGameHeight() - BASE_WIDTH) / 2;
}

// The scale is a percentage that OnTouchCamera divides by, so scaleMin_ has to stay above zero.
void GameForm::SetScale(int scale) { scale_ = Util::Clamp(scale, scaleMin_, scaleMax_); }

int GameForm::GetTouchValue(int type, int index) {
    // This number is kept as a bool, so FindTouchValue cannot hand out an int pointer to it and
    // both accessors treat it first. When set, only 1 turns it on.
    if (KindOf(type) == GameView::VALUE_BTMBARSCRL) return bottomBarScrollMode_ ? 1 : 0;
    const int* own = FindTouchValue(*this, type);
    return own ? *own : MyFormBase::GetTouchValue(type, index);
}

void GameForm::SetTouchValue(int type, int value) {
    if (KindOf(type) == GameView::VALUE_BTMBARSCRL) {
        bottomBarScrollMode_ = value == 1;
    } else if (int* own = FindTouchValue(*this, type)) {
        *own = value;
    } else {
        MyFormBase::SetTouchValue(type, value);
    }
}

void GameForm::OnTouchCamera(const TouchEvent& e) {
    // The area is one frame old, and the editor may have closed since.
    if (!IsEditing()) return;
    errFunc_ = 11;
    // From the screen's units to the map's: at scale 200, a touch 50 to the right lies 25 from
    // camX_. VIEW_Y comes off first because the view starts that far down the screen.
    const Point finger(camX_ + Div(e.x * 100, scale_), camY_ + Div((e.y - VIEW_Y) * 100, scale_));
    if (e.type == TouchEvent::TYPE_DOWN) PutFingerDown(*this, e, finger);
    if (e.type == TouchEvent::TYPE_GRID_DRAG) DragFinger(*this, e, finger);
    if (e.type == TouchEvent::TYPE_LOST) touchOffX_ = touchOffY_ = 0;
    // After a pinch, drags no longer move the cursor until a new press sets touchBuildDrag_ again.
    if (e.type == TouchEvent::TYPE_PINCH) touchBuildDrag_ = false;
    errFunc_ = errLine_ = -1;
}

bool GameForm::OnTouchEvent(const TouchEvent& e) {
    if (e.component->id == GameView::ID_CAMERA) {
        OnTouchCamera(e);
        return false;
    }
    // The result is the reverse of TouchStudio's: false means that the touch has been dealt with
    // here. Outside these two states TouchStudio is not called at all.
    return (state_ != STATE_STUDIO && state_ != STATE_SET_MODE) || !TouchStudio(*this, e);
}

}  // namespace quendrast
