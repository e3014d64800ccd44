/*
 * Forwards each call to the device plugin's member through CallPlugin, so it runs on the UI thread
 * while the caller waits.
 */
#include "platform/app_plugin.h"

#include "platform/device_call.h"

namespace morvo {

void AppPlugin::Init(int language, bool log) { CallPlugin(&host::Plugin::InitGame, language, log); }

void AppPlugin::Finish() { CallPlugin(&host::Plugin::FinishGame); }

void AppPlugin::LaunchMailer(const String& subject, const String& text) {
    CallPlugin(&host::Plugin::LaunchMailer, subject, text);
}

}  // namespace morvo
