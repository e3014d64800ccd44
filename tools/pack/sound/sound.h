#pragma once

#include "pack/project.h"

namespace quendrast::pack {

// Adds the sound bank to the pack: the tunes of content/sound, played by a synthesiser and stored as Ogg Vorbis.
void CompileSound(Project& project);

}  // namespace quendrast::pack
