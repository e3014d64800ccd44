/*
 * Turns keys and touches into changes of a window's cursor, page, frame and mode, and links a
 * window to those it opens. The step functions read the repeating keys, and StepRound carries
 * their result round the ends with Wrap. A question or child window is held in dialog_ until
 * TakeChild empties it, so its answer can be taken once. The Require functions check and report,
 * and the Pay functions call them before anything is deducted.
 */
#include "core/config.h"
#include "core/text/jstring.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/ui/main_panel.h"

namespace quendrast::windows {
namespace {

constexpr int FAST_STEPS = 3;

int GetStep(int backKey, int onKey) { return KeyRepeats(backKey) ? -1 : KeyRepeats(onKey) ? 1 : 0; }

bool StepRound(int& value, int count, int step) {
    if (step != 0) value = Wrap(value + step, count);
    return step != 0;
}

void SendSparkOff(SubForm& form, const Ref<TouchComponent>& arrow, int direction) {
    const int picture = direction < 0 ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
    form.view_->AddEffect(TouchEffect::ID_BUTTON, arrow->paintX, arrow->paintY, picture, arrow)->vx_ = 10 * direction;
}

}  // namespace

// ---- Keys ----

bool SelectPressed() { return Canvas::GetInstance().CheckKeyPulse(KEY_SELECT); }

bool KeyRepeats(int key) { return Canvas::GetInstance().CheckKeyRepeat(key); }

bool SoftKeyPressed(int label) { return Game().IsPushSoftLabel(label); }

bool CloseOnBack(SubForm& form) {
    if (!SoftKeyPressed(SOFT_MODORU)) return false;
    form.Pop();
    return true;
}

void BackSelects(SubForm&) { Canvas::GetInstance().KeyClick(KEY_SELECT); }

bool DebugSkipHeld() { return Config::DEBUG_CMD && Canvas::GetInstance().CheckKeyState(KEY_6); }

int VerticalStep() { return GetStep(KEY_UP, KEY_DOWN); }

int HorizontalStep() { return GetStep(KEY_LEFT, KEY_RIGHT); }

// Right is passed as the back key, so it is asked first; the minus sign then turns its -1 into 1.
int HorizontalStepRightFirst() { return -GetStep(KEY_RIGHT, KEY_LEFT); }

int HorizontalStepBothKeys() { return (KeyRepeats(KEY_RIGHT) ? 1 : 0) - (KeyRepeats(KEY_LEFT) ? 1 : 0); }

// Adding count lifts a negative remainder, so with 5 places -1 becomes 4. The last remainder takes
// that addition off again where it was not needed: 5 gives 0, then 5, then 0.
int Wrap(int value, int count) { return count < 1 ? 0 : (value % count + count) % count; }

bool StepVertically(int& value, int count) { return StepRound(value, count, VerticalStep()); }

bool StepHorizontally(int& value, int count) { return StepRound(value, count, HorizontalStep()); }

// ---- Animations that can be sped up ----

SoftKeys SkipSoftKeys(int slot) { return {.left = SaveInt(slot) == 0 ? SOFT_SKIP_ON : SOFT_SKIP_OFF}; }

SoftKeys CommonSkipSoftKeys(const SubForm&) { return SkipSoftKeys(SAVEI_SKIP); }

// The label names what a press will do: SkipSoftKeys offers SOFT_SKIP_ON while the slot is 0, and
// that press stores 1.
bool UpdateSkipSwitch(int slot) {
    if (SoftKeyPressed(SOFT_SKIP_OFF)) SaveInt(slot) = 0;
    if (SoftKeyPressed(SOFT_SKIP_ON)) SaveInt(slot) = 1;
    return SaveInt(slot) != 0;
}

// The switch is updated first, so its soft key is still heard in a frame in which select is held.
int TakeSkipSteps(int slot) {
    return UpdateSkipSwitch(slot) || Canvas::GetInstance().CheckKeyState(KEY_SELECT) ? FAST_STEPS : 1;
}

// ---- Announcements ----

void PlayFanfare(SubForm& form) { form.jingle_ = RESSOUND_JINGLE_YOROKOBI; }

bool RunAnnouncement(SubForm& form, int readyFrame, EarlySelect early) {
    Advance(form.frame_);
    // The larger of the two is kept, so holding the key never sets back a count that is already
    // past readyFrame.
    if (DebugSkipHeld()) form.frame_ = std::max(form.frame_, readyFrame);
    if (form.frame_ >= readyFrame) {
        AnimateNextArrow();
        return SelectPressed() || DebugSkipHeld();
    }
    // This press only brings on the ready frame; false is still returned, so acknowledging takes
    // another press.
    if (early == EarlySelect::Skips && SelectPressed()) form.frame_ = readyFrame;
    return false;
}

void AnimateNextArrow() { ComSprite(RESCOM_PUSH)->Frame(); }

// ---- Other windows ----

SubForm& Open(SubForm& form, int type) {
    const Ref<SubForm> window = MakeRef<SubForm>(type);
    form.Push(window);
    return *window;
}

SubForm& OpenChild(SubForm& form, int type) {
    form.dialog_ = Open(form, type).Self<SubForm>();
    return *form.dialog_;
}

void Ask(SubForm& form, const String& question, int dialogId, int preselected) {
    form.dialog_ = SubForm::MakeDialog(question, SubForm::BUTTONSTR_HAI_IIE, preselected);
    form.dialog_->dialogId_ = dialogId;
    form.Push(form.dialog_);
}

Ref<SubForm> TakeChild(SubForm& form) { return std::exchange(form.dialog_, nullptr); }

// The child is dropped whatever it answered, so a second call finds null and returns false.
bool TakeYes(SubForm& form) {
    const Ref<SubForm> child = TakeChild(form);
    return child && child->result_ == ANSWER_YES;
}

bool RequireMoney(SubForm& form, std::int64_t price) {
    if (Game().CheckMoney(price)) return true;
    form.Push(u"お金が足りません");
    return false;
}

bool RequirePoints(SubForm& form, int points) {
    if (Game().CheckPoint(points)) return true;
    form.Push(u"研究ﾎﾟｲﾝﾄが不足しています");
    return false;
}

void AskText(SubForm& form, const String& caption, const String& text, int maxLength,
             std::function<void(SubForm&, const String&)> entered) {
    const String label = MyFormBase::LT(caption);
    const auto panel = MakeRef<MainPanel>(label, text, maxLength, TextBox::KANA, label);
    // The entry arrives through a callback, which therefore keeps its own hold on the window and a
    // copy of `entered`. A missing entry is treated like a blank one.
    panel->Show(*form.canvas_, [window = form.Self<SubForm>(), entered](const std::optional<String>& entry) {
        // A cut to the longest length can end an entry on a space.
        const String trimmed = entry ? StringEx::Trim(*entry) : String();
        if (!trimmed.empty()) entered(*window, trimmed);
    });
}

void AskStationName(SubForm& form, const String& name, std::function<void(SubForm&, const String&)> entered) {
    AskText(form, u"テレビ局の名前", name, STATION_NAME_LENGTH, std::move(entered));
}

// ---- Touches ----

bool TouchPageArrows(SubForm& form, const TouchEvent& e, int pages, bool effect) {
    // A touch on an arrow is claimed whatever its type, but only a click turns the page.
    if (!e.component || e.component->id != GameView::ID_DLGPAGE) return true;
    if (e.type == TouchEvent::TYPE_CLICK) {
        const int direction = e.component->value == KEYID_LEFT ? -1 : 1;
        form.page_ = Wrap(form.page_ + direction, pages);
        if (effect) SendSparkOff(form, e.component, direction);
    }
    return false;
}

bool TouchGridScrollBar(SubForm& form, const TouchEvent& e) {
    if (!e.component || e.component->id != GameView::ID_VSCROLLBAR2) return true;
    const bool toCell = e.type == TouchEvent::TYPE_CELL_DRAG;
    // A drag that carries the int maximum as dy is claimed but moves nothing.
    if ((!toCell && e.type != TouchEvent::TYPE_GRID_DRAG) || e.dy == std::numeric_limits<int>::max()) return false;

    const Array<int>& args = e.component->option->args;
    const int rows = args[0], visibleRows = args[1], cursorKind = args[2], columns = args[3];
    const int scrollKind = e.component->value;
    const int from = GameView::Get(form, scrollKind);
    // A cell drag gives the target row itself, a grid drag a distance from the present one. With 6
    // rows and 2 visible, the target stays within 0 to 4.
    const int to = Util::Clamp(toCell ? e.dy : from + e.dy, 0, rows - visibleRows);
    if (to == from) return false;

    GameView::Set(form, scrollKind, to, e.component);
    if (cursorKind != -1) {
        // The cursor keeps its place relative to the rows on show: with 3 columns, scrolling from
        // row 1 to row 3 takes cell 4 to cell 10.
        const int cursor = GameView::Get(form, cursorKind) + columns * (to - from);
        GameView::Set(form, cursorKind, std::max(cursor, 0), e.component);
    }
    return false;
}

void EnterMode(SubForm& form, int mode) {
    form.mode_ = mode;
    form.frame_ = 0;
}

bool PayMoney(SubForm& form, std::int64_t price, int report) {
    if (!RequireMoney(form, price)) return false;
    Game().SubMoney(price, report);
    return true;
}

bool PayPoints(SubForm& form, int points) {
    if (!RequirePoints(form, points)) return false;
    Game().SubPoint(points);
    return true;
}

}  // namespace quendrast::windows
