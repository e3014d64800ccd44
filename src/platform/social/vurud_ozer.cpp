/*
 * Builds the companion application's package name and guide address from the host's settings, and
 * asks the plugin to close that application.
 */
#include "platform/social/vurud_ozer.h"

#include "core/host_settings.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {

String VurudOzer::PACKAGE_NAME() { return GetSetting(COMPANION_PACKAGE); }

String VurudOzer::SITE_URL() {
    return Concat(GetSetting(SITES_ROOT), u"/android/vurudozer/",
                  Language::Japanese() ? u"guide.html" : u"guide_en.html");
}

bool VurudOzer::FinishActivity() { return MorvoPlugin::CloseVurudOzer(); }

}  // namespace morvo
