// The form's life cycle: it runs what is common to all windows, and calls its type's row for the rest.

#include "core/jsystem.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/title/title_form.h"
#include "game/state/delay_event.h"
#include "game/ui/form_manager.h"
#include "graphics/image.h"
#include "platform/fep_panel.h"

namespace quendrast {

using namespace windows;

namespace {

constexpr int TOUCH_GUARD_MS = 500;
constexpr int TALL_WINDOW_HEIGHT = 216;

// Keeps a tap that was meant for the screen below from reaching a window that has just opened.
void GuardTouches(const SubForm& form) {
    if (form.touchInvalidTime_ != 0 && JSystem::CurrentTimeMillis() - form.touchInvalidTime_ < TOUCH_GUARD_MS) {
        form.view_->ClearTouchComponent();
    }
}

// Going back to the title, or quitting, sweeps the studio screen away with every window above it. What those windows
// still had to run belongs to the game that was left, and would otherwise open its next window over the title.
bool IsGameLeft() {
    const Ref<GameForm>& studio = Game().frmGame_;
    return !studio || !studio->IsAlive();
}

int GetBottomFormId(const SubForm& form) { return form.formMan_->GetDownForm()->GetId(); }

// The windows of the title screen keep to its picture, which is not centred.
Point PlaceOverTitle(const SubForm& form, Point at, int width, int height) {
    const Point spare((width - SCREEN_SIZE) / 2, (height - SCREEN_SIZE) / 2);
    const bool tall = height > SCREEN_SIZE;
    // The title lays out its saved game's menu beside its slot window, on the screen as it is now.
    if (form.type_ == SubForm::TYPE_SAVE_MENU) return TitleForm::LayOutSlots(width, height, true).menu;
    if (form.IsMenu()) return {at.X + spare.X, tall ? at.Y + 35 - std::clamp(310 - height, 0, 10) : at.Y};
    return tall ? Point(at.X, at.Y + spare.Y) : at + spare;
}

Point Place(SubForm& form) {
    const WindowType& type = form.GetType();
    const int width = form.view_->GetGameWidth();
    const int height = form.view_->GetGameHeight();
    const Point spare((width - SCREEN_SIZE) / 2, (height - SCREEN_SIZE) / 2);
    const bool overStudio = GetBottomFormId(form) == FORMID_GAME;
    Point at(form.x_, overStudio ? form.y_ + type.offsetY : form.y_);

    if (width <= SCREEN_SIZE && height <= SCREEN_SIZE) {
        if (type.placement == Placement::Planning) return {at.X + spare.X, form.y_ + spare.Y};
        if (type.placement == Placement::Lowered) return {at.X + spare.X, form.y_ + spare.Y + 20};
        return at;
    }
    if (GetBottomFormId(form) == FORMID_TITLE) return PlaceOverTitle(form, at, width, height);
    if (overStudio && form.IsMenu()) {
        if (width > SCREEN_SIZE && form.IsMainMenu()) form.menuHeight_ = SubForm::MENUHEIGHT_M;
        return at;
    }
    at = at + spare;
    if (type.placement == Placement::Tall && at.Y + 213 >= height) at.Y = (height - TALL_WINDOW_HEIGHT) / 2;
    if (type.placement == Placement::Planning && at.Y < HeightOf(UifSprite(RESUIF_TOP_BAR))) at.Y = 1;
    return at;
}

int GetNotchLift(const SubForm& form) {
    if (form.view_->GetSensorHousing() == Alignment::None) return 0;
    const WindowType& type = form.GetType();
    return type.notchLift.value_or(type.offsetY > 9 ? 10 : 0);
}

// A window stays in view under menus, and directly under one of its own type.
bool ShowsThroughFormsAbove(const SubForm& form) {
    const FormManager& forms = *form.formMan_;
    const int top = forms.GetFormsNum() - 1;
    for (int i = forms.GetFormIndex(&form) + 1; i <= top; i++) {
        const Ref<SubForm> above = RefCast<SubForm>(forms.GetForm(i));
        if (!above || !(above->IsMenu() || (i == top && above->type_ == form.type_))) return false;
    }
    return true;
}

bool IsVisible(const SubForm& form) {
    if (form.untilActiveHide_ || form.wait_ > 0) return false;
    if (form.type_ == SubForm::TYPE_MAIN_MENU || form.Active()) return true;
    return !form.IsMenu() && ShowsThroughFormsAbove(form);
}

bool IsOverTheStudio(const SubForm& form) {
    const FormManager& forms = *form.formMan_;
    const int index = forms.GetFormIndex(&form);
    const Ref<GameForm>& studio = Game().frmGame_;
    return index >= 1 && studio && forms.GetForm(index - 1) == studio;
}

bool HasLabel(const std::optional<String>& label) { return label && !label->empty(); }

// The pad's areas go with the labels that it showed, but for a soft key that a window over the studio leaves
// unlabelled: a tap on it, made as the window opened, was the studio's, and is kept for it as a press of the key is.
void ClearThePad(const SubForm& form) {
    GamePad& pad = *form.pad_;
    if (!IsOverTheStudio(form)) return pad.ClearTouchComponent();
    pad.components_.RemoveIf([&](const Ref<TouchComponent>& area) {
        if (area->id == GamePad::ID_SOFT1) return HasLabel(form.GetLeftSoftLabel());
        if (area->id == GamePad::ID_SOFT2) return HasLabel(form.GetRightSoftLabel());
        return true;
    });
}

int PressedSoftKeys(Canvas& canvas) {
    int keys = 0;
    for (const int key : {KEY_SOFT1, KEY_SOFT2}) {
        if (canvas.GetKeyPulse(key)) keys |= key;
    }
    return keys;
}

// A window may start between a soft key's press and the update that reads it, and the fresh start of the keys
// forgets it. It was meant for the label that the key showed: the canvas keeps it for that screen, or cuts it short.
void CutShortSoftKeys(Canvas& canvas, int pressed) {
    for (const int key : {KEY_SOFT1, KEY_SOFT2}) {
        if (pressed & key) canvas.EndSoftPressCutShort(key, Canvas::NowMillis());
    }
}

}  // namespace

SubForm::SubForm(int type, int x, int y) : MyFormBase(FORMID_SUB), type_(type), x_(x), y_(y) {}

SubForm::~SubForm() = default;

// ---- The type ----

bool SubForm::IsKnownType(int type) {
    const Ptr<const WindowType> row = FindWindowType(type);
    return row && row->update;
}

const WindowType& SubForm::GetType() const {
    const Ptr<const WindowType> row = FindWindowType(type_);
    if (!row) throw ArgumentException(Concat(u"There is no window of type ", type_));
    return *row;
}

bool SubForm::IsMenu() const { return GetType().placement == Placement::Menu; }

Point SubForm::GetOrigin() { return Place(*this) - Point(0, GetNotchLift(*this)); }

bool SubForm::CoversInfoBar() {
    const auto covers = GetType().coversInfoBar;
    return covers && covers(*this);
}

bool SubForm::IsDrawn() const { return GetType().draw && IsVisible(*this); }

bool SubForm::IsMainMenu() const { return IsMenu() && type_ != TYPE_SAVE_MENU; }

bool SubForm::IsTownWindow() const { return false; }

void SubForm::SetSoftlabel() {
    const WindowType& type = GetType();
    const SoftKeys keys = type.liveSoftKeys ? type.liveSoftKeys(*this) : type.softKeys;
    SetSoftLabel(keys.left, keys.right);
}

String SubForm::ToString() const { return Concat(u"SubForm:", type_); }

// ---- Life cycle ----

bool SubForm::Init() {
    // The base's fresh start of the keys forgets what was pressed this frame.
    const int pressed = PressedSoftKeys(Canvas::GetInstance());
    MyFormBase::Init();
    jingle_ = -1;
    frame_ = 0;
    if (const auto init = GetType().init) init(*this);
    SetSoftlabel();
    ClearThePad(*this);
    CutShortSoftKeys(*canvas_, pressed);
    return true;
}

bool SubForm::Update() {
    MyFormBase::Update();
    untilActiveHide_ = false;
    if (wait_ > 0) {
        formMan_->DrawAllForms();
        if (--wait_ > 0) return true;
    }
    Advance(loopCounter_);
    if (jingle_ != -1) apdat_->PlayJingle(std::exchange(jingle_, -1));
    ComSprite(RESCOM_FINGER_L)->Frame();
    ComSprite(RESCOM_FINGER_R)->Frame();
    GuardTouches(*this);

    if (const auto update = GetType().update) update(*this);
    // A text panel that the update opened clears the soft keys while it is open, and puts them back as it closes.
    if (GetProcessMode() != MODE_FINISH && !FepPanel::GetCurrent()) SetSoftlabel();
    return true;
}

void SubForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (type_ == TYPE_MAIN_MENU || !submenuParent_.expired()) UpdateMenuLayout();
    const Point at = GetOrigin();
    Advance(AppData::drawCounter_);
    Advance(AppData::drawAuraCounter_);
    Character::UpdateShinkirokuAuraFrame();

