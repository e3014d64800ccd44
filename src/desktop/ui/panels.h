#pragma once

#include <optional>

#include "desktop/ui/panel.h"
#include "desktop/ui/widgets.h"
#include "host/plugin.h"

namespace morvo::desktop {

// A message with one to three buttons. `japanese` chooses the wording of the texts that the caller does not give.
class MessagePanel : public Panel {
public:
    MessagePanel(int type, const std::u16string& title, const std::u16string& message,
                 const std::vector<std::u16string>& labels, bool japanese);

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
    TextPanel(const host::Plugin::InputRequest& request, bool japanese);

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
    LanguagePanel(const host::Plugin::LanguageRequest& request, bool japanese);

    std::vector<std::string> GetTexts() const override;
    bool TakesText() const override { return onPackPage_; }
    void DrawBody() override;
    bool Choose(int index) override;
    bool Enter(const std::u16string& location) override;

    const std::optional<host::Plugin::LanguageChoice>& GetResult() const { return result_; }

private:
    struct Wording;

    void DrawLanguages();
    void DrawPackPage();
    void Finish(int index, std::u16string detail = {});

    const Wording& words_;
    std::vector<std::string> languages_;
    int selected_;
    bool offersTemplates_;
    bool onPackPage_;
    TextField location_;
    std::optional<host::Plugin::LanguageChoice> result_;
};

}  // namespace morvo::desktop
