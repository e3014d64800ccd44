#pragma once

#include "pack/art/statement.h"
#include "pack/project.h"

namespace quendrast::pack {

enum class Tongue { Japanese, English };

// Reads content/art and unrolls its macros, loops and conditions into plain statements, file by file.
std::map<std::string, std::vector<Statement>> ExpandArtSources(Project& project, Tongue tongue);

}  // namespace quendrast::pack
