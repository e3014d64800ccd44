// What the text folder's services answer while no higher folder has registered its own.

#include "core/config.h"
#include "core/log.h"
#include "text/language.h"
#include "text/message_service.h"

namespace morvo {

void NullMessageService::ShowMessage(const String& title, const String& text, bool error) {
    Log::Info(Concat(error ? u"[error] " : u"", title, u": ", text));
}

// As the input reads with no canvas to tell which device was used last.
bool NullMessageService::IsControllerShown() {
    return Config::IsConsole() || (Config::ENGINE_EDITOR && Language::IsJoystickEmulation());
}

}  // namespace morvo
