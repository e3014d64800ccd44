#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// A console's save service, which this platform does not have: it holds nothing.
class XGameSaveManager {
public:
    static constexpr StringView DEFAULT_BLOB_NAME = u"data";

    static void Initialize() {}
    static void OnResume() {}
    static void OnSuspend() {}
    static void CloseGameSaveHandles() {}
    static void CheckUpdateProviderHandle() {}
    static void Write(StringView /*container*/, const Bytes& /*data*/) {}
    static void Write(StringView /*container*/, StringView /*name*/, const Bytes& /*data*/) {}
    static std::optional<Bytes> Read(StringView /*container*/, StringView /*name*/ = DEFAULT_BLOB_NAME) { return {}; }
    static bool Exists(StringView /*container*/, StringView /*name*/ = DEFAULT_BLOB_NAME) { return false; }
    static int GetSize(StringView /*container*/, StringView /*name*/ = DEFAULT_BLOB_NAME) { return -1; }
    static void Delete(StringView /*container*/, StringView /*name*/ = DEFAULT_BLOB_NAME) {}
    static Array<String> GetFiles() { return {}; }
};

}  // namespace morvo
