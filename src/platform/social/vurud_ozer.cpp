#include "platform/social/vurud_ozer.h"

#include "core/config.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {

String VurudOzer::PACKAGE_NAME() { return Config::GetSetting(Config::COMPANION_PACKAGE); }

String VurudOzer::SITE_URL() {
    return Concat(Config::GetSetting(Config::SITES_ROOT), u"/android/vurudozer/",
                  Language::Japanese() ? u"guide.html" : u"guide_en.html");
}

bool VurudOzer::FinishActivity() { return MorvoPlugin::CloseVurudOzer(); }

}  // namespace morvo
