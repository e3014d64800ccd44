/*
 * Lays out a message box, lets keys or touch pick a button, and reports the result. The
 * constructor builds the buttons and sizes the window from the message; Update moves the
 * selection, and Decide or Back goes through End, which stores the result and marks the dialog as
 * ended. The form is popped at the following Update, and Finish passes the result to the current
 * Dialog, if there is one. The result is kept twice: in the object for whoever holds it, and in a
 * static that the next dialog resets.
 */
#include "forms/screens/dialog_form.h"

#include <algorithm>

#include "core/config.h"
#include "core/text/string_util.h"
#include "forms/form_manager_base.h"
#include "forms/screens/library_window.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "storage/record_store.h"
#include "text/language.h"

namespace morvo {
namespace {

using namespace library_window;

constexpr int LINE_H = 12;
constexpr int MAX_LINE_SPACE = 6;
constexpr int COLUMN_BUTTON_W = 192;
constexpr int ROW_W = 198;
constexpr int MAX_ROW_BUTTON_W = 100;
// How far a touch may miss the buttons, above and below.
constexpr int TOUCH_SLACK = 12;

// In the framework's window animation.

// On the desktop store's build, pressing 0 this often in any dialog erases the saves.
constexpr int SAVE_RESET_PRESSES = 10;
constexpr int SAVE_RESET_WARNING = 5;
constexpr int SAVE_STORE = 0;

// Counts explicit breaks only, not lines that wrap. An empty message still counts as one line, so
// GetLineSpace never divides by zero.
int CountLines(const String& message) {
    return 1 + static_cast<int>(std::ranges::count(StringUtil::Replace(message, u"<br>", u"\n"), u'\n'));
}

// Shares 24 units among the lines, within 1 to 6: up to 4 lines get 6, 5 lines get 4, 12 get 2,
// and 24 or more get 1.
int GetLineSpace(const String& message) { return std::clamp(2 * LINE_H / CountLines(message), 1, MAX_LINE_SPACE); }

// A template because Command is private to DialogForm and cannot be named out here. Without a "no"
// among the buttons, the first one gets the focus.
template <class Commands>
int FindOpeningSelection(int type, const Commands& commands) {
    if (!Dialog::OpensOnNo(type)) return 0;
    for (int i = 0; i < commands.Size(); i++) {
        if (commands[i].result == Dialog::BUTTON_NO) return i;
    }
    return 0;
}

}  // namespace

DialogForm::DialogForm(int type, const String& title, const String& message, const std::optional<String>& cmds,
                       bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG),
      title_(title),
      message_(message),
      commands_(MakeCommands(type, cmds)),
      openingSelect_(FindOpeningSelection(type, commands_)),
      cmdsVertical_(cmdsVertical) {
    // Wipes the shared result, so the answer of an earlier dialog must be read before another is
    // constructed.
    dialogResult_ = RESULT_UNDECIDED;
    int height = GetChromeHeight() + CountLines(message) * (GetLineSpace(message) + LINE_H);
    // The screen is asked for its size only when an application exists. The window then leaves 20
    // units free on a wide screen and 60 on a tall or square one.
    if (IApplication::GetCurrentApp()) {
        height = std::min(height, GetScreenHeight() - (GetScreenWidth() > GetScreenHeight() ? 20 : 60));
    }
    ResizeWindow(DEFAULT_WINDOW_W, height);
}

// A type with fixed results shows no more buttons than it has results.
Array<DialogForm::Command> DialogForm::MakeCommands(int type, const std::optional<String>& cmds) {
    Array<Command> commands{{Language::LT(u"了解"), Dialog::BUTTON_OK}};
    if (type == Dialog::DIALOG_YESNO || type == Dialog::DIALOG_YESNOCANCEL) {
        commands = {{Language::LT(u"はい"), Dialog::BUTTON_YES}, {Language::LT(u"いいえ"), Dialog::BUTTON_NO}};
    }
    if (type == Dialog::DIALOG_YESNOCANCEL) commands.Add({Language::LT(u"中止"), Dialog::BUTTON_CANCEL});

    const Array<String> labels = StringUtil::Split(cmds.value_or(String()), u",");
    // Without labels the type's own buttons stay; a custom type is then left with the single OK.
    if (labels.IsEmpty()) return commands;
    const bool isCustom = type < Dialog::DIALOG_INFO || type > Dialog::DIALOG_YESNOCANCEL;
    commands.Resize(isCustom ? labels.Size() : std::min(labels.Size(), commands.Size()));
    // Labels "A,B,C" on a yes/no type give A as yes and B as no, and C is dropped; on a custom
    // type they answer 0, 1 and 2.
    for (int i = 0; i < commands.Size(); i++) commands[i] = {labels[i], isCustom ? i : commands[i].result};
    return commands;
}

void DialogForm::Start(int type, const String& title, const String& message, const std::optional<String>& cmds) {
    IApplication::GetInstance().GetFormManager()->ShowDialog(type, title, message, cmds);
}

// Looks at the top form alone, so it is also true while some other kind of form covers the dialog.
bool DialogForm::IsEnd() {
    const Ref<FormBase> top = FormManagerBase::GetInstance().GetTopForm();
    return !top || top->GetId() != FORMID_DIALOG;
}

int DialogForm::GetButtonWidth() const {
    if (cmdsVertical_) return COLUMN_BUTTON_W;
    // One button is held to 100, two get (198 - 12) / 2 = 93 each and three get 60. MakeCommands
    // leaves at least one button, so the divisor is not zero.
    return std::min(Div(ROW_W - BUTTON_PADING * commands_.Size(), commands_.Size()), MAX_ROW_BUTTON_W);
}

int DialogForm::GetChromeHeight() const {
    return TITLE_H + 2 * MARGIN + BUTTON_H * (cmdsVertical_ ? commands_.Size() : 1);
}

void DialogForm::ResizeWindow(int windowW, int windowH, int lineSpace) {
    windowW_ = windowW;
    windowH_ = windowH;
    textLay_.SetSize(windowW - 2 * MARGIN, windowH - GetChromeHeight());
    textLay_.SetLineSpace(lineSpace == -1 ? GetLineSpace(message_) : lineSpace);
    textLay_.SetColor(TEXT_COLOR);
    // Puts the constructor's message back, even if CountSaveReset has replaced the text since.
    ShowMessage(message_);
}

void DialogForm::ShowMessage(const String& message) {
    textLay_.SetText(message);
    textLay_.Flush();
}

bool DialogForm::Init() {
    LibraryFormBase::Init();
    select_ = openingSelect_;
    SetSoftLabel(u"", LABEL_BACK);
    return true;
}

bool DialogForm::Finish() {
    LibraryFormBase::Finish();
    if (const Ref<Dialog> dialog = Dialog::GetCurrent()) dialog->Finish(GetResult());
    return true;
}

bool DialogForm::Update() {
    LibraryFormBase::Update();
    // An ended dialog takes no more input, so its result cannot change before it is popped.
    if (end_) return Pop();
    MoveSelection();
    if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        Decide();
        // Leaves at once, so that a back press in the same update cannot replace the chosen
        // result.
        return true;
    }
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas_->CheckKeyPulse(KEY_0)) CountSaveReset();
    if (IsPushSoftLabel(LABEL_BACK)) Back();
    return true;
}

