#include "playtest/played_game_test.h"

#include "game/game_statics.h"
#include "support/fresh_state.h"

namespace quendrast::playtest {
namespace {

// The game's data, its form stack and its screen surfaces hold pictures and sounds of the host that they were made
// with, so they go with that host.
const bool GAME_RELEASED_WITH_THE_HOST =
    (morvo::test::ReleaseWithTheHost(ReleaseGame), quendrast::test::WatchTheGamesStatics(), true);

}  // namespace
}  // namespace quendrast::playtest
