/*
 * Builds the message, text and language dialogs, and turns clicks, keys and script calls into one
 * stored answer for each. Labels and other wording are settled once, in the constructors, through
 * `Speech::Say`. The overlay then runs `DrawBody` for each frame, and a frame's button press goes
 * through the same `Choose`, `Enter` or `Finish` that scripts reach, so both obey the same checks.
 * Answering stores the result before `Close`. A closed panel still finishes the frame it is in, as
 * the overlay drops it only when the next one begins.
 */
#include "desktop/ui/panels.h"

#include <imgui.h>

#include <algorithm>

#include "core/base.h"
#include "host/input.h"

namespace morvo::desktop {

using host::Plugin;

std::string Speech::Say(const String& japaneseWord, const std::string& english) const {
    const String said = translate ? translate(japaneseWord) : japaneseWord;
    // A word that comes back unchanged counts as untranslated. With `japanese` false and no
    // translator, "はい" gives "Yes"; with `japanese` true it stays "はい".
    return !japanese && said == japaneseWord ? english : ToUtf8(said);
}

namespace {

constexpr int DIGITS_MODE = 0;
constexpr int LANGUAGE_MODE_RETRY = 1;
constexpr int LANGUAGE_MODE_NO_TEMPLATES = 2;

// The game's texts mark line breaks with a tag, and what must not be translated with a backspace.
std::string Plain(String text) {
    // Each pass turns four characters into one, so the search ends though it starts from the front
    // again.
    for (std::size_t at; (at = text.find(u"<br>")) != String::npos;) text.replace(at, 4, u"\n");
    std::erase(text, u'\b');
    return ToUtf8(text);
}

std::string LabelOf(int button, const Speech& speech) {
    switch (button) {
        case Plugin::BUTTON_YES: return speech.Say(u"はい", "Yes");
        case Plugin::BUTTON_NO: return speech.Say(u"いいえ", "No");
        case Plugin::BUTTON_CANCEL: return speech.Say(u"中止", "Cancel");
        default: return speech.Say(u"OK", "OK");
    }
}

// An empty label counts as one that the caller left out.
std::string LabelOr(const String& given, int button, const Speech& speech) {
    return given.empty() ? LabelOf(button, speech) : Plain(given);
}

// A question opens on its No, so that a hasty Enter keeps whatever it puts at stake; other dialogs on their first
// button.
int FindOpeningFocus(const std::vector<int>& results) {
    const auto no = std::ranges::find(results, Plugin::BUTTON_NO);
    return no == results.end() ? 0 : static_cast<int>(no - results.begin());
}

// The order here is the order on screen and the index that `Choose` takes. The last entry is also
// the answer of a cancelled dialog, so moving it changes what Escape means: No for a yes-no
// question, Cancel where there are three buttons.
std::vector<int> ButtonsOf(int type) {
    if (type == Plugin::DIALOG_YESNO) return {Plugin::BUTTON_YES, Plugin::BUTTON_NO};
    if (type == Plugin::DIALOG_YESNOCANCEL) return {Plugin::BUTTON_YES, Plugin::BUTTON_NO, Plugin::BUTTON_CANCEL};
    return {Plugin::BUTTON_OK};
}

}  // namespace

// ---- MessagePanel ----

MessagePanel::MessagePanel(int type, const String& title, const String& message, const std::vector<String>& labels,
                           const Speech& speech)
    : Panel(Plain(title), speech.japanese),
      message_(Plain(message)),
      results_(ButtonsOf(type)),
      chosen_(std::ssize(results_) - 1),
      focused_(FindOpeningFocus(results_)) {
    for (std::size_t i = 0; i < results_.size(); ++i) {
        // The caller may give fewer labels than there are buttons: one label for a yes-no question
        // names the first, and the second gets the default word for No.
        labels_.push_back(LabelOr(i < labels.size() ? labels[i] : u"", results_[i], speech));
    }
}

std::vector<std::string> MessagePanel::GetTexts() const {
    std::vector<std::string> texts{message_};
    texts.insert(texts.end(), labels_.begin(), labels_.end());
    return texts;
}

void MessagePanel::DrawBody() {
    ShowParagraph(message_, IsJapanese());
    // Keys move the focus before the buttons are drawn, so the highlight follows in the same
    // frame. The mouse shares `focused_`, but takes it only while it moves; a resting pointer
    // doesn't undo a key press.
    focused_ = StepWithKeys(focused_, std::ssize(labels_), host::key::LEFT, host::key::RIGHT);
    if (const auto pressed = ShowButtons("answers", labels_, focused_, &focused_)) Choose(*pressed);
    if (IsEnterPressed() || ImGui::IsKeyPressed(host::key::SPACE, false)) Choose(focused_);
}

bool MessagePanel::Choose(int index) {
    if (index < 0 || index >= std::ssize(results_)) return false;
    chosen_ = index;
    Close();
    return true;
}

// ---- TextPanel ----

TextPanel::TextPanel(const Plugin::InputRequest& request, const Speech& speech)
    : Panel(Plain(request.title), speech.japanese),
      field_(request.text, request.maxLength, request.mode == DIGITS_MODE),
      labels_{LabelOr(request.positive, Plugin::BUTTON_OK, speech),
              LabelOr(request.negative, Plugin::BUTTON_CANCEL, speech)} {}

void TextPanel::DrawBody() {
    if (field_.Show()) Choose(0);
    if (const auto pressed = ShowButtons("answers", labels_, 0)) Choose(*pressed);
}

bool TextPanel::Choose(int index) {
    if (index != 0 && index != 1) return false;
    // Set only here, so a panel closed through `Cancel` counts as not confirmed.
    confirmed_ = index == 0;
    Close();
    return true;
}

bool TextPanel::Enter(const String& text) {
    // The field filters and shortens a script's text as it does typed text, so what is confirmed
    // may be shorter than what was passed.
    field_.SetText(text);
    return Choose(0);
}

// The text is returned after a cancel too; only the flag tells the two apart.
Plugin::InputResult TextPanel::GetResult() const { return {confirmed_, FromUtf8(field_.GetText())}; }

// ---- LanguagePanel ----

LanguagePanel::Wording LanguagePanel::WordingOf(const Speech& speech) {
    return {.ok = speech.Say(u"決定", "OK"),
            .cancel = speech.Say(u"中止", "Cancel"),
            .otherPack = speech.Say(u"言語パック…", "Language pack..."),
            .location = speech.Say(u"言語パックの場所", "The pack's address or code"),
            .download = speech.Say(u"取得", "Download"),
            .help = speech.Say(u"ヘルプ", "Help"),
            .back = speech.Say(u"戻る", "Back"),
            .japaneseTemplate = speech.Say(u"日本語のひな形", "Japanese template"),
            .englishTemplate = speech.Say(u"英語のひな形", "English template")};
}

// A retry opens straight on the pack page, with the earlier location filled in and no template
// buttons. The 0 sets no length limit beyond the field's own capacity.
LanguagePanel::LanguagePanel(const Plugin::LanguageRequest& request, const Speech& speech)
    : Panel(speech.Say(u"言語", "Language"), speech.japanese),
      words_(WordingOf(speech)),
      selected_(request.index),
      offersTemplates_(request.mode != LANGUAGE_MODE_NO_TEMPLATES && request.mode != LANGUAGE_MODE_RETRY),
      onPackPage_(request.mode == LANGUAGE_MODE_RETRY),
      location_(request.customPackLocation, 0, false) {
    std::ranges::transform(request.languages, std::back_inserter(languages_), Plain);
}

std::vector<std::string> LanguagePanel::GetTexts() const {
    std::vector<std::string> texts = languages_;
    texts.insert(texts.end(), {words_.otherPack, words_.ok, words_.cancel});
    if (!onPackPage_) return texts;

    // Replaces the list's texts rather than adding to them, since only one page shows at a time.
    texts = {words_.location, location_.GetText(), words_.download, words_.help, words_.back};
    if (offersTemplates_) texts.insert(texts.end(), {words_.japaneseTemplate, words_.englishTemplate});
    return texts;
}

void LanguagePanel::DrawBody() { onPackPage_ ? DrawPackPage() : DrawLanguages(); }

void LanguagePanel::DrawLanguages() {
    // Also brings `selected_` into the range of the rows, so a request's index beyond them ends on
    // the nearest row.
    ShowList(languages_, selected_);
    // The page changes from the next frame; this one still draws the rest of the list. The -1
    // leaves the button without a highlight, as Enter belongs to OK.
    if (ShowButtons("packs", {words_.otherPack}, -1)) onPackPage_ = true;
    const auto pressed = ShowButtons("answers", {words_.ok, words_.cancel}, 0);
    // `pressed` is empty when nothing was clicked, and an empty optional equals neither 0 nor 1.
    if (pressed == 0 || IsEnterPressed()) Choose(selected_);
    if (pressed == 1) Cancel();
}

void LanguagePanel::DrawPackPage() {
    ShowCaption(words_.location);
    const bool entered = location_.Show();
    const auto pressed = ShowButtons("answers", {words_.download, words_.help, words_.back}, 0);
    // With an empty field this does nothing, and the page stays open.
    if (entered || pressed == 0) Enter(FromUtf8(location_.GetText()));
    if (pressed == 1) Finish(Plugin::LanguageChoice::HELP);
    if (pressed == 2) GoBack();
    if (!offersTemplates_) return;
    if (const auto source = ShowButtons("templates", {words_.japaneseTemplate, words_.englishTemplate}, -1)) {
        Finish(Plugin::LanguageChoice::TEMPLATES, source == 0 ? u"ja" : u"en");
    }
}

void LanguagePanel::GoBack() {
    // Only the list page closes on Escape, which leaves `result_` empty. A panel opened for a
    // retry also goes back to the list first.
    if (!onPackPage_) return Cancel();
    onPackPage_ = false;
}

bool LanguagePanel::Choose(int index) {
    if (index < 0 || index >= std::ssize(languages_)) return false;
    Finish(index);
    return true;
}

bool LanguagePanel::Enter(const String& location) {
    if (location.empty()) return false;
    Finish(Plugin::LanguageChoice::CUSTOM_PACK, location);
    return true;
}

// The one place that fills `result_`: `index` is either a row of the list or one of the
// `LanguageChoice` constants, and `detail` holds the pack's location or the template's language.
void LanguagePanel::Finish(int index, String detail) {
    result_ = {index, std::move(detail)};
    Close();
}

}  // namespace morvo::desktop
