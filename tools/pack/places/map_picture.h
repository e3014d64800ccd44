#pragma once

#include "pack/art/picture.h"
#include "pack/project.h"

namespace quendrast::pack {

struct MapRequest {
    std::string name;  // a map's name or id, or a set's name
    int scale = 3;
    bool whole = false;  // all that the widest and tallest windows show, not just the usual view
};

// A map with its floor and pieces, or a set in its studio, with a small figure wherever somebody would be.
Picture MakeMapPicture(Project& project, const MapRequest& request);

}  // namespace quendrast::pack
