#pragma once

#include <cstdint>

#include "core/base.h"

namespace morvo {

// Local notifications, push messages to other players, and the values that arrive with them. A game that wants these
// makes a subclass; otherwise there is no manager. UI thread only.
class NotifyManager {
public:
    enum class FilterLevel { None, Important, Middle, All };

    static constexpr StringView NOTIFY_DATA_PREFS = u"_notification_data";
    static constexpr int DEFAULT_ID = 0;
    static constexpr int DEFAULT_PUSH_ID = 100;

    virtual ~NotifyManager() = default;

    // Null while the game has made none.
    static Ptr<NotifyManager> GetInstance() { return instance_; }

    // `options` is a list such as "@level 1". The Text forms may take several lines.
    void SendString(std::int64_t delayMillis, const String& text, const String& options, int id = DEFAULT_ID);
    void SendText(std::int64_t delayMillis, const String& text, const String& options, int id = DEFAULT_ID);
    void SendPushString(const String& friendId, const String& text, const String& options, int id = DEFAULT_PUSH_ID);
    void SendPushText(const String& friendId, const String& text, const String& options, int id = DEFAULT_PUSH_ID);
    // On leaving a game in play: schedules its notifications afresh.
    void DoNotify();
    void DoCancel();

    // Fetches newly received values; once a frame.
    void UpdateValues();
    int GetValuesNum() const { return values_.Size(); }
    std::optional<String> GetValue(int index) const;
    void RemoveValues(const Array<int>& indices);
    void ClearValues();
    void SaveValues() const;

    FilterLevel GetFilterLevel() const { return filterLevel_; }
    void SetFilterLevel(FilterLevel level);
    bool IsPushEnable() const { return pushEnable_; }
    void SetPushEnable(bool enable) { pushEnable_ = enable; }
    // Tells the notification server this device's push token, on a thread of its own.
    static void RegistFcmToken();

protected:
    NotifyManager();
    virtual void OnNotify() {}
    virtual void OnReceiveValue() {}

    static inline Ptr<NotifyManager> instance_;

private:
    Array<String> values_;
    bool pushEnable_ = false;
    FilterLevel filterLevel_;
};

}  // namespace morvo
