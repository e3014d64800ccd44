#pragma once

#include <functional>

#include "core/base.h"
#include "host/plugin.h"

namespace morvo {

// The language chooser that the framework draws itself, as the language layer sees it once it has closed.
class LanguageChooser {
public:
    virtual ~LanguageChooser() = default;
    // Nothing when it was closed without a choice.
    virtual const std::optional<host::Plugin::LanguageChoice>& GetResults() const = 0;
};

// What the texts and languages need of the folders above them: the shell's messages and input, the platform's
// analytics and the stack of screens. Each fills in its part as it is set up; until then, and in a process without
// them, the plain defaults apply.
struct TextHooks {
    static TextHooks& Get();

    // ---- The shell
    // A message that the player closes, with an error's look where `error` holds. Without a shell, a line of the
    // log.
    std::function<void(const String& title, const String& text, bool error)> showMessage = LogMessage;
    // Whether the screens show a controller's buttons rather than speak of touches.
    std::function<bool()> isControllerShown = IsConsoleOrEmulated;

    // ---- The platform
    // Counts the player's choice of language as a visit of the page `path`, and sends what is counted. Without the
    // platform's tracker, nothing.
    std::function<void(const Array<String>& path)> trackLanguageChoice = [](const Array<String>&) {};
    std::function<void()> dispatchTracking = [] {};

    // ---- The stack of screens; with none, these fail as a null reference does
    // Puts the tool that renders the queued graphics fonts on top, unless it is there already.
    std::function<void()> showGraphicsFontTool = [] { ThrowNullReference(); };
    // Puts the drawn language chooser on top, with the language `index` in force, and gives it back for its answer.
    std::function<Ref<LanguageChooser>(const Array<String>& languages, int index)> showLanguageChooser =
        [](const Array<String>&, int) -> Ref<LanguageChooser> { ThrowNullReference(); };

private:
    static void LogMessage(const String& title, const String& text, bool error);
    static bool IsConsoleOrEmulated();
};

}  // namespace morvo
