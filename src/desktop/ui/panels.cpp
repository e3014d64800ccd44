#include "desktop/ui/panels.h"

#include <imgui.h>

#include <algorithm>

#include "core/base.h"
#include "host/input.h"

namespace morvo::desktop {

using host::Plugin;

struct LanguagePanel::Wording {
    std::string title, ok, cancel, otherPack, location, download, help, back, japaneseTemplate, englishTemplate;

    static const Wording& Of(bool japanese) {
        static const Wording JAPANESE{"言語", "決定",   "中止", "言語パック…",    "言語パックの場所",
                                      "取得", "ヘルプ", "戻る", "日本語のひな形", "英語のひな形"};
        static const Wording ENGLISH{"Language", "OK",   "Cancel", "Language pack...",  "Address or code of the pack",
                                     "Download", "Help", "Back",   "Japanese template", "English template"};
        return japanese ? JAPANESE : ENGLISH;
    }
};

namespace {

constexpr int DIGITS_MODE = 0;
constexpr int LANGUAGE_MODE_RETRY = 1;
constexpr int LANGUAGE_MODE_NO_TEMPLATES = 2;

// The game's texts mark line breaks with a tag, and what must not be translated with a backspace.
std::string Plain(String text) {
    for (std::size_t at; (at = text.find(u"<br>")) != String::npos;) text.replace(at, 4, u"\n");
    std::erase(text, u'\b');
    return ToUtf8(text);
}

std::string LabelOf(int button, bool japanese) {
    switch (button) {
        case Plugin::BUTTON_YES: return japanese ? "はい" : "Yes";
        case Plugin::BUTTON_NO: return japanese ? "いいえ" : "No";
        case Plugin::BUTTON_CANCEL: return japanese ? "中止" : "Cancel";
        default: return "OK";
    }
}

std::string LabelOr(const String& given, int button, bool japanese) {
    return given.empty() ? LabelOf(button, japanese) : Plain(given);
}

// A question opens on its No, so that a hasty Enter keeps whatever it puts at stake; other dialogs on their first
// button.
int FindOpeningFocus(const std::vector<int>& results) {
    const auto no = std::ranges::find(results, Plugin::BUTTON_NO);
    return no == results.end() ? 0 : static_cast<int>(no - results.begin());
}

std::vector<int> ButtonsOf(int type) {
    if (type == Plugin::DIALOG_YESNO) return {Plugin::BUTTON_YES, Plugin::BUTTON_NO};
    if (type == Plugin::DIALOG_YESNOCANCEL) return {Plugin::BUTTON_YES, Plugin::BUTTON_NO, Plugin::BUTTON_CANCEL};
    return {Plugin::BUTTON_OK};
}

}  // namespace

// ---- MessagePanel ----

MessagePanel::MessagePanel(int type, const String& title, const String& message, const std::vector<String>& labels,
                           bool japanese)
    : Panel(Plain(title), japanese),
      message_(Plain(message)),
      results_(ButtonsOf(type)),
      chosen_(std::ssize(results_) - 1),
      focused_(FindOpeningFocus(results_)) {
    for (std::size_t i = 0; i < results_.size(); ++i) {
        labels_.push_back(LabelOr(i < labels.size() ? labels[i] : u"", results_[i], japanese));
    }
}

std::vector<std::string> MessagePanel::GetTexts() const {
    std::vector<std::string> texts{message_};
    texts.insert(texts.end(), labels_.begin(), labels_.end());
    return texts;
}

void MessagePanel::DrawBody() {
    ShowParagraph(message_);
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

TextPanel::TextPanel(const Plugin::InputRequest& request, bool japanese)
    : Panel(Plain(request.title), japanese),
      field_(request.text, request.maxLength, request.mode == DIGITS_MODE),
      labels_{LabelOr(request.positive, Plugin::BUTTON_OK, japanese),
              LabelOr(request.negative, Plugin::BUTTON_CANCEL, japanese)} {}

void TextPanel::DrawBody() {
    if (field_.Show()) Choose(0);
    if (const auto pressed = ShowButtons("answers", labels_, 0)) Choose(*pressed);
}

bool TextPanel::Choose(int index) {
    if (index != 0 && index != 1) return false;
    confirmed_ = index == 0;
    Close();
    return true;
}

bool TextPanel::Enter(const String& text) {
    field_.SetText(text);
    return Choose(0);
}

Plugin::InputResult TextPanel::GetResult() const { return {confirmed_, FromUtf8(field_.GetText())}; }

// ---- LanguagePanel ----

LanguagePanel::LanguagePanel(const Plugin::LanguageRequest& request, bool japanese)
    : Panel(Wording::Of(japanese).title, japanese),
      words_(Wording::Of(japanese)),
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

    texts = {words_.location, location_.GetText(), words_.download, words_.help, words_.back};
    if (offersTemplates_) texts.insert(texts.end(), {words_.japaneseTemplate, words_.englishTemplate});
    return texts;
}

void LanguagePanel::DrawBody() { onPackPage_ ? DrawPackPage() : DrawLanguages(); }

void LanguagePanel::DrawLanguages() {
    ShowList(languages_, selected_);
    if (ShowButtons("packs", {words_.otherPack}, -1)) onPackPage_ = true;
    const auto pressed = ShowButtons("answers", {words_.ok, words_.cancel}, 0);
    if (pressed == 0 || IsEnterPressed()) Choose(selected_);
    if (pressed == 1) Cancel();
}

void LanguagePanel::DrawPackPage() {
    ShowCaption(words_.location);
    const bool entered = location_.Show();
    const auto pressed = ShowButtons("answers", {words_.download, words_.help, words_.back}, 0);
    if (entered || pressed == 0) Enter(FromUtf8(location_.GetText()));
    if (pressed == 1) Finish(Plugin::LanguageChoice::HELP);
    if (pressed == 2) onPackPage_ = false;
    if (!offersTemplates_) return;
    if (const auto source = ShowButtons("templates", {words_.japaneseTemplate, words_.englishTemplate}, -1)) {
        Finish(Plugin::LanguageChoice::TEMPLATES, source == 0 ? u"ja" : u"en");
    }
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

void LanguagePanel::Finish(int index, String detail) {
    result_ = {index, std::move(detail)};
    Close();
}

}  // namespace morvo::desktop
