#pragma once

#include "game/data/studio/build_lists.h"
#include "game/data/studio/chip_model.h"

namespace quendrast {

// An entry of a build list, with its model looked up and its default frame filled in.
struct Piece {
    explicit Piece(const BuildEntry& entry) : Piece(entry, entry[BUILDINFO_MODELID]) {}
    // The entry's place and frame, taken by another model.
    Piece(const BuildEntry& entry, int modelId);

    bool Covers(int cellXi, int cellYi) const;
    // How many people can use it at once.
    int CountUsePositions() const;

    Ptr<const ChipModel> model;
    int xi;
    int yi;
    int frame;
};

}  // namespace quendrast
