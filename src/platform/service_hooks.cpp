/*
 * Gives the process one shared set of hooks, with the defaults for message boxes and server
 * requests.
 */
#include "platform/service_hooks.h"

#include "platform/http/http_object.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    // Returned by reference, so a hook that one folder assigns is what the others call.
    return hooks;
}

int ServiceHooks::DeviceDialog(int type, const String& title, const String& text, const String& buttons) {
    // Title and text are translated here, the button labels passed as they are.
    return MorvoPlugin::ShowDialog(type, Language::TranslateText(title, true), Language::TranslateText(text, true),
                                   buttons);
}

void ServiceHooks::NoServer() { throw ConnectionException(u"no server is set"); }

}  // namespace morvo
