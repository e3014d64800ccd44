#pragma once

#include <string_view>

// The settings that hold the stores' and the maker's pages. An id or a query is appended to most of them.

namespace morvo::links {

inline constexpr std::string_view ANDROID_STORE = "sites.android_store";
inline constexpr std::string_view APP_STORE = "sites.app_store";
inline constexpr std::string_view APP_STORE_JA = "sites.app_store_ja";
inline constexpr std::string_view WINDOWS_STORE = "sites.windows_store";
inline constexpr std::string_view APP_PORTAL = "sites.app_portal";
inline constexpr std::string_view DESKTOP_STORE = "sites.desktop_store";
inline constexpr std::string_view XBOX_PAGE = "sites.xbox_page";
inline constexpr std::string_view SITE = "sites.root";

}  // namespace morvo::links
