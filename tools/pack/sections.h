#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/project.h"

namespace quendrast::pack {

// The sections of the pack by name. The build runs each apart, when one of its own sources has changed.
const std::map<std::string, void (*)(Project&)>& GetSections();

// Runs the sections named in `only`, or all of them; a mistake in one leaves the others to go on.
void Compile(Project& project, const std::vector<std::string>& only = {});

}  // namespace quendrast::pack
