#pragma once

// For the programs that run the game: the desktop library itself does not link the framework.

#include <filesystem>
#include <stdexcept>

#include "shell/iapplication.h"

namespace morvo::desktop {

// The framework reads its own pack as the application is created, and goes on without it if it cannot; but then the
// first touch, dialog or spinner would fail. Call it once the application has been created.
inline void RequireFrameworkPack(const std::filesystem::path& packFolder) {
    if (IApplication::GetResource()) return;
    throw std::runtime_error("the framework's pack in " + (packFolder / "Data").string() +
                             " is missing or damaged; ./play builds it");
}

}  // namespace morvo::desktop
