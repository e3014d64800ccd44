#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morvo::desktop {

// The game speaks of paths in UTF-16, and the system's are bytes that need not be UTF-8, as a folder named on an older
// system may hold Latin-1. Each byte that is no part of a UTF-8 sequence stands for itself as a lone surrogate,
// U+DC80 to U+DCFF, which no UTF-8 decodes to; so every path of the system makes the way there and back unchanged, and
// the game writes into the folder that the user named, not one of a look-alike name.
std::u16string PathText(const std::filesystem::path& path);
std::filesystem::path NativePath(std::u16string_view text);

}  // namespace morvo::desktop
