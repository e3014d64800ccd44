#pragma once

#include "forms/screens/library_form_base.h"
#include "host/plugin.h"
#include "text/text_screens.h"

namespace morvo {

// The language chooser that the framework draws itself, with Config::FORM_LANGUAGESELECT.
class LanguageSelectForm : public LibraryFormBase, public LanguageChooser {
public:
    // `index` is the language in force.
    LanguageSelectForm(const Array<String>& languages, int index);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool OnTouchEvent(const TouchEvent& e) override { return TakeTouch(e); }

    // Nothing when it was closed without a choice.
    const std::optional<host::Plugin::LanguageChoice>& GetResults() const override { return results_; }
    // Writes the translation templates for the language in force beside the project.
    void CreateLangPack() const;

private:
    struct Layout;

    void MoveSelection();
    void DrawRow(Graphics& g, const Layout& layout, int index) const;

    Array<String> langs_;
    int index_;
    bool draw2rows_;  // two columns
    std::optional<host::Plugin::LanguageChoice> results_;
};

}  // namespace morvo