void DialogForm::MoveSelection() {
    const int count = commands_.Size();
    if (count <= 1) return;
    if (canvas_->CheckKeyRepeat(cmdsVertical_ ? KEY_UP : KEY_LEFT)) {
        // Adding count - 1 steps back without going below zero: from 0 of 3 buttons it lands on 2.
        select_ = (select_ + count - 1) % count;
    } else if (canvas_->CheckKeyRepeat(cmdsVertical_ ? KEY_DOWN : KEY_RIGHT)) {
        select_ = (select_ + 1) % count;
    }
}

// Presses 1 to 4 show nothing, 5 to 9 count down from 5 left to 1 left, and the tenth erases the
// saves. Later presses in this dialog are ignored; a new dialog counts from zero.
void DialogForm::CountSaveReset() {
    if (removeCount_ == SAVE_RESET_PRESSES) return;
    if (++removeCount_ == SAVE_RESET_PRESSES) {
        RecordStore::OpenRecordStore(SAVE_STORE).RemoveAllRecord();
        ShowMessage(u"セーブデータを削除しました");
    } else if (removeCount_ >= SAVE_RESET_WARNING) {
        ShowMessage(Concat(u"セーブデータ削除まで\nあと ", SAVE_RESET_PRESSES - removeCount_, u"回"));
    }
}

void DialogForm::Decide() { End(commands_[select_].result); }

void DialogForm::Back() { End(RESULT_BACK); }

void DialogForm::End(int result) {
    result_ = dialogResult_ = result;
    end_ = true;
}

void DialogForm::Draw(Graphics& g) {
    LibraryFormBase::Draw(g);
    if (end_) return;
    OriginScope origin(g, 0, 0, false);
    const int width = ToLogical(g.GetRenderRect().Width);
    const int height = ToLogical(g.GetRenderRect().Height);
    if (bgDraw_) g.FillRect(0, 0, width, height, SHADE_COLOR);

    const int left = width / 2 - windowW_ / 2;
    const int top = height / 2 - windowH_ / 2;
    DrawWindow(g, {left, top, windowW_, windowH_}, title_);
    textLay_.Draw(g, left + MARGIN, top + TITLE_H + 10);

    // Where a single centred button would start; the column uses it as it stands.
    const int centredX = left + (windowW_ - GetButtonWidth()) / 2;
    if (cmdsVertical_) {
        DrawButtonColumn(g, centredX, top + windowH_ + 1);
    } else {
        Array<String> labels;
        for (const Command& command : commands_) labels.Add(command.label);
        DrawButtonRow(g, labels, centredX, top + windowH_ + 1 - BUTTON_H, GetButtonWidth(), select_, ID_DLGCMD);
    }
    // A tap anywhere presses an only button.
    if (commands_.Size() == 1) AddTouch(ID_DLGCMD);
}

void DialogForm::DrawButtonColumn(Graphics& g, int x, int bottom) {
    const int count = commands_.Size();
    for (int i = 0; i < count; i++) {
        // Stacked upwards from `bottom`: three buttons start 63, 42 and 21 above it.
        const int y = bottom - BUTTON_H * (count - i);
        const int above = i == 0 ? TOUCH_SLACK : 0;
        const int below = i == count - 1 ? TOUCH_SLACK : 0;
        DrawButton(g, commands_[i].label, x, y, GetButtonWidth(), i == select_);
        // A lone button is left out, since Draw gives it the whole screen. Only the outer edges
        // get the slack, so neighbouring areas meet without overlapping: the first of several runs
        // from y - 14 to y + 19, just where the second begins.
        if (count > 1) {
            AddTouch(g, ID_DLGCMD, x, y - 2 - above, GetButtonWidth(), BUTTON_H + above + below, Tv(VALUE_SELECT, i));
        }
    }
}

}  // namespace morvo
