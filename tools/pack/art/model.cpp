/*
 * Flattens a model and the models placed in it into one list of solids, each with the turn and
 * offset that carry it into the outermost space. Unfold calls itself for a `place` and joins the
 * placements on the way back. The solids point at statements that the library owns, so they must
 * not outlive it.
 */
#include "pack/art/model.h"

namespace quendrast::pack {
namespace {

constexpr int CELL = 8;
constexpr int MAX_NESTING = 12;

PlacedModel Unfold(Library& library, const Statement& user, const std::string& name, const std::string& facing,
                   int depth) {
    if (depth > MAX_NESTING) user.Fail(name + " is part of itself");
    const Section& model = library.GetSection(user, "model", name);
    const int turns = user.Choose(facing, {"down", "left", "up", "right"});
    const Vec far = Vec{model.heading.Number(1) * CELL, model.heading.Number(2) * CELL}.Turned(turns);
    // One quarter turn takes the far corner (16, 8) of a 2 x 1 model to (-8, 16); the offset (8,
    // 0) brings the footprint back to start at 0.
    const Placement turned{turns, {std::max(-far.x, 0.0), std::max(-far.y, 0.0)}};

    PlacedModel placed{{}, {std::abs(far.x), std::abs(far.y)}};
    int part = 0;
    for (const Statement& s : model.body) {
        if (s.verb == "part") {
            part = s.Int(0);
        } else if (s.verb == "place") {
            const Placement here = turned.Holding({0, {s.Number(1), s.Number(2), s.Number(3)}});
            for (Solid& solid : Unfold(library, s, s.Word(0), s.Count() > 4 ? s.Word(4) : "down", depth + 1).solids) {
                // A swap given nearer to the solid wins over one further out.
                const std::string swaps = solid.swaps.empty() ? s.Option("swap").value_or("") : solid.swaps;
                placed.solids.push_back({solid.statement, here.Holding(solid.placement), part + solid.part, swaps});
            }
        } else {
            placed.solids.push_back({&s, turned, part});
        }
    }
    return placed;
}

}  // namespace

PlacedModel PlaceModel(Library& library, const Statement& user, const std::string& name, const std::string& facing) {
    return Unfold(library, user, name, facing, 0);
}

}  // namespace quendrast::pack
