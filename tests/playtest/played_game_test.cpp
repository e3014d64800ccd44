#include "playtest/played_game_test.h"

#include "support/fresh_state.h"

namespace quendrast::playtest {
namespace {

// The game's data holds pictures and sounds of the host that it was made with, so it goes with that host.
const bool GAME_RELEASED_WITH_THE_HOST = (morvo::test::ReleaseWithTheHost(AppData::Dispose), true);

}  // namespace
}  // namespace quendrast::playtest
