#pragma once

#include <memory>

#include "text/phrase_breaks.h"

namespace morvo::desktop {

// The phrases of Japanese texts, as ICU's line breaking finds them with its dictionary. The dictionary costs some
// megabytes and milliseconds to open, so it is opened at the first text that asks, not as the game starts.
std::unique_ptr<PhraseBreaks> MakePhraseBreaks();

}  // namespace morvo::desktop
