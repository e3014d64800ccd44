#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

// The only way up from core/ and storage/. The application fills these in at creation; until then, and in tools
// that have no application, the plain defaults apply.
struct Hooks {
    static Hooks& Get();

    // The text in the player's language.
    std::function<String(const String& text)> translate = [](const String& text) { return text; };

    // Runs a task on the UI thread and waits for it; the task's exception comes back to the caller.
    std::function<void(const std::function<void()>& task)> runOnUiThread = [](const auto& task) { task(); };
};

}  // namespace morvo
