#pragma once

#include <optional>

#include "game/base.h"

namespace quendrast {

// Why a save could not be written, in the player's words: the disk is full, the folder cannot be written to, the file
// size limit was reached, or something stands in the way. None where the failure is not one that the player can mend.
std::optional<String> ExplainSaveFailure(const std::exception& error);

// The same for the game's records as a whole, naming the place, for the one line that ends a game which cannot keep
// its data at all.
std::optional<String> ExplainStorageFailure(const std::exception& error);

// Whether the file system stopped the operation (a refusal, a link, a full disk), rather than what a file holds.
bool IsFileSystemFault(const std::exception& error);

// Whether the file system refused to let a file be read, or holds something else in its place: a folder, a device, a
// pipe, a socket, or a link that leads round to itself.
bool IsUnreadable(const std::exception& error);

}  // namespace quendrast
