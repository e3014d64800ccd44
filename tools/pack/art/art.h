#pragma once

#include "pack/art/bank.h"

namespace quendrast::pack {

// Adds every sprite bank, in both languages, the prepared atlas page and the window's icon to the pack.
void CompileArt(Project& project);

struct SheetRequest {
    std::string bank;
    std::vector<std::string> names;  // parts of sprite names, or source files; none for the whole bank
    Tongue tongue = Tongue::English;
    int scale = 4;
};

// A labelled contact sheet of sprites with all their distinct frames. A name may also be that of a lone picture.
Picture MakeContactSheet(Project& project, const SheetRequest& request);

}  // namespace quendrast::pack
