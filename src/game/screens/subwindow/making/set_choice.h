#pragma once

// What the grid of sets and a set's page share while a programme is waiting for its set.

namespace quendrast {
class SubForm;
}

namespace quendrast::windows {

// True if the player has just agreed to give the programme up, which closes every window.
bool TakeCancellation(SubForm& form);
// The two ways out for a station that cannot afford any set: a part-time job, and giving up.
void UpdateWaysOut(SubForm& form);

}  // namespace quendrast::windows
