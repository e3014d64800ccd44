// The message with buttons, the one that saves the game, and the invisible pause between two windows.

#include "core/log.h"
#include "core/text/string_util.h"
#include "game/screens/subwindow/generic/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/state/save/write_failure.h"

namespace quendrast::windows {
namespace {

// An opener puts this into value1_ when its buttons' translations need more room.
constexpr int WIDE_BUTTONS = 9;

// The message's box, which draws its frame inside its edges: two pixels on the left, one on the other sides.
constexpr int BOX_LEFT = 26, BOX_TOP = 90, BOX_RIGHT = 213, BOX_BOTTOM = 148;
constexpr int FRAME_LEFT = 2, FRAME = 1;
constexpr int ROOM = 1;  // between the frame and the letters
// The text's middle, and as much height about it as the box holds: three lines.
constexpr int TEXT_MIDDLE = 121;
constexpr int TEXT_HALF_HEIGHT = std::min(TEXT_MIDDLE - BOX_TOP - FRAME, BOX_BOTTOM - FRAME - TEXT_MIDDLE);
constexpr Rect TEXT_AREA{BOX_LEFT + FRAME_LEFT + ROOM, TEXT_MIDDLE - TEXT_HALF_HEIGHT,
                         BOX_RIGHT - FRAME - ROOM - (BOX_LEFT + FRAME_LEFT + ROOM), 2 * TEXT_HALF_HEIGHT};

// Whatever its length, the text keeps off the frame: a line too long for the box wraps.
void DrawMessage(Graphics& g, const SubForm& form) {
    Game().DrawWindow(g, 210, 110, 0, u"メッセージ");
    Game().DrawBox(g, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM);
    DrawParagraph(g, form.text_, TEXT_AREA, Rgb(6, 6, 6), 6);
}

void DrawButtons(Graphics& g, const SubForm& form) {
    const Array<String>& buttons = form.selectButtons_;
    int widest = 0;
    for (const String& label : buttons) widest = std::max(widest, g.StringWidth(label));
    const int spacing = form.value1_ == WIDE_BUTTONS && !MyFormBase::Jp() ? (widest + 2) / 2 + 55 : 65;

    for (int i = 0; i < buttons.Size(); i++) {
        const int x = SCREEN_CENTER + spacing * i - spacing * (buttons.Size() - 1) / 2;
        const int width = widest + 10;
        if (i == form.select_) UifSprite(RESUIF_DIALOG_BUTTON)->DrawHorizontal(g, x - width / 2, 153, width, 0);
        DrawLabel(g, buttons[i], x, 155, BLACK, CENTER);
        if (buttons.Size() > 1) {
            AddTouch(g, GameView::ID_DLGCMD, {x - (widest + 2) / 2 - 5, 154, widest + 12, 14},
                     GameView::VALUE_SELECT | i);
        }
    }
    if (buttons.Size() == 1) TapAnywhere();
}

// ---- The dialog ----

void UpdateDialog(SubForm& form) {
    if (const int step = HorizontalStepRightFirst(); step != 0) {
        form.select_ = Wrap(form.select_ + step, form.selectButtons_.Size());
    } else if (SelectPressed()) {
        form.Pop(form.select_);
    } else {
        CloseOnBack(form);
    }
}

void PointAtLastButton(SubForm& form) { form.select_ = std::max(form.selectButtons_.Size() - 1, 0); }

void DrawDialog(SubForm& form, Graphics& g) {
    DrawMessage(g, form);
    DrawButtons(g, form);
}

// ---- Saving. It waits a frame, so that its message is on the screen while the game is written ----

enum SaveState { SAVE_ANNOUNCING, SAVE_WRITING, SAVE_DONE };

void InitSave(SubForm& form) { form.InitDialog(u"ゲームセーブ中", u""); }

// Returns what to tell the player.
String SaveTheGame() {
    try {
        Game().SaveGame();
        return u"ゲームセーブ完了";
    } catch (const std::exception& error) {
        Log::Info(error);
        if (const auto reason = ExplainSaveFailure(error)) return Text(u"セーブできませんでした。<br><0>", *reason);
        return Text(u"セーブに失敗しました【<0>】<1>", Game().saveLine_, MessageOf(error));
    }
}

void UpdateSave(SubForm& form) {
    if (form.saveState_ == SAVE_WRITING) form.text_ = SaveTheGame();
    if (form.saveState_ != SAVE_DONE) {
        form.saveState_++;
    } else if (SelectPressed() || SoftKeyPressed(SOFT_MODORU)) {
        form.Pop();
    }
}

void DrawSave(SubForm& form, Graphics& g) {
    DrawMessage(g, form);
    if (form.saveState_ == SAVE_DONE) DrawButtons(g, form);
}

// ---- The pause: wait_ has run out by its first update, and value1_ may ask for more frames ----

void UpdateWait(SubForm& form) {
    if (--form.value1_ < 1) form.Pop();
}

}  // namespace

WindowType DialogWindow() {
    return {.type = SubForm::TYPE_DIALOG,
            .update = UpdateDialog,
            .draw = DrawDialog,
            .softKeys = {.right = SOFT_MODORU},
            .backKey = PointAtLastButton,
            .offsetY = MESSAGE_OFFSET_Y};
}

WindowType SaveWindow() {
    return {.type = SubForm::TYPE_SAVE,
            .init = InitSave,
            .update = UpdateSave,
            .draw = DrawSave,
            .backKey = BackSelects,
            .offsetY = MESSAGE_OFFSET_Y};
}

WindowType WaitWindow() {
    return {.type = SubForm::TYPE_WAIT, .update = UpdateWait, .backKey = BackSelects, .offsetY = MESSAGE_OFFSET_Y};
}

}  // namespace quendrast::windows

namespace quendrast {

Ref<SubForm> SubForm::MakeDialog(const String& text, const String& buttons, int defaultSelect) {
    const Ref<SubForm> form = MakeDialog(TYPE_DIALOG, text, buttons);
    form->select_ = defaultSelect;
    return form;
}

Ref<SubForm> SubForm::MakeDialog(int type, const String& text, const String& buttons) {
    const Ref<SubForm> form = MakeRef<SubForm>(type);
    form->InitDialog(text, buttons);
    return form;
}

void SubForm::InitDialog(const String& text, const String& buttons) {
    x_ = y_ = select_ = 0;
    text_ = text;
    selectButtons_ = StringUtil::Split(buttons.empty() ? LT(u"了解") : buttons, u"\t");
}

Ref<SubForm> SubForm::MakeWait(int wait) {
    const Ref<SubForm> form = MakeRef<SubForm>(TYPE_WAIT);
    form->wait_ = wait;
    return form;
}

Ref<SubForm> SubForm::MakeNotes(const String& caption, const String& text) {
    const Ref<SubForm> form = MakeRef<SubForm>(TYPE_NOTES);
    form->textAry_ = {caption, text};
    return form;
}

}  // namespace quendrast
