#include "desktop/window/message_box.h"

#include <SDL.h>

#include "desktop/services/display_finder.h"

namespace morvo::desktop {
namespace {

constexpr std::size_t LINE_LENGTH = 72;  // bytes; the box breaks lines only where the text does

// Broken at the spaces, so that a long line does not run off the screen; a word longer than a line stays whole.
std::string Wrapped(const std::string& text) {
    std::string wrapped;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    while (wordStart < text.size()) {
        std::size_t wordEnd = text.find(' ', wordStart);
        if (wordEnd == std::string::npos) wordEnd = text.size();
        const bool breaks =
            wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + (wordEnd - wordStart) > LINE_LENGTH;
        if (breaks) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (wrapped.size() > lineStart) {
            wrapped += ' ';
        }
        wrapped.append(text, wordStart, wordEnd - wordStart);
        wordStart = wordEnd + 1;
    }
    return wrapped;
}

}  // namespace

// The video library shows it without being set up, on whichever display it finds.
void ShowMessageBox(const std::string& text) {
    if (!IsDisplayAtHand()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quendrast", Wrapped(text).c_str(), nullptr);
}

}  // namespace morvo::desktop
