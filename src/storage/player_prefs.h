#pragma once

#include <exception>

#include "core/base.h"

namespace morvo {

// The host's key-value preferences, with the keys of each sub-application kept apart.
class PlayerPrefs {
public:
    static String GetKey(const String& key);
    static bool HasKey(const String& key);
    static int GetInt(const String& key, int fallback = 0);
    static float GetFloat(const String& key, float fallback = 0);
    static String GetString(const String& key, const String& fallback = {});
    static void SetInt(const String& key, int value);
    static void SetFloat(const String& key, float value);
    static void SetString(const String& key, const String& value);
    static void DeleteKey(const String& key);
    // Refused in a package of several applications, which share one store.
    static void DeleteAll();
    // What cannot be written stays set for this run, and the game goes on: see TakeSaveFailure.
    static void Save();
    // Why the store could not be written, once, where the last save since the last call failed.
    static std::exception_ptr TakeSaveFailure();
    static bool IsFileSystem() { return false; }
    // True once, where the store was found damaged at the start and began anew, so that the player can be told.
    static bool TakeDamageFound();
};

}  // namespace morvo
