// MorvoPlugin: local and push notifications.

#include "core/jsystem.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"

namespace morvo {

using host::Plugin;

void MorvoPlugin::SendNotification(std::int64_t delayMillis, const String& text, const String& option) {
    TellDevice(&Plugin::SendNotification, JSystem::CurrentTimeMillis() + delayMillis, text, option);
}

void MorvoPlugin::CancelNotifications(bool shown, bool scheduled) {
    if (shown || scheduled) TellDevice(&Plugin::CancelNotifications, shown, scheduled);
}

std::optional<String> MorvoPlugin::GetGCMRegistrationId() {
    return AskDevice(std::optional<String>(), &Plugin::GetPushToken);
}

void MorvoPlugin::SetGCMRegistrationId(const String& token) { TellDevice(&Plugin::SetPushToken, token); }

bool MorvoPlugin::CheckPlayServices() { return AskDevice(false, &Plugin::HasPushService); }

Array<String> MorvoPlugin::GetNotificationData() { return AskDevice(Array<String>(), &Plugin::GetNotificationData); }

void MorvoPlugin::RemoveNotificationData() { TellDevice(&Plugin::RemoveNotificationData); }

void MorvoPlugin::SetNotificationFilter(int level) { TellDevice(&Plugin::SetNotificationFilter, level); }

int MorvoPlugin::GetNotificationFilter() { return AskDevice(0, &Plugin::GetNotificationFilter); }

void MorvoPlugin::SetNotificationBackground(bool enable) { TellDevice(&Plugin::SetNotificationBackground, enable); }

}  // namespace morvo
