#include "text/text_hooks.h"

#include "core/config.h"
#include "core/log.h"
#include "text/language.h"

namespace morvo {

TextHooks& TextHooks::Get() {
    static TextHooks hooks;
    return hooks;
}

void TextHooks::LogMessage(const String& title, const String& text, bool error) {
    Log::Info(Concat(error ? u"[error] " : u"", title, u": ", text));
}

// As the input reads with no canvas to tell which device was used last.
bool TextHooks::IsConsoleOrEmulated() {
    return Config::IsConsole() || (Config::ENGINE_EDITOR && Language::IsJoystickEmulation());
}

}  // namespace morvo
