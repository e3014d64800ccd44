#include "platform/social/vurud_ozer.h"

#include "core/config.h"
#include "platform/morvo_plugin.h"
#include "platform/web_links.h"
#include "text/language.h"

namespace morvo {

String VurudOzer::PACKAGE_NAME() { return Config::GetSetting("companion.package", u"com.morvo.vurudozer"); }

String VurudOzer::SITE_URL() {
    return Concat(Config::GetSetting(links::SITE), u"/android/vurudozer/",
                  Language::Japanese() ? u"guide.html" : u"guide_en.html");
}

bool VurudOzer::FinishActivity() { return MorvoPlugin::CloseVurudOzer(); }

}  // namespace morvo
