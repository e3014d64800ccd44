#include "pack/sections.h"

#include <algorithm>

#include "pack/art/art.h"
#include "pack/data/data.h"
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
    for (const auto& [name, compile] : GetSections()) {
        if (only.empty() || std::ranges::count(only, name) > 0) project.problems.Guard([&] { compile(project); });
    }
}

}  // namespace quendrast::pack
