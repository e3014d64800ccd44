#pragma once

namespace morvo::desktop {

// Puts the process into the state that the rest of the game takes for granted. Called first in main, before anything
// opens a file: a launcher may start the game with its standard streams closed, and the first files that the game
// opened would then take their numbers, so that a line meant for standard error would land in the data folder's lock
// or on the display's connection.
void PrepareProcess();

// Throws where the limit of open files leaves the game too few to start and play: where the display's connection, a
// library or the data folder's lock could not be opened, the game would end with a reason that is not the real one.
void RequireOpenFiles();

// Throws where a limit of address space leaves the game too little to start and play: the graphics driver does not
// survive an allocation that fails.
void RequireAddressSpace();

}  // namespace morvo::desktop
