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

    // ---- The application ----
    std::function<bool()> isRootApplication = [] { return true; };
    std::function<std::optional<String>(const String& key)> getAppProperty = [](const String&) { return std::nullopt; };
    // Nothing means the host's own.
    std::function<std::optional<String>()> getDataPath = [] { return std::nullopt; };
    // Whether an input replay was asked for, and whether it has begun to record or play.
    std::function<bool()> isReplayRequested = [] { return false; };
    std::function<bool()> isReplayRunning = [] { return false; };
    std::function<bool(const String& title, const String& question)> askYesNo = [](auto&, auto&) { return false; };

    // ---- Resources in the player's language ----
    // The folders in which to look first, most specific first.
    std::function<Array<String>()> getLanguageFolders = [] { return Array<String>{}; };
    std::function<Bytes(const String& name, Bytes data)> applyLanguagePack = [](auto&, Bytes data) { return data; };
    std::function<bool()> isJapanesePackage = [] { return true; };

    // ---- The device ----
    std::function<float()> getDisplayDensity = [] { return 1.0f; };
    struct DevicePreferences {
        std::function<Array<String>()> getKeys = [] { return Array<String>{}; };
        std::function<std::optional<Bytes>(const String& key)> get = [](const String&) { return std::nullopt; };
        std::function<void(const String& key, const Bytes& data)> put = [](const String&, const Bytes&) {};
        std::function<void(const String& key)> remove = [](const String&) {};
    } devicePreferences;
};

}  // namespace morvo
