#pragma once

#include "pack/art/library.h"

namespace quendrast::pack {

// Model space: x runs to the screen's lower right and y to its lower left, eight units to a map cell; z is up, in
// pixels. A model is written facing down, that is toward +y.
struct Vec {
    double x = 0, y = 0, z = 0;

    Vec operator+(const Vec& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec operator-(const Vec& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec operator*(double n) const { return {x * n, y * n, z * n}; }
    // By quarter turns about z, each of which takes +x to +y.
    Vec Turned(int turns) const { return (turns & 3) == 0 ? *this : Vec{-y, x, z}.Turned(turns - 1); }
};

// Where a solid's own space lies in the picture's.
struct Placement {
    int turns = 0;
    Vec offset;

    Vec Outward(const Vec& own) const { return own.Turned(turns) + offset; }
    Vec Inward(const Vec& outer) const { return (outer - offset).Turned(-turns); }
    Placement Holding(const Placement& inner) const { return {turns + inner.turns, Outward(inner.offset)}; }
};

// One statement of a model, with all nesting resolved.
struct Solid {
    Ptr<const Statement> statement;
    Placement placement;
    int part = 0;
    std::string swaps;
};

struct PlacedModel {
    std::vector<Solid> solids;
    Vec size;  // of the footprint, after turning
};

// A model turned to face "up", "right", "down" or "left", with its footprint's far corner at the origin.
PlacedModel PlaceModel(Library& library, const Statement& user, const std::string& name, const std::string& facing);

}  // namespace quendrast::pack
