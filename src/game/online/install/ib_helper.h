#pragma once

#include <functional>

#include "game/online/install/bonus_item.h"

namespace quendrast {

struct IbResult {
    bool IsSuccess() const { return response_ == 0; }

    int response_ = 0;
    String message_;
};

// Asks the maker's companion application for an install bonus.
class IbHelper {
public:
    // The companion's answers.
    static constexpr int RESPONSE_RESULT_OK = 0;
    static constexpr int RESPONSE_RESULT_USER_CANCELED = 1;
    static constexpr int RESPONSE_RESULT_ERROR = 2;
    static constexpr int RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
    // What went wrong on this side.
    static constexpr int IBHELPER_BAD_RESPONSE = -1;
    static constexpr int IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
    static constexpr int IBHELPER_USER_CANCELLED = -3;
    static constexpr int IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
    static constexpr int IBHELPER_UNKNOWN_ERROR = -5;

    using OnIbBonusFinished = std::function<void(const IbResult& result, const Ref<BonusItem>& bonus)>;

    void EnableDebugLogging(bool enable) { debugLog_ = enable; }
    // Blocks until the companion has answered.
    void LaunchBonusFlow(const String& data, int requestCode, const OnIbBonusFinished& listener) const;

    void LogDebug(const String& msg) const;
    void LogError(const String& msg) const { LogDebug(u"Install bonus error: " + msg); }

private:
    bool debugLog_ = false;
};

}  // namespace quendrast
