#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

// What the texts and languages need of the folders above them: the shell's messages and input, and the platform's
// analytics. Each fills in its part as it is set up; until then, and in a process without them, the plain defaults
// apply.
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

private:
    static void LogMessage(const String& title, const String& text, bool error);
    static bool IsConsoleOrEmulated();
};

}  // namespace morvo
