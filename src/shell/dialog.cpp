/*
 * Shows a message box either through the platform plugin, which returns the answer directly, or as
 * a form, whose answer arrives later in Finish. The form's route keeps a copy of the dialog in
 * current_ until then. Both routes end in OpenLink.
 */
#include "shell/dialog.h"

#include "core/config.h"
#include "core/text/string_util.h"
#include "graphics/graphics.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/screen_stack.h"
#include "text/language.h"

namespace morvo {

Dialog::Dialog(int type, const String& title, const String& text)
    : type_(type), title_(Language::TranslateText(title, true)), background_(Graphics::BLACK) {
    SetText(text);
}

void Dialog::SetText(const String& text) {
    const Array<String> parts = StringUtil::Split(text, u"\t");
    // Translation comes before the line breaks are put in, so it sees the text with its <br>
    // marks.
    msg_ = parts.IsEmpty() ? String() : StringUtil::Replace(Language::TranslateText(parts[0], true), u"<br>", u"\n");
    url_ = parts.HasIndex(1) ? std::optional(parts[1]) : std::nullopt;
}

int Dialog::ShowSelection() {
    if (!Config::GUI_DIALOG) return ShowNative();
    // Clears the callback of an earlier Show, which Finish would otherwise call again.
    onFinishMethod_ = nullptr;
    Start();
    return NO_ANSWER_YET;
}

void Dialog::Show(OnFinishMethod onFinish) {
    // Must be stored before Start, which copies this object together with its callback.
    onFinishMethod_ = std::move(onFinish);
    if (Config::GUI_DIALOG) return Start();
    const int answer = ShowNative();
    if (onFinishMethod_) onFinishMethod_(answer);
}

int Dialog::ShowNative() {
    const int answer = MorvoPlugin::ShowDialog(type_, title_, msg_, GetButtonText().value_or(u""));
    OpenLink(answer);
    // The key that closed the dialog must not reach the game.
    Canvas::GetInstance().ClearKeyBuffer();
    return answer;
}

void Dialog::Start() {
    result_ = NO_ANSWER_YET;
    current_ = MakeRef<Dialog>(*this);
    IApplication::GetInstance().GetFormManager()->ShowDialog(type_, title_, msg_, GetButtonText());
}

void Dialog::Finish(int result) {
    // current_ may hold the last reference to this object, so the local one keeps it alive to the
    // end of the call. Clearing current_ first also lets the callback open another dialog without
    // losing it.
    const Ref<Dialog> keepAlive = std::exchange(current_, nullptr);
    result_ = result;
    if (onFinishMethod_) onFinishMethod_(result_);
    OpenLink(result_);
}

void Dialog::OpenLink(int answer) const {
    if (url_ && (answer == BUTTON_OK || answer == BUTTON_YES)) Canvas::OpenBrowser(*url_);
}

std::optional<String> Dialog::GetButtonText() const {
    // No labels set gives nothing, while an empty list gives an empty text. Labels A and B give
    // "A,B".
    if (!cmds_) return std::nullopt;
    String text;
    for (int i = 0; i < cmds_->Size(); i++) text += (i > 0 ? u"," : u"") + (*cmds_)[i];
    return text;
}

}  // namespace morvo
