#pragma once

#include <span>

#include "pack/art/library.h"

namespace quendrast::pack {

// The empty picture that a heading asks for with "[W H [X Y]]" from its word `first` on.
Picture BlankFor(const Statement& heading, int first);

// Carries out drawing statements.
Picture Paint(Library& library, Picture picture, std::span<const Statement> statements);

// The picture that a statement names first, with its `crop`, `swap`, `tint`, `scale`, `turn` and `anchor` applied.
Picture PrepareNamedPicture(Library& library, const Statement& statement);

}  // namespace quendrast::pack
