#pragma once

// For the programs that run the game: the desktop library itself does not link the framework.

#include <filesystem>
#include <stdexcept>

#include "desktop/services/refusal.h"
#include "shell/iapplication.h"

namespace morvo::desktop {

// The framework reads its own pack as the application is created, and goes on without it if it cannot; but then the
// first touch, dialog or spinner would fail. Call it once the application has been created.
inline void RequireFrameworkPack(const std::filesystem::path& packFolder) {
    if (IApplication::GetResource()) return;
    const std::string path = Quote(packFolder / "Data");
    throw Refusal({"The framework's pack in " + path +
                       " is missing or damaged. Build the game again with ./play, or install it whole, then start "
                       "it again.",
                   "フレームワークのパックが見つからないか、壊れています。\n" + path +
                       "\n./playでゲームを作り直すか、\nすべてインストールし直してから、\nもう一度起動してください。"});
}

}  // namespace morvo::desktop
