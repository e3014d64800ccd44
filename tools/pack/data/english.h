#pragma once

#include "pack/data/pairs.h"
#include "pack/data/templates.h"
#include "pack/rules/rules.h"

namespace quendrast::pack {

// The English for the Japanese texts in the code: all of content/english.
class EnglishTexts {
public:
    explicit EnglishTexts(Project& project);

    // Adds "text.txt" and "softkey.txt" to the data archive.
    void AddTo(FileSet& archive, TranslationTemplates& templates) const;
    // Lists the Japanese texts of src/ that neither these nor the framework's own tables translate.
    void FindMissing(Project& project) const;
    // The Japanese texts of the code that players see, each where its English is.
    std::vector<CodeText> ListShown() const;
    // Each text of the code that players see, with its English and where that is written.
    std::vector<TextPair> ListPairs() const;

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::string> softKeys_;
    // Where each Japanese text is translated.
    std::map<std::string, Place> places_;
    std::set<std::string> neverShown_;
};

}  // namespace quendrast::pack
