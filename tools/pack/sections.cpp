#include "pack/sections.h"

#include <algorithm>

#include "pack/art/art.h"
#include "pack/data/data.h"
#include "pack/data/toml_source.h"
#include "pack/sound/sound.h"

namespace quendrast::pack {

const std::map<std::string, void (*)(Project&)>& GetSections() {
    static const std::map<std::string, void (*)(Project&)> sections = {
        {"art", CompileArt},
        {"data", CompileData},
        {"rules", CheckRules},
        {"sound", CompileSound},
    };
    return sections;
}

void Compile(Project& project, const std::vector<std::string>& only) {
    // Records of a file that does not parse would seem missing to every file that names them, and bury its one
    // mistake under theirs.
    if (!EveryTomlFileParses(project)) return;
    for (const auto& [name, compile] : GetSections()) {
        if (only.empty() || std::ranges::count(only, name) > 0) project.problems.Guard([&] { compile(project); });
    }
}

}  // namespace quendrast::pack