    g.SetSharpnessEnable(true, 1, 48, 48);
    g.SetOrigin(at.X, at.Y);
    const bool drawn = IsDrawn();
    if (drawn) g.BeginDrawnArea();
    ScopeExit restore([&] {
        if (drawn) drawnArea_ = g.EndDrawnArea();
        g.SetOrigin(0, 0);
        g.SetSharpnessEnable(false);
        GuardTouches(*this);
    });
    if (drawn) GetType().draw(*this, g);
}

bool SubForm::Finish() {
    MyFormBase::Finish();
    if (const Ref<Image> image = std::exchange(imgTmp_, nullptr)) image->Dispose();
    if (const auto finish = GetType().finish) finish(*this);
    const Ref<DelayEvent> rest = std::exchange(delayEvent_, nullptr);
    if (rest && !IsGameLeft()) Game().ResumeEvent(*rest);
    return true;
}

// ---- Touches and the back key ----

int SubForm::GetTouchValue(int type, int index) {
    switch (type & ~0xFFFF) {
        case GameView::VALUE_SELECT: return select_;
        case GameView::VALUE_SELECT2: return select2_;
        case GameView::VALUE_SCROLL:
        case GameView::VALUE_SCROLL2: return scrollValue_;
        case GameView::VALUE_VALUE1: return value1_;
        case GameView::VALUE_BTMBARSCRL: return Game().frmGame_->bottomBarScrollMode_ ? 1 : 0;
        case GameView::VALUE_CHARGE_EDIT: return selects_[0] << 8 | (selects_[1] & 255);
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

void SubForm::SetTouchValue(int type, int value) {
    switch (type & ~0xFFFF) {
        case GameView::VALUE_SELECT: select_ = value; break;
        case GameView::VALUE_SELECT2: select2_ = value; break;
        case GameView::VALUE_SCROLL:
        case GameView::VALUE_SCROLL2: scrollValue_ = value; break;
        case GameView::VALUE_VALUE1: value1_ = value; break;
        case GameView::VALUE_BTMBARSCRL: Game().frmGame_->bottomBarScrollMode_ = value == 1; break;
        case GameView::VALUE_CHARGE_EDIT: selects_ = {value >> 8 & 255, value & 255}; break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

bool SubForm::OnTouchEvent(const TouchEvent& e) {
    const auto touch = GetType().touch;
    return !touch || touch(*this, e);
}

bool SubForm::ProcessBackKey() {
    const auto backKey = GetType().backKey;
    if (backKey) backKey(*this);
    return backKey != nullptr;
}

}  // namespace quendrast
