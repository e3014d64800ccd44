#pragma once

#include <optional>

#include "forms/screens/library_form_base.h"
#include "host/plugin.h"

namespace morvo {

// The language chooser that the framework draws itself, with Config::FORM_LANGUAGESELECT.
class LanguageSelectForm : public LibraryFormBase {
public:
    LanguageSelectForm(const Array<String>& languages, int index, const String& customPackLocation);

    bool Update() override;
    void Draw(Graphics& g) override;

    // Nothing when it was closed without a choice.
    std::optional<host::Plugin::LanguageChoice> results_;
};

}  // namespace morvo
