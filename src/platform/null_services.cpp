// What the platform folder's services answer while no higher folder has registered its own.

#include "platform/client_service.h"
#include "platform/dialog_service.h"
#include "platform/http/http_object.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {

int NullDialogService::ShowDialog(int type, const String& title, const String& text, const String& buttons) {
    return MorvoPlugin::ShowDialog(type, Language::TranslateText(title, true), Language::TranslateText(text, true),
                                   buttons);
}

void NullClientService::NoServer() { throw ConnectionException(u"no server is set"); }

}  // namespace morvo
