#pragma once

#include <optional>

#include "desktop/ui/panel.h"
#include "desktop/ui/widgets.h"
#include "host/plugin.h"

namespace morvo::desktop {

// A message with one to three buttons. The caller's texts come translated; the labels that it leaves out follow
// `speech`.
class MessagePanel : public Panel {
public:
    MessagePanel(int type, const std::u16string& title, const std::u16string& message,
                 const std::vector<std::u16string>& labels, const Speech& speech);

    std::vector<std::string> GetTexts() const override;
    void DrawBody() override;
    bool Choose(int index) override;

    // A `host::Plugin::DialogButton`; the last one when it was cancelled.
    int GetResult() const { return results_.at(chosen_); }

private:
    std::string message_;
    std::vector<std::string> labels_;
    std::vector<int> results_;
    int chosen_ = 0;
    int focused_ = 0;
};

// One line of text, with a confirming and a cancelling button.
class TextPanel : public Panel {
public:
    TextPanel(const host::Plugin::InputRequest& request, const Speech& speech);

    std::vector<std::string> GetTexts() const override { return {field_.GetText(), labels_[0], labels_[1]}; }
    bool TakesText() const override { return true; }
    void DrawBody() override;
    bool Choose(int index) override;
    bool Enter(const std::u16string& text) override;

    host::Plugin::InputResult GetResult() const;

private:
    TextField field_;
    std::vector<std::string> labels_;
    bool confirmed_ = false;
};

// The list of languages, and a second page for fetching a pack that a player has made.
class LanguagePanel : public Panel {
public:
    LanguagePanel(const host::Plugin::LanguageRequest& request, const Speech& speech);

    std::vector<std::string> GetTexts() const override;
    bool TakesText() const override { return onPackPage_; }
    void DrawBody() override;
    bool Choose(int index) override;
    bool Enter(const std::u16string& location) override;
    // From the pack page to the list, as its Back button does.
    void GoBack() override;

    const std::optional<host::Plugin::LanguageChoice>& GetResult() const { return result_; }

private:
    // Its words below the title.
    struct Wording {
        std::string ok, cancel, otherPack, location, download, help, back, japaneseTemplate, englishTemplate;
    };
    static Wording WordingOf(const Speech& speech);

    void DrawLanguages();
    void DrawPackPage();
    void Finish(int index, std::u16string detail = {});

    Wording words_;
    std::vector<std::string> languages_;
    int selected_;
    bool offersTemplates_;
    bool onPackPage_;
    TextField location_;
    std::optional<host::Plugin::LanguageChoice> result_;
};

}  // namespace morvo::desktop
