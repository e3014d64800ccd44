/*
 * Runs a text entry in one of two ways. Show blocks and reports directly, while Start hands the
 * panel to the device and Update polls for its end. Both finish in Report, which fills the text
 * box and calls ComponentAction. A label, a text box and two buttons must have been added first,
 * since they are used without a check.
 */
#include "platform/fep_panel.h"

#include "core/config.h"
#include "core/log.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {
namespace {

// The first Update after Start counts from 2 to 1 and returns; the second reaches 0 and goes on to
// ask the device.
constexpr int EDITOR_DELAY = 2;

Ref<FepPanel> current;

}  // namespace

Label::Label(const String& text) : text_(Language::TranslateText(text)) {}

TextBox::TextBox(const String& text, int columns, int /*rows*/, int /*displayMode*/) : text_(text), columns_(columns) {
    // The text is shown untranslated, so the marks that would hold back a translation are taken
    // out.
    std::erase(text_, Language::DO_NOT_TRANSLATE);
}

Button::Button(const String& text) : label_(Language::TranslateSoftLabel(Language::TranslateText(text))) {}

Ref<FepPanel> FepPanel::GetCurrent() { return current; }

// For example, "aｱあ" measures 1 + 1 + 2 = 4.
int FepPanel::GetStringLength(StringView text) {
    int length = 0;
    for (char16_t character : text) length += IsSimpleChara(character) ? 1 : 2;
    return length;
}

bool FepPanel::IsSimpleChara(char16_t character) {
    // Printable ASCII and the half-width katakana block; a control character such as a line break
    // is outside both.
    return (character >= u' ' && character <= u'~') || (character >= u'｡' && character <= u'ﾟ');
}

void FepPanel::Add(const Ref<Component>& component) {
    if (auto label = RefCast<Label>(component)) label_ = label;
    if (auto box = RefCast<TextBox>(component)) text_ = box;
    // The first button fills btn1_ and the next btn2_; a further one replaces btn2_.
    if (auto button = RefCast<Button>(component)) (btn1_ ? btn2_ : btn1_) = button;
}

void FepPanel::Show() {
    if (Config::PRINT) {
        Log::Info(
            u"入力パネルはiPhone対応に向けて処理をブロックさせず、"
            u"mvl.paenl.MainPanel.Show() の第二引数にイベントハンドラを指定する方式に書き換えてください。");
    }
    const auto result = MorvoPlugin::ShowFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_,
                                                  btn2_->label_, text_->maxLength_);
    Report(result.confirmed, result.text);
}

void FepPanel::Start() { Start_iOS(text_->maxLength_); }

void FepPanel::Start_iOS(int maxLength) {
    // Throws when no Ref owns the panel, before the device has been asked for anything. Starting
    // another panel replaces this one as the current one.
    current = shared_from_this();
    delay_ = EDITOR_DELAY;
    MorvoPlugin::StartFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_, btn2_->label_, maxLength);
}

bool FepPanel::Update() {
    if (Config::ENGINE_EDITOR && --delay_ > 0) return false;
    if (!MorvoPlugin::IsFepPanelFinish()) return false;
    // Being current may be all that keeps this panel alive, and the report may start it again.
    const Ref<FepPanel> keepAlive = std::exchange(current, nullptr);
    const auto result = MorvoPlugin::GetFepPanelResult();
    Report(result.confirmed, result.text);
    return true;
}

void FepPanel::Report(bool confirmed, const String& text) {
    // The text is stored for the negative button as well, so a listener has to tell the two apart
    // by the component.
    text_->text_ = text;
    ComponentAction(confirmed ? btn1_ : btn2_, BUTTON_PRESSED, 0);
}

}  // namespace morvo
