#pragma once

#include "core/base.h"
#include "core/service.h"
#include "host/plugin.h"

namespace morvo {

class NullTextScreens;

// The language chooser that the framework draws itself, as the language layer sees it once it has closed.
class LanguageChooser {
public:
    virtual ~LanguageChooser() = default;
    // Nothing when it was closed without a choice.
    virtual const std::optional<host::Plugin::LanguageChoice>& GetResults() const = 0;
};

// The screens that the language layer opens, which are forms: the stack of screens registers its own. Without a
// stack, these fail as a null reference does.
class TextScreens : public Service<TextScreens, NullTextScreens> {
public:
    virtual ~TextScreens() = default;
    // Puts the tool that renders the queued graphics fonts on top, unless it is there already.
    virtual void ShowGraphicsFontTool() = 0;
    // Puts the drawn language chooser on top, with the language `index` in force, and gives it back for its answer.
    virtual Ref<LanguageChooser> ShowLanguageChooser(const Array<String>& languages, int index) = 0;
};

class NullTextScreens : public TextScreens {
public:
    void ShowGraphicsFontTool() override { ThrowNullReference(); }
    Ref<LanguageChooser> ShowLanguageChooser(const Array<String>&, int) override { ThrowNullReference(); }
};

}  // namespace morvo
